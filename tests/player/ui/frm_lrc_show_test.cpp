/*
 * Tests the lyrics show window through its widgets, with dialogs answered from a script and time
 * that moves only when the test says. init builds a fresh program folder, scripted dialogs and
 * manual clock for each test function and points the services at them. Open hands the window that
 * manual time, so its timers Timer1 to Timer3 tick only when a test fires them. cleanup closes the
 * window, flushes deferred deletes and requires the window to be gone, so every close must end in
 * its deletion. Only ARealWavCarriesTheLyrics builds the window without manual time and waits on
 * real playback.
 */
#include "player/ui/frm_lrc_show.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "support/manual_time.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"
#include "support/ui/wav_writer.h"

namespace corvane {
namespace {

// CRLF lyrics with a title tag and one line carrying two stamps, so "Hello" is due at both 10 s
// and 20 s, then "C" at 30 s.
constexpr char kLyrics[] =
    "[ti:Song]\r\n[00:10.00][00:20.00]Hello\r\n[00:30.00]C\r\n";

// The window deletes itself with deferred deletion, and these tests run no event loop, so the
// posted deletes are flushed here before a QPointer can read null.
void RunDeferredDeletes() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Gives the path as the dialogs hand it over, as a QString built from the path's string() form.
QString Native(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

class FrmLrcShowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<testing::TempFolder>();
    dialogs_ = std::make_unique<testing::ScriptedDialogs>();
    time_ = std::make_unique<testing::ManualTime>();
    services_.dialogs = dialogs_.get();
    services_.program_folder = folder_->path();
  }

  void cleanup() {
    if (window_) window_->close();
    RunDeferredDeletes();
    QVERIFY(window_.isNull());
  }

  // Checks the window as first opened, before any file: captions, colours, the pause button
  // hidden, stop disabled and no timer running.
  void OpensReadyForALyricsFile() {
    Open();
    QCOMPARE(window_->windowTitle(), QString("Corvane - LRC Show"));
    QCOMPARE(Label("Label2")->text(), QString("Please Select a lyrics file"));
    QCOMPARE(Label("LblNow")->text(), QString("00:00.00"));
    QCOMPARE(Label("Label4")->text(), QString("Current Pos.:"));
    QCOMPARE(Label("Label2")->font().pointSize(), 18);
    QCOMPARE(Colour("Label2"), QColor(Qt::black));
    QCOMPARE(Colour("Label1"), QColor(0xc0, 0xc0, 0xc0));
    const QStringList captions = {"Go To...",    "Forward 1s",  "Backward 1s",
                                  "Open Lyrics", "Open Audio",  "Font...",
                                  "Start",       "Pause",       "Stop",
                                  "Forward 5s",  "Backward 5s", "Back"};
    QStringList shown;
    // findChildren returns the buttons in creation order, so this comparison also fixes the order
    // the captions were built in.
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      shown << button->text();
    }
    QCOMPARE(shown, captions);
    QVERIFY(Button("CmdPause")->isHidden());
    QVERIFY(!Button("CmdStop")->isEnabled());
    for (const char* timer : {"Timer1", "Timer2", "Timer3"}) {
      QVERIFY(!time_->IsRunning(timer));
    }
  }

  // Before start, Label1 to Label3 hold the previous, current and next line. At 20.5 s the
  // previous is "Hello" (10 s), the current is "Hello" (20 s) and the next is "C" (30 s).
  void FollowsTheLyricsOnTheClock() {
    Open();
    LoadLyrics(kLyrics);
    QCOMPARE(dialogs_->calls[0].filter,
             QString("LRC Lyrics File(*.lrc)|*.lrc"));
    QVERIFY(Button("CmdOpenLrc")->isHidden());
    QVERIFY(Button("CmdStop")->isEnabled());
    QCOMPARE(Lines(), QStringList({"", "", "Hello"}));
    // Loading lyrics must leave no corvane.tmp work file in the program folder.
    QVERIFY(!std::filesystem::exists(*folder_ / "corvane.tmp"));

    Click("CmdStart");  // the delay box cancelled: no delay
    const testing::DialogCall ask = dialogs_->calls.last();
    QCOMPARE(ask.kind, testing::DialogCall::kText);
    QCOMPARE(ask.text,
             QString("PleaseInput delaying time(0-1000 秒), lyrics will show "
                     "after that."));
    QCOMPARE(ask.title, QString());
    QVERIFY(Button("CmdStart")->isHidden());
    QVERIFY(!Button("CmdPause")->isHidden());
    // The clock starts at 1000, and LblNow reads 00:20.50, so the shown position is measured from
    // the moment Start was clicked.
    time_->now += 20.5;
    QVERIFY(time_->Fire("Timer2"));
    QVERIFY(time_->Fire("Timer2"));
    QCOMPARE(Label("LblNow")->text(), QString("00:20.50"));
    QCOMPARE(Lines(), QStringList({"Hello", "Hello", "C"}));

    Click("CmdPause");
    QVERIFY(!time_->IsRunning("Timer2"));
    QCOMPARE(Button("CmdStart")->text(), QString("Continue"));
    // An empty answer to the second delay prompt means no delay. That prompt's text differs from
    // the first, and the test only checks for "(0-1000s)".
    dialogs_->text_answers.enqueue("");
    Click("CmdStart");
    QVERIFY(dialogs_->calls.last().text.contains("(0-1000s)"));
    QVERIFY(time_->IsRunning("Timer2"));

    // Stop stops Timer2, puts the lines back to the state before start and gives Start its own
    // caption again.
    Click("CmdStop");
    QVERIFY(!time_->IsRunning("Timer2"));
    QCOMPARE(Lines(), QStringList({"", "", "Hello"}));
    QCOMPARE(Button("CmdStart")->text(), QString("Start"));
  }

