#ifndef CORVANE_PLAYER_UI_MEDIA_PLAYER_H_
#define CORVANE_PLAYER_UI_MEDIA_PLAYER_H_

#include <QMediaPlayer>
#include <QObject>
#include <QString>
#include <memory>

namespace corvane {

// Plays one audio or video file. Qt reports load errors asynchronously;
// SetUrl waits briefly for the load so that a file that cannot be opened or
// decoded reaches its caller at once, with ErrorString() saying why.
class MediaPlayer : public QObject {
  Q_OBJECT

 public:
  explicit MediaPlayer(QObject* parent = nullptr);
  ~MediaPlayer() override;

  // Opens the file, stopped at 0. False when it cannot be played.
  bool SetUrl(const QString& path);
  // Starts from 0 after Stop or SetUrl, resumes after Pause. False when no
  // file is open.
  bool Play();
  void Pause();
  // The next Play starts at 0.
  void Stop();

  // Seconds since the start of the media; -1 when there is no position: no
  // file is open, or a negative position was set and Play has not run since.
  double CurrentPosition() const;
  // Seeks; a negative value leaves no position until the next Play.
  void SetCurrentPosition(double seconds);

  bool IsPlaying() const;
  QString ErrorString() const { return error_; }

  // Shows video in the given QVideoWidget or video sink.
  void SetVideoOutput(QObject* output);

 signals:
  // A failure reported by Qt after SetUrl returned.
  void Failed(const QString& message);

 private:
  void NewPlayer();
  bool WaitForLoad();

  std::unique_ptr<QMediaPlayer> player_;
  QObject* video_output_ = nullptr;
  QString error_;
  bool loaded_ = false;
  bool no_position_ = false;
  bool loading_ = false;
  bool load_failed_ = false;
};

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_MEDIA_PLAYER_H_
