/*
 * Runs the SRT Maker's second window, where F9 or Line Start marks when the current subtitle line
 * begins and F10 or Line Finish marks when it ends, on an SrtTiming built from the step-1 work
 * file. Three tickers drive it: the clock shows the position and feeds Tick, the hot-key ticker
 * polls F9 and F10, and the player watch notices playback begun outside this window's buttons and
 * brings the buttons in line through Start. Each finished line refreshes a progress work file, and
 * Finish writes the SRT file and then removes that copy.
 */
#include "maker/ui/frm_srt_2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "core/errors.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/work_files.h"
#include "maker/lyrics_list.h"
#include "maker/maker_files.h"
#include "maker/srt_maker_files.h"
#include "maker/ui/held_keys.h"
#include "maker/ui/maker_windows.h"
#include "maker/ui/player_panel.h"
#include "player/ui/frm_lrc_show_resize.h"

namespace corvane {
namespace {

// Matches SrtClockText for a zero time with the dot separator that the clock uses.
constexpr char kZeroClock[] = "00:00:00.000";
constexpr int kTopRow = 120;
constexpr int kBottomRow = 4440;
constexpr int kRowHeight = 495;

}  // namespace

FrmSrt_2::FrmSrt_2(const ToolServices& services,
                   std::unique_ptr<MakerPlayer> player,
                   const TickerFactory& tickers)
    : services_(services),
      player_(std::move(player)),
      timing_(TakeListFile(
          WorkFilePath(services.program_folder, kSrtListWorkFile))) {
  setObjectName("FrmSrt_2");
  setWindowTitle(QString::fromUtf8("SRT制作 - Step 2"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(Twips(10395), Twips(5130));
  CentreOnScreen(this);
  BuildControls();
  ShowLines();

  // The clock is created idle and started by Start. The hot-key and player-watch tickers run from
  // the start.
  clock_ = tickers("Timer1", 50, [this] { ClockTick(); });
  hot_keys_ = tickers("Timer_Hotkey", 50, [this] { HotKeyTick(); });
  hot_keys_->Start();
  player_watch_ = tickers("Timer2", 50, [this] { PlayerWatchTick(); });
  player_watch_->Start();
}

FrmSrt_2::~FrmSrt_2() = default;

QPushButton* FrmSrt_2::Button(const char* name, const QString& caption,
                              int left, int top, int width,
                              void (FrmSrt_2::*action)()) {
  QPushButton* button = WindowButton(this, name, caption,
                                     TwipsRect(left, top, width, kRowHeight));
  connect(button, &QPushButton::clicked, this, action);
  return button;
}

void FrmSrt_2::BuildControls() {
  // The panel is handed the same player, and PlayerWatchTick catches playback that is started
  // there.
  auto* player = new PlayerPanel(player_.get(), this);
  player->setGeometry(TwipsRect(0, kTopRow, 3375, 3015));

  Button("CmdFont", "Font", 3600, kTopRow, 975, &FrmSrt_2::ChooseFont);
  Button("CmdAdd", "Add a line", 4680, kTopRow, 1335, &FrmSrt_2::AddLine);
  Button("CmdDelete", "Delete Next Line", 6120, kTopRow, 1695,
         &FrmSrt_2::DeleteNextLine);
  auto* position = new QLabel("Position:", this);
  position->setObjectName("LblPos");
  position->setGeometry(TwipsRect(7920, kTopRow + 60, 855, 375));
  now_ = new QLabel(kZeroClock, this);
  now_->setObjectName("LblNow");
  now_->setGeometry(TwipsRect(8820, kTopRow + 60, 1455, 375));
  now_->setAccessibleName("Position:");

  labels_ = std::make_unique<LyricLabels>(
      this, NamedFont(QString::fromUtf8("黑体"), QFont::SansSerif, 18),
      TwipsRect(3840, 840, 6375, 855), Twips(1035));
  // All three labels start grey. ShowLines turns the current one black once its start is marked.
  labels_->SetColours(Qt::lightGray, Qt::lightGray, Qt::lightGray);
  auto* arrow = new QLabel("->", this);
  arrow->setObjectName("LblArrow");
  arrow->setFont(NamedFont("Arial", QFont::SansSerif, 18));
  arrow->setStyleSheet("color: red;");
  arrow->setGeometry(TwipsRect(3420, 1875, 420, 855));

  // Open Media File and Line Start share one place, as do Start and Pause; hide and show swap
  // them.
  open_ = Button("CmdOpen", "Open Media File", 120, kBottomRow, 1695,
                 &FrmSrt_2::OpenMediaFile);
  line_start_ = Button("CmdLineStart", "Line Start F9", 120, kBottomRow, 1695,
                       &FrmSrt_2::MarkStart);
  line_finish_ = Button("CmdLineFinish", "Line Finish F10", 1920, kBottomRow,
                        1695, &FrmSrt_2::MarkEnd);
  start_ = Button("CmdStart", QString::fromUtf8("开始"), 3720, kBottomRow, 1095,
                  &FrmSrt_2::Start);
  pause_ =
      Button("CmdPause", "Pause", 3720, kBottomRow, 1095, &FrmSrt_2::Pause);
  stop_ = Button("CmdStop", "Stop", 4920, kBottomRow, 1095, &FrmSrt_2::Stop);
  forward_ = Button("CmdForward", "Forward5s", 6120, kBottomRow, 1215,
                    &FrmSrt_2::Forward);
  backward_ = Button("CmdBackward", "Backward 5s", 7440, kBottomRow, 1335,
                     &FrmSrt_2::Backward);
  finish_ =
      Button("CmdFinish", "Finish", 8880, kBottomRow, 1335, &FrmSrt_2::Finish);

  line_start_->hide();
  pause_->hide();
  for (QPushButton* button :
       {line_finish_, start_, stop_, forward_, backward_, finish_}) {
    button->setEnabled(false);
  }
}

// Redraws the labels and shows by colour whether the line to be timed has its start marked.
void FrmSrt_2::ShowLines() {
  labels_->Show(timing_.labels());
  labels_->SetCurrentColour(timing_.current_started() ? Qt::black
                                                      : Qt::lightGray);
}

void FrmSrt_2::OpenMediaFile() {
  QString name;
  while (true) {
    // A cancelled dialog is offered once more.
    name =
        services_.dialogs->GetOpenFileName(this, "Open", QString(), QString());
    if (name.isEmpty()) {
      name = services_.dialogs->GetOpenFileName(this, "Open", QString(),
                                                QString());
    }
    // Two cancels in a row leave the window as it was.
    if (name.isEmpty()) return;
    if (player_->SetUrl(name)) break;
    services_.dialogs->ShowMessage(this, "Invalid Media File!",
                                   MessageIcon::kWarning);
  }
  // The file is loaded but stopped, so playing begins with Start or from the panel.
  player_->Stop();
  media_file_ = name;
  open_->hide();
  line_start_->show();
  for (QPushButton* button : {start_, stop_, forward_, backward_}) {
    button->setEnabled(true);
  }
}

void FrmSrt_2::Start() {
  // The clock starts before the player is tried, so it keeps running even when loading fails.
  clock_->Start();
  // Only the caption that Stop sets, "Start", reloads the file. The first caption and "Continue"
  // play what is already loaded.
  const bool reload = start_->text() == "Start";
  if ((reload && !player_->SetUrl(media_file_)) || !player_->Play()) {
    services_.dialogs->ShowMessage(this, "Invalid media file!",
                                   MessageIcon::kWarning);
    start_->show();
    pause_->hide();
    OpenMediaFile();
    return;
  }
  start_->hide();
  pause_->show();
  stop_->setEnabled(true);
  start_->setText("Continue");
}

void FrmSrt_2::Pause() {
  player_->Pause();
  pause_->hide();
  start_->show();
  // Stored so the next watch tick compares against the paused position.
  last_position_ = player_->CurrentPosition();
}

void FrmSrt_2::Stop() {
  stop_->setEnabled(false);
  pause_->hide();
  start_->show();
  start_->setText("Start");
  now_->setText(kZeroClock);
  player_->Stop();
  // kNoPosition is the value for which Tick shows zeros and PlayerWatchTick does nothing.
  player_->SetCurrentPosition(kNoPosition);
}

void FrmSrt_2::Forward() {
  player_->SetCurrentPosition(player_->CurrentPosition() + 5);
}

void FrmSrt_2::Backward() {
  JumpBack5s(*player_, timing_);
  ShowLines();
  // After the jump, the start of a line may be marked again and its finish may not, whatever was
  // pending before.
  line_start_->setEnabled(true);
  line_finish_->setEnabled(false);
}

void FrmSrt_2::MarkStart() {
  line_finish_->setEnabled(true);
  // Focus moves to the button the user needs next.
  line_finish_->setFocus();
  timing_.MarkStart();
  labels_->SetCurrentColour(Qt::black);
}

void FrmSrt_2::MarkEnd() {
  line_start_->setEnabled(true);
  line_finish_->setEnabled(false);
  line_start_->setFocus();
  // kAllDone disables every timing button and leaves only Finish enabled.
  if (timing_.MarkEnd() == SrtTiming::EndResult::kAllDone) {
    AllLinesTimed();
    return;
  }
  // Nothing reads the progress copy, so a failed write costs nothing.
  try {
    WriteSrtProgress(
        WorkFilePath(services_.program_folder, kSrtProgressWorkFile), timing_);
  } catch (const Failure&) {
  }
  ShowLines();
}

void FrmSrt_2::AllLinesTimed() {
  player_->Stop();
  services_.dialogs->ShowMessage(
      this, "Work All Done! Please click 'finish' to save it.",
      MessageIcon::kInformation);
  for (QPushButton* button :
       {line_start_, start_, pause_, stop_, forward_, backward_}) {
    button->setEnabled(false);
  }
  finish_->setEnabled(true);
}

// Keys are polled on each tick, so a held F9 marks the start again on each tick and the last mark
// counts. A held F10 acts once, because MarkEnd disables Line Finish until the next start.
void FrmSrt_2::HotKeyTick() {
  const HeldKeys& keys = HeldKeys::Instance();
  // The start key works only where its button can be seen, that is once a
  // media file is open.
  if (keys.IsHeld(Qt::Key_F9) && line_start_->isVisibleTo(this) &&
      line_start_->isEnabled()) {
    MarkStart();
  }
  if (keys.IsHeld(Qt::Key_F10) && line_finish_->isEnabled()) MarkEnd();
}

void FrmSrt_2::PlayerWatchTick() {
  const double position = player_->CurrentPosition();
  // Playing is asked too: a seek or a stop while paused moves the position
  // without starting playback.
  if (position != kNoPosition && position != last_position_ &&
      start_->isVisibleTo(this) && player_->IsPlaying()) {
    Start();
  }
  // Updated on every tick, kNoPosition included, so only a fresh change of position triggers
  // Start.
  last_position_ = position;
}

void FrmSrt_2::ClockTick() {
  now_->setText(ToQString(timing_.Tick(player_->CurrentPosition())));
}

void FrmSrt_2::AddLine() {
  // Pausing first stops the media while the dialog is open.
  Pause();
  const AddLineTexts texts{
      QString::fromUtf8(SrtListStep().too_many_message),
      "Please input the line to be added\nif you want to add a space line, "
      "type in '<BR>'",
      "Please input the subtitle"};
  if (AskToInsertLine(this, *services_.dialogs, timing_, texts)) ShowLines();
}

void FrmSrt_2::DeleteNextLine() {
  Pause();
  if (AskToDeleteNextLine(this, *services_.dialogs, timing_)) ShowLines();
}

void FrmSrt_2::ChooseFont() { labels_->ChooseFont(*services_.dialogs, this); }

// Cancelling the save dialog opens it again. The loop is left only with a name that is new or that
// the user agrees to overwrite.
void FrmSrt_2::Finish() {
  QString name;
  while (true) {
    name = services_.dialogs->GetSaveFileName(
        this, "Save as", "SRT Subtitle Files (*.srt)|*.srt", QString());
    if (name.isEmpty()) continue;
    if (!std::filesystem::exists(ToPath(name)) ||
        services_.dialogs->AskYesNo(this, "File already exist! Overwrite?")) {
      break;
    }
  }
  // A failed write keeps the window and its timing, to be saved elsewhere.
  try {
    WriteMadeSrt(ToPath(name), timing_);
  } catch (const Failure&) {
    services_.dialogs->ShowMessage(this, "Disk I/O Error!!",
                                   MessageIcon::kWarning);
    return;
  }
  // The progress copy is dropped only after the SRT file has been written.
  RemoveIfPresent(WorkFilePath(services_.program_folder, kSrtProgressWorkFile));
  services_.dialogs->ShowMessage(this, "All Done!", MessageIcon::kInformation);
  // Lets closeEvent skip the lose-work question.
  finished_ = true;
  close();
}

void FrmSrt_2::resizeEvent(QResizeEvent*) { FrmLrcShow_Resize(this); }

void FrmSrt_2::closeEvent(QCloseEvent* event) {
  // Without a saved file, LetTimingGo decides. A refusal keeps the window and its timing.
  if (!finished_ && !LetTimingGo(this, *services_.dialogs, *player_)) {
    event->ignore();
    return;
  }
  player_->Stop();
  event->accept();
}

}  // namespace corvane
