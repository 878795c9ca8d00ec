/*
 * Puts the program's MediaPlayer behind the MakerPlayer interface. MediaMakerPlayer owns one and
 * forwards each call to it unchanged. MakeMediaPlayer hands it out as a MakerPlayer, so timing
 * windows never see the concrete player.
 */
#include "maker/ui/maker_player.h"

#include "player/ui/media_player.h"

namespace corvane {
namespace {

class MediaMakerPlayer : public MakerPlayer {
 public:
  bool SetUrl(const QString& path) override { return player_.SetUrl(path); }
  bool Play() override { return player_.Play(); }
  void Pause() override { player_.Pause(); }
  void Stop() override { player_.Stop(); }
  double CurrentPosition() const override { return player_.CurrentPosition(); }
  void SetCurrentPosition(double seconds) override {
    player_.SetCurrentPosition(seconds);
  }
  bool IsPlaying() const override { return player_.IsPlaying(); }
  void SetVideoOutput(QObject* output) override {
    player_.SetVideoOutput(output);
  }

 private:
  MediaPlayer player_;
};

}  // namespace

std::unique_ptr<MakerPlayer> MakeMediaPlayer() {
  return std::make_unique<MediaMakerPlayer>();
}

}  // namespace corvane
