#ifndef CORVANE_MAKER_UI_LYRIC_LABELS_H_
#define CORVANE_MAKER_UI_LYRIC_LABELS_H_

#include <QColor>
#include <QFont>
#include <QRect>
#include <array>

#include "maker/maker_lines.h"

class QLabel;
class QWidget;

namespace corvane {

class DialogSeam;

// The three centred lyric labels of a timing window, Label1 to Label3: the
// line before, the current line and the next one.
class LyricLabels {
 public:
  // `first` is Label1's place in pixels; the others follow below it.
  LyricLabels(QWidget* window, const QFont& font, const QRect& first,
              int spacing);

  void Show(const LineTriple& lines);
  void SetColours(const QColor& previous, const QColor& current,
                  const QColor& next);
  void SetCurrentColour(const QColor& colour);
  // The players' "Font..." dialog for the three labels.
  void ChooseFont(DialogSeam& dialogs, QWidget* owner);

 private:
  void Paint(QLabel* label, const QColor& colour);

  std::array<QLabel*, 3> labels_{};
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_LYRIC_LABELS_H_
