/*
 * Builds a black panel with the video filling its top and a row of Play, Pause and Stop buttons
 * below, all wired straight to the MakerPlayer passed in. The panel does not own that player, so
 * the player must outlive the panel, since each button's handler calls through the pointer.
 */
#include "maker/ui/player_panel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include "maker/ui/maker_player.h"

namespace corvane {

PlayerPanel::PlayerPanel(MakerPlayer* player, QWidget* parent)
    : QWidget(parent) {
  setObjectName("MediaPlayer1");
  setAccessibleName("Player");
  setStyleSheet("QWidget#MediaPlayer1 { background: black; }");
  setAttribute(Qt::WA_StyledBackground);

  auto* video = new QVideoWidget(this);
  video->setObjectName("Video");
  player->SetVideoOutput(video);

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  const struct {
    const char* name;
    const char* caption;
    void (*action)(MakerPlayer*);
  } controls[] = {
      {"PlayerPlay", "Play", [](MakerPlayer* p) { p->Play(); }},
      {"PlayerPause", "Pause", [](MakerPlayer* p) { p->Pause(); }},
      {"PlayerStop", "Stop", [](MakerPlayer* p) { p->Stop(); }},
  };
  for (const auto& control : controls) {
    auto* button = new QPushButton(control.caption, this);
    button->setObjectName(control.name);
    button->setAutoDefault(false);
    // The buttons never take the keyboard focus, so clicking one leaves the focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this,
            [player, action = control.action] { action(player); });
    buttons->addWidget(button);
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  // Stretch 1 gives the video all the height the buttons do not need.
  layout->addWidget(video, 1);
  layout->addLayout(buttons);
}

}  // namespace corvane
