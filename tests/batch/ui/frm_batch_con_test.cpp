/*
 * Tests FrmBatchCon, the batch conversion window with 16 mode radio buttons. It uses the same
 * fixture pattern as the combine window: each slot gets fresh dialogs and two LRC inputs, and
 * cleanup removes the out folder. The Listed helper picks a mode, drops inputs and aims the output
 * at out/. The tests cover the initial disabled options and the per-mode table of enabled options
 * and open filter. They also cover adding, removing and dropping files, choosing the output
 * folder, the refusals at Start, and three ways a run ends: staying open with a full bar,
 * reporting each bad file then closing, or failing at once and closing.
 */
#include "batch/ui/frm_batch_con.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QtTest>

#include "batch/ui/batch_window_test_support.h"

namespace corvane {

using testing::Click;
using testing::DialogCall;
using testing::ListEntries;

class FrmBatchConTest : public QObject,
                       private testing::BatchWindowFixture<FrmBatchCon> {
  Q_OBJECT

 private:
  static bool Enabled(QWidget* window, const char* name) {
    return window->findChild<QWidget*>(name)->isEnabled();
  }
  // The window with a mode chosen and files listed, outputs going to out/.
  QPointer<QWidget> Listed(const char* mode, const QStringList& names) {
    QPointer<QWidget> w = Open();
    Click(w, mode);
    QStringList paths;
    for (const QString& name : names) paths << Path(name.toUtf8());
    testing::Drop(w->findChild<QWidget*>("ListIn"), paths);
    // Out must exist before the run; each result is expected there under its input's name with the
    // new extension, for example a.lrc giving out/a.ssa.
    std::filesystem::create_directories(folder_ / "out");
    Box(w, "TxtSavePath")->setText(Path("out"));
    return w;
  }

 private slots:
  void init() {
    dialogs_ = new testing::ScriptedDialogs;
    testing::WriteBytes(folder_ / "a.lrc", "[00:01.00]A\r\n");
    testing::WriteBytes(folder_ / "b.lrc", "[00:02.00]B\r\n");
  }
  void cleanup() {
    for (QWidget* window : QApplication::topLevelWidgets()) delete window;
    delete dialogs_;
    // remove_all, because out holds converted files as well as the folder itself.
    std::filesystem::remove_all(folder_ / "out");
  }

  // All 16 modes start unchecked and the four option controls start disabled, although Chkbl and
  // Chkpy are already checked and TxtLastLine already reads 10.
  void opensWithNoModeAndItsOptionsDisabled() {
    QPointer<QWidget> w = Open();
    QCOMPARE(w->objectName(), QString("FrmBatchCon"));
    QCOMPARE(w->windowTitle(), QString("Corvane - Batch Convert"));
    QCOMPARE(w->findChildren<QRadioButton*>().size(), 16);
    for (QRadioButton* mode : w->findChildren<QRadioButton*>()) {
      QVERIFY(!mode->isChecked());
    }
    for (const char* option : {"Chkbl", "Chkkh", "Chkpy", "TxtLastLine"}) {
      QVERIFY(!Enabled(w, option));
    }
    QVERIFY(w->findChild<QCheckBox*>("Chkbl")->isChecked());
    QVERIFY(!w->findChild<QCheckBox*>("Chkkh")->isChecked());
    QVERIFY(w->findChild<QCheckBox*>("Chkpy")->isChecked());
    QCOMPARE(Box(w, "TxtLastLine")->text(), QString("10"));
  }

  // The enabled column is a space-separated list of the option controls a mode enables. An empty
  // string splits into a single empty entry, which matches no option, so all four are expected
  // disabled.
  void aModeEnablesItsOptionsSetsItsFilterAndEmptiesTheList_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("enabled");  // of Chkbl Chkkh Chkpy TxtLastLine
    QTest::addColumn<QString>("filter");
    constexpr char kLrc[] = "LRC Lyrics File (*.lrc)|*.lrc";
    constexpr char kSrt[] = "SRT Subtitle Files (*.srt)|*.srt";
    constexpr char kSsa[] = "SSA Subtitle Files (*.ssa)|*.ssa";
    constexpr char kSmi[] = "SMI Lyrics, Subtitle File (*.smi)|*.smi";
    constexpr char kKsc[] = "KSCKaroake Builder 3 File (*.ksc)|*.ksc";
    const struct {
      const char* mode;
      const char* enabled;
      const char* filter;
    } rows[] = {
        {"OptLrcToTxt", "Chkbl", kLrc},
        {"OptLrcToSrt", "Chkpy TxtLastLine", kLrc},
        {"OptLrcToLrc", "Chkbl", kLrc},
        {"OptLrcToSmi", "Chkpy", kLrc},
        {"OptLrcToSsa", "Chkpy TxtLastLine", kLrc},
        {"OptLrcToKsc", "Chkpy TxtLastLine", kLrc},
        {"OptSrtToLrc", "Chkkh", kSrt},
        {"OptSrtToSsa", "", kSrt},
        {"OptSsaToLrc", "", kSsa},
        {"OptSsaToSrt", "", kSsa},
        {"OptSmiToLrc", "", kSmi},
        {"OptSmiToSrt", "TxtLastLine", kSmi},
        {"OptSmiToSsa", "TxtLastLine", kSmi},
        {"OptKscToLrc", "", kKsc},
        {"OptKscToSrt", "", kKsc},
        {"OptKscToSsa", "", kKsc},
    };
    for (const auto& row : rows) {
      QTest::newRow(row.mode)
          << QString(row.mode) << QString(row.enabled) << QString(row.filter);
    }
  }
  // Another mode is chosen first and a file dropped, so clicking the tested mode is a real switch
  // and must empty the list, even between two LRC-input modes. OptLrcToSsa cannot switch to
  // itself, so it starts from OptLrcToTxt.
  void aModeEnablesItsOptionsSetsItsFilterAndEmptiesTheList() {
    QFETCH(QString, mode);
    QFETCH(QString, enabled);
    QFETCH(QString, filter);
    QPointer<QWidget> w = Open();
    // Another mode first, with files listed.
    Click(w, mode == "OptLrcToSsa" ? "OptLrcToTxt" : "OptLrcToSsa");
    testing::Drop(w->findChild<QWidget*>("ListIn"), {Path("a.lrc")});
    Click(w, mode.toUtf8());
    QVERIFY(ListEntries(w).isEmpty());
    for (const char* option : {"Chkbl", "Chkkh", "Chkpy", "TxtLastLine"}) {
      QCOMPARE(Enabled(w, option), enabled.split(' ').contains(option));
    }
    // Only the recorded dialog call is checked here; nothing is queued as an answer.
    Click(w, "CmdOpen");
    QCOMPARE(dialogs_->calls.last().kind, DialogCall::kOpenFiles);
    QCOMPARE(dialogs_->calls.last().title, QString("Open"));
    QCOMPARE(dialogs_->calls.last().filter, filter);
  }

