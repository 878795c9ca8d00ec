/*
 * A Qt window for the LRC Show that drives an LrcShow and shows its state. Each button and each of
 * the three tickers calls one LrcShow operation, and then Render copies LrcShow::view() into the
 * lyric labels, the position label, the buttons, the tickers and the stay-on-top flag. The nested
 * Audio class adapts the window's MediaPlayer to ShowAudio. Any failure, whether a bad lyrics
 * file, an unusable audio file or a player error, goes through Fail, which stops every ticker,
 * shows one warning and closes the window. Sizes are fixed in twips, and resizing is handed to
 * FrmLrcShow_Resize.
 */
#include "player/ui/frm_lrc_show.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "convert/messages.h"
#include "core/errors.h"
#include "core/text_codec.h"
#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"
#include "core/ui/window_look.h"
#include "core/work_files.h"
#include "player/show_lyrics.h"
#include "player/ui/frm_lrc_show_resize.h"
#include "player/ui/lyric_font.h"
#include "player/ui/media_player.h"

namespace corvane {
namespace {

constexpr char kCaption[] = "Corvane - LRC Show";
constexpr char kCredits[] = "Corvane LRC Show: lyrics in step with the music";
constexpr char kLyricsFilter[] = "LRC Lyrics File(*.lrc)|*.lrc";
constexpr char kAudioFilter[] =
    "All Files|*.*|WAV(*.wav)|*.wav|MP3(*.mp3)|*.mp3|WMA(.wma)|*.wma|"
    "MIDI(*.mid)|*.mid";
constexpr char kGoToPrompt[] =
    "PleaseInput the time you want to jump to,In the unit of 'second'(s)";
constexpr char kGoToTitle[] = "PleaseInput the position";
constexpr char kInvalidAudioOnOpen[] = "Invalid Audio File!";
constexpr char kInvalidAudioOnPlay[] = "Invalid Audio File";

// The designed layout, in twips.
constexpr int kClientWidth = 10050;
constexpr int kClientHeight = 4755;
constexpr int kLyricLeft = 1057;
constexpr int kLyricTop = 720;
constexpr int kLyricSpacing = 960;
constexpr int kLyricWidth = 7935;
constexpr int kLyricHeight = 855;
constexpr int kButtonWidth = 1170;
constexpr int kButtonStep = 1230;
constexpr int kFirstButtonLeft = 135;
constexpr int kTopButtonsTop = 120;
constexpr int kTopButtonHeight = 375;
constexpr int kBottomButtonsTop = 3720;
constexpr int kBottomButtonHeight = 495;

// For example, slot 3 gives 135 + 3 * 1230 = 3825; Start and Pause share that slot, and the view's
// visibility flags decide which one shows.
int ButtonLeft(int slot) { return kFirstButtonLeft + slot * kButtonStep; }

void SetColour(QLabel* label, Qt::GlobalColor colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void Show(QPushButton* button, const ShowButton& state) {
  button->setVisible(state.visible);
  button->setEnabled(state.enabled);
}

// A running ticker is left alone, because Ticker::Start restarts it and puts off its next tick by
// a full interval; calling it on every Render would keep a ticker from ever firing.
void Run(Ticker& ticker, bool running) {
  if (running != ticker.IsRunning()) running ? ticker.Start() : ticker.Stop();
}

}  // namespace

// The show's audio on the window's media player.
class FrmLrcShow::Audio : public ShowAudio {
 public:
  explicit Audio(MediaPlayer& player) : player_(player) {}

  void set_file(const QString& file) { file_ = file; }

  // This uses the file that OpenAudio stored through set_file.
  bool Reopen() override { return player_.SetUrl(file_); }
  bool Play() override { return player_.Play(); }
  void Pause() override { player_.Pause(); }
  void Stop() override { player_.Stop(); }
  double Position() const override { return player_.CurrentPosition(); }
  // A step back past the start lands on it; the player would take a
  // negative position for "no position".
  void Seek(double seconds) override {
    player_.SetCurrentPosition(std::max(0.0, seconds));
  }

