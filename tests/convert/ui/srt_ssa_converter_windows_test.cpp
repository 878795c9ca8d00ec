/*
 * Checks the windows that convert between SRT, SSA and LRC. Open writes the given bytes under the
 * input name and opens the window with options that keep the output beside the input and leave the
 * clipboard alone. Each test presses buttons by name through the fixture's Click: Chkblkh when the
 * row asks for it, then CmdStart. After a success the window reports Done! and deletes itself; a
 * wrong output name gets its own refusal and the window stays open, while bad input gives the
 * input format's message and the window closes.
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

class OutputBesideInput : public LiveOptions {
 public:
  bool OutputToUserFolder() const override { return false; }
  QString UserFolder() const override { return {}; }
  bool CopyOutputPathToClipboard() const override { return false; }
};

// One SRT entry from 1.230 s to 4.500 s with two text lines.
const std::string kSrt =
    "1\r\n00:00:01,230 --> 00:00:04,500\r\nHello\r\nWorld\r\n\r\n";
// The same entry in SSA, its two lines joined by \N.
const std::string kSsa =
    "Format: Layer, Start, End, Text\r\n"
    "Dialogue: 0,0:00:01.23,0:00:04.50,Hello\\NWorld\r\n";

}  // namespace

// The windows of the conversions from SRT and SSA.
class SrtSsaConverterWindowsTest : public QObject,
                                   private testing::ConverterWindowFixture {
  Q_OBJECT

 private:
  OutputBesideInput options_;

  QPointer<QWidget> Open(const char* name, const char* input,
                         const std::string& bytes, const char* output) {
    testing::WriteBytes(folder_ / input, bytes);
    return OpenConverter(name, &options_, input, output);
  }

 private slots:
  void cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    dialogs_.calls.clear();
  }

  void eachWindowConvertsAndCloses_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QByteArray>("expected_end");
    // The two SRT lines become "Hello World", followed by two spaces, on one LRC line.
    QTest::newRow("SRT to LRC")
        << "FrmSrtToLrc"
        << "a.srt"
        << "a.lrc" << false << QByteArray("[00:01.23]Hello World  \r\n");
    // With Chkblkh clicked, an empty line at the entry's end time 00:04.50 follows it.
    QTest::newRow("SRT to LRC, blank lines")
        << "FrmSrtToLrc"
        << "a.srt"
        << "a.lrc" << true
        << QByteArray("[00:01.23]Hello World  \r\n[00:04.50]\r\n");
    QTest::newRow("SRT to SSA")
        << "FrmSrtToSsa"
        << "a.srt"
        << "a.ssa" << false << QByteArray("0,,Hello\\NWorld\r\n");
    QTest::newRow("SSA to LRC")
        << "FrmSsaToLrc"
        << "a.ssa"
        << "a.lrc" << false << QByteArray("[00:01.23]Hello World\r\n");
    QTest::newRow("SSA to SRT")
        << "FrmSsaToSrt"
        << "a.ssa"
        << "a.srt" << false
        << QByteArray(
               "00:00:01,230 --> 00:00:04,500\r\nHello\r\nWorld\r\n\r\n");
  }
  void eachWindowConvertsAndCloses() {
    QFETCH(QString, window);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(bool, tick);
    QFETCH(QByteArray, expected_end);
    // The std::string copies hold the text, so their c_str pointers stay valid through the calls
    // below.
    const std::string name = window.toStdString();
    const std::string in = input.toStdString();
    const std::string out = output.toStdString();
    QPointer<QWidget> converter =
        Open(name.c_str(), in.c_str(), in.ends_with("srt") ? kSrt : kSsa,
             out.c_str());
    if (tick) Click(converter, "Chkblkh");
    Click(converter, "CmdStart");
    QCOMPARE(dialogs_.Messages(), QStringList{"Done!"});
    const std::string written = testing::ReadBytes(folder_ / out);
    QVERIFY2(written.ends_with(expected_end.toStdString()), written.c_str());
    QTRY_VERIFY(converter.isNull());
  }

  void ssaToSrtRefusesInItsOwnWordsAndStaysOpen() {
    // An SSA to SRT run with a .lrc output name is refused before any conversion.
    QPointer<QWidget> window = Open("FrmSsaToSrt", "a.ssa", kSsa, "a.lrc");
    Click(window, "CmdStart");
    QCOMPARE(dialogs_.Messages(),
             QStringList{"Please select the right file for input & output"});
    QTest::qWait(20);
    QVERIFY(window && window->isVisible());
  }

  void aFailureShowsTheInputFormatsMessageAndCloses() {
    // An input holding only a blank line is rejected as an invalid SRT file.
    QPointer<QWidget> window = Open("FrmSrtToSsa", "a.srt", "\r\n", "a.ssa");
    Click(window, "CmdStart");
    QCOMPARE(dialogs_.Messages(),
             QStringList{"Invalid SRT File or Disk I/O Error."});
    QTRY_VERIFY(window.isNull());
  }

  void mainWindowOffersTheFourConverters() {
    Frmmain main(&dialogs_, folder_.path(), ToolTable());
    for (const char* button :
         {"CmdSrtToLrc", "CmdSrtToSsa", "CmdSsaToLrc", "CmdSsaToSrt"}) {
      QVERIFY2(main.findChild<QPushButton*>(button)->isEnabled(), button);
    }
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::SrtSsaConverterWindowsTest)
#include "srt_ssa_converter_windows_test.moc"