  // Without a mode, CmdOpen shows a message and never reaches the file dialog, so exactly one call
  // is recorded.
  void addFileNeedsAModeFirst() {
    QPointer<QWidget> w = Open();
    Click(w, "CmdOpen");
    QCOMPARE(dialogs_->Messages(), QStringList{"Please select a mode first!"});
    QCOMPARE(dialogs_->calls.size(), 1);
  }

  // Each accepted selection appends to the list and points the output at the chosen files' folder
  // with a trailing slash, replacing the typed path. The third click has no answer queued, so
  // nothing changes.
  void addFileAppendsAndMovesTheOutputBesideTheFiles() {
    QPointer<QWidget> w = Open();
    Click(w, "OptLrcToTxt");
    Box(w, "TxtSavePath")->setText("/typed/");
    dialogs_->files_answers << QStringList{"/a/1.lrc", "/a/2.lrc", "/a/3.lrc"}
                            << QStringList{"/b/4.lrc"};
    Click(w, "CmdOpen");
    QCOMPARE(ListEntries(w), (QStringList{"/a/1.lrc", "/a/2.lrc", "/a/3.lrc"}));
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/a/"));
    Click(w, "CmdOpen");
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/b/"));
    Click(w, "CmdOpen");  // cancelled
    QCOMPARE(ListEntries(w).size(), 4);
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/b/"));
  }

  // With no row selected, Remove removes nothing.
  void removeTakesOnlyTheSelectedEntry() {
    QPointer<QWidget> w = Open();
    testing::Drop(w->findChild<QWidget*>("ListIn"), {"/a/1.lrc", "/a/2.lrc"});
    auto* list = w->findChild<QListWidget*>("ListIn");
    list->clearSelection();
    Click(w, "CmdRemove");
    QCOMPARE(ListEntries(w).size(), 2);
    list->setCurrentRow(0);
    Click(w, "CmdRemove");
    QCOMPARE(ListEntries(w), QStringList{"/a/2.lrc"});
  }

  // A drop on the output box takes the first path and adds a trailing slash: "/out/" has length 5,
  // so the cursor ends at its end.
  void dropsFillTheListAndTheOutputFolder() {
    QPointer<QWidget> w = Open();
    Box(w, "TxtSavePath")->setText("/typed/");
    // Any files, in order, before a mode is chosen; the folder stays.
    testing::Drop(w->findChild<QWidget*>("ListIn"), {"/a/x.srt", "/b/y.lrc"});
    QCOMPARE(ListEntries(w), (QStringList{"/a/x.srt", "/b/y.lrc"}));
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/typed/"));

    testing::Drop(Box(w, "TxtSavePath"), {"/out", "/other"});
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/out/"));
    QCOMPARE(Box(w, "TxtSavePath")->cursorPosition(), 5);
  }

  void browseChoosesTheOutputFolder() {
    QPointer<QWidget> w = Open();
    dialogs_->folder_answers << "/chosen";
    Click(w, "CmdSaveBrowse");
    QCOMPARE(dialogs_->calls.last().text,
             QString("Please choose where to save the file..."));
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/chosen/"));
    Click(w, "CmdSaveBrowse");  // cancelled
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/chosen/"));
  }

