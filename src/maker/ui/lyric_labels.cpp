/*
 * Keeps the three lyric labels of a timing window and sets their text and colours: index 0 is the
 * line before, 1 the current line and 2 the next. Fonts go through the shared lyric font dialog.
 */
#include "maker/ui/lyric_labels.h"

#include <QLabel>

#include "core/ui/qt_text.h"
#include "player/ui/lyric_font.h"

namespace corvane {
namespace {

// Silver and black lines both stay readable on this blue-grey.
constexpr char kLyricBackground[] = "#4f6382";

}  // namespace

LyricLabels::LyricLabels(QWidget* window, const QFont& font, const QRect& first,
                         int spacing)
    : labels_(MakeLyricLabels(window, font, first, spacing)) {}

void LyricLabels::Show(const LineTriple& lines) {
  labels_[0]->setText(ToQString(lines.previous));
  labels_[1]->setText(ToQString(lines.current));
  labels_[2]->setText(ToQString(lines.next));
}

void LyricLabels::SetColours(const QColor& previous, const QColor& current,
                             const QColor& next) {
  Paint(labels_[0], previous);
  Paint(labels_[1], current);
  Paint(labels_[2], next);
}

// Only the middle label changes; the other two keep their colours.
void LyricLabels::SetCurrentColour(const QColor& colour) {
  Paint(labels_[1], colour);
}

// Each call replaces the label's whole style sheet, so the background is written again along with
// the colour.
void LyricLabels::Paint(QLabel* label, const QColor& colour) {
  label->setStyleSheet(QString("color: %1; background: %2;")
                           .arg(colour.name(), kLyricBackground));
}

void LyricLabels::ChooseFont(DialogSeam& dialogs, QWidget* owner) {
  ChooseLyricFont(dialogs, owner, labels_);
}

}  // namespace corvane
