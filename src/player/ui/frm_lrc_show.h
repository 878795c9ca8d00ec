#ifndef CORVANE_PLAYER_UI_FRM_LRC_SHOW_H_
#define CORVANE_PLAYER_UI_FRM_LRC_SHOW_H_

#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "core/ui/tool_services.h"
#include "player/lrc_show.h"
#include "player/ticker.h"
#include "player/ui/qt_ticker.h"

class QLabel;
class QPushButton;

namespace corvane {

class MediaPlayer;

// "Corvane - LRC Show": plays an audio file and shows its LRC lyrics in step,
// three lines at a time, or follows the lyrics on a clock when no audio is
// open. What it shows is LrcShow's view; this window only draws it, runs its
// three tickers and answers the buttons. A failure to read the lyrics or
// play the audio shows its message and closes the window. It deletes itself
// when closed; playback ends with it.
class FrmLrcShow : public QWidget {
  Q_OBJECT

 public:
  explicit FrmLrcShow(const ToolServices& services,
                      PlaybackTime time = RealPlaybackTime());
  ~FrmLrcShow() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Audio;

  void BuildLabels();
  void BuildButtons();
  template <typename Handler>
  QPushButton* AddButton(const char* name, const char* caption, int left,
                         int top, Handler handler);

  void OpenLyrics();
  void OpenAudio();
  void Start();
  void Pause();
  void Stop();
  // Forward (step > 0) or backward (step < 0) by the step in seconds.
  void SeekBy(double step);
  void GoTo();
  void ChooseFont();
  void Back();
  void CountdownTick();

  // Shows the message and closes the window, after a failure.
  void Fail(const char* message);
  void Handle(ShowResult result);
  // Copies the show's view to the controls and the tickers.
  void Render();

  ToolServices services_;
  MediaPlayer* player_ = nullptr;
  std::unique_ptr<Audio> audio_;
  LrcShow show_;
  std::unique_ptr<Ticker> timer1_;
  std::unique_ptr<Ticker> timer2_;
  std::unique_ptr<Ticker> timer3_;
  std::array<QLabel*, 3> lyric_labels_{};
  QLabel* position_ = nullptr;
  QPushButton* open_lyrics_ = nullptr;
  QPushButton* open_audio_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* forward_5s_ = nullptr;
  QPushButton* backward_5s_ = nullptr;
  bool failed_ = false;
};

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_FRM_LRC_SHOW_H_
