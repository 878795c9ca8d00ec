#ifndef CORVANE_MAKER_UI_MAKER_WINDOWS_H_
#define CORVANE_MAKER_UI_MAKER_WINDOWS_H_

#include <QString>

class QWidget;

namespace corvane {

class DialogSeam;
class LineTiming;
class MakerPlayer;

// Asked when a maker's window is closed by its close box before its work is
// handed on or saved.
inline constexpr char kLoseWorkQuestion[] =
    "If you exit now, all theInformation will be lost!\rAre you sure?";

// The close box of a timing window whose work is not handed on: playback
// pauses and kLoseWorkQuestion is asked. True when the user lets the work
// go; otherwise only what was playing plays on.
bool LetTimingGo(QWidget* window, DialogSeam& dialogs, MakerPlayer& player);

// "Backward 5s": the player and the timing go back five seconds, to the
// start at the most.
void JumpBack5s(MakerPlayer& player, LineTiming& timing);

// The texts of a timing window's "add a line".
struct AddLineTexts {
  QString too_many;  // when the timing holds its most lines
  QString prompt;
  QString title;
};
// Asks for a line and puts it after the line reached. True when a line was
// added.
bool AskToInsertLine(QWidget* window, DialogSeam& dialogs, LineTiming& timing,
                     const AddLineTexts& texts);

// Asks, showing the line, before deleting the line after the line reached;
// says so when the timing cannot delete it. True when a line was deleted.
bool AskToDeleteNextLine(QWidget* window, DialogSeam& dialogs,
                         LineTiming& timing);

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_MAKER_WINDOWS_H_
