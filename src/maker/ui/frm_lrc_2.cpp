/*
 * Runs the LRC Maker's second window, where each click of Next Line stamps the player position on
 * the next lyric line. The constructor moves the step-1 list out of its work file into an
 * LrcTiming, and a ticker keeps the position label current. Every mark is also written to the
 * marks work file. Next writes that file once more and then opens FrmLrc_3, which reads it.
 * Buttons that share a place swap by hide and show, and handed_on_ lets the window close without
 * the lose-work question.
 */
#include "maker/ui/frm_lrc_2.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "core/errors.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/work_files.h"
#include "maker/lrc_maker_files.h"
#include "maker/lyrics_list.h"
#include "maker/maker_files.h"
#include "maker/ui/frm_lrc_3.h"
#include "maker/ui/maker_windows.h"
#include "player/ui/lyric_font.h"

namespace corvane {
namespace {

// Pairs of description and pattern, all separated by bars.
constexpr char kAudioFilter[] =
    "All Files|*.*|WAV(*.wav)|*.wav|MP3(*.mp3)|*.mp3|WMA(.wma)|*.wma|"
    "MIDI(*.mid)|*.mid";
constexpr char kInvalidAudio[] = "Invalid Audio File";
constexpr int kRowHeight = 495;

}  // namespace

FrmLrc_2::FrmLrc_2(const ToolServices& services,
                   std::unique_ptr<MakerPlayer> player,
                   const TickerFactory& tickers)
    : services_(services),
      player_(std::move(player)),
      timing_(TakeListFile(
          WorkFilePath(services.program_folder, kLrcListWorkFile))) {
  setObjectName("FrmLrc_2");
  setWindowTitle("LRC Maker - Step 2");
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, 8415, 4680);
  BuildControls();

  labels_->Show(timing_.labels());
  // The clock starts at once, so the label follows the player even before Start is clicked.
  clock_ = tickers("Timer1", 50, [this] { ClockTick(); });
  clock_->Start();
}

FrmLrc_2::~FrmLrc_2() = default;

QPushButton* FrmLrc_2::Button(const char* name, const char* caption, int left,
                              int top, int width, void (FrmLrc_2::*action)()) {
  QPushButton* button = WindowButton(this, name, caption,
                                     TwipsRect(left, top, width, kRowHeight));
  connect(button, &QPushButton::clicked, this, action);
  return button;
}

void FrmLrc_2::BuildControls() {
  Button("CmdFont", "Font...", 240, 180, 1095, &FrmLrc_2::ChooseFont);
  Button("CmdAdd", "Add line", 1440, 180, 1215, &FrmLrc_2::AddLine);
  Button("CmdDelete", "Delete Next line", 2760, 180, 1695,
         &FrmLrc_2::DeleteNextLine);
  WhiteLabel(this, "LblPos", "Current Pos.:", TwipsRect(5040, 240, 1455, 375))
      ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  now_ =
      WhiteLabel(this, "LblNow", "00:00.00", TwipsRect(6600, 240, 1455, 375));
  now_->setAccessibleName("Current Pos.:");

  labels_ = std::make_unique<LyricLabels>(
      this, LyricFont(), TwipsRect(240, 840, 7935, 855), Twips(900));
  labels_->SetColours(Qt::lightGray, Qt::black, Qt::lightGray);

  // Open Audio and Next Line share one place and only one is shown at a time; the same holds for
  // Start and Pause.
  open_ =
      Button("CmdOpen", "Open Audio", 240, 3840, 1335, &FrmLrc_2::OpenAudio);
  next_line_ =
      Button("CmdNextLine", "Next Line", 240, 3840, 1335, &FrmLrc_2::MarkLine);
  start_ = Button("CmdStart", "Start", 1680, 3840, 1095, &FrmLrc_2::Start);
  pause_ = Button("CmdPause", "Pause", 1680, 3840, 1095, &FrmLrc_2::Pause);
  stop_ = Button("CmdStop", "Stop", 2880, 3840, 1095, &FrmLrc_2::Stop);
  forward_ =
      Button("CmdForward", "Forward 5s", 4080, 3840, 1215, &FrmLrc_2::Forward);
  backward_ = Button("CmdBackward", "Backward 5s", 5400, 3840, 1335,
                     &FrmLrc_2::Backward);
  next_ = Button("CmdNext", "Next", 6840, 3840, 1335, &FrmLrc_2::Next);

  // Until audio is open, only Open Audio, Font, Add line and Delete Next line respond.
  next_line_->hide();
  pause_->hide();
  for (QPushButton* button : {start_, stop_, forward_, backward_, next_}) {
    button->setEnabled(false);
  }
}

void FrmLrc_2::OpenAudio() {
  QString name;
  // Repeats until a file loads or the dialog is cancelled. A cancel leaves everything as it was.
  while (true) {
    name = services_.dialogs->GetOpenFileName(this, "Open", kAudioFilter,
                                              QString());
    if (name.isEmpty()) return;
    if (player_->SetUrl(name)) break;
    services_.dialogs->ShowMessage(this, kInvalidAudio, MessageIcon::kWarning);
  }
  // The file is loaded but stopped, so nothing plays until Start.
  player_->Stop();
  audio_file_ = name;
  open_->hide();
  next_line_->show();
  for (QPushButton* button : {start_, stop_, forward_, backward_}) {
    button->setEnabled(true);
  }
}

