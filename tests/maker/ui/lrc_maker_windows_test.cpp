/*
 * Drives the LRC Maker timing window (FrmLrc_2) and save window (FrmLrc_3) through the fixture's
 * scripted dialogs, player and named timer, clicking buttons by object name. The step 2 window
 * takes its list from makelrc.tmp and deletes it, then writes each mark to makelrc2.tmp as soon as
 * it is made. Next closes step 2 and opens step 3, which takes up that marks file and writes the
 * chosen .lrc file. The tests check labels, button states, player calls, dialog texts and the
 * files left behind.
 */
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "maker/ui/frm_lrc_2.h"
#include "maker/ui/frm_lrc_3.h"
#include "support/ui/maker_window_fixture.h"
#include "support/ui/wav_writer.h"

namespace corvane {
namespace {

// The exact close confirmation text, including its CR, asked by both step 2 and step 3.
constexpr char kLoseQuestion[] =
    "If you exit now, all theInformation will be lost!\rAre you sure?";

}  // namespace

class LrcMakerWindowsTest : public testing::MakerWindowFixture {
  Q_OBJECT

 private:
  // Step 2 over the list step 1 handed on, with a scripted player.
  QPointer<QWidget> OpenStep2(std::string_view list) {
    // The list reaches the window through the makelrc.tmp file in the fixture's folder.
    return OpenTimingWindow<FrmLrc_2>("makelrc.tmp", list);
  }
  // Step 2 with an audio file open.
  QPointer<QWidget> OpenStep2WithAudio(std::string_view list) {
    QPointer<QWidget> window = OpenStep2(list);
    // The queued path is what the scripted open dialog returns for CmdOpen.
    dialogs_->file_answers << "/a/song.wav";
    Click(window, "CmdOpen");
    return window;
  }
  // One tick of the clock at the player's position.
  void TickAt(double position) {
    player_->position = position;
    // Inside a void helper, a failing QVERIFY only returns from this helper. The calling test then
    // goes on.
    QVERIFY(time_->Fire("Timer1"));
  }
  void MarkAt(QWidget* window, double position) {
    TickAt(position);
    // Ticking first makes the mark use this position.
    Click(window, "CmdNextLine");
  }

 private slots:
  void loadsTheHandedOnListAndWaitsForAudio() {
    // The leading and doubled empty lines do not show in the labels, so One is the first line
    // waiting.
    QPointer<QWidget> w = OpenStep2("\r\nOne\r\n\r\n\r\nTwo\r\n");
    QCOMPARE(w->windowTitle(), QString("LRC Maker - Step 2"));
    QVERIFY(!std::filesystem::exists(*folder_ / "makelrc.tmp"));
    QCOMPARE(Labels(w), (QStringList{"", "", "One"}));
    QCOMPARE(Text(w, "LblNow"), QString("00:00.00"));
    for (const char* name :
         {"CmdStart", "CmdStop", "CmdForward", "CmdBackward", "CmdNext"}) {
      QVERIFY2(!Button(w, name)->isEnabled(), name);
    }
    QVERIFY(!Button(w, "CmdNextLine")->isVisible());

    // With no queued answer the dialog counts as cancelled, so CmdOpen stays shown.
    Click(w, "CmdOpen");  // cancelled
    QCOMPARE(dialogs_->calls.last().filter,
             QString("All Files|*.*|WAV(*.wav)|*.wav|MP3(*.mp3)|*.mp3|"
                     "WMA(.wma)|*.wma|MIDI(*.mid)|*.mid"));
    QVERIFY(Button(w, "CmdOpen")->isVisible());

    player_->unplayable << "/a/bad.txt";
    dialogs_->file_answers << "/a/bad.txt"
                           << "/a/song.wav";
    // After the unplayable file shows its error, the same click asks again and takes the second
    // answer. The player is then loaded and stopped, ready to start.
    Click(w, "CmdOpen");
    QCOMPARE(dialogs_->Messages(), QStringList{"Invalid Audio File"});
    QCOMPARE(player_->calls.mid(player_->calls.size() - 2),
             (QStringList{"SetUrl /a/song.wav", "Stop"}));
    QVERIFY(!Button(w, "CmdOpen")->isVisible());
    QVERIFY(Button(w, "CmdNextLine")->isVisible());
    QVERIFY(Button(w, "CmdStart")->isEnabled());
  }

