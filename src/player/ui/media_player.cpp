/*
 * Wraps a QMediaPlayer that is replaced on every SetUrl, and turns Qt's asynchronous loading into
 * a blocking call. SetUrl checks the file and sets the source, then WaitForLoad runs a local event
 * loop. The loop ends when the media status leaves NoMedia and LoadingMedia, when an error arrives
 * or after ten seconds. Errors seen while loading only mark the load as failed; later ones are
 * emitted as Failed. loaded_ and no_position_ gate Play and CurrentPosition.
 */
#include "player/ui/media_player.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace corvane {
namespace {

// Long enough for GStreamer's first start on a slow machine, which scans its
// plugins before it opens anything.
constexpr int kLoadTimeoutMs = 10000;

// Any status past loading, InvalidMedia included, ends the wait; WaitForLoad then tells success
// from failure.
bool LoadFinished(QMediaPlayer::MediaStatus status) {
  return status != QMediaPlayer::NoMedia &&
         status != QMediaPlayer::LoadingMedia;
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() {
  if (player_) player_->stop();
}

void MediaPlayer::NewPlayer() {
  if (player_) player_->stop();
  player_ = std::make_unique<QMediaPlayer>();
  // The output is parented to the player, so it is destroyed along with it.
  player_->setAudioOutput(new QAudioOutput(player_.get()));
  if (video_output_) player_->setVideoOutput(video_output_);
  connect(player_.get(), &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& message) {
            error_ = message;
            // While SetUrl is waiting, the error is only recorded, so that WaitForLoad returns
            // false and no Failed signal reaches the caller in the middle of its call.
            if (loading_) {
              load_failed_ = true;
            } else {
              emit Failed(message);
            }
          });
}

bool MediaPlayer::SetUrl(const QString& path) {
  // A player that failed keeps reporting its old pipeline's errors for a
  // while; a fresh one for every file keeps them apart.
  NewPlayer();
  loaded_ = false;
  no_position_ = false;
  error_.clear();
  const QFileInfo file(path);
  if (!file.isFile() || !file.isReadable()) {
    error_ = "Cannot open " + path;
    return false;
  }
  // Qt may report the error within setSource already.
  loading_ = true;
  load_failed_ = false;
  player_->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  loaded_ = WaitForLoad();
  loading_ = false;
  return loaded_;
}

bool MediaPlayer::WaitForLoad() {
  QEventLoop loop;
  QTimer timeout;
  timeout.setSingleShot(true);
  connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop,
          [&loop](QMediaPlayer::MediaStatus status) {
            if (LoadFinished(status)) loop.quit();
          });
  connect(player_.get(), &QMediaPlayer::errorOccurred, &loop,
          &QEventLoop::quit);
  // The status may already be final, or an error may already have come inside setSource; then the
  // loop is skipped, since the signals that would quit it will not come again.
  if (!LoadFinished(player_->mediaStatus()) && !load_failed_) {
    timeout.start(kLoadTimeoutMs);
    // User input waits, so that no handler runs in the middle of the caller's.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (load_failed_ || player_->mediaStatus() == QMediaPlayer::InvalidMedia) {
    if (error_.isEmpty())
      error_ = "Cannot play " + player_->source().toLocalFile();
    return false;
  }
  if (!LoadFinished(player_->mediaStatus())) {
    error_ = "Timed out opening " + player_->source().toLocalFile();
    return false;
  }
  return true;
}

bool MediaPlayer::Play() {
  if (!loaded_) {
    if (error_.isEmpty()) error_ = "No media is open";
    return false;
  }
  no_position_ = false;
  player_->play();
  return true;
}

void MediaPlayer::Pause() {
  if (player_) player_->pause();
}

void MediaPlayer::Stop() {
  if (player_) player_->stop();
}

double MediaPlayer::CurrentPosition() const {
  if (!loaded_ || no_position_) return -1;
  return static_cast<double>(player_->position()) / 1000.0;
}

void MediaPlayer::SetCurrentPosition(double seconds) {
  if (seconds < 0) {
    no_position_ = true;
  } else if (player_) {
    // Seconds become rounded milliseconds: 0.0126 s gives 12.6 + 0.5, truncated to 13 ms.
    player_->setPosition(static_cast<qint64>(seconds * 1000.0 + 0.5));
  }
}

bool MediaPlayer::IsPlaying() const {
  return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MediaPlayer::SetVideoOutput(QObject* output) {
  video_output_ = output;
  if (player_) player_->setVideoOutput(output);
}

}  // namespace corvane