void FrmLrc_2::Start() {
  clock_->Stop();
  // The caption "Start" is shown at first and after Stop, and then the file is loaded again.
  // "Continue" resumes the pause without reloading.
  const bool reload = start_->text() == "Start";
  // On failure the clock stays stopped, Start is shown again, and the user is sent back to choose
  // another file.
  if ((reload && !player_->SetUrl(audio_file_)) || !player_->Play()) {
    services_.dialogs->ShowMessage(this, kInvalidAudio, MessageIcon::kWarning);
    start_->show();
    pause_->hide();
    OpenAudio();
    return;
  }
  clock_->Start();
  start_->hide();
  pause_->show();
  stop_->setEnabled(true);
  start_->setText("Continue");
}

void FrmLrc_2::Pause() {
  player_->Pause();
  pause_->hide();
  start_->show();
}

void FrmLrc_2::Stop() {
  stop_->setEnabled(false);
  pause_->hide();
  start_->show();
  start_->setText("Start");
  // The clock is not stopped here, so later ticks replace this text with whatever the player
  // reports.
  now_->setText("00:00.00");
  player_->Stop();
}

void FrmLrc_2::Forward() {
  player_->SetCurrentPosition(player_->CurrentPosition() + 5);
}

void FrmLrc_2::Backward() {
  // JumpBack5s works on both the player and the timing, so the labels are redrawn afterwards.
  JumpBack5s(*player_, timing_);
  labels_->Show(timing_.labels());
}

void FrmLrc_2::MarkLine() {
  // kAllDone comes from the mark on the last line. Nothing is written at that point; Next writes
  // the file.
  if (timing_.Mark() == LrcTiming::MarkResult::kAllDone) {
    AllLinesFinished();
    return;
  }
  // The marks stay in memory and are written again at "Next", so a failed
  // write here loses nothing.
  try {
    WriteLrcMarks(WorkFilePath(services_.program_folder, kLrcMarksWorkFile),
                  timing_);
  } catch (const Failure&) {
  }
  labels_->Show(timing_.labels());
}

void FrmLrc_2::AllLinesFinished() {
  player_->Stop();
  services_.dialogs->ShowMessage(this, "All lines finished, please click Next",
                                 MessageIcon::kInformation);
  for (QPushButton* button :
       {next_line_, start_, pause_, stop_, forward_, backward_}) {
    button->setEnabled(false);
  }
  next_->setEnabled(true);
}

void FrmLrc_2::AddLine() {
  // Pausing first keeps the audio from running on while the dialog is open.
  Pause();
  const AddLineTexts texts{
      QString::fromUtf8(LrcListStep().too_many_message),
      QString::fromUtf8("PleaseInput the line to be added.\nIf you want to "
                        "add a space line, pleaseInput “<BR>”"),
      "PleaseInput lyrics"};
  if (AskToInsertLine(this, *services_.dialogs, timing_, texts)) {
    labels_->Show(timing_.labels());
  }
}

void FrmLrc_2::DeleteNextLine() {
  Pause();
  if (AskToDeleteNextLine(this, *services_.dialogs, timing_)) {
    labels_->Show(timing_.labels());
  }
}

void FrmLrc_2::ChooseFont() { labels_->ChooseFont(*services_.dialogs, this); }

void FrmLrc_2::Next() {
  // With no line marked, nothing is handed to step 3. handed_on_ is still set, so closing skips
  // the lose-work question.
  if (timing_.mark_count() == 0) {
    services_.dialogs->ShowMessage(this, "You have not finish any line!",
                                   MessageIcon::kWarning);
    handed_on_ = true;
    close();
    return;
  }
  // Written again here: after a jump back the file still holds the marks
  // that were cleared.
  try {
    WriteLrcMarks(WorkFilePath(services_.program_folder, kLrcMarksWorkFile),
                  timing_);
  } catch (const Failure&) {
    services_.dialogs->ShowMessage(this, "Disk I/O Error!",
                                   MessageIcon::kWarning);
    return;
  }
  // Set before close(), so closeEvent lets the window go without asking.
  handed_on_ = true;
  // This window does not own step 3. FrmLrc_3 sets WA_DeleteOnClose and frees itself when it
  // closes.
  auto* step3 = new FrmLrc_3(services_);
  step3->show();
  close();
}

void FrmLrc_2::ClockTick() {
  now_->setText(ToQString(timing_.Tick(player_->CurrentPosition())));
}

void FrmLrc_2::closeEvent(QCloseEvent* event) {
  // LetTimingGo decides whether unfinished timing may be dropped. A refusal keeps the window open.
  if (!handed_on_ && !LetTimingGo(this, *services_.dialogs, *player_)) {
    event->ignore();
    return;
  }
  // The clock is stopped before the window goes, because its callback uses this window.
  clock_->Stop();
  player_->Stop();
  event->accept();
}

}  // namespace corvane
