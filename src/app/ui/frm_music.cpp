#include "app/ui/frm_music.h"

#include <QCloseEvent>

#include "app/option_settings.h"
#include "core/ui/window_look.h"

namespace corvane {

FrmMusic::FrmMusic(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("FrmMusic");
  setWindowTitle("Background Music");
  setAttribute(Qt::WA_DeleteOnClose);
  resize(Twips(4320), Twips(3270));
  connect(&player_, &MediaPlayer::Failed, this, &QWidget::close);
}

void FrmMusic::Load(const QString& music_box) {
  if (!IsMusicSet(music_box.toStdString()) || !player_.SetUrl(music_box) ||
      !player_.Play()) {
    close();
  }
}

void FrmMusic::closeEvent(QCloseEvent* event) {
  player_.Stop();
  event->accept();
}

}  // namespace corvane
