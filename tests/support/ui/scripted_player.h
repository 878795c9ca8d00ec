#ifndef CORVANE_TESTS_SUPPORT_UI_SCRIPTED_PLAYER_H_
#define CORVANE_TESTS_SUPPORT_UI_SCRIPTED_PLAYER_H_

#include <QStringList>

#include "maker/ui/maker_player.h"

namespace corvane::testing {

// A player whose position the test sets. It plays nothing and records what
// the window asked of it: "SetUrl <path>", "Play", "Pause", "Stop",
// "Seek <seconds>".
class ScriptedPlayer : public MakerPlayer {
 public:
  double position = -1;
  bool playing = false;
  QStringList unplayable;  // paths SetUrl refuses
  QStringList calls;

  bool SetUrl(const QString& path) override;
  bool Play() override;
  void Pause() override;
  void Stop() override;
  double CurrentPosition() const override { return position; }
  void SetCurrentPosition(double seconds) override;
  bool IsPlaying() const override { return playing; }
  void SetVideoOutput(QObject*) override {}

 private:
  bool loaded_ = false;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_UI_SCRIPTED_PLAYER_H_
