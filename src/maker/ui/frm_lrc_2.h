#ifndef CORVANE_MAKER_UI_FRM_LRC_2_H_
#define CORVANE_MAKER_UI_FRM_LRC_2_H_

#include <QString>
#include <memory>

#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"
#include "maker/lrc_timing.h"
#include "maker/ui/lyric_labels.h"
#include "maker/ui/maker_player.h"
#include "player/ticker.h"
#include "player/ui/qt_ticker.h"

class QLabel;
class QPushButton;

namespace corvane {

// LRC Maker step 2: while the audio plays, a click on "Next Line" marks the
// moment the next line begins. Lines can be added or deleted on the way and
// the user can jump back to redo a passage. "Next" hands the marks to step 3.
class FrmLrc_2 : public BackdropWindow {
  Q_OBJECT

 public:
  // Reads the list that step 1 left in the work file, and deletes the file.
  FrmLrc_2(const ToolServices& services, std::unique_ptr<MakerPlayer> player,
           const TickerFactory& tickers = QtTickers());
  ~FrmLrc_2() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  QPushButton* Button(const char* name, const char* caption, int left, int top,
                      int width, void (FrmLrc_2::*action)());

  void OpenAudio();
  void Start();
  void Pause();
  void Stop();
  void Forward();
  void Backward();
  void MarkLine();
  void AddLine();
  void DeleteNextLine();
  void ChooseFont();
  void Next();
  void ClockTick();
  void AllLinesFinished();

  ToolServices services_;
  std::unique_ptr<MakerPlayer> player_;
  LrcTiming timing_;
  std::unique_ptr<LyricLabels> labels_;
  QString audio_file_;
  bool handed_on_ = false;

  std::unique_ptr<Ticker> clock_;  // Timer1
  QLabel* now_ = nullptr;          // LblNow
  QPushButton* open_ = nullptr;
  QPushButton* next_line_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* pause_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* forward_ = nullptr;
  QPushButton* backward_ = nullptr;
  QPushButton* next_ = nullptr;
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_FRM_LRC_2_H_
