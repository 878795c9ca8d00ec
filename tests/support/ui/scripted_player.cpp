/*
 * Keeps a media player's state without playing anything. Each method logs itself to calls first,
 * and loaded_, set by SetUrl, decides whether Play, Stop and seeks take effect.
 */
#include "support/ui/scripted_player.h"

namespace corvane::testing {

bool ScriptedPlayer::SetUrl(const QString& path) {
  calls << "SetUrl " + path;
  loaded_ = !unplayable.contains(path);
  playing = false;
  // A position of -1 marks nothing loaded, and Play then returns false.
  position = loaded_ ? 0 : -1;
  return loaded_;
}

bool ScriptedPlayer::Play() {
  calls << "Play";
  if (!loaded_) return false;
  playing = true;
  if (position < 0) position = 0;
  return true;
}

void ScriptedPlayer::Pause() {
  calls << "Pause";
  playing = false;
}

void ScriptedPlayer::Stop() {
  calls << "Stop";
  playing = false;
  if (loaded_) position = 0;
}

void ScriptedPlayer::SetCurrentPosition(double seconds) {
  calls << "Seek " + QString::number(seconds);
  if (loaded_) position = seconds < 0 ? -1 : seconds;
}

}  // namespace corvane::testing
