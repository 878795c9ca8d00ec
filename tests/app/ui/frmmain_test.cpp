/*
 * Exercises the main window through Qt Test. init gives each test function a fresh temporary
 * folder and ScriptedDialogs. Start builds a Frmmain over them with a tool table and calls its
 * Start, and cleanup destroys it. Tests act by clicking named buttons and observe the result
 * through child widgets, top-level windows found by object name, URL handlers that record what the
 * desktop is asked to open, and files in the folder. Deferred deletions are flushed by hand at
 * chosen points, so windows closed with delete-on-close are gone before the checks that count
 * them.
 */
#include "app/ui/frmmain.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "app/ui/frm_about.h"
#include "app/ui/frm_music.h"
#include "app/ui/frm_options.h"
#include "support/ui/scripted_dialogs.h"
#include "support/ui/wav_writer.h"

namespace corvane {
namespace {

// Records the URLs the program asks the desktop to open.
class UrlRecorder : public QObject {
  Q_OBJECT

 public:
  // Filled in call order; tests compare its size to prove exactly one open request was made.
  QList<QUrl> urls;

 public slots:
  // QDesktopServices::setUrlHandler calls the handler by method name, so Open has to be a slot for
  // the recorder to receive anything.
  void Open(const QUrl& url) { urls << url; }
};

void RunDeferredDeletes() {
  // Objects given deleteLater, including closed windows with WA_DeleteOnClose, are destroyed only
  // when a DeferredDelete event is delivered; passing nullptr sends those pending events for every
  // receiver, so deletions happen at a point the test chooses.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString ReadText(const QString& path) {
  QFile file(path);
  // A file that cannot be opened yet, such as the record the helper script has not written, reads
  // as an empty string, which lets QTRY_COMPARE keep polling instead of failing at once.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

QList<QWidget*> WindowsNamed(const QString& name) {
  QList<QWidget*> found;
  // Only top-level widgets are searched, so parentless windows such as those made by
  // ToolFactoryForTest are found, and a count of 0 or 1 tells whether one was leaked or
  // duplicated.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name) found << window;
  }
  return found;
}

class FrmmainTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Made fresh for each test function, so a settings file or help page written by one test is
    // not seen by the next.
    folder_ = std::make_unique<QTemporaryDir>();
    dialogs_ = std::make_unique<testing::ScriptedDialogs>();
  }

  void cleanup() {
    // Destroying main_ before flushing lets any deleteLater posted during its teardown run now;
    // the check then fails if a FrmTool window is still alive after the test.
    main_.reset();
    RunDeferredDeletes();
    QVERIFY(WindowsNamed("FrmTool").isEmpty());
  }

  void StartsWithDefaultsWhenThereIsNoSettingsFile() {
    // With nothing written in the folder Start must fall back to defaults, and the last check
    // shows it also leaves the folder empty.
    Start();
    RunDeferredDeletes();
    QVERIFY(main_->isVisible());
    QCOMPARE(main_->windowTitle(), QString("Corvane 2.88"));
    QCOMPARE(main_->size(), QSize(520, 464));
    // The options form already exists as a hidden child, while no music form is made when no music
    // file is set.
    auto* options = main_->findChild<FrmOptions*>();
    QVERIFY(options != nullptr);
    QVERIFY(!options->isVisible());
    QVERIFY(!options->UserDefineSelected());
    QVERIFY(options->ClipboardSelected());
    QCOMPARE(options->MusicText(), QString());
    QCOMPARE(main_->findChildren<FrmMusic*>().size(), 0);
    QVERIFY(QDir(folder_->path()).isEmpty());
  }