  // With a 5 s delay the window stays on top and disables start, stop and the 5 s jumps during the
  // countdown, while Go To, 1 s forward, Font and Back stay usable.
  void ADelayedStartCountsDownInRedOnTop() {
    Open();
    LoadLyrics(kLyrics);
    dialogs_->text_answers.enqueue("5");
    Click("CmdStart");
    QVERIFY(window_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window_->isVisible());
    for (const char* name :
         {"CmdStart", "CmdStop", "CmdForward5", "CmdBackward5"}) {
      QVERIFY2(!Button(name)->isEnabled(), name);
    }
    for (const char* name : {"CmdGoto", "CmdForward1", "CmdFont", "CmdExit"}) {
      QVERIFY2(Button(name)->isEnabled(), name);
    }

    QStringList countdown;
    // The countdown runs until its own Timer3 stops, stepping the clock by 0.1 s at a time.
    while (time_->IsRunning("Timer3")) {
      time_->RunFor("Timer3", 0.1);
      const QString text = Label("Label2")->text();
      const QString shown =
          text + (Colour("Label2") == QColor(Qt::red) ? " (red)" : "");
      // Only changes are recorded, so each second's text appears once and the list shows red only
      // for the last three seconds.
      if (countdown.isEmpty() || countdown.last() != shown) countdown << shown;
    }
    QCOMPARE(countdown, QStringList({"Lyrics will show after 5 s.",
                                     "Lyrics will show after 4 s.",
                                     "Lyrics will show after 3 s. (red)",
                                     "Lyrics will show after 2 s. (red)",
                                     "Lyrics will show after 1 s. (red)", ""}));
    // Once the countdown ends, Label2 is cleared, Timer2 takes over and stop and the 5 s jumps are
    // enabled again.
    QVERIFY(time_->IsRunning("Timer2"));
    QVERIFY(Button("CmdStop")->isEnabled());
    QVERIFY(Button("CmdForward5")->isEnabled());
    Click("CmdStop");
    QVERIFY(Button("CmdStart")->isEnabled() && !Button("CmdStart")->isHidden());
  }

  // Jumping to 25 s lands between the 20 s and 30 s stamps, so the lines match those at 20.5 s.
  void GoToAsksForTheTime() {
    Open();
    LoadLyrics(kLyrics);
    dialogs_->text_answers.enqueue("25");
    Click("CmdGoto");
    const testing::DialogCall ask = dialogs_->calls.last();
    QCOMPARE(ask.text, QString("PleaseInput the time you want to jump to,In "
                               "the unit of 'second'(s)"));
    QCOMPARE(ask.title, QString("PleaseInput the position"));
    QCOMPARE(Label("LblNow")->text(), QString("00:25.00"));
    QCOMPARE(Lines(), QStringList({"Hello", "Hello", "C"}));
  }

