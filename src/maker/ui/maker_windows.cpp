/*
 * Holds the steps the LRC and SRT timing windows share: the close-box question, jumping back five
 * seconds, and adding or deleting a line. Questions go through the DialogSeam, and a line is added
 * or deleted only after the user agrees.
 */
#include "maker/ui/maker_windows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/ui/dialog_seam.h"
#include "core/ui/qt_text.h"
#include "maker/line_timing.h"
#include "maker/ui/maker_player.h"

namespace corvane {

bool LetTimingGo(QWidget* window, DialogSeam& dialogs, MakerPlayer& player) {
  // Read before Pause, so a player that was already paused is not started when the user says no.
  const bool was_playing = player.IsPlaying();
  player.Pause();
  if (dialogs.AskYesNo(window, kLoseWorkQuestion)) return true;
  if (was_playing) player.Play();
  return false;
}

void JumpBack5s(MakerPlayer& player, LineTiming& timing) {
  // The player reports a new position only once it has sought, so the
  // timing takes the position asked for. Before the start is the start.
  const double position = std::max(0.0, player.CurrentPosition() - 5);
  player.SetCurrentPosition(position);
  timing.JumpBack(position);
}

bool AskToInsertLine(QWidget* window, DialogSeam& dialogs, LineTiming& timing,
                     const AddLineTexts& texts) {
  if (!timing.CanInsert()) {
    dialogs.ShowMessage(window, texts.too_many, MessageIcon::kWarning);
    return false;
  }
  const std::optional<QString> answer =
      dialogs.AskText(window, texts.prompt, texts.title, QString());
  if (!answer) return false;
  // A typed line that LineToInsert turns down adds nothing, as does a cancelled prompt.
  std::optional<std::u32string> line = LineToInsert(ToText(*answer));
  if (!line) return false;
  timing.Insert(std::move(*line));
  return true;
}

bool AskToDeleteNextLine(QWidget* window, DialogSeam& dialogs,
                         LineTiming& timing) {
  if (!timing.CanDeleteNext()) {
    dialogs.ShowMessage(window, "Can't delete next line!",
                        MessageIcon::kWarning);
    return false;
  }
  // The line shown is the one after cur_line(), which DeleteNext removes.
  if (!dialogs.AskYesNo(
          window, "Are you sure to delete next line?\n" +
                      ToQString(timing.lines().Text(timing.cur_line() + 1)))) {
    return false;
  }
  timing.DeleteNext();
  return true;
}

}  // namespace corvane
