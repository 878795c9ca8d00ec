#ifndef CORVANE_MAKER_UI_FRM_SRT_2_H_
#define CORVANE_MAKER_UI_FRM_SRT_2_H_

#include <QString>
#include <memory>

#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"
#include "maker/srt_timing.h"
#include "maker/ui/lyric_labels.h"
#include "maker/ui/maker_player.h"
#include "player/ticker.h"
#include "player/ui/qt_ticker.h"

class QLabel;
class QPushButton;

namespace corvane {

// SRT Maker step 2: while the media plays in a visible player, F9 marks the
// start of the line to be timed and F10 its end. Lines can be added or
// deleted on the way, the user can jump back to redo a passage, and "Finish"
// saves the SRT file.
class FrmSrt_2 : public QWidget {
  Q_OBJECT

 public:
  // Reads the list that step 1 left in the work file, and deletes the file.
  FrmSrt_2(const ToolServices& services, std::unique_ptr<MakerPlayer> player,
           const TickerFactory& tickers = QtTickers());
  ~FrmSrt_2() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildControls();
  QPushButton* Button(const char* name, const QString& caption, int left,
                      int top, int width, void (FrmSrt_2::*action)());

  void OpenMediaFile();
  void Start();
  void Pause();
  void Stop();
  void Forward();
  void Backward();
  void MarkStart();
  void MarkEnd();
  void AddLine();
  void DeleteNextLine();
  void ChooseFont();
  void Finish();
  void ClockTick();
  void HotKeyTick();
  void PlayerWatchTick();
  void ShowLines();
  void AllLinesTimed();

  ToolServices services_;
  std::unique_ptr<MakerPlayer> player_;
  SrtTiming timing_;
  std::unique_ptr<LyricLabels> labels_;
  QString media_file_;
  double last_position_ = 0;
  bool finished_ = false;

  std::unique_ptr<Ticker> clock_;         // Timer1
  std::unique_ptr<Ticker> hot_keys_;      // Timer_Hotkey
  std::unique_ptr<Ticker> player_watch_;  // Timer2
  QLabel* now_ = nullptr;                 // LblNow
  QPushButton* open_ = nullptr;
  QPushButton* line_start_ = nullptr;
  QPushButton* line_finish_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* backward_ = nullptr;
  QPushButton* finish_ = nullptr;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_FRM_SRT_2_H_
