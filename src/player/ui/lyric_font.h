#ifndef CORVANE_PLAYER_UI_LYRIC_FONT_H_
#define CORVANE_PLAYER_UI_LYRIC_FONT_H_

#include <QFont>
#include <array>

class QLabel;
class QWidget;

namespace corvane {

class DialogSeam;

// The lyric labels' font: Tahoma 18 pt, or the closest the system has.
QFont LyricFont();

// "Font..." of the players and makers: the font dialog, preset with the
// middle label's font name and size (no underline, no strikethrough); the
// chosen name, size, bold and italic go to all three labels. A cancelled
// dialog changes nothing.
void ChooseLyricFont(DialogSeam& dialogs, QWidget* owner,
                     const std::array<QLabel*, 3>& labels);

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_LYRIC_FONT_H_
