/*
 * Drives the step-2 SRT timing window (FrmSrt_2) through MakerWindowFixture's scripted dialogs,
 * fake player and fake timers, and checks its labels, buttons, saved files and messages. Each test
 * opens the window on a CR-LF line list and usually loads media through CmdOpen. It then sets the
 * player position and fires Timer1 so the window reads it. F9 and F10 presses, each followed by a
 * Timer_Hotkey tick, mark the start and end of the current line. Dialog answers are queued before
 * the click that uses them and are taken in the order the window asks. One test runs a real player
 * on a clip made by ffmpeg and is skipped when ffmpeg fails.
 */
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "maker/ui/frm_srt_2.h"
#include "support/ui/maker_window_fixture.h"

namespace corvane {
namespace {

// Label2 carries this colour while the current line has no start mark yet.
constexpr char kSilver[] = "#c0c0c0";
// Label2 switches to this colour once F9 has marked the current line's start.
constexpr char kBlack[] = "#000000";

}  // namespace

// Helpers here only script input (clock position, timer ticks, key presses). Every check is made
// in the slot tests below.
class SrtMakerWindowTest : public testing::MakerWindowFixture {
  Q_OBJECT

 private:
  // Opens the window on a list written as makesrt.tmp. The first test checks that the window
  // removes that file once it has read it.
  QPointer<QWidget> OpenStep2(std::string_view list) {
    return OpenTimingWindow<FrmSrt_2>("makesrt.tmp", list);
  }
  // Queues one answer for the open-file dialog before clicking CmdOpen. Without it the dialog is
  // cancelled and no media loads.
  QPointer<QWidget> OpenStep2WithMedia(std::string_view list) {
    QPointer<QWidget> window = OpenStep2(list);
    dialogs_->file_answers << "/a/film.mp4";
    Click(window, "CmdOpen");
    return window;
  }
  // Reads the state of the current line from Label2's style sheet colour, so it needs one of the
  // two colours above.
  static bool CurrentIs(QWidget* window, const char* colour) {
    return Label(window, "Label2")->styleSheet().contains(colour);
  }
  // Fails with the timer's name when the fixture has no such running timer to fire, so a stopped
  // timer shows up by name.
  void Tick(const char* timer) { QVERIFY2(time_->Fire(timer), timer); }
  // The window only sees a new position when Timer1 fires, so the position is set first and the
  // tick comes after it.
  void ClockAt(double position) {
    player_->position = position;
    Tick("Timer1");
  }
  // The key goes down, the hot-key timer ticks once, the key comes up.
  void Press(QWidget* window, Qt::Key key) {
    QTest::keyPress(window, key);
    Tick("Timer_Hotkey");
    QTest::keyRelease(window, key);
  }
  // Times one line: F9 at start, F10 at end. Each press is preceded by a Timer1 tick so the window
  // reads the matching position.
  void TimeLine(QWidget* window, double start, double end) {
    ClockAt(start);
    Press(window, Qt::Key_F9);
    ClockAt(end);
    Press(window, Qt::Key_F10);
  }

 private slots:
  // Covers the state before media is loaded, a cancelled open, and a rejected file followed by a
  // good one.
  void loadsTheListAndWaitsForMedia() {
    QPointer<QWidget> w = OpenStep2("a\r\nb\r\nc\r\n");
    QCOMPARE(w->windowTitle(), QString::fromUtf8("SRT制作 - Step 2"));
    // The expected size works out to 693 x 342 pixels.
    QCOMPARE(w->size(), QSize(10395 / 15, 5130 / 15));
    QVERIFY(!std::filesystem::exists(*folder_ / "makesrt.tmp"));
    // Before timing starts the previous label is empty, the current label holds the first line and
    // the next label holds the second.
    QCOMPARE(Labels(w), (QStringList{"", "a", "b"}));
    QVERIFY(CurrentIs(w, kSilver));
    QCOMPARE(Label(w, "LblNow")->text(), QString("00:00:00.000"));
    QCOMPARE(Button(w, "CmdStart")->text(), QString::fromUtf8("开始"));
    for (const char* name : {"CmdStart", "CmdStop", "CmdForward", "CmdBackward",
                             "CmdLineFinish", "CmdFinish"}) {
      QVERIFY2(!Button(w, name)->isEnabled(), name);
    }

    Press(w, Qt::Key_F9);  // no media yet: the start key does nothing
    QVERIFY(!Button(w, "CmdLineFinish")->isEnabled());

    // No file answer is queued, so each dialog call is cancelled. The test expects the window to
    // ask twice before giving up.
    Click(w, "CmdOpen");  // cancelled twice
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kOpenFile).size(), 2);
    QCOMPARE(dialogs_->calls.last().filter, QString());
    QVERIFY(Button(w, "CmdOpen")->isVisible());