  // A cancelled font dialog changes nothing, and its preset is Label2's 18 point font with no
  // underline or strike-out.
  void FontGoesToAllThreeLyricLabels() {
    Open();
    Click("CmdFont");  // cancelled
    QCOMPARE(dialogs_->calls.last().kind, testing::DialogCall::kFont);
    const QFont preset = dialogs_->calls.last().font;
    QCOMPARE(preset.family(), Label("Label2")->font().family());
    QCOMPARE(preset.pointSize(), 18);
    QVERIFY(!preset.underline() && !preset.strikeOut());
    QCOMPARE(Label("Label1")->font().pointSize(), 18);

    QFont chosen("DejaVu Serif", 24);
    chosen.setBold(true);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    dialogs_->font_answers.enqueue(chosen);
    // The chosen font reaches all three lyric labels with bold and italic kept, but the underline
    // chosen above is not carried over.
    Click("CmdFont");
    for (const char* name : {"Label1", "Label2", "Label3"}) {
      const QFont font = Label(name)->font();
      QCOMPARE(font.family(), QString("DejaVu Serif"));
      QCOMPARE(font.pointSize(), 24);
      QVERIFY(font.bold() && font.italic() && !font.underline());
    }
  }

  // A line that opens "[" without closing it fails the load. The warning is shown, the window
  // deletes itself, and no file named corvane... may remain in the program folder.
  void BadLyricsCloseTheWindow() {
    Open();
    testing::WriteBytes(*folder_ / "bad.lrc", "[00:01.00]A\r\n[\r\n");
    dialogs_->file_answers.enqueue(Native(*folder_ / "bad.lrc"));
    Click("CmdOpenLrc");
    QCOMPARE(dialogs_->Messages(),
             QStringList({"Invalid LRC File or Disk I/O Error."}));
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kWarning);
    RunDeferredDeletes();
    QVERIFY(window_.isNull());
    // The loading's work files went with its private folder.
    for (const auto& entry :
         std::filesystem::directory_iterator(folder_->path())) {
      QVERIFY2(!entry.path().filename().string().starts_with("corvane"),
               entry.path().c_str());
    }
  }

  // Text bytes under a .wav name count as bad audio. The first dialog call is the open dialog,
  // whose filter is checked here.
  void BadAudioClosesTheWindow() {
    Open();
    testing::WriteBytes(*folder_ / "song.wav", "[00:01.00]not audio\r\n");
    dialogs_->file_answers.enqueue(Native(*folder_ / "song.wav"));
    Click("CmdOpenAudio");
    QCOMPARE(dialogs_->calls[0].filter,
             QString("All Files|*.*|WAV(*.wav)|*.wav|MP3(*.mp3)|*.mp3|"
                     "WMA(.wma)|*.wma|MIDI(*.mid)|*.mid"));
    QCOMPARE(dialogs_->Messages(), QStringList({"Invalid Audio File!"}));
    RunDeferredDeletes();
    QVERIFY(window_.isNull());
  }

  // A valid WAV loads silently. Removing it before Start gives a message without the "!" that a
  // bad file at open time gets.
  void AudioGoneBeforeStartClosesTheWindow() {
    Open();
    testing::WriteToneWav(*folder_ / "song.wav", 1.0);
    dialogs_->file_answers.enqueue(Native(*folder_ / "song.wav"));
    Click("CmdOpenAudio");
    QVERIFY(dialogs_->Messages().isEmpty());
    std::filesystem::remove(*folder_ / "song.wav");
    Click("CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList({"Invalid Audio File"}));
    RunDeferredDeletes();
    QVERIFY(window_.isNull());
  }

  // Geometry scales with the window's size against its designed size, while fonts keep 18 points.
  void ControlsFollowTheWindowsSize() {
    Open();
    QWidget* label = Label("Label2");
    QWidget* back = Button("CmdExit");
    const QSize designed = window_->size();
    const QRect label_at = label->geometry();
    const QRect back_at = back->geometry();
    QCOMPARE(label_at, QRect(1057 / 15, 1680 / 15, 7935 / 15, 855 / 15));

    window_->resize(designed * 2);
    QCOMPARE(label->geometry(),
             QRect(label_at.topLeft() * 2, label_at.size() * 2));
    QCOMPARE(back->geometry().topLeft(), back_at.topLeft() * 2);
    QCOMPARE(label->font().pointSize(), 18);

    window_->resize(1, 1);
    QVERIFY(label->width() <= 1);
    window_->showMaximized();
    // Maximizing is applied asynchronously by the window system, hence the retrying check.
    QTRY_VERIFY(label->width() > label_at.width());
    window_->showNormal();
    // Returning to the designed size gives back the exact rectangles after a shrink to 1×1 and a
    // maximize, so scaling works from the designed reference rather than from the previous size.
    window_->resize(designed);
    QCOMPARE(label->geometry(), label_at);
    QCOMPARE(back->geometry(), back_at);

    // A window opened again keeps the first one's reference.
    window_->close();
    RunDeferredDeletes();
    Open();
    window_->resize(designed * 2);
    QCOMPARE(Label("Label2")->geometry(),
             QRect(label_at.topLeft() * 2, label_at.size() * 2));
  }

  // Opening the show window hides the main window. Both Back and the close box must delete the
  // show window and show the main window again; the loop tries each way once.
  void BackAndTheCloseBoxReturnToTheMainWindow() {
    Frmmain main(dialogs_.get(), folder_->path(), ToolTable());
    main.Start();
    for (const bool by_back : {true, false}) {
      main.findChild<QPushButton*>("CmdLrcShow")->click();
      QPointer<QWidget> show;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "FrmLrcShow") show = window;
      }
      QVERIFY(show && show->isVisible());
      QVERIFY(!main.isVisible());
      if (by_back) {
        show->findChild<QPushButton*>("CmdExit")->click();
      } else {
        show->close();
      }
      RunDeferredDeletes();
      QVERIFY(show.isNull());
      QVERIFY(main.isVisible());
    }
  }

  // The one test on real time: a WAV plays and the lines follow it.
  void ARealWavCarriesTheLyrics() {
    testing::WriteToneWav(*folder_ / "song.wav", 4.0);
    testing::WriteBytes(*folder_ / "song.lrc",
                        "[00:00.60]One\r\n[00:01.40]Two\r\n");
    // Built without manual time, so the window uses the real clock and real playback.
    window_ = new FrmLrcShow(services_);
    window_->show();
    dialogs_->file_answers.enqueue(Native(*folder_ / "song.lrc"));
    Click("CmdOpenLrc");
    dialogs_->file_answers.enqueue(Native(*folder_ / "song.wav"));
    Click("CmdOpenAudio");
    QVERIFY(Button("CmdOpenAudio")->isHidden());
    QVERIFY2(dialogs_->Messages().isEmpty(),
             qPrintable(dialogs_->Messages().join("; ")));

    Click("CmdStart");
    // Each QTRY_COMPARE_WITH_TIMEOUT retries for up to 5 s of real playback of the 4 s tone.
    QTRY_COMPARE_WITH_TIMEOUT(Label("Label2")->text(), QString("One"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Label("Label2")->text(), QString("Two"), 5000);
    QCOMPARE(Label("Label1")->text(), QString("One"));
    QVERIFY(Label("LblNow")->text() >= QString("00:01.40"));

    // Going back 1 s from at least 1.40 s moves before the "Two" stamp, so Label2 must leave "Two"
    // and reach it again as playback continues.
    Click("CmdBackward1");
    QVERIFY(Label("Label2")->text() != "Two");
    QTRY_COMPARE_WITH_TIMEOUT(Label("Label2")->text(), QString("Two"), 5000);
    QVERIFY(dialogs_->Messages().isEmpty());
  }

 private:
  // Gives the window the manual time, so its timers and clock move only through time_.
  void Open() {
    window_ = new FrmLrcShow(services_, time_->Time());
    window_->show();
  }

  // Writes the lyrics as song.lrc and queues its path as the open dialog's answer before clicking.
  void LoadLyrics(const char* lrc) {
    testing::WriteBytes(*folder_ / "song.lrc", lrc);
    dialogs_->file_answers.enqueue(Native(*folder_ / "song.lrc"));
    Click("CmdOpenLrc");
  }

  QLabel* Label(const char* name) const {
    return window_->findChild<QLabel*>(name);
  }
  QPushButton* Button(const char* name) const {
    return window_->findChild<QPushButton*>(name);
  }
  void Click(const char* name) { Button(name)->click(); }

  QColor Colour(const char* name) const {
    return Label(name)->palette().color(QPalette::WindowText);
  }

  // Label1 to Label3 in order, as the previous, current and next lyric line.
  QStringList Lines() const {
    return {Label("Label1")->text(), Label("Label2")->text(),
            Label("Label3")->text()};
  }

  // Recreated by init for each test function. The program folder and dialogs are wired into
  // services_ there.
  std::unique_ptr<testing::TempFolder> folder_;
  std::unique_ptr<testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<testing::ManualTime> time_;
  ToolServices services_;
  // A QPointer, so it reads null once the window is deleted, which cleanup and the error tests
  // check.
  QPointer<QWidget> window_;
};

}  // namespace
}  // namespace corvane

QTEST_MAIN(corvane::FrmLrcShowTest)
#include "frm_lrc_show_test.moc"