  void timesASongAndHandsTheMarksToStep3() {
    QPointer<QWidget> w = OpenStep2WithAudio("One\r\nTwo, \"2\"\r\nThree\r\n");
    Click(w, "CmdStart");
    QCOMPARE(Button(w, "CmdStart")->text(), QString("Continue"));
    QVERIFY(Button(w, "CmdPause")->isVisible());

    // 12.07 s shows as 00:12.07 (minutes, seconds and hundredths). The mark is at once in
    // makelrc2.tmp as minutes, seconds, hundredths and text.
    MarkAt(w, 12.07);
    QCOMPARE(Text(w, "LblNow"), QString("00:12.07"));
    QCOMPARE(Labels(w), (QStringList{"", "One", "Two, \"2\""}));
    QCOMPARE(File("makelrc2.tmp"), std::string("0\r\n12\r\n7\r\nOne\r\n"));
    MarkAt(w, 65.25);
    player_->position = 65.999;  // no tick: the click takes the last one
    Click(w, "CmdNextLine");
    QCOMPARE(Labels(w), (QStringList{"Two, \"2\"", "Three", "(End)"}));

    MarkAt(w, 70);  // at "(End)": records nothing
    QCOMPARE(dialogs_->calls.last().text,
             QString("All lines finished, please click Next"));
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kInformation);
    // Finishing all lines stops playback and disables every timing button except Next.
    QVERIFY(!player_->playing);
    for (const char* name :
         {"CmdNextLine", "CmdPause", "CmdStop", "CmdForward", "CmdBackward"}) {
      QVERIFY2(!Button(w, name)->isEnabled(), name);
    }

    Click(w, "CmdNext");
    // The window is deleted later, so the check waits for the pointer to clear.
    QTRY_VERIFY(w.isNull());
    QWidget* step3 = TopLevel("FrmLrc_3");
    QVERIFY(step3 != nullptr);
    // Step 3 consumes the marks file once it has read it.
    QVERIFY(!std::filesystem::exists(*folder_ / "makelrc2.tmp"));