    player_->unplayable << "/a/bad.mp4";
    // One click works through all three queued answers. The unplayable file gives exactly one
    // message, and the window still ends up with the film loaded.
    dialogs_->file_answers << "/a/bad.mp4"
                           << ""
                           << "/a/film.mp4";
    Click(w, "CmdOpen");
    QCOMPARE(dialogs_->Messages(), QStringList{"Invalid Media File!"});
    QVERIFY(Button(w, "CmdLineStart")->isVisible());
    QVERIFY(!Button(w, "CmdOpen")->isVisible());
    for (const char* name :
         {"CmdStart", "CmdStop", "CmdForward", "CmdBackward"}) {
      QVERIFY2(Button(w, name)->isEnabled(), name);
    }
  }

  // Times three lines, one of them empty, then saves through an overwrite prompt and expects the
  // window to close.
  void hotKeysTimeEveryLineAndFinishSavesThem() {
    QPointer<QWidget> w = OpenStep2WithMedia("Hello\r\n\r\nBye\r\n");
    Click(w, "CmdStart");
    QCOMPARE(player_->calls.last(), QString("Play"));  // no reload at first
    QCOMPARE(Button(w, "CmdStart")->text(), QString("Continue"));

    // Holding F9 marks the start again at every tick.
    ClockAt(60);
    // F9 stays held across two hotkey ticks, at 60 and 65.0625, so the later position wins. The
    // tick at 66 comes after release and moves nothing.
    QTest::keyPress(w, Qt::Key_F9);
    Tick("Timer_Hotkey");
    QVERIFY(CurrentIs(w, kBlack));
    ClockAt(65.0625);
    Tick("Timer_Hotkey");
    QTest::keyRelease(w, Qt::Key_F9);
    ClockAt(66);
    Tick("Timer_Hotkey");

    // 3725.5 s is 1 h, 2 min, 5.5 s, so the position label shows 01:02:05.500.
    ClockAt(3725.5);
    QCOMPARE(Label(w, "LblNow")->text(), QString("01:02:05.500"));
    Press(w, Qt::Key_F10);
    QCOMPARE(Labels(w), (QStringList{"Hello", "", "Bye"}));
    QVERIFY(CurrentIs(w, kSilver));
    QVERIFY(!Button(w, "CmdLineFinish")->isEnabled());
    // The progress file stores each mark as hours, minutes, seconds and milliseconds, then the
    // text. 65.0625 s becomes 0,1,5,62 (milliseconds truncated) and 3725.5 s becomes 1,2,5,500.
    QCOMPARE(File("makesrt2.tmp"),
             std::string("0\r\n1\r\n5\r\n62\r\n1\r\n2\r\n5\r\n500\r\n"
                         "Hello\r\n"));
    // F10 only ends a line that has a start mark, so a second press leaves the labels as they
    // were.
    Press(w, Qt::Key_F10);  // once per line
    QCOMPARE(Labels(w), (QStringList{"Hello", "", "Bye"}));

    // The empty middle line is timed like any other and is written as an empty text line in the
    // SRT.
    TimeLine(w, 3726, 3727);
    TimeLine(w, 3728, 3729.999);
    // After the last line ends, the window stops playback and shows an information message. The
    // button checks below expect timing controls to be disabled until Finish.
    QCOMPARE(dialogs_->calls.last().text,
             QString("Work All Done! Please click 'finish' to save it."));
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kInformation);
    QVERIFY(!player_->playing);
    for (const char* name :
         {"CmdLineStart", "CmdPause", "CmdStop", "CmdForward", "CmdBackward"}) {
      QVERIFY2(!Button(w, name)->isEnabled(), name);
    }

    testing::WriteBytes(*folder_ / "taken.srt", "old");
    // The first save answer hits an existing file and the overwrite prompt is refused, so the
    // window asks for a file again. The second answer is accepted with yes.
    dialogs_->file_answers << Path("taken.srt") << Path("taken.srt");
    dialogs_->yes_no_answers << false << true;
    Click(w, "CmdFinish");
    const auto saves = dialogs_->CallsOf(testing::DialogCall::kSaveFile);
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves[0].title, QString("Save as"));
    QCOMPARE(saves[0].filter, QString("SRT Subtitle Files (*.srt)|*.srt"));
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kYesNo).at(0).text,
             QString("File already exist! Overwrite?"));
    // Each block holds the index, the truncated milliseconds with a comma separator, and the text.
    // The first start is 00:01:05,062 from 65.0625 s.
    QCOMPARE(File("taken.srt"),
             std::string("1\r\n00:01:05,062 --> 01:02:05,500\r\nHello\r\n\r\n"
                         "2\r\n01:02:06,000 --> 01:02:07,000\r\n\r\n\r\n"
                         "3\r\n01:02:08,000 --> 01:02:09,999\r\nBye\r\n\r\n"));
    // A successful save deletes the progress file before reporting "All Done!".
    QVERIFY(!std::filesystem::exists(*folder_ / "makesrt2.tmp"));
    QCOMPARE(dialogs_->Messages().last(), QString("All Done!"));
    QTRY_VERIFY(w.isNull());
    // Still two yes/no calls after the window closes: closing after a save does not ask about
    // losing the timing.
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kYesNo).size(), 2);
  }

  // A write to a folder that does not exist must report an error and keep both the window and its
  // timed lines, so a second Finish can still save.
  void aFailedWriteKeepsTheWindowAndItsTiming() {
    QPointer<QWidget> w = OpenStep2WithMedia("only\r\n");
    Click(w, "CmdStart");
    TimeLine(w, 1, 2);
    dialogs_->file_answers << Path("no/such/folder.srt");
    Click(w, "CmdFinish");
    QCOMPARE(dialogs_->Messages().last(), QString("Disk I/O Error!!"));
    QVERIFY(!w.isNull());
    dialogs_->file_answers << Path("ok.srt");
    Click(w, "CmdFinish");
    QCOMPARE(File("ok.srt"),
             std::string("1\r\n00:00:01,000 --> 00:00:02,000\r\nonly\r\n\r\n"));
  }

  // Starting playback from the embedded player's own button must switch the window to its playing
  // state on the next Timer2 tick.
  void playingFromThePlayersOwnButtonsSwitchesTheWindow() {
    QPointer<QWidget> w = OpenStep2WithMedia("a\r\nb\r\n");
    // Clicks the player widget's PlayerPlay child directly, bypassing CmdStart.
    Click(w->findChild<QWidget*>("MediaPlayer1"), "PlayerPlay");
    QVERIFY(player_->playing);
    player_->position = 0.25;
    // Timer2 is where the window compares its buttons with the player's real state. Without this
    // tick the assertions below would see the old state.
    Tick("Timer2");
    QVERIFY(Button(w, "CmdPause")->isVisible());
    QVERIFY(!Button(w, "CmdStart")->isVisible());
    QCOMPARE(Button(w, "CmdStart")->text(), QString("Continue"));
    QVERIFY(time_->IsRunning("Timer1"));

    // A seek while paused moves the position but does not start playback.
    Click(w, "CmdPause");
    // The forward seek happens while paused. After the Timer2 tick the test expects Start visible
    // again and the player still stopped.
    Click(w, "CmdForward");
    Tick("Timer2");
    QVERIFY(Button(w, "CmdStart")->isVisible());
    QVERIFY(!player_->playing);
  }

  // Stop rewinds and resets Start to its first-run text, so the next Start loads the media URL
  // again instead of just resuming.
  void stopShowsStartAndTheNextStartReloads() {
    QPointer<QWidget> w = OpenStep2WithMedia("a\r\nb\r\n");
    Click(w, "CmdStart");
    ClockAt(4);
    player_->calls.clear();
    Click(w, "CmdStop");
    // Stop is followed by a seek to -1. The next Timer1 tick still shows zero, which the test
    // checks below.
    QCOMPARE(player_->calls, (QStringList{"Stop", "Seek -1"}));
    QCOMPARE(Button(w, "CmdStart")->text(), QString("Start"));
    QCOMPARE(Label(w, "LblNow")->text(), QString("00:00:00.000"));
    QVERIFY(!Button(w, "CmdStop")->isEnabled());
    Tick("Timer1");
    QCOMPARE(Label(w, "LblNow")->text(), QString("00:00:00.000"));

    player_->calls.clear();
    // After Stop, Start reloads the URL before playing, unlike the first Start, which only calls
    // Play.
    Click(w, "CmdStart");
    QCOMPARE(player_->calls, (QStringList{"SetUrl /a/film.mp4", "Play"}));

    // Once the reload fails, the window reports the file as invalid, opens the file dialog again
    // and leaves Start visible.
    player_->unplayable << "/a/film.mp4";
    Click(w, "CmdStop");
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"Invalid media file!"});
    QCOMPARE(dialogs_->calls.last().kind, testing::DialogCall::kOpenFile);
    QVERIFY(Button(w, "CmdStart")->isVisible());
  }

  // Lines a and b are timed at 10–12 and 20–22, and c gets a start mark at 25. With the position
  // at 26, Backward seeks to 21. b is the last line that started at or before 21, so timing
  // resumes at c and c's mark at 25 is dropped.
  void jumpBackResumesAfterTheLastLineStartedBefore() {
    QPointer<QWidget> w = OpenStep2WithMedia("a\r\nb\r\nc\r\nd\r\n");
    Click(w, "CmdStart");
    TimeLine(w, 10, 12);
    TimeLine(w, 20, 22);
    ClockAt(25);
    Press(w, Qt::Key_F9);
    player_->position = 26;
    // The player position is moved without a Timer1 tick, so the window works from 26 when it
    // computes the backward seek.
    Click(w, "CmdBackward");
    QCOMPARE(player_->calls.last(), QString("Seek 21"));
    // b is now the previous line and c the current one, with no start mark: silver, and only Start
    // is enabled.
    QCOMPARE(Labels(w), (QStringList{"b", "c", "d"}));
    QVERIFY(CurrentIs(w, kSilver));
    QVERIFY(Button(w, "CmdLineStart")->isEnabled());
    QVERIFY(!Button(w, "CmdLineFinish")->isEnabled());

    TimeLine(w, 21.5, 23);
    TimeLine(w, 24, 25);
    QCOMPARE(dialogs_->Messages().last(),
             QString("Work All Done! Please click 'finish' to save it."));
    dialogs_->file_answers << Path("out.srt");
    Click(w, "CmdFinish");
    QCOMPARE(File("out.srt"),
             std::string("1\r\n00:00:10,000 --> 00:00:12,000\r\na\r\n\r\n"
                         "2\r\n00:00:20,000 --> 00:00:22,000\r\nb\r\n\r\n"
                         "3\r\n00:00:21,500 --> 00:00:23,000\r\nc\r\n\r\n"
                         "4\r\n00:00:24,000 --> 00:00:25,000\r\nd\r\n\r\n"));
  }

  // Editing the list works before media is loaded. Delete removes the line after the current one,
  // and Add inserts after it.
  void addAndDeleteLines() {
    QPointer<QWidget> w = OpenStep2("a\r\nb\r\nc\r\nd\r\ne\r\n");
    dialogs_->yes_no_answers << true;
    Click(w, "CmdDelete");
    QCOMPARE(dialogs_->calls.last().text,
             QString("Are you sure to delete next line?\nb"));
    QCOMPARE(Labels(w), (QStringList{"", "a", "c"}));

    // "<BR>" typed into the input box adds an empty line rather than the literal text.
    dialogs_->text_answers << std::optional<QString>("<BR>");
    Click(w, "CmdAdd");
    QCOMPARE(dialogs_->calls.last().title,
             QString("Please input the subtitle"));
    QCOMPARE(dialogs_->calls.last().text,
             QString("Please input the line to be added\nif you want to add "
                     "a space line, type in '<BR>'"));
    // The added empty line becomes the next line, in front of c.
    QCOMPARE(Labels(w), (QStringList{"", "a", ""}));

    dialogs_->file_answers << "/a/film.mp4";
    Click(w, "CmdOpen");
    Click(w, "CmdStart");
    TimeLine(w, 1, 2);
    TimeLine(w, 3, 4);  // now c is to be timed and only d and e follow
    // No yes/no answer is queued here; the test expects the refusal message before any
    // confirmation is asked.
    Click(w, "CmdDelete");
    QCOMPARE(dialogs_->Messages(), QStringList{"Can't delete next line!"});
  }

  // Closing during timing asks first. An unanswered prompt counts as no, so the window stays open
  // and playback goes on.
  void closeBoxAsksBeforeTheTimingIsLost() {
    QPointer<QWidget> w = OpenStep2WithMedia("a\r\nb\r\n");
    Click(w, "CmdStart");
    // No yes/no answer is queued, so this first close is refused.
    w->close();
    QCOMPARE(dialogs_->calls.last().text,
             QString("If you exit now, all theInformation will be "
                     "lost!\rAre you sure?"));
    QVERIFY(!w.isNull());
    QVERIFY(player_->playing);
    // A yes on the second close lets the window go.
    dialogs_->yes_no_answers << true;
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  // Child widgets scale with the window and come back to their exact designed geometry when the
  // window returns to its designed size.
  void controlsFollowTheWindowsSize() {
    QPointer<QWidget> w = OpenStep2("a\r\n");
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QSize designed = w->size();
    QWidget* player = w->findChild<QWidget*>("MediaPlayer1");
    const QRect player_place = player->geometry();
    const QRect label_place = Label(w, "Label2")->geometry();
    const QRect finish_place = Button(w, "CmdFinish")->geometry();

    // Doubling the window doubles each child's position and size. QTRY_COMPARE waits for the
    // resize events to be handled.
    w->resize(designed * 2);
    QTRY_COMPARE(Label(w, "Label2")->geometry(),
                 QRect(label_place.topLeft() * 2, label_place.size() * 2));
    QCOMPARE(player->geometry(),
             QRect(player_place.topLeft() * 2, player_place.size() * 2));

    // Returning to the designed size gives the original rectangles back exactly, with no rounding
    // drift from the round trip.
    w->resize(designed);
    QTRY_COMPARE(Label(w, "Label2")->geometry(), label_place);
    QCOMPARE(player->geometry(), player_place);
    QCOMPARE(Button(w, "CmdFinish")->geometry(), finish_place);
  }

  // Checks that a real backend moves the clock and that a marked line gets non-zero times.
  void realVideoDrivesTheClock() {
    const QString clip = Path("clip.mp4");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-v", "error", "-y", "-f", "lavfi", "-i",
                  "testsrc=duration=4:size=160x120:rate=10", "-f", "lavfi",
                  "-i", "sine=frequency=440:duration=4", "-c:v", "libx264",
                  "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", clip});
    // Waits up to 60 s for ffmpeg. A non-zero exit or a timeout skips the test instead of failing
    // it.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
      QSKIP("ffmpeg cannot make an MP4 here");
    }
    // The list file is written by hand and the window is built directly with a real media player
    // instead of the fixture's fake.
    testing::WriteBytes(*folder_ / "makesrt.tmp", "one\r\ntwo\r\n");
    QPointer<QWidget> w = new FrmSrt_2(Services(), MakeMediaPlayer());
    w->show();
    dialogs_->file_answers << clip;
    Click(w, "CmdOpen");
    QVERIFY2(dialogs_->Messages().isEmpty(),
             qPrintable(dialogs_->Messages().join(";")));
    Click(w, "CmdStart");
    // Zero-padded, fixed-width time strings sort the same as their values, so a plain string
    // comparison waits until 0.3 s have played.
    QTRY_VERIFY_WITH_TIMEOUT(
        Label(w, "LblNow")->text() >= QString("00:00:00.300"), 5000);

    QTest::keyPress(w, Qt::Key_F9);
    QTRY_VERIFY(Button(w, "CmdLineFinish")->isEnabled());
    QTest::keyRelease(w, Qt::Key_F9);
    QTest::keyPress(w, Qt::Key_F10);
    QTRY_COMPARE(Label(w, "Label1")->text(), QString("one"));
    QTest::keyRelease(w, Qt::Key_F10);
    const std::string progress = File("makesrt2.tmp");
    // The progress file must end with the timed text, and its marks must not all be zero, which
    // shows that a real position was recorded.
    QVERIFY2(progress.ends_with("one\r\n") && progress !=
                                                  "0\r\n0\r\n0\r\n0\r\n"
                                                  "0\r\n0\r\n0\r\n0\r\n"
                                                  "one\r\n",
             progress.c_str());
    // Timing is in progress, so closing needs a yes answer or the window would stay open.
    dialogs_->yes_no_answers << true;
    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

}  // namespace corvane

// QTEST_MAIN builds the QApplication the widgets need, then runs every private slot as a test.
QTEST_MAIN(corvane::SrtMakerWindowTest)
#include "srt_maker_window_test.moc"
