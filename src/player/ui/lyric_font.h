#ifndef CORVANE_PLAYER_UI_LYRIC_FONT_H_
#define CORVANE_PLAYER_UI_LYRIC_FONT_H_

#include <QFont>
#include <QRect>
#include <array>

class QLabel;
class QWidget;

namespace corvane {

class DialogSeam;

// The lyric labels' font: Tahoma 18 pt, or the closest the system has.
QFont LyricFont();

// The three centred, wrapping lyric labels of a player or maker window,
// Label1 to Label3: `first` is Label1's place in pixels and each next label
// sits `spacing` pixels lower.
std::array<QLabel*, 3> MakeLyricLabels(QWidget* window, const QFont& font,
                                       const QRect& first, int spacing);

// "Font..." of the players and makers: the font dialog, preset with the
// middle label's font name and size (no underline, no strikethrough); the
// chosen name, size, bold and italic go to all three labels. A cancelled
// dialog changes nothing.
void ChooseLyricFont(DialogSeam& dialogs, QWidget* owner,
                     const std::array<QLabel*, 3>& labels);

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_LYRIC_FONT_H_
