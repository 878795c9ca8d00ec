/*
 * Runs the first step of both makers, built by MakeLrcMaker and MakeSrtMaker, through typing, list
 * editing, loading from a text file and the resume .sav files. It also checks the Next limits, the
 * hand-off to the step 2 window and the chain started from Frmmain. Widgets are found by object
 * name, and dialogs answer from queues on the fixture, where a missing yes/no answer counts as No.
 * Files are checked in the fixture's folder.
 */
#include "maker/ui/lyrics_list_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "support/ui/maker_window_fixture.h"

namespace corvane {

class LyricsListWindowTest : public testing::MakerWindowFixture {
  Q_OBJECT

 private:
  QPointer<QWidget> Open(const char* maker) {
    // Only "lrc" picks the LRC maker; any other text opens the SRT maker.
    QPointer<QWidget> window = QString(maker) == "lrc"
                                   ? MakeLrcMaker(Services())
                                   : MakeSrtMaker(Services());
    window->show();
    return window;
  }
  static void Type(QWidget* window, const QString& line) {
    auto* box = window->findChild<QLineEdit*>("TxtLrc");
    box->setText(line);
    // Return in the box is what adds the line.
    QTest::keyClick(box, Qt::Key_Return);
  }
  static QStringList Lines(QWidget* window) {
    QStringList lines;
    auto* list = window->findChild<QListWidget*>("ListLrc");
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  static void Select(QWidget* window, int row) {
    window->findChild<QListWidget*>("ListLrc")->setCurrentRow(row);
  }
  bool Exists(std::string_view name) {
    return std::filesystem::exists(*folder_ / name);
  }

 private slots:
  // Each row runs the same body below, since the two makers differ only in names, texts and file
  // filter.
  void windowsDifferOnlyInTheirData_data() {
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("add");
    QTest::addColumn<QString>("clear_question");
    QTest::addColumn<QString>("filter");
    QTest::newRow("lrc") << "lrc"
                         << "FrmLrc_1"
                         << "LRC Maker - Step 1"
                         << "Add"
                         << "Are you sure to clear?"
                         << "TXT Text File (*.txt)|*.txt";
    QTest::newRow("srt") << "srt"
                         << "FrmSrt_1"
                         << "SRT Maker - Step 1"
                         << "Add to list"
                         << "Are you sure to clear the list?"
                         << "TXT Text Files (*.txt)|*.txt";
  }
  void windowsDifferOnlyInTheirData() {
    QFETCH(QString, maker);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, add);
    QFETCH(QString, clear_question);
    QFETCH(QString, filter);
    QPointer<QWidget> w = Open(maker.toUtf8());
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->findChild<QPushButton*>("CmdAdd")->text(), add);
    QCOMPARE(w->findChild<QLabel*>("LblTip")->text(),
             QString("Step 1 PleaseInput lyrics below (INPUT AS THE ORDER "
                     "THEY SHOW)"));

