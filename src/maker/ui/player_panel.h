#ifndef CORVANE_MAKER_UI_PLAYER_PANEL_H_
#define CORVANE_MAKER_UI_PLAYER_PANEL_H_

#include <QWidget>

namespace corvane {

class MakerPlayer;

// A visible player: the video above the player's own Play, Pause and Stop
// buttons, which drive the player directly.
class PlayerPanel : public QWidget {
  Q_OBJECT

 public:
  PlayerPanel(MakerPlayer* player, QWidget* parent);
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_PLAYER_PANEL_H_
