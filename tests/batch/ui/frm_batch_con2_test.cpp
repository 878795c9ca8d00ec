/*
 * Drives the LRC combine window, FrmBatchCon2, through its widgets with scripted dialogs. Before
 * each slot, init makes fresh dialogs and writes two LRC inputs, one with a title header. Each
 * slot opens the window through BatchWindowFixture, and cleanup deletes every top-level window,
 * the dialogs and all.txt. The tests cover the initial option state, how the list and output path
 * fill from dialogs and drops, the order of start-time refusals, a full run with its messages,
 * output text and clipboard copy, and that the controls do nothing while a run's message box is
 * up.
 */
#include "batch/ui/frm_batch_con2.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QtTest>

#include "batch/ui/batch_window_test_support.h"

namespace corvane {

using testing::Click;
using testing::DialogCall;
using testing::ListEntries;

class FrmBatchCon2Test : public QObject,
                        private testing::BatchWindowFixture<FrmBatchCon2> {
  Q_OBJECT

 private slots:
  // QtTest calls init before every slot; new dialogs keep queued answers and recorded calls from
  // one test out of the next.
  void init() {
    dialogs_ = new testing::ScriptedDialogs;
    options_.clipboard = false;
    testing::WriteBytes(folder_ / "a.lrc", "[ti:Song]\r\n[00:01.00]A\r\n");
    testing::WriteBytes(folder_ / "b.lrc", "[00:02.00]B\r\n");
  }
  void cleanup() {
    // Deletes any window a test left open, so no window from one test survives into the next.
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    delete dialogs_;
    std::filesystem::remove(folder_ / "all.txt");
  }

  void opensWithEverythingOff() {
    QPointer<QWidget> w = Open();
    QCOMPARE(w->objectName(), QString("FrmBatchCon2"));
    QCOMPARE(w->windowTitle(), QString("Corvane - LRC Combine"));
    for (const char* option : {"Chkkh", "Chkbl", "Chklj", "ChkTime"}) {
      QVERIFY(!w->findChild<QCheckBox*>(option)->isChecked());
    }
    QCOMPARE(Box(w, "TxtLine")->text(), QString());
  }

  // Files added by dialog and by drop share one list in arrival order, a .txt input is accepted,
  // and neither touches the output box. Dropping two paths on the output box keeps only the first,
  // with the cursor at its end: "/c/out.txt" is 10 characters.
  void listAndOutputFromDialogsAndDrops() {
    QPointer<QWidget> w = Open();
    Box(w, "TxtSavePath")->setText("/kept.txt");
    dialogs_->files_answers << QStringList{"/a/1.lrc", "/a/2.lrc"};
    Click(w, "CmdOpen");
    QCOMPARE(dialogs_->calls.last().title, QString("Open"));
    QCOMPARE(dialogs_->calls.last().filter,
             QString("LRC Lyrics File (*.lrc)|*.lrc"));
    testing::Drop(w->findChild<QWidget*>("ListIn"), {"/b/3.txt"});
    QCOMPARE(ListEntries(w), (QStringList{"/a/1.lrc", "/a/2.lrc", "/b/3.txt"}));
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/kept.txt"));

    w->findChild<QListWidget*>("ListIn")->setCurrentRow(1);
    Click(w, "CmdRemove");
    QCOMPARE(ListEntries(w), (QStringList{"/a/1.lrc", "/b/3.txt"}));

    testing::Drop(Box(w, "TxtSavePath"), {"/c/out.txt", "/c/other.txt"});
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/c/out.txt"));
    QCOMPARE(Box(w, "TxtSavePath")->cursorPosition(), 10);
  }

  // The first answer names an existing file and the overwrite question is declined, so the save
  // dialog is asked again. The second answer is accepted, which makes two save calls in all.
  void browseAsksBeforeTakingAnExistingFile() {
    testing::WriteBytes(folder_ / "taken.txt", "x");
    dialogs_->file_answers << Path("taken.txt") << Path("taken.txt");
    dialogs_->yes_no_answers << false << true;
    QPointer<QWidget> w = Open();
    Click(w, "CmdSaveBrowse");
    const auto saves = dialogs_->CallsOf(DialogCall::kSaveFile);
    QCOMPARE(saves.size(), 2);
    QCOMPARE(saves[0].title, QString("Save"));
    QCOMPARE(saves[0].filter, QString("TXT Text File (*.txt)|*.txt"));
    QCOMPARE(Box(w, "TxtSavePath")->text(), Path("taken.txt"));
  }

  // With neither set, Start reports the missing output; once the output is set, it reports the
  // empty list. Neither refusal creates the file or closes the window.
  void startChecksTheOutputThenTheList() {
    QPointer<QWidget> w = Open();
    Click(w, "CmdStart");
    Box(w, "TxtSavePath")->setText(Path("all.txt"));
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(),
             (QStringList{"Please select output TXT!",
                          "Please select LRC source file!"}));
    QVERIFY(w->isVisible());
    QVERIFY(!std::filesystem::exists(folder_ / "all.txt"));
  }

