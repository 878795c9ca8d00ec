/*
 * Checks the windows that convert SMI and KSC files. init writes the same SMI and KSC inputs
 * before each test, and cleanup deletes every top-level widget and clears the recorded dialog
 * calls after it. The data-driven tests open a window with no options object, may set TxtLastLine,
 * run it, and then check the messages, the end of the output and that the window deleted itself.
 * KSC to LRC stays open after a failure so the paths can be set again, while the other windows
 * close.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "convert/ui/converter_window_fixture.h"

namespace corvane {
namespace {

// One SMI sync at 1000 ms with the text A.
const char kSmi[] =
    "<SAMI>\r\n<BODY>\r\n<SYNC Start=1000><P Class=ENCC>A\r\n</BODY>\r\n";
// One KSC line from 00:12.349 to 00:15.670 with three syllables, which the outputs join as Hey.
const char kKsc[] =
    "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
    "karaoke.clear;\r\n"
    "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', '1107,1107,1107');\r\n";

}  // namespace

// The windows of the conversions from SMI and KSC.
class SmiKscConverterWindowsTest : public QObject,
                                   private testing::ConverterWindowFixture {
  Q_OBJECT

 private:
  QPointer<QWidget> Open(const char* name, const char* input,
                         const char* output) {
    return OpenConverter(name, nullptr, input, output);
  }

 private slots:
  // Rewritten before each test, so a test that changes or removes them cannot affect the next.
  void init() {
    testing::WriteBytes(folder_ / "in.smi", kSmi);
    testing::WriteBytes(folder_ / "in.ksc", kKsc);
  }
  void cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    dialogs_.calls.clear();
  }

  // Worked: with the default last line, the SRT entry starting at 1 s ends at 00:00:11,000, ten
  // seconds later; its start shows as 01,009 while LRC shows 00:01.00.
  void eachWindowRunsItsConversion_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("last_line");  // empty: the default
    QTest::addColumn<QString>("expected");   // the output's last bytes
    QTest::newRow("SMI to LRC") << "FrmSmiToLrc"
                                << "in.smi"
                                << "o.lrc"
                                << ""
                                << "[00:01.00]A \r\n";
    QTest::newRow("SMI to SRT")
        << "FrmSmiToSrt"
        << "in.smi"
        << "o.srt"
        << ""
        << "00:00:01,009 --> 00:00:11,000\r\nA \r\n\r\n";
    // 1.000 s plus 2.5 s gives the end 00:00:03,500.
    QTest::newRow("SMI to SRT, last line 2.5")
        << "FrmSmiToSrt"
        << "in.smi"
        << "o.srt"
        << "2.5"
        << "00:00:01,009 --> 00:00:03,500\r\nA \r\n\r\n";
    // 1 s plus 75 s is 76 s, written 0:01:16.00.
    QTest::newRow("SMI to SSA, last line 75")
        << "FrmSmiToSsa"
        << "in.smi"
        << "o.ssa"
        << "75"
        << "0:00:01.00,0:01:16.00,*Default,NTP,0000,0000,0000,,A \r\n";
    // LRC keeps hundredths by cutting: 12.349 becomes 12.34, not 12.35.
    QTest::newRow("KSC to LRC") << "FrmKscToLrc"
                                << "in.ksc"
                                << "o.lrc"
                                << ""
                                << "[00:12.34]Hey\r\n";
    QTest::newRow("KSC to SRT")
        << "FrmKscToSrt"
        << "in.ksc"
        << "o.srt"
        << ""
        << "1\r\n00:00:12,349 --> 00:00:15,670\r\nHey\r\n\r\n";
    // Both times are cut to hundredths: 12.349 to 12.34 and 15.670 to 15.67.
    QTest::newRow("KSC to SSA")
        << "FrmKscToSsa"
        << "in.ksc"
        << "o.ssa"
        << ""
        << "0:00:12.34,0:00:15.67,*Default,NTP,0000,0000,0000,,Hey\r\n";
  }
  void eachWindowRunsItsConversion() {
    QFETCH(QString, window);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, last_line);
    QFETCH(QString, expected);
    // The pointers from qPrintable live only until the end of this statement, so Open must not
    // keep them.
    QPointer<QWidget> converter =
        Open(qPrintable(window), qPrintable(input), qPrintable(output));
    if (!last_line.isEmpty()) {
      converter->findChild<QLineEdit*>("TxtLastLine")->setText(last_line);
    }
    Start(converter);
    QCOMPARE(dialogs_.Messages(), QStringList{"Done!"});
    const std::string written = Output(qPrintable(output));
    // Only the end is compared, so any header written before the subtitle lines is not checked.
    QVERIFY2(written.ends_with(expected.toStdString()), written.c_str());
    QTRY_VERIFY(converter.isNull());
  }

  void kscToLrcStaysOpenAfterAFailure() {
    QPointer<QWidget> window = Open("FrmKscToLrc", "missing.ksc", "o.lrc");
    Start(window);
    QCOMPARE(dialogs_.Messages(),
             QStringList{"Invalid KSC File or Disk I/O Error."});
    // The short wait gives a deferred close time to happen before the window is checked to be
    // still visible.
    QTest::qWait(20);
    QVERIFY(window && window->isVisible());

    // The same window is pointed at the real input, and this time it succeeds and then closes.
    SetPaths(window, "in.ksc", "o.lrc");
    Start(window);
    QCOMPARE(Output("o.lrc"), std::string("[00:12.34]Hey\r\n"));
    QTRY_VERIFY(window.isNull());
  }

  void otherWindowsCloseAfterAFailure_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    // The exact texts differ: the SMI message ends with "!" and the KSC one with ".".
    QTest::addColumn<QString>("message");
    QTest::newRow("KSC to SRT") << "FrmKscToSrt"
                                << "missing.ksc"
                                << "o.srt"
                                << "Invalid KSC File or Disk I/O Error.";
    QTest::newRow("SMI to LRC") << "FrmSmiToLrc"
                                << "missing.smi"
                                << "o.lrc"
                                << "Invalid SMI File or Disk I/O Error!";
  }
  void otherWindowsCloseAfterAFailure() {
    QFETCH(QString, window);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QString, message);
    QPointer<QWidget> converter =
        Open(qPrintable(window), qPrintable(input), qPrintable(output));
    Start(converter);
    QCOMPARE(dialogs_.Messages(), QStringList{message});
    QTRY_VERIFY(converter.isNull());
  }

  void mainWindowOffersThem() {
    Frmmain main(&dialogs_, folder_.path(), ToolTable());
    for (const char* button : {"CmdSmiToLrc", "CmdSmiToSrt", "CmdSmiToSsa",
                               "CmdKscToLrc", "CmdKscToSrt", "CmdKscToSsa"}) {
      QVERIFY2(main.findChild<QPushButton*>(button)->isEnabled(), button);
    }
  }
};

}  // namespace corvane

// QTEST_MAIN makes the QApplication and runs each private slot; the moc include serves the
// Q_OBJECT class declared here.
QTEST_MAIN(corvane::SmiKscConverterWindowsTest)
#include "smi_ksc_converter_windows_test.moc"
