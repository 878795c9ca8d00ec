/*
 * Tests ConverterWindow, built by name from ConverterTable and driven through its widgets' object
 * names. init gives each test fresh ScriptedDialogs and FakeOptions. Open builds a shown window
 * whose ToolServices point at them and at the temp folder, and cleanup deletes every top-level
 * window before those services. Cases cover how the output box follows the input, drops, the
 * browse and save dialogs, option controls, what Start does on refusal, success and failure,
 * closing, the keyboard, help, and each table row.
 */
#include "convert/ui/converter_window.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "convert/ui/converter_table.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane {
namespace {

// Plain fields read back by the overrides, so a test sets an option by assignment. By default
// output goes beside the input and the path is copied to the clipboard.
class FakeOptions : public LiveOptions {
 public:
  bool user_folder = false;
  QString folder;
  bool clipboard = true;

  bool OutputToUserFolder() const override { return user_folder; }
  QString UserFolder() const override { return folder; }
  bool CopyOutputPathToClipboard() const override { return clipboard; }
};

}  // namespace

class ConverterWindowTest : public QObject {
  Q_OBJECT

 private:
  testing::TempFolder folder_;
  // Raw pointers made in init and deleted in cleanup, so each test starts with empty answer queues
  // and no recorded calls.
  testing::ScriptedDialogs* dialogs_ = nullptr;
  FakeOptions* options_ = nullptr;

