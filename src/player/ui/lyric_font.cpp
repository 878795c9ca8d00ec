/*
 * Builds and restyles the three lyric labels: MakeLyricLabels creates them as children of the
 * window, one under the other, and ChooseLyricFont copies the font dialog's choice onto all three.
 */
#include "player/ui/lyric_font.h"

#include <QLabel>

#include "core/ui/dialog_seam.h"
#include "core/ui/window_look.h"

namespace corvane {

QFont LyricFont() { return NamedFont("Tahoma", QFont::SansSerif, 18); }

std::array<QLabel*, 3> MakeLyricLabels(QWidget* window, const QFont& font,
                                       const QRect& first, int spacing) {
  const char* names[] = {"Label1", "Label2", "Label3"};
  std::array<QLabel*, 3> labels{};
  for (int i = 0; i < 3; ++i) {
    auto* label = new QLabel(window);
    label->setObjectName(names[i]);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // With first at y 40 and a spacing of 30, Label1 sits at 40, Label2 at 70 and Label3 at 100.
    label->setGeometry(first.translated(0, i * spacing));
    labels[i] = label;
  }
  return labels;
}

void ChooseLyricFont(DialogSeam& dialogs, QWidget* owner,
                     const std::array<QLabel*, 3>& labels) {
  const QFont& current = labels[1]->font();
  QFont preset(current.family());
  preset.setPointSizeF(current.pointSizeF());
  const std::optional<QFont> chosen = dialogs.ChooseFont(owner, preset);
  if (!chosen) return;
  for (QLabel* label : labels) {
    // Starting from each label's own font keeps its other attributes, such as underline; only
    // family, size, bold and italic change.
    QFont font = label->font();
    font.setFamily(chosen->family());
    font.setPointSizeF(chosen->pointSizeF());
    font.setBold(chosen->bold());
    font.setItalic(chosen->italic());
    label->setFont(font);
  }
}

}  // namespace corvane
