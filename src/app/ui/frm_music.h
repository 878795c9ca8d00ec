#ifndef CORVANE_APP_UI_FRM_MUSIC_H_
#define CORVANE_APP_UI_FRM_MUSIC_H_

#include <QWidget>

#include "player/ui/media_player.h"

namespace corvane {

// "Background Music": a window never shown, whose player plays the music
// once. It closes (and deletes) itself when there is no music or the music
// cannot be played, saying nothing; closing it stops the music.
class FrmMusic : public QWidget {
  Q_OBJECT

 public:
  explicit FrmMusic(QWidget* parent = nullptr);

  // Plays the file named by the Options dialog's music box.
  void Load(const QString& music_box);

  bool IsPlaying() const { return player_.IsPlaying(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  MediaPlayer player_;
};

}  // namespace corvane

#endif  // CORVANE_APP_UI_FRM_MUSIC_H_