  // Each row gives a position in the units of the twips column, which the test divides by 15:
  // CmdLrcToTxt at (600, 1080, 1575, 495) must sit at (40, 72, 105, 33).
  void ButtonsSitOnTheirGrid_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    const struct {
      const char* name;
      const char* caption;
      int left, top;
    } tools[] = {
        {"CmdLrcToTxt", "LRC to TXT", 600, 1080},
        {"CmdLrcToSrt", "LRC to SRT", 2520, 1080},
        {"CmdLrcToLrc", "LRC Arrange", 4440, 1080},
        {"CmdLrcToSmi", "LRC to SMI", 600, 1680},
        {"CmdLrcToSsa", "LRC to SSA", 2520, 1680},
        {"CmdLrcToKsc", "LRC to KSC", 4440, 1680},
        {"CmdLrc", "LRC Maker", 600, 2280},
        {"CmdBatch2", "LRC Combine", 2520, 2280},
        {"CmdLrcAdjuct", "LRC 2 to 1", 4440, 2280},
        {"CmdSrtToSsa", "SRT to SSA", 600, 3000},
        {"CmdSrtToLrc", "SRT to LRC", 2520, 3000},
        {"CmdSsaToSrt", "SSA to SRT", 4440, 3000},
        {"CmdSmiToLrc", "SMI to LRC", 600, 3600},
        {"CmdSmiToSrt", "SMI to SRT", 2520, 3600},
        {"CmdSmiToSsa", "SMI to SSA", 4440, 3600},
        {"CmdKscToLrc", "KSC to LRC", 600, 4200},
        {"CmdKscToSrt", "KSC to SRT", 2520, 4200},
        {"CmdKscToSsa", "KSC to SSA", 4440, 4200},
        {"CmdSsaToLrc", "SSA to LRC", 600, 4800},
        {"CmdLrcShow", "LRC Show", 2520, 4800},
        {"CmdBatch", "Batch Convert", 2520, 5640},
        {"CmdSrt", "SRT Maker", 4440, 5640},
    };
    // The 22 tool buttons share a size of 1575 by 495; the four side buttons below are 975 wide,
    // and CmdExit is taller at 615.
    for (const auto& tool : tools) {
      QTest::newRow(tool.name)
          << tool.name << tool.caption << QRect(tool.left, tool.top, 1575, 495);
    }
    QTest::newRow("CmdOptions") << "CmdOptions"
                                << "Options" << QRect(6480, 1440, 975, 495);
    QTest::newRow("CmdAbout") << "CmdAbout"
                              << "About" << QRect(6480, 2280, 975, 495);
    QTest::newRow("CmdHelp") << "CmdHelp"
                             << "Help" << QRect(6480, 3120, 975, 495);
    QTest::newRow("CmdExit") << "CmdExit"
                             << "Exit" << QRect(6480, 5760, 975, 615);
  }

  void ButtonsSitOnTheirGrid() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    // Start is not called here, so these checks cover what the constructor alone lays out.
    Frmmain main(dialogs_.get(), Folder(), ToolTable());
    auto* button = main.findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(),
             QRect(twips.left() / 15, twips.top() / 15, twips.width() / 15,
                   twips.height() / 15));
    // 22 tool buttons plus Options, About, Help and Exit make 26; any extra push button fails
    // every row.
    QCOMPARE(main.findChildren<QPushButton*>().size(), 26);
  }

  void EveryToolOfTheProgramOpensAWindow() {
    Frmmain main(dialogs_.get(), Folder(), ToolTable());
    int enabled_tools = 0;
    // Every row of ToolTable must have an enabled button named after its control_name, and the
    // final count pins the table at 22 rows.
    for (const ToolButtonRow& tool : ToolTable()) {
      auto* button = main.findChild<QPushButton*>(tool.control_name);
      QVERIFY2(button != nullptr && button->isEnabled(), tool.control_name);
      ++enabled_tools;
    }
    QCOMPARE(enabled_tools, 22);
  }

  void ToolsWithoutAWindowAreDisabled() {
    std::vector<ToolButtonRow> tools = ToolTable();
    // The test relies on the first two rows of ToolTable being CmdLrcToTxt and CmdLrcToSrt: a null
    // factory must disable its button, while a non-null factory keeps it enabled.
    tools[0].factory = nullptr;
    tools[1].factory = ToolFactoryForTest();
    Frmmain main(dialogs_.get(), Folder(), std::move(tools));
    QVERIFY(main.findChild<QPushButton*>("CmdLrcToSrt")->isEnabled());
    QVERIFY(!main.findChild<QPushButton*>("CmdLrcToTxt")->isEnabled());
  }

  void UnplayableMusicStillReachesTheMainWindow() {
    // A file with an mp3 name but text content; Start must still show the main window, and after
    // the flush no music form remains.
    QFile bogus(folder_->filePath("song.mp3"));
    QVERIFY(bogus.open(QIODevice::WriteOnly));
    bogus.write("not music");
    bogus.close();
    // Settings are INI text with CRLF line ends, and the music path is appended as UTF-8 bytes.
    PutSettings("[Music]\r\nFile=" + bogus.fileName().toUtf8() + "\r\n");
    Start();
    RunDeferredDeletes();
    QVERIFY(main_->isVisible());
    QCOMPARE(main_->findChildren<FrmMusic*>().size(), 0);
  }

  void MusicPlaysAndOkayRestartsItWithTheNewSetting() {
    const QString wav = folder_->filePath("tune.wav");
    // A five-second tone, so playback is still running when IsPlaying is polled.
    testing::WriteToneWav(wav.toStdString(), 5.0);
    PutSettings("[Music]\r\nFile=" + wav.toUtf8() + "\r\n");
    Start();
    QVERIFY(main_->isVisible());
    FrmMusic* music = main_->findChild<FrmMusic*>();
    QVERIFY(music != nullptr);
    QVERIFY(!music->isVisible());
    // QTRY_VERIFY keeps processing events until the form reports playing or the timeout passes.
    QTRY_VERIFY(music->IsPlaying());

    // "No music", then Okay: the music stops and nothing replaces it.
    Click("CmdOptions");
    auto* options = main_->findChild<FrmOptions*>();
    QVERIFY(options->isVisible());
    options->findChild<QPushButton*>("CmdNoMusic")->click();
    options->findChild<QPushButton*>("CmdOkay")->click();
    // The old music form goes away through deferred deletion, so the count is taken only after
    // flushing.
    RunDeferredDeletes();
    QCOMPARE(main_->findChildren<FrmMusic*>().size(), 0);

    Click("CmdOptions");
    options = main_->findChild<FrmOptions*>();
    // The previous Okay kept the no-music choice, so the reopened form shows it; typing the WAV
    // path back and pressing Okay must yield exactly one new music form that plays.
    QCOMPARE(options->MusicText(), QString("(No music)"));
    options->findChild<QLineEdit*>("TxtMusic")->setText(wav);
    options->findChild<QPushButton*>("CmdOkay")->click();
    RunDeferredDeletes();
    QCOMPARE(main_->findChildren<FrmMusic*>().size(), 1);
    QTRY_VERIFY(main_->findChild<FrmMusic*>()->IsPlaying());
  }

  void ClosingAToolBringsTheMainWindowBack() {
    std::vector<ToolButtonRow> tools = ToolTable();
    // Row 1 is CmdLrcToSrt; ToolFactoryForTest makes its button open a top-level window named
    // FrmTool.
    tools[1].factory = ToolFactoryForTest();
    Start(std::move(tools));
    // Three rounds show that each close hands control back and that reopening neither stacks tool
    // windows nor creates a second main window.
    for (int round = 0; round < 3; ++round) {
      Click("CmdLrcToSrt");
      const QList<QWidget*> opened = WindowsNamed("FrmTool");
      QCOMPARE(opened.size(), 1);
      QVERIFY(opened[0]->isVisible());
      QVERIFY(!main_->isVisible());
      QVERIFY(opened[0]->close());
      // The main window is expected back only after the closed tool's deferred deletion has been
      // delivered.
      RunDeferredDeletes();
      QVERIFY(WindowsNamed("FrmTool").isEmpty());
      QVERIFY(main_->isVisible());
    }
    QCOMPARE(WindowsNamed("Frmmain").size(), 1);
  }

  void AToolHandingOverKeepsTheMainWindowHidden() {
    std::vector<ToolButtonRow> tools = ToolTable();
    // Row 6 is CmdLrc. step2 acts as a second tool window shown before the first closes; the main
    // window must stay hidden while a FrmTool window remains and return only when the last one is
    // deleted.
    tools[6].factory = ToolFactoryForTest();
    Start(std::move(tools));
    Click("CmdLrc");
    QWidget* step1 = WindowsNamed("FrmTool")[0];
    auto* step2 = new QWidget;
    step2->setObjectName("FrmTool");
    step2->setAttribute(Qt::WA_DeleteOnClose);
    step2->show();
    step1->close();
    RunDeferredDeletes();
    QVERIFY(!main_->isVisible());
    step2->close();
    RunDeferredDeletes();
    QVERIFY(main_->isVisible());
  }

  void ExitEndsTheProgramClosingEveryWindow() {
    // Music is set so that Exit is also seen to remove the music form, not only to hide the open
    // windows.
    const QString wav = folder_->filePath("tune.wav");
    testing::WriteToneWav(wav.toStdString(), 5.0);
    PutSettings("[Music]\r\nFile=" + wav.toUtf8() + "\r\n");
    Start();
    Click("CmdOptions");
    Click("CmdAbout");
    auto* options = main_->findChild<FrmOptions*>();
    auto* about = main_->findChild<FrmAbout*>();
    QVERIFY(options->isVisible() && about->isVisible());
    // Exit hides the main window and both open child forms at once; the music form's removal shows
    // only after deferred deletes are flushed.
    Click("CmdExit");
    QVERIFY(!main_->isVisible());
    QVERIFY(!options->isVisible());
    QVERIFY(!about->isVisible());
    RunDeferredDeletes();
    QCOMPARE(main_->findChildren<FrmMusic*>().size(), 0);
  }

  void SupportLineOpensTheMailAddress() {
    UrlRecorder recorder;
    // The mailto handler takes the open request, so no mail program starts and the URL can be
    // checked.
    QDesktopServices::setUrlHandler("mailto", &recorder, "Open");
    Start();
    auto* line = main_->findChild<QLabel*>("LblAbout2");
    QVERIFY(line->text().startsWith("Tech Support E-mail: "));
    QTest::mouseClick(line, Qt::LeftButton);
    // Removed right after the click, so the handler is not left pointing at the local recorder
    // once it goes out of scope.
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].scheme(), QString("mailto"));
    // The address shown at the end of the label must be the path of the mailto URL.
    QVERIFY(line->text().endsWith(recorder.urls[0].path()));
  }

  void HelpRunsHhWithThePathAsOneArgument() {
    const QString bin = folder_->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    const QString record = folder_->filePath("hh-args");
    QFile hh(bin + "/hh");
    QVERIFY(hh.open(QIODevice::WriteOnly));
    // The script writes its argument count and first argument, one per line, into the record file;
    // a count of 1 with a folder name containing a space proves the help path reaches hh as one
    // argument.
    hh.write(("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + record + "'\n")
                 .toUtf8());
    hh.close();
    hh.setPermissions(hh.permissions() | QFile::ExeOwner);
    const QString program_folder = folder_->filePath("my corvane");
    QVERIFY(QDir().mkpath(program_folder));

    const QByteArray old_path = qgetenv("PATH");
    // PATH holds only the script's folder, so no other hh can be found; it is restored right after
    // the click so later tests run with the usual PATH.
    qputenv("PATH", bin.toUtf8());
    // Built directly over the spaced folder as the program folder.
    main_ = std::make_unique<Frmmain>(
        dialogs_.get(), program_folder.toStdString(), ToolTable());
    Click("CmdHelp");
    qputenv("PATH", old_path);
    // The script runs as another process, so QTRY_COMPARE polls until the record appears; the
    // expected argument is the program folder followed by /help.chm.
    QTRY_COMPARE(ReadText(record), "1\n" + program_folder + "/help.chm\n");
  }

  void HelpWithoutHhShowsTheHtmlHelp() {
    QVERIFY(QDir().mkpath(folder_->filePath("help")));
    QFile page(folder_->filePath("help/index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    UrlRecorder recorder;
    // With hh not found, the test expects help/index.html under the program folder to go to the
    // desktop as a file URL, with no dialog shown.
    QDesktopServices::setUrlHandler("file", &recorder, "Open");
    const QByteArray old_path = qgetenv("PATH");
    // A folder that does not exist makes the PATH search find nothing.
    qputenv("PATH", folder_->filePath("nothing here").toUtf8());
    Start();
    Click("CmdHelp");
    qputenv("PATH", old_path);
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].toLocalFile(), page.fileName());
    QVERIFY(dialogs_->calls.isEmpty());
  }

  void HelpWithoutAnyViewerOpensItsOwnWindow() {
    QVERIFY(QDir().mkpath(folder_->filePath("help")));
    QFile page(folder_->filePath("help/index.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // No file URL handler is installed here, and the test expects the page to be shown in the
    // program's own FrmHelp text browser window.
    page.write("<html><body><h1>Corvane help</h1></body></html>");
    page.close();
    const QByteArray old_path = qgetenv("PATH");
    qputenv("PATH", folder_->filePath("nothing here").toUtf8());
    Start();
    Click("CmdHelp");
    // The second click must reuse the existing help window, so exactly one FrmHelp is found.
    Click("CmdHelp");  // the same window again
    qputenv("PATH", old_path);
    const auto windows = main_->findChildren<QTextBrowser*>("FrmHelp");
    QCOMPARE(windows.size(), 1);
    QVERIFY(windows[0]->isVisible());
    QVERIFY(windows[0]->isWindow());
    QCOMPARE(windows[0]->windowTitle(), QString("Corvane - Help"));
    QVERIFY(windows[0]->toPlainText().contains("Corvane help"));
    QVERIFY(dialogs_->calls.isEmpty());
  }

 private:
  // Converts the temporary folder to the std::filesystem::path form Frmmain takes as its program
  // folder.
  std::filesystem::path Folder() const { return folder_->path().toStdString(); }

  void PutSettings(const QByteArray& content) const {
    // QVERIFY returns from this helper only, so a failed open records a failure while the calling
    // test goes on; the file is closed, and its bytes written, when the QFile is destroyed at the
    // end of the helper.
    QFile file(folder_->filePath("user. Ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  // The default argument gives the unchanged tool table; tests that swap a factory pass their own
  // copy.
  void Start(std::vector<ToolButtonRow> tools = ToolTable()) {
    main_ =
        std::make_unique<Frmmain>(dialogs_.get(), Folder(), std::move(tools));
    // Tests that only check layout skip Start; the settings and music checks depend on it.
    main_->Start();
  }

  void Click(const char* name) {
    // findChild returns null for an unknown name, so a mistyped button name crashes the test
    // rather than failing it.
    main_->findChild<QPushButton*>(name)->click();
  }

  static ToolFactory ToolFactoryForTest() {
    return [](const ToolServices& services) -> QWidget* {
      // Returning nullptr when either service is missing means no window opens, so tests that
      // count FrmTool windows also check that Frmmain passes dialogs and options to factories.
      if (!services.dialogs || !services.options) return nullptr;
      auto* tool = new QWidget;
      tool->setObjectName("FrmTool");
      return tool;
    };
  }

  // Members are destroyed in reverse order, so main_ goes before dialogs_, keeping the dialogs
  // pointer given to Frmmain valid as long as the window lives.
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<testing::ScriptedDialogs> dialogs_;
  std::unique_ptr<Frmmain> main_;
};

}  // namespace
}  // namespace corvane

QTEST_MAIN(corvane::FrmmainTest)
#include "frmmain_test.moc"