    step3->findChild<QLineEdit*>("Txt1")->setText("Song");
    step3->findChild<QLineEdit*>("Txt4")->setText("Me");
    // Txt5's abc does not appear in the saved file. The header shows [offset:0], and boxes left
    // empty add no tag.
    step3->findChild<QLineEdit*>("Txt5")->setText("abc");
    dialogs_->file_answers << Path("song.lrc");
    QPointer<QWidget> saving = step3;
    Click(step3, "CmdFinish");
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kSaveFile).last().filter,
             QString("LRC Lyrics File(*.lrc)|*.lrc"));
    // Three shares 01:05.25 with Two because its click came without a new tick.
    QCOMPARE(File("song.lrc"),
             std::string("[ti:Song]\r\n[by:Me]\r\n[offset:0]\r\n"
                         "[00:12.07]One\r\n[01:05.25]Two, \"2\"\r\n"
                         "[01:05.25]Three\r\n"));
    // The message ends in a full-width exclamation mark, hence fromUtf8.
    QCOMPARE(dialogs_->Messages().last(), QString::fromUtf8("Done！"));
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kInformation);
    QTRY_VERIFY(saving.isNull());
  }

  void stopAndStartFromTheBeginningReloadTheAudio() {
    QPointer<QWidget> w = OpenStep2WithAudio("a\r\nb\r\n");
    Click(w, "CmdStart");
    Click(w, "CmdPause");
    player_->calls.clear();
    // Resuming only plays, while Start after Stop reloads the file first.
    Click(w, "CmdStart");  // "Continue" resumes
    QCOMPARE(player_->calls, QStringList{"Play"});
    TickAt(3);
    Click(w, "CmdStop");
    QCOMPARE(Button(w, "CmdStart")->text(), QString("Start"));
    QCOMPARE(Text(w, "LblNow"), QString("00:00.00"));
    QVERIFY(!Button(w, "CmdStop")->isEnabled());
    player_->calls.clear();
    Click(w, "CmdStart");
    QCOMPARE(player_->calls, (QStringList{"SetUrl /a/song.wav", "Play"}));

    // If that reload fails, the error is followed by an open dialog so another file can be chosen.
    player_->unplayable << "/a/song.wav";
    Click(w, "CmdStop");
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"Invalid Audio File"});
    QCOMPARE(dialogs_->calls.last().kind, testing::DialogCall::kOpenFile);
    QVERIFY(Button(w, "CmdStart")->isVisible());
  }

  void jumpBackClearsTheMarksFromThere() {
    QPointer<QWidget> w = OpenStep2WithAudio("a\r\nb\r\nc\r\n");
    Click(w, "CmdStart");
    MarkAt(w, 4);
    MarkAt(w, 10);
    player_->position = 12;
    // Backward seeks 5 s back: 12 goes to 7, which is before b's mark at 10, so b's mark is
    // cleared and b waits again.
    Click(w, "CmdBackward");
    QCOMPARE(player_->calls.last(), QString("Seek 7"));
    QCOMPARE(Labels(w), (QStringList{"", "a", "b"}));
    player_->position = 3;
    // 3 minus 5 is clamped to 0, which is also before a's mark at 4, so no marks remain.
    Click(w, "CmdBackward");  // before the first mark, and before 0
    QCOMPARE(player_->calls.last(), QString("Seek 0"));
    QCOMPARE(Labels(w), (QStringList{"", "", "a"}));
  }

  void nextHandsOnTheMarksAsTheyAreNow() {
    QPointer<QWidget> w = OpenStep2WithAudio("a\r\nb\r\nc\r\n");
    Click(w, "CmdStart");
    MarkAt(w, 1);
    MarkAt(w, 2);
    player_->position = 6.5;
    // 6.5 s goes back to 1.5 s, before b's mark at 2 s.
    Click(w, "CmdBackward");  // b's mark is cleared, but still in the file
    dialogs_->yes_no_answers << true << true;
    Click(w, "CmdDelete");
    Click(w, "CmdDelete");
    Click(w, "CmdNextLine");  // only a is left, and it is marked
    Click(w, "CmdNext");
    QTRY_VERIFY(w.isNull());
    dialogs_->file_answers << Path("out.lrc");
    Click(TopLevel("FrmLrc_3"), "CmdFinish");
    // The output holds only a, so Next hands on the current marks, not the stale entry for b.
    QCOMPARE(File("out.lrc"), std::string("[00:01.00]a\r\n"));
  }

  void addAndDeleteLines() {
    QPointer<QWidget> w = OpenStep2("a\r\nb\r\n");
    // The lowercase <br> is taken as a break and inserted as an empty line. That empty line
    // becomes the next label, so all three labels read empty.
    dialogs_->text_answers << std::optional<QString>("<br>");
    Click(w, "CmdAdd");
    const testing::DialogCall ask = dialogs_->calls.last();
    QCOMPARE(ask.title, QString("PleaseInput lyrics"));
    QCOMPARE(ask.text, QString::fromUtf8(
                           "PleaseInput the line to be added.\nIf you want to "
                           "add a space line, pleaseInput “<BR>”"));
    QCOMPARE(Labels(w), (QStringList{"", "", ""}));

    Click(w, "CmdDelete");  // answered No
    QCOMPARE(dialogs_->calls.last().text,
             QString("Are you sure to delete next line?\n"));
    dialogs_->yes_no_answers << true;
    // Each confirmed delete removes the next line, first the inserted break and then a.
    Click(w, "CmdDelete");
    QCOMPARE(Labels(w), (QStringList{"", "", "a"}));
    dialogs_->yes_no_answers << true;
    Click(w, "CmdDelete");
    QCOMPARE(Labels(w), (QStringList{"", "", "b"}));
    Click(w, "CmdDelete");  // one line left
    QCOMPARE(dialogs_->Messages(), QStringList{"Can't delete next line!"});
  }

  void nextWithoutMarksEndsTheMaker() {
    // The list holds only empty lines, so nothing can be marked.
    QPointer<QWidget> w = OpenStep2("\r\n\r\n");
    dialogs_->file_answers << "/a/song.wav";
    Click(w, "CmdOpen");
    Click(w, "CmdNextLine");  // nothing to time
    Click(w, "CmdNext");
    QCOMPARE(dialogs_->Messages().last(),
             QString("You have not finish any line!"));
    QTRY_VERIFY(w.isNull());
    // With no marked line, Next shows a message and closes the maker without opening step 3.
    QVERIFY(TopLevel("FrmLrc_3") == nullptr);
  }

  void closeBoxAsksAndPlaysOnOnlyWhatWasPlaying() {
    QPointer<QWidget> w = OpenStep2WithAudio("a\r\nb\r\n");
    Click(w, "CmdStart");
    // With no queued answer the question is answered No, so the window stays and playback goes on.
    w->close();
    QCOMPARE(dialogs_->calls.last().text, QString(kLoseQuestion));
    QVERIFY(!w.isNull());
    QVERIFY(player_->playing);

    Click(w, "CmdPause");
    // A paused player stays paused after a refused close rather than starting again.
    w->close();
    QVERIFY(!player_->playing);

    dialogs_->yes_no_answers << true;
    w->close();
    QTRY_VERIFY(w.isNull());
  }

  void step3FinishRetriesAfterAWriteError() {
    // The prepared marks file gives 1 min 5 s and 25 hundredths for x, written as [01:05.25].
    testing::WriteBytes(*folder_ / "makelrc2.tmp", "1\r\n5\r\n25\r\nx\r\n");
    QPointer<QWidget> w = new FrmLrc_3(Services());
    w->show();
    dialogs_->file_answers << "" << Path("no/such/folder.lrc")
                           << Path("ok.lrc");
    Click(w, "CmdFinish");
    // One click asks three times: the empty answer and the failing path each lead to another save
    // dialog. Only the write failure shows an error.
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kSaveFile).size(), 3);
    QCOMPARE(dialogs_->Messages(),
             (QStringList{"Disk I/O Error!!", QString::fromUtf8("Done！")}));
    QCOMPARE(File("ok.lrc"), std::string("[01:05.25]x\r\n"));
    QTRY_VERIFY(w.isNull());
  }

  void step3CancelAfterAWriteErrorKeepsItsBoxes() {
    QPointer<QWidget> w = new FrmLrc_3(Services());
    w->show();
    w->findChild<QLineEdit*>("Txt2")->setText("Singer");
    dialogs_->file_answers << Path("no/such/folder.lrc");
    // After the write error and no further answer, the click ends with the boxes as typed.
    Click(w, "CmdFinish");
    QCOMPARE(dialogs_->Messages(), QStringList{"Disk I/O Error!!"});
    QCOMPARE(w->findChild<QLineEdit*>("Txt2")->text(), QString("Singer"));

    w->close();  // answered No
    QCOMPARE(dialogs_->calls.last().text, QString(kLoseQuestion));
    QVERIFY(!w.isNull());
    dialogs_->yes_no_answers << true;
    Click(w, "CmdClear");
    QVERIFY(w->findChild<QLineEdit*>("Txt2")->text().isEmpty());
  }

  void realAudioDrivesTheClock() {
    // These use a real player and a generated 4 s tone instead of the scripted ones, so timing
    // depends on actual playback.
    testing::WriteToneWav(*folder_ / "tone.wav", 4.0);
    testing::WriteBytes(*folder_ / "makelrc.tmp", "a\r\nb\r\n");
    QPointer<QWidget> w = new FrmLrc_2(Services(), MakeMediaPlayer());
    w->show();
    dialogs_->file_answers << Path("tone.wav");
    Click(w, "CmdOpen");
    QVERIFY2(dialogs_->Messages().isEmpty(),
             qPrintable(dialogs_->Messages().join(";")));
    Click(w, "CmdStart");
    // Waits up to 5 s for the shown clock to pass 0.30 before marking.
    QTRY_VERIFY_WITH_TIMEOUT(Text(w, "LblNow") >= QString("00:00.30"), 5000);
    Click(w, "CmdNextLine");
    QCOMPARE(Text(w, "Label2"), QString("a"));
    const QStringList marks =
        QString::fromStdString(File("makelrc2.tmp")).split("\r\n");
    // The trailing CRLF leaves an empty fifth piece after minutes, seconds, hundredths and text.
    QCOMPARE(marks.size(), 5);
    // For example, pieces 0, 0 and 45 give 0.45 s, which must fall inside the tone.
    const double seconds =
        marks[0].toInt() * 60 + marks[1].toInt() + marks[2].toInt() / 100.0;
    QVERIFY2(seconds >= 0.3 && seconds < 4, qPrintable(marks.join(",")));
    dialogs_->yes_no_answers << true;
    w->close();
    QTRY_VERIFY(w.isNull());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::LrcMakerWindowsTest)
#include "lrc_maker_windows_test.moc"