 private:
  MediaPlayer& player_;
  QString file_;
};

// show_ takes *audio_, which in turn takes *player_, so these members must be declared in that
// order to be built in that order.
FrmLrcShow::FrmLrcShow(const ToolServices& services, PlaybackTime time)
    : services_(services),
      player_(new MediaPlayer(this)),
      audio_(std::make_unique<Audio>(*player_)),
      show_(*audio_, time.clock) {
  setObjectName("FrmLrcShow");
  setWindowTitle(kCaption);
  setAttribute(Qt::WA_DeleteOnClose);
  resize(Twips(kClientWidth), Twips(kClientHeight));
  CentreOnScreen(this);
  player_->setObjectName("MediaPlayer1");
  // The player may emit Failed more than once; Fail ignores every call after the first.
  connect(player_, &MediaPlayer::Failed, this,
          [this] { Fail(kInvalidAudioOnPlay); });

  // Each tick is followed by Render, so the labels and the ticker states follow the view as the
  // step left it.
  timer1_ = time.tickers("Timer1", 50, [this] {
    show_.AudioTick();
    Render();
  });
  timer2_ = time.tickers("Timer2", 50, [this] {
    show_.ClockTick();
    Render();
  });
  // The countdown goes through Handle, so a Play that fails during the countdown closes the
  // window.
  timer3_ = time.tickers("Timer3", 100, [this] { CountdownTick(); });

  BuildLabels();
  BuildButtons();
  Render();
}

FrmLrcShow::~FrmLrcShow() = default;

void FrmLrcShow::BuildLabels() {
  lyric_labels_ = MakeLyricLabels(
      this, LyricFont(),
      TwipsRect(kLyricLeft, kLyricTop, kLyricWidth, kLyricHeight),
      Twips(kLyricSpacing));
  // Labels 0 and 2 hold the previous and next lines; label 1's colour is set in Render each time.
  SetColour(lyric_labels_[0], Qt::lightGray);  // silver
  SetColour(lyric_labels_[2], Qt::lightGray);

  auto* caption = new QLabel("Current Pos.:", this);
  caption->setObjectName("Label4");
  caption->setFont(LabelFont());
  SetColour(caption, Qt::white);
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  caption->setGeometry(TwipsRect(6360, 180, 1575, 255));
  position_ = new QLabel(this);
  position_->setObjectName("LblNow");
  position_->setFont(LabelFont());
  SetColour(position_, Qt::white);
  position_->setGeometry(TwipsRect(8040, 180, 1575, 255));
  position_->setAccessibleName("Current Pos.:");

  auto* credits = new QLabel(kCredits, this);
  credits->setObjectName("LblCredits");
  credits->setAlignment(Qt::AlignCenter);
  SetColour(credits, Qt::white);
  credits->setGeometry(TwipsRect(0, 4380, kClientWidth, 255));
}

template <typename Handler>
QPushButton* FrmLrcShow::AddButton(const char* name, const char* caption,
                                   int left, int top, Handler handler) {
  // Only the top row's top gives the short height; any other top gets the bottom row's height.
  const int height =
      top == kTopButtonsTop ? kTopButtonHeight : kBottomButtonHeight;
  QPushButton* button = WindowButton(
      this, name, caption, TwipsRect(left, top, kButtonWidth, height));
  // handler is either a member-function pointer or a lambda, and connect takes both.
  connect(button, &QPushButton::clicked, this, handler);
  return button;
}

void FrmLrcShow::BuildButtons() {
  AddButton("CmdGoto", "Go To...", ButtonLeft(0), kTopButtonsTop,
            &FrmLrcShow::GoTo);
  AddButton("CmdForward1", "Forward 1s", ButtonLeft(1), kTopButtonsTop,
            [this] { SeekBy(1); });
  AddButton("CmdBackward1", "Backward 1s", ButtonLeft(2), kTopButtonsTop,
            [this] { SeekBy(-1); });

  const int top = kBottomButtonsTop;
  open_lyrics_ = AddButton("CmdOpenLrc", "Open Lyrics", ButtonLeft(0), top,
                           &FrmLrcShow::OpenLyrics);
  open_audio_ = AddButton("CmdOpenAudio", "Open Audio", ButtonLeft(1), top,
                          &FrmLrcShow::OpenAudio);
  AddButton("CmdFont", "Font...", ButtonLeft(2), top, &FrmLrcShow::ChooseFont);
  start_ =
      AddButton("CmdStart", "Start", ButtonLeft(3), top, &FrmLrcShow::Start);
  pause_ =
      AddButton("CmdPause", "Pause", ButtonLeft(3), top, &FrmLrcShow::Pause);
  stop_ = AddButton("CmdStop", "Stop", ButtonLeft(4), top, &FrmLrcShow::Stop);
  forward_5s_ = AddButton("CmdForward5", "Forward 5s", ButtonLeft(5), top,
                          [this] { SeekBy(5); });
  backward_5s_ = AddButton("CmdBackward5", "Backward 5s", ButtonLeft(6), top,
                           [this] { SeekBy(-5); });
  AddButton("CmdExit", "Back", ButtonLeft(7), top, &FrmLrcShow::Back);
}

void FrmLrcShow::OpenLyrics() {
  const QString file = services_.dialogs->GetOpenFileName(
      this, "Open Lyrics", kLyricsFilter, QString());
  // An empty name means the dialog was cancelled, and nothing changes.
  if (file.isEmpty()) return;
  // The button is hidden before loading; on failure the window closes, so it is not shown again.
  open_lyrics_->hide();
  try {
    const RunFolder run_folder(services_.program_folder);
    show_.LoadLyrics(LoadShowLyrics(ToPath(file), run_folder.path()));
  } catch (const Failure&) {
    Fail(ToUtf8(kInvalidLrcMessage).c_str());
    return;
  }
  Render();
}

void FrmLrcShow::OpenAudio() {
  const QString file = services_.dialogs->GetOpenFileName(
      this, "Open Audio", kAudioFilter, QString());
  if (file.isEmpty()) return;
  open_audio_->hide();
  // The file is stored before SetUrl, so a later Reopen opens the same file.
  audio_->set_file(file);
  if (!player_->SetUrl(file)) {
    Fail(kInvalidAudioOnOpen);
    return;
  }
  // Stopping leaves the player at 0 and stopped, the same state Reopen promises.
  player_->Stop();
  show_.AudioOpened();
  Render();
}

void FrmLrcShow::Start() {
  const std::optional<QString> answer = services_.dialogs->AskText(
      this, ToQString(show_.DelayPrompt()), QString(), QString());
  // A cancelled dialog passes an empty answer, which Start treats as cancelled.
  Handle(show_.Start(answer ? answer->toStdU32String() : std::u32string()));
}

void FrmLrcShow::CountdownTick() { Handle(show_.CountdownTick()); }

void FrmLrcShow::Pause() {
  show_.Pause();
  Render();
}

void FrmLrcShow::Stop() {
  show_.Stop();
  Render();
}

void FrmLrcShow::SeekBy(double step) {
  show_.Seek(step);
  Render();
}

void FrmLrcShow::GoTo() {
  const std::optional<QString> answer =
      services_.dialogs->AskText(this, kGoToPrompt, kGoToTitle, QString());
  // LrcShow::GoTo also ignores answers that are not above 0.
  if (!answer) return;
  show_.GoTo(answer->toStdU32String());
  Render();
}

void FrmLrcShow::Back() { close(); }

void FrmLrcShow::ChooseFont() {
  ChooseLyricFont(*services_.dialogs, this, lyric_labels_);
}

// Only a failed Play is reported as kAudioFailed; every other result just renders.
void FrmLrcShow::Handle(ShowResult result) {
  if (result == ShowResult::kAudioFailed) {
    Fail(kInvalidAudioOnPlay);
  } else {
    Render();
  }
}

void FrmLrcShow::Fail(const char* message) {
  // The player may report more than once before the window is gone.
  if (failed_) return;
  // The flag is set before the message is shown, so a report that arrives while the message is up
  // returns at once.
  failed_ = true;
  // The tickers stop before the message, so no tick reaches the show after a failure.
  timer1_->Stop();
  timer2_->Stop();
  timer3_->Stop();
  services_.dialogs->ShowMessage(this, QString::fromUtf8(message),
                                 MessageIcon::kWarning);
  // WA_DeleteOnClose makes close() delete the window.
  close();
}

void FrmLrcShow::Render() {
  const LrcShowView& view = show_.view();
  for (int i = 0; i < 3; ++i) {
    const std::u32string& text = i == 0   ? view.previous_line
                                 : i == 1 ? view.current_line
                                          : view.next_line;
    lyric_labels_[i]->setText(ToQString(text));
  }
  // Red marks the last seconds of a start delay; otherwise the current line is black.
  SetColour(lyric_labels_[1], view.current_line_red ? Qt::red : Qt::black);
  position_->setText(ToQString(view.position));
  start_->setText(view.start_reads_continue ? "Continue" : "Start");
  Show(open_lyrics_, view.open_lyrics);
  Show(open_audio_, view.open_audio);
  Show(start_, view.start);
  Show(pause_, view.pause);
  Show(stop_, view.stop);
  Show(forward_5s_, view.forward_5s);
  Show(backward_5s_, view.backward_5s);
  // Render alone switches the tickers on and off, so an LrcShow operation takes effect on the
  // timers only once Render runs.
  Run(*timer1_, view.audio_ticks);
  Run(*timer2_, view.clock_ticks);
  Run(*timer3_, view.countdown_ticks);
  // The flag is only ever set here, never cleared; the check keeps show() from running again on
  // each Render.
  if (view.on_top && !windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    show();  // changing the flags hides a window
  }
}

// The event itself is not used; FrmLrcShow_Resize reads the window's current size.
void FrmLrcShow::resizeEvent(QResizeEvent*) { FrmLrcShow_Resize(this); }

void FrmLrcShow::paintEvent(QPaintEvent*) {
  // A middle tone, on which both the black line being sung and the silver
  // lines around it stay readable.
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
  gradient.setColorAt(0.0, QColor(0x5d, 0x6a, 0x7e));
  gradient.setColorAt(1.0, QColor(0x52, 0x5e, 0x70));
  painter.fillRect(rect(), gradient);
}

void FrmLrcShow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window, the same as the Back button.
  if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace corvane
