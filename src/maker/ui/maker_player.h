#ifndef CORVANE_MAKER_UI_MAKER_PLAYER_H_
#define CORVANE_MAKER_UI_MAKER_PLAYER_H_

#include <QString>
#include <memory>

class QObject;

namespace corvane {

// What a maker's timing window uses of its media player. The program plays
// through MediaPlayer; tests stand in a player whose position they set.
class MakerPlayer {
 public:
  virtual ~MakerPlayer() = default;

  // Opens the file, stopped at 0; false when it cannot be played.
  virtual bool SetUrl(const QString& path) = 0;
  // Starts from 0 after Stop or SetUrl, resumes after Pause; false when no
  // file is open.
  virtual bool Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // Seconds since the start of the media, or -1 for no position.
  virtual double CurrentPosition() const = 0;
  // A negative value leaves no position until the next Play.
  virtual void SetCurrentPosition(double seconds) = 0;
  virtual bool IsPlaying() const = 0;
  // Where video is shown.
  virtual void SetVideoOutput(QObject* output) = 0;
};

// A player over the platform's media framework.
std::unique_ptr<MakerPlayer> MakeMediaPlayer();

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_MAKER_PLAYER_H_