  // The first Start refuses for the empty list yet still rewrites "/out" as "/out/". Files dropped
  // with no mode make Start do nothing at all, so the dialog call count stays at 1.
  void startRefusesWithoutFilesOrMode() {
    QPointer<QWidget> w = Open();
    Box(w, "TxtSavePath")->setText("/out");
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"Please select a file!"});
    QCOMPARE(Box(w, "TxtSavePath")->text(), QString("/out/"));

    // Dropped files without a mode: nothing at all happens.
    testing::Drop(w->findChild<QWidget*>("ListIn"), {Path("a.lrc")});
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->calls.size(), 1);
    QVERIFY(w->isVisible());
  }

  // 61 is just above the 0-60 range, so a warning appears and nothing is converted. No override
  // cursor is left set after the refusal.
  void startRefusesADurationOutOfRange() {
    QPointer<QWidget> w = Listed("OptLrcToSrt", {"a.lrc"});
    Box(w, "TxtLastLine")->setText("61");
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"PleaseInput a number 0-60"});
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kWarning);
    QVERIFY(w->isVisible());
    QVERIFY(!std::filesystem::exists(folder_ / "out" / "a.srt"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
  }

  // LrcToSsa is a mode that stays open after success, with the bar at 100 and the list kept, so
  // Start can run the same list again and recreate a deleted output.
  void aStayOpenModeKeepsItsListAndItsBarFull() {
    QPointer<QWidget> w = Listed("OptLrcToSsa", {"a.lrc", "b.lrc"});
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"2个文件全部All Done!"});
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kInformation);
    QVERIFY(std::filesystem::exists(folder_ / "out" / "a.ssa"));
    QVERIFY(std::filesystem::exists(folder_ / "out" / "b.ssa"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->findChild<QProgressBar*>("ProgressBar1")->value(), 100);
    QCOMPARE(ListEntries(w).size(), 2);

    std::filesystem::remove(folder_ / "out" / "a.ssa");
    Click(w, "CmdStart");  // the same list again
    QVERIFY(std::filesystem::exists(folder_ / "out" / "a.ssa"));
  }

  // The bar is read at the first message. It shows 50 because one of the two files is done when
  // the second is found bad. The good file is still written and the window closes after the end
  // message.
  void aClosingModeReportsEachBadFileThenCloses() {
    QPointer<QWidget> w = Listed("OptLrcToTxt", {"a.lrc", "missing.lrc"});
    int bar_at_report = -1;
    dialogs_->on_message = [&](const DialogCall&) {
      if (bar_at_report < 0) {
        bar_at_report = w->findChild<QProgressBar*>("ProgressBar1")->value();
      }
    };
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(),
             (QStringList{"No.2is aInvalid file!\r\n(File path:" +
                              Path("missing.lrc") + ")",
                          "Finished, but found anInvalid fileIn the list"}));
    QCOMPARE(bar_at_report, 50);
    QVERIFY(std::filesystem::exists(folder_ / "out" / "a.txt"));
    QTRY_VERIFY(w.isNull());
  }

  // Here a missing first input ends the whole run with one warning, so a.lrc, listed second, is
  // never converted, and the window closes.
  void aFailureEndsTheRunAndCloses() {
    QPointer<QWidget> w = Listed("OptLrcToSsa", {"missing.lrc", "a.lrc"});
    Click(w, "CmdStart");
    QCOMPARE(dialogs_->Messages(), QStringList{"非法源文件或Disk I/O Error!"});
    QCOMPARE(dialogs_->calls.last().icon, MessageIcon::kWarning);
    QVERIFY(!std::filesystem::exists(folder_ / "out" / "a.ssa"));
    QTRY_VERIFY(w.isNull());
  }

  // As in the combine window, and the mode button and a drop must also be ignored mid-run, leaving
  // the list at two entries and OptLrcToSrt unchecked. a.txt still appears, so the run carried on
  // past the ignored clicks.
  void clicksDuringARunAreIgnored() {
    QPointer<QWidget> w = Listed("OptLrcToTxt", {"missing.lrc", "a.lrc"});
    w->findChild<QListWidget*>("ListIn")->setCurrentRow(0);
    bool tried = false;
    dialogs_->on_message = [&](const DialogCall&) {
      if (tried) return;
      tried = true;
      for (const char* control :
           {"CmdStart", "CmdOpen", "CmdRemove", "OptLrcToSrt", "CmdExit"}) {
        Click(w, control);
      }
      testing::Drop(w->findChild<QWidget*>("ListIn"), {"/x.lrc"});
      w->close();
      QVERIFY(w->isVisible());
      QCOMPARE(ListEntries(w).size(), 2);
      QVERIFY(!w->findChild<QRadioButton*>("OptLrcToSrt")->isChecked());
    };
    Click(w, "CmdStart");
    QVERIFY(tried);
    QCOMPARE(dialogs_->CallsOf(DialogCall::kOpenFiles).size(), 0);
    QCOMPARE(dialogs_->Messages().size(), 2);  // one file, one end
    QVERIFY(std::filesystem::exists(folder_ / "out" / "a.txt"));
    QTRY_VERIFY(w.isNull());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::FrmBatchConTest)
#include "frm_batch_con_test.moc"