    Type(w, "a");
    // The first clear is refused, so a stays; the second is confirmed.
    dialogs_->yes_no_answers << false << true;
    Click(w, "CmdClear");
    QCOMPARE(Lines(w), QStringList{"a"});
    Click(w, "CmdClear");
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kYesNo).at(0).text,
             clear_question);
    QVERIFY(Lines(w).isEmpty());

    Click(w, "CmdFromTxt");  // cancelled
    const testing::DialogCall open = dialogs_->calls.last();
    QCOMPARE(open.title, QString("Open"));
    QCOMPARE(open.filter, filter);
  }

  void enterAddsTheTypedLineEvenWhenEmpty() {
    QPointer<QWidget> w = Open("lrc");
    w->activateWindow();
    // The window must be active for the focus check below to mean anything.
    QVERIFY(QTest::qWaitForWindowActive(w));
    Type(w, "first, line");
    // Moving focus away shows that Enter puts it back in the box.
    w->findChild<QListWidget*>("ListLrc")->setFocus();
    Type(w, "");
    auto* box = w->findChild<QLineEdit*>("TxtLrc");
    QCOMPARE(Lines(w), (QStringList{"first, line", ""}));
    QVERIFY(box->text().isEmpty());
    // The empty line is still added, and the box is emptied and keeps focus.
    QCOMPARE(QApplication::focusWidget(), box);
  }

  void upDownAndDeleteWorkOnTheSelectedLine() {
    QPointer<QWidget> w = Open("srt");
    for (const char* line : {"a", "b", "c"}) Type(w, line);
    Select(w, 0);
    Click(w, "CmdDown");
    QCOMPARE(Lines(w), (QStringList{"b", "a", "c"}));
    Click(w, "CmdDown");
    // Down on the last row changes nothing. The selection followed a and now sits on row 2.
    Click(w, "CmdDown");  // already last
    QCOMPARE(Lines(w), (QStringList{"b", "c", "a"}));
    QCOMPARE(w->findChild<QListWidget*>("ListLrc")->currentRow(), 2);
    Click(w, "CmdUp");
    QCOMPARE(Lines(w), (QStringList{"b", "a", "c"}));
    // After Up, a is on row 1 and is deleted, which leaves no row selected.
    Click(w, "CmdDelete");
    QCOMPARE(Lines(w), (QStringList{"b", "c"}));
    Click(w, "CmdDelete");  // nothing selected now
    QCOMPARE(Lines(w), (QStringList{"b", "c"}));
  }

  void fromTxtFileReplacesTheList() {
    // Quotes and commas stay as written, the blank middle line is kept, and the last line is read
    // without a line end.
    testing::WriteBytes(*folder_ / "words.txt", "one, \"two\"\r\n\r\nthree");
    QPointer<QWidget> w = Open("lrc");
    Type(w, "old");
    dialogs_->file_answers << QString::fromStdString(
        (*folder_ / "words.txt").string());
    Click(w, "CmdFromTxt");
    // Loading replaces the typed old line instead of appending to it.
    QCOMPARE(Lines(w), (QStringList{"one, \"two\"", "", "three"}));
  }

  void aFailedReadKeepsTheListInTheResumeFile() {
    QPointer<QWidget> w = Open("lrc");
    Type(w, "kept");
    dialogs_->file_answers << QString::fromStdString(
        (*folder_ / "missing.txt").string());
    Click(w, "CmdFromTxt");
    QCOMPARE(dialogs_->Messages(), QStringList{"Disk I/O Error!"});
    QTRY_VERIFY(w.isNull());
    // After a failed read the window closes, and the list is saved for the next opening.
    QCOMPARE(File("makelrc.sav"), std::string("kept\r\n"));
  }

  void closingKeepsTheListForTheNextOpening() {
    QPointer<QWidget> w = Open("lrc");
    for (const char* line : {"a, b", "\"q\"", ""}) Type(w, line);
    Click(w, "CmdBack");
    QTRY_VERIFY(w.isNull());
    QCOMPARE(File("makelrc.sav"), std::string("a, b\r\n\"q\"\r\n\r\n"));

    dialogs_->yes_no_answers << true;
    w = Open("lrc");
    // A yes reloads the saved lines and deletes the .sav file.
    QCOMPARE(dialogs_->calls.last().text,
             QString("Continue the unfinished work?"));
    QCOMPARE(Lines(w), (QStringList{"a, b", "\"q\"", ""}));
    QVERIFY(!Exists("makelrc.sav"));
  }

  void answeringNoDiscardsTheResumeFile() {
    testing::WriteBytes(*folder_ / "makesrt.sav", "old\r\n");
    QPointer<QWidget> w = Open("srt");
    // The SRT maker asks a different question, and with no queued answer it discards the saved
    // list.
    QCOMPARE(dialogs_->calls.last().text,
             QString("Do you want to continue with last work?"));
    QVERIFY(Lines(w).isEmpty());
    QVERIFY(!Exists("makesrt.sav"));
  }

  void anEmptyListLeavesNoResumeFile() {
    QPointer<QWidget> w = Open("srt");
    w->close();
    QTRY_VERIFY(w.isNull());
    QVERIFY(!Exists("makesrt.sav"));
    w = Open("srt");
    // An empty list leaves no file, so the next opening asks nothing.
    QVERIFY(dialogs_->calls.isEmpty());
  }

  void nextRefusesTooFewOrTooManyLines() {
    QPointer<QWidget> w = Open("lrc");
    Type(w, "only");
    Click(w, "CmdNext");
    QCOMPARE(dialogs_->Messages(),
             QStringList{"PleaseInput at least 2 lines before continue"});
    // A refused Next writes no hand-off file.
    QVERIFY(!Exists("makelrc.tmp"));

    // Builds 1000 lines, one past the LRC limit.
    testing::WriteBytes(*folder_ / "long.txt", [] {
      std::string lines;
      for (int i = 0; i < 1000; ++i) lines += "x\r\n";
      return lines;
    }());
    dialogs_->file_answers << QString::fromStdString(
        (*folder_ / "long.txt").string());
    Click(w, "CmdFromTxt");
    Click(w, "CmdNext");
    QCOMPARE(dialogs_->Messages().last(),
             QString("Too many lines! The LRC Maker can time at most 999 "
                     "lines."));
    // A refusal leaves step 1 open.
    QVERIFY(!w.isNull());
  }

  void nextHandsTheListToTheTimingStep() {
    QPointer<QWidget> w = Open("srt");
    Type(w, "");
    Type(w, "Hello");
    Click(w, "CmdNext");
    QTRY_VERIFY(w.isNull());
    QWidget* step2 = TopLevel("FrmSrt_2");
    QVERIFY(step2 != nullptr);
    // The leading empty line is dropped, so Hello is the first line to time and "(End)" follows
    // it.
    QCOMPARE(step2->findChild<QLabel*>("Label2")->text(), QString("Hello"));
    QCOMPARE(step2->findChild<QLabel*>("Label3")->text(), QString("(End)"));
    // Step 2 has taken up the hand-off file, and no resume file is left from step 1.
    QVERIFY(!Exists("makesrt.tmp"));
    QVERIFY(!Exists("makesrt.sav"));
  }

  void makersRunAsAChainFromTheMainWindow() {
    Frmmain main(dialogs_.get(), folder_->path(), ToolTable());
    main.show();
    QVERIFY(main.findChild<QPushButton*>("CmdSrt")->isEnabled());
    Click(&main, "CmdLrc");
    QWidget* step1 = TopLevel("FrmLrc_1");
    QVERIFY(step1 != nullptr);
    // The main window stays hidden while any maker step is open.
    QVERIFY(!main.isVisible());
    Type(step1, "a");
    Type(step1, "b");
    Click(step1, "CmdNext");
    // Flushes pending deleteLater calls so the closed step is really gone before the next lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget* step2 = TopLevel("FrmLrc_2");
    QVERIFY(step2 != nullptr);
    QVERIFY(!main.isVisible());

    dialogs_->yes_no_answers << true;
    step2->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Confirming close on step 2 ends the chain and shows the main window again.
    QTRY_VERIFY(main.isVisible());
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::LyricsListWindowTest)
#include "lyrics_list_window_test.moc"
