/*
 * Drives each window that converts from LRC through the shared converter-window fixture. Open
 * writes the LRC text to song.lrc and opens the named window with options that copy the output
 * path to the clipboard. A test may then change option controls, Start runs the conversion, and
 * the output bytes or the recorded dialog messages are checked. cleanup deletes every top-level
 * widget and clears the recorded dialog calls after each test, so a window one test leaves open
 * never reaches the next. A QPointer turns null once its window deletes itself, which is how the
 * tests see a window close after a run.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "convert/ui/converter_window_fixture.h"

namespace corvane {
namespace {

// Keeps the output beside the input and asks for its path on the clipboard, which
// twoToOneStaysOpenAndReportsInItsLabel checks against Path of the output.
class YesClipboard : public LiveOptions {
 public:
  bool OutputToUserFolder() const override { return false; }
  QString UserFolder() const override { return {}; }
  bool CopyOutputPathToClipboard() const override { return true; }
};

}  // namespace

// The windows of the conversions from LRC, with their option controls.
class LrcConverterWindowsTest : public QObject,
                                private testing::ConverterWindowFixture {
  Q_OBJECT

 private:
  YesClipboard options_;

  // Each call overwrites song.lrc, so every window reads the same input name and only its bytes
  // change between cases.
  QPointer<QWidget> Open(const char* name, const std::string& lrc,
                         const char* output) {
    testing::WriteBytes(folder_ / "song.lrc", lrc);
    return OpenConverter(name, &options_, "song.lrc", output);
  }

 private slots:
  void cleanup() {
    // Windows that already closed themselves are no longer top-level widgets, so only those still
    // open are deleted here.
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    dialogs_.calls.clear();
  }

  void optionControlsReachTheirConversions() {
    struct Case {
      const char* window;
      std::string lrc;
      const char* output;
      std::function<void(QWidget*)> set_options;
      std::string expected;  // bytes the output must hold
    };
    // CRLF ends on every line; the [ti:Song] tag is the line the TXT and LRC options decide about.
    const std::string two_lines = "[ti:Song]\r\n[00:01.00]A\r\n[00:03.00]B\r\n";
    // Clicking Chkpy toggles it; in the SSA case this keeps the dialogue at 0:00:05.00 instead of
    // moving it one second earlier for the 1000 ms offset.
    auto untick = [](QWidget* w) {
      QTest::mouseClick(w->findChild<QPushButton*>("Chkpy"), Qt::LeftButton);
    };
    // Clicking Chkbl toggles it; it adds the title line to TXT output and, for FrmLrcAdjust, makes
    // the merged line take the later time 00:03.00.
    auto tick = [](QWidget* w) {
      QTest::mouseClick(w->findChild<QPushButton*>("Chkbl"), Qt::LeftButton);
    };
    // Each case pairs a window with its input, an option change (empty means defaults) and a
    // fragment the output must hold. Worked: offset 1000 with a line at 5.00 gives 0:00:04.00 by
    // default, ending ten seconds later at 14.00.
    const Case cases[] = {
        {"FrmLrcToSsa", "[offset:1000]\r\n[00:05.00]A\r\n", "s.ssa", untick,
         "Dialogue: 0,0:00:05.00,0:00:15.00,"},
        {"FrmLrcToSsa",
         "[offset:1000]\r\n[00:05.00]A\r\n",
         "s.ssa",
         {},
         "Dialogue: 0,0:00:04.00,0:00:14.00,"},
        {"FrmLrcToKsc", "[00:05.00]A\r\n", "s.ksc",
         [](QWidget* w) {
           // Last line of 1 second: the syllable starts at 00:05.009 and ends at 00:06.000, and
           // its length 991 is 6000 minus 5009 milliseconds.
           w->findChild<QLineEdit*>("TxtLastLine")->setText("1");
         },
         "karaoke.add('00:05.009', '00:06.000', '[A]', '991');"},
        {"FrmLrcToSmi", two_lines, "s.smi",
         [](QWidget* w) {
           // Index 1 gives the EGCC class; the [00:01.00] line becomes sync start=1000.
           w->findChild<QComboBox*>("CmbMode")->setCurrentIndex(1);
         },
         "<sync start=1000><p class=EGCC>A\r\n"},
        {"FrmLrcToTxt", two_lines, "s.txt", tick, "歌名：Song\r\nA\r\nB\r\n"},
        {"FrmLrcToTxt", two_lines, "s.txt", {}, "A\r\nB\r\n"},
        {"FrmLrcToLrc", two_lines, "s.lrc", tick,
         "[ti:Song] \r\n[00:01.00]A\r\n[00:03.00]B\r\n"},
        {"FrmLrcAdjust", two_lines, "s.lrc", tick, "[00:03.00]A B\r\n"},
    };
    // delete on a null QPointer does nothing, so a window that closed itself after the run is fine
    // at the end of the loop.
    for (const Case& c : cases) {
      QPointer<QWidget> window = Open(c.window, c.lrc, c.output);
      if (c.set_options) c.set_options(window);
      Start(window);
      const std::string output = Output(c.output);
      // The message names the window and shows the whole output, so a failing case says which one.
      QVERIFY2(output.find(c.expected) != std::string::npos,
               (std::string(c.window) + ": " + output).c_str());
      delete window;
    }
  }

  // QTRY_VERIFY keeps running the event loop until the QPointer is null or it times out, so a
  // close that happens after Start returns is still seen.
  void convertersCloseAfterDone() {
    QPointer<QWidget> window = Open("FrmLrcToTxt", "[00:01.00]A\r\n", "s.txt");
    Start(window);
    QCOMPARE(dialogs_.Messages(), QStringList{"Done!"});
    QTRY_VERIFY(window.isNull());
  }

  // Each Start keeps its work files in a private folder of its own, gone
  // once the run ends, whether it failed or not.
  void runsLeaveNothingInTheProgramFolder() {
    // The lone "[" line makes this run fail with the LRC error message.
    QPointer<QWidget> failing = Open("FrmLrcToTxt", "[ti:x]\r\n[\r\n", "f.txt");
    Start(failing);
    QPointer<QWidget> done = Open("FrmLrcToTxt", "[00:01.00]A\r\n", "s.txt");
    Start(done);
    QCOMPARE(dialogs_.Messages(),
             (QStringList{"Invalid LRC File or Disk I/O Error.", "Done!"}));
    // Matches names starting with corvane and hidden entries in the fixture folder; an empty list
    // shows that neither the failed run nor the finished one left work files there.
    QCOMPARE(QDir(Path("")).entryList(
                 {"corvane*", ".*"},
                 QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
    // The output must exist, so the empty listing cannot come from nothing having run.
    QVERIFY(QFile::exists(Path("s.txt")));
  }

  void twoToOneStaysOpenAndReportsInItsLabel() {
    // Seeding the clipboard shows that the path read back was put there by this run.
    QApplication::clipboard()->setText("before");
    QPointer<QWidget> window =
        Open("FrmLrcAdjust", "[00:01.00]A\r\n[00:03.00]B\r\n", "s-new.lrc");
    Start(window);
    // A successful two-to-one run opens no dialog at all; its result goes to LblTip.
    QVERIFY(dialogs_.calls.isEmpty());
    QCOMPARE(window->findChild<QLabel*>("LblTip")->text(),
             QString("All Done!"));
    QCOMPARE(QApplication::clipboard()->text(), Path("s-new.lrc"));
    // The short wait lets a deferred close happen, if there is one, before the window is checked
    // to be still visible.
    QTest::qWait(20);
    QVERIFY(window && window->isVisible());
    // The two lines merge into one at the earlier time 00:01.00.
    QCOMPARE(Output("s-new.lrc"), std::string("[00:01.00]A B\r\n"));

    // The same input converts once more.
    std::filesystem::remove(folder_ / "s-new.lrc");
    Start(window);
    QCOMPARE(Output("s-new.lrc"), std::string("[00:01.00]A B\r\n"));

    // A failure still closes it.
    testing::WriteBytes(folder_ / "song.lrc", "[\r\n");
    Start(window);
    QCOMPARE(dialogs_.Messages(),
             QStringList{"Invalid LRC File or Disk I/O Error."});
    QTRY_VERIFY(window.isNull());
  }

  // Each ConverterTable row's main button must be enabled exactly when the row has a convert
  // function, and the seven LRC buttons must be enabled, so each of them is tied to a built
  // conversion.
  void mainWindowOffersExactlyTheBuiltConverters() {
    Frmmain main(&dialogs_, folder_.path(), ToolTable());
    for (const ConverterRow& row : ConverterTable()) {
      QCOMPARE(main.findChild<QPushButton*>(row.main_button)->isEnabled(),
               row.convert != nullptr);
    }
    for (const char* button :
         {"CmdLrcToTxt", "CmdLrcToSrt", "CmdLrcToLrc", "CmdLrcToSmi",
          "CmdLrcToSsa", "CmdLrcToKsc", "CmdLrcAdjuct"}) {
      QVERIFY2(main.findChild<QPushButton*>(button)->isEnabled(), button);
    }
  }
};

}  // namespace corvane

// QTEST_MAIN makes the QApplication and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(corvane::LrcConverterWindowsTest)
#include "lrc_converter_windows_test.moc"