  // The bar stays at 0 because the unwritable output stops the run before any input is read.
  void anOutputThatCannotBeCreatedStopsTheRun() {
    QPointer<QWidget> w = Open();
    testing::Drop(w->findChild<QWidget*>("ListIn"), {Path("a.lrc")});
    Box(w, "TxtSavePath")->setText(Path("no/such/folder/all.txt"));
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"Cannot write output TXT!"});
    QCOMPARE(w->findChild<QProgressBar*>("ProgressBar1")->value(), 0);
    QVERIFY(w->isVisible());
  }

  // The expected text shows the header and time labels, no breaks between lines and the TxtLine
  // words after each file. The headerless b.lrc gives an empty header line. The missing second
  // input is reported without ending the run.
  void aRunCombinesReportsAndCopiesThePath() {
    options_.clipboard = true;
    QApplication::clipboard()->setText("before");
    QPointer<QWidget> w = Open();
    testing::Drop(w->findChild<QWidget*>("ListIn"),
                  {Path("a.lrc"), Path("missing.lrc"), Path("b.lrc")});
    Box(w, "TxtSavePath")->setText(Path("all.txt"));
    Click(w, "Chkbl");
    Click(w, "ChkTime");
    Box(w, "TxtLine")->setText("--");
    // Runs as each message is shown; at the information-icon end message the clipboard must still
    // hold the old text.
    dialogs_->on_message = [&](const DialogCall& call) {
      // The path is copied only after the end message.
      if (call.icon == MessageIcon::kInformation) {
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
      }
    };
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(),
             (QStringList{"No. 2 is aInvalid file!\r\n(Filepath:" +
                              Path("missing.lrc") + ")",
                          "转换Finish,但部分文件转换出错"}));
    QCOMPARE(testing::ReadBytes(folder_ / "all.txt"),
             std::string("Song:Song  \r\n[00:01.00]A  \r\n\r\n--\r\n\r\n"
                         "\r\n[00:02.00]B  \r\n\r\n--\r\n\r\n"));
    QCOMPARE(QApplication::clipboard()->text(), Path("all.txt"));
    // After a completed run the window closes itself.
    QTRY_VERIFY(w.isNull());
  }

  // The hook fires while the first message is up, which is mid-run. There, start, open, remove,
  // exit and a close request must change nothing: the window stays visible, the list keeps both
  // entries, no open dialog appears and only the bad-file and end messages are shown. The window
  // still closes once the run ends.
  void clicksDuringARunAreIgnored() {
    QPointer<QWidget> w = Open();
    testing::Drop(w->findChild<QWidget*>("ListIn"),
                  {Path("missing.lrc"), Path("b.lrc")});
    Box(w, "TxtSavePath")->setText(Path("all.txt"));
    w->findChild<QListWidget*>("ListIn")->setCurrentRow(0);
    bool tried = false;
    dialogs_->on_message = [&](const DialogCall&) {
      if (tried) return;
      tried = true;
      for (const char* control :
           {"CmdStart", "CmdOpen", "CmdRemove", "CmdExit"}) {
        Click(w, control);
      }
      w->close();
      QVERIFY(w->isVisible());
      QCOMPARE(ListEntries(w).size(), 2);
    };
    Click(w, "CmdStart");
    QVERIFY(tried);
    QCOMPARE(dialogs_->CallsOf(DialogCall::kOpenFiles).size(), 0);
    QCOMPARE(dialogs_->Messages().size(), 2);
    QTRY_VERIFY(w.isNull());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::FrmBatchCon2Test)
#include "frm_batch_con2_test.moc"