  QPointer<QWidget> Open(const char* name) {
    ToolServices services{dialogs_, options_, {}, folder_.path()};
    QPointer<QWidget> window =
        new ConverterWindow(*FindConverter(name), services);
    window->show();
    return window;
  }
  static QLineEdit* Box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(name);
  }
  static void Click(QWidget* window, const char* name) {
    QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
  }
  // A drag from the desktop that enters the box and drops there.
  static void Drop(QWidget* target, QMimeData* data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // As in a real drag, the drop is sent only if the box accepted the enter event, so data the
    // box rejects never reaches its drop handling.
    if (!enter.isAccepted()) return;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }
  QString Path(const char* name) {
    return QString::fromStdString((folder_ / name).string());
  }

 private slots:
  void init() {
    dialogs_ = new testing::ScriptedDialogs;
    options_ = new FakeOptions;
  }
  void cleanup() {
    // Windows go first, since their services point at the dialogs and options deleted next.
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    delete dialogs_;
    delete options_;
  }

  // In the four-letter row, the output already reads /a/song.srt once "song.lrc" is typed, and it
  // still does after the x. With the user folder on, the base name goes into /out/. FrmLrcToLrc
  // adds -new beside the input, but not in the user folder.
  void outputFollowsInput_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("user_folder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("output");
    QTest::newRow("beside") << "FrmLrcToSrt" << false << "/a/song.lrc"
                            << "/a/song.srt";
    QTest::newRow("four-letter extension")
        << "FrmLrcToSrt" << false << "/a/song.lrcx"
        << "/a/song.srt";
    QTest::newRow("user folder") << "FrmLrcToSrt" << true << "/a/song.lrc"
                                 << "/out/song.srt";
    QTest::newRow("arrange beside") << "FrmLrcToLrc" << false << "/a/song.lrc"
                                    << "/a/song-new.lrc";
    QTest::newRow("arrange in user folder")
        << "FrmLrcToLrc" << true << "/a/song.lrc"
        << "/out/song.lrc";
    QTest::newRow("smi") << "FrmLrcToSmi" << false << "/a/song.lrc"
                         << "/a/song.smi";
  }
  void outputFollowsInput() {
    QFETCH(QString, window);
    QFETCH(bool, user_folder);
    QFETCH(QString, typed);
    QFETCH(QString, output);
    options_->user_folder = user_folder;
    options_->folder = "/out/";
    QPointer<QWidget> w = Open(window.toUtf8().constData());
    QTest::keyClicks(Box(w, "Text1"), typed);
    QCOMPARE(Box(w, "Text2")->text(), output);
    // Rewriting the output box leaves the input's cursor at the end of what was typed.
    QCOMPARE(Box(w, "Text1")->cursorPosition(), typed.size());
  }

  void typingShowsNothingUntilTheDotIsFourthFromTheEnd() {
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    // In "/a/song.lr" the dot is third from the end, so no output is proposed yet.
    QTest::keyClicks(Box(w, "Text1"), "/a/song.lr");
    QCOMPARE(Box(w, "Text2")->text(), QString());
    QTest::keyClicks(Box(w, "Text1"), "c");
    QCOMPARE(Box(w, "Text2")->text(), QString("/a/song.srt"));
  }

  void dropTakesTheFirstFileAndOnlyTheInputAcceptsDrops() {
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    QMimeData files;
    // Two files are dropped; only the first fills the box, and the output follows it.
    files.setUrls(
        {QUrl::fromLocalFile("/a/one.lrc"), QUrl::fromLocalFile("/a/two.lrc")});
    Drop(Box(w, "Text1"), &files);
    QCOMPARE(Box(w, "Text1")->text(), QString("/a/one.lrc"));
    QCOMPARE(Box(w, "Text2")->text(), QString("/a/one.srt"));

    QMimeData text;
    text.setText("not a file");
    // Plain text carries no file, so the input keeps its path.
    Drop(Box(w, "Text1"), &text);
    QCOMPARE(Box(w, "Text1")->text(), QString("/a/one.lrc"));
    QVERIFY(!Box(w, "Text2")->acceptDrops());
  }

  void browseInputUsesTheOpenFilter() {
    dialogs_->file_answers.enqueue("/a/song.lrc");
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    Click(w, "CmdFile1");
    const testing::DialogCall call = dialogs_->calls.at(0);
    QCOMPARE(call.kind, testing::DialogCall::kOpenFile);
    QCOMPARE(call.title, QString("Open"));
    // The filter is a description and a pattern joined by |.
    QCOMPARE(call.filter, QString("LRC Lyrics File (*.lrc)|*.lrc"));
    QCOMPARE(Box(w, "Text2")->text(), QString("/a/song.srt"));

    Click(w, "CmdFile1");  // cancelled: nothing changes
    QCOMPARE(Box(w, "Text1")->text(), QString("/a/song.lrc"));
  }

  // With the user folder on, this window still proposes song-new.lrc beside the input, and
  // browsing empties whatever the tip label held.
  void twoToOneBrowseProposesBesideTheInputAndClearsItsTip() {
    options_->user_folder = true;
    options_->folder = "/out/";
    QPointer<QWidget> w = Open("FrmLrcAdjust");
    w->findChild<QLabel*>("LblTip")->setText("All Done!");
    dialogs_->file_answers.enqueue("/a/song.lrc");
    Click(w, "CmdFile1");
    QCOMPARE(Box(w, "Text2")->text(), QString("/a/song-new.lrc"));
    QCOMPARE(w->findChild<QLabel*>("LblTip")->text(), QString());
  }

  void saveDialogAsksBeforeOverwritingAndNoReopensIt() {
    testing::WriteBytes(folder_ / "taken.srt", "x");
    // The first Yes/No answer, No, reopens the save dialog; the second, Yes, accepts the existing
    // file, so two saves and two questions are recorded.
    dialogs_->file_answers << Path("taken.srt") << Path("taken.srt");
    dialogs_->yes_no_answers << false << true;
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    Box(w, "Text1")->setText("/a/song.lrc");
    Click(w, "CmdFile2");

    const auto saves = dialogs_->CallsOf(testing::DialogCall::kSaveFile);
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves[0].title, QString("Save as"));
    QCOMPARE(saves[0].filter, QString("SRT Subtitle Files (*.srt)|*.srt"));
    // The proposal follows the input path set above.
    QCOMPARE(saves[0].proposed_name, QString("/a/song.srt"));
    const auto questions = dialogs_->CallsOf(testing::DialogCall::kYesNo);
    QCOMPARE(questions.size(), 2);
    QCOMPARE(questions[0].text, QString("File already existed. Overwrite?"));
    QCOMPARE(Box(w, "Text2")->text(), Path("taken.srt"));
  }

  void saveDialogTakesANewNameWithoutAQuestion() {
    dialogs_->file_answers << Path("new.srt");
    QPointer<QWidget> w = Open("FrmLrcToSmi");
    Box(w, "Text1")->setText("/a/song.lrc");
    Click(w, "CmdFile2");
    QCOMPARE(dialogs_->calls.at(0).proposed_name, QString("/a/song.smi"));
    QVERIFY(dialogs_->CallsOf(testing::DialogCall::kYesNo).isEmpty());
    // The chosen name is taken as it is, even with a .srt extension in the SMI window.
    QCOMPARE(Box(w, "Text2")->text(), Path("new.srt"));
  }

  void optionControlsStartAtTheirDefaults() {
    QPointer<QWidget> srt = Open("FrmLrcToSrt");
    QVERIFY(srt->findChild<QPushButton*>("Chkpy")->isChecked());
    QCOMPARE(srt->findChild<QPushButton*>("Chkpy")->text(),
             QString("Keep offset"));
    QCOMPARE(Box(srt, "TxtLastLine")->text(), QString("10"));
    QCOMPARE(srt->findChild<QLabel*>("LblLastLine")->text(),
             QString("The lasting time of the end line (sec.)<=60"));
    // Sizes are given in twips and divided by 15, so 3375 gives 225 pixels.
    QCOMPARE(srt->height(), 3375 / 15);

    QPointer<QWidget> smi = Open("FrmLrcToSmi");
    auto* form = smi->findChild<QComboBox*>("CmbMode");
    QCOMPARE(form->count(), 2);
    QCOMPARE(form->itemText(0), QString("Double Lines"));
    QCOMPARE(form->itemText(1), QString("Single Line"));
    QCOMPARE(form->currentIndex(), 0);
    QCOMPARE(smi->findChild<QLabel*>("LblMode")->text(), QString("Ouput Form"));

    QPointer<QWidget> plain = Open("FrmSsaToLrc");
    // FrmSsaToLrc builds no Label4, and its Start button sits at 2040 twips, which is 136 pixels.
    QVERIFY(plain->findChild<QLabel*>("Label4") == nullptr);
    QCOMPARE(plain->findChild<QPushButton*>("CmdStart")->y(), 2040 / 15);
    QCOMPARE(plain->windowTitle(), QString("Corvane - SSA To LRC"));
  }

  void startWithWrongPathsKeepsTheWindow() {
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    // A .txt input is refused with a warning and, unlike a failed conversion, the window stays
    // open.
    Box(w, "Text1")->setText("/a/song.txt");
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(),
             QStringList{"Please select the right file For Input & output"});
    QCOMPARE(dialogs_->calls.at(0).icon, MessageIcon::kWarning);
    QVERIFY(w && w->isVisible());
  }

  void successShowsDoneCopiesThePathAndCloses_data() {
    QTest::addColumn<bool>("clipboard");
    QTest::newRow("clipboard Yes") << true;
    QTest::newRow("clipboard No") << false;
  }
  void successShowsDoneCopiesThePathAndCloses() {
    QFETCH(bool, clipboard);
    options_->clipboard = clipboard;
    QApplication::clipboard()->setText("before");
    testing::WriteBytes(folder_ / "song.lrc", "[00:01.00]A\r\n");
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    Box(w, "Text1")->setText(Path("song.lrc"));
    // The path goes to the clipboard only after "Done!" is dismissed.
    QString clipboard_during_message;
    dialogs_->on_message = [&](const testing::DialogCall&) {
      clipboard_during_message = QApplication::clipboard()->text();
    };
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"Done!"});
    QCOMPARE(dialogs_->calls.at(0).icon, MessageIcon::kInformation);
    QCOMPARE(clipboard_during_message, QString("before"));
    QCOMPARE(QApplication::clipboard()->text(),
             clipboard ? Path("song.srt") : QString("before"));
    QTRY_VERIFY(w.isNull());
    // With no offset and the default last line of 10 seconds, the only line ends at 1 + 10 = 11
    // seconds, and the window deletes itself after the message.
    QCOMPARE(testing::ReadBytes(folder_ / "song.srt"),
             std::string("1\r\n00:00:01,009 --> 00:00:11,000\r\nA\r\n\r\n"));
  }

  void optionControlsReachTheConversion() {
    testing::WriteBytes(folder_ / "song.lrc",
                        "[offset:500]\r\n[00:01.00]A\r\n");
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    Box(w, "Text1")->setText(Path("song.lrc"));
    // Keep offset starts checked, so this click turns it off.
    Click(w, "Chkpy");
    Box(w, "TxtLastLine")->setText("2.5");
    Click(w, "CmdStart");
    // The end is now 1 + 2.5 = 3.5 seconds. The start is the same 00:00:01,009 as without an
    // offset tag, so the 500 of [offset:500] does not reach the times.
    QCOMPARE(testing::ReadBytes(folder_ / "song.srt"),
             std::string("1\r\n00:00:01,009 --> 00:00:03,500\r\nA\r\n\r\n"));
  }

  void failureShowsTheMessageAndCloses() {
    // A lone "[" line cannot be read as LRC; the failure shows a warning and, unlike a refusal,
    // still closes the window.
    testing::WriteBytes(folder_ / "song.lrc", "[\r\n");
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    Box(w, "Text1")->setText(Path("song.lrc"));
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(),
             QStringList{"Invalid LRC File or Disk I/O Error."});
    QCOMPARE(dialogs_->calls.at(0).icon, MessageIcon::kWarning);
    QTRY_VERIFY(w.isNull());
  }

  void backAndTheCloseBoxDeleteTheWindow() {
    QPointer<QWidget> back = Open("FrmLrcToSrt");
    Click(back, "CmdExit");
    QTRY_VERIFY(back.isNull());
    QPointer<QWidget> closed = Open("FrmLrcToSrt");
    closed->close();
    QTRY_VERIFY(closed.isNull());
  }

  void keyboardStartsWithEnterAndLeavesWithEscape() {
    testing::WriteBytes(folder_ / "song.lrc", "[00:01.00]A\r\n");
    // Clipboard copying is off, so this run leaves the clipboard alone.
    options_->clipboard = false;
    QPointer<QWidget> w = Open("FrmLrcToSrt");
    QTest::keyClicks(Box(w, "Text1"), Path("song.lrc"));
    // Return in the input box starts the conversion, as CmdStart does.
    QTest::keyClick(Box(w, "Text1"), Qt::Key_Return);
    QCOMPARE(dialogs_->Messages(), QStringList{"Done!"});
    QTRY_VERIFY(w.isNull());

    QPointer<QWidget> left = Open("FrmLrcToSrt");
    QTest::keyClick(Box(left, "Text1"), Qt::Key_Escape);
    QTRY_VERIFY(left.isNull());
  }

  void helpRunsTheShellsHelp() {
    int opened = 0;
    ToolServices services{dialogs_, options_, [&] { ++opened; },
                          folder_.path()};
    ConverterWindow window(*FindConverter("FrmLrcToSrt"), services);
    // The window lives on the stack, so delete-on-close is turned off to keep Qt from deleting it
    // if it closes.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    // Help is counted by the callback passed as the third ToolServices member, not by a dialog.
    Click(&window, "CmdHelp");
    QCOMPARE(opened, 1);
  }

  void everyWindowOfTheTableBuilds() {
    for (const ConverterRow& row : ConverterTable()) {
      QPointer<QWidget> w = Open(row.name);
      QCOMPARE(w->objectName(), QString(row.name));
      QCOMPARE(w->findChild<QLabel*>("LblTitle")->text(), QString(row.title));
      QVERIFY(w->findChild<QLabel*>("LblTitle")->geometry().right() <=
              w->width());
      // Each row's twips become pixels when divided by 15, and each window is deleted before the
      // next row opens.
      QCOMPARE(w->size(), QSize(row.width_twips / 15, row.height_twips / 15));
      delete w;
    }
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::ConverterWindowTest)
#include "converter_window_test.moc"
