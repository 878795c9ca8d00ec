/*
 * Qt Test cases for the Options window and OptionsHost. Each test gets a fresh temporary folder
 * and ScriptedDialogs, so dialogs answer from queued replies and every call is recorded. The
 * "user. Ini" file in that folder is written and read as raw bytes. The cases cover loading
 * defaults and files, what Okay writes, the folder and music buttons, live reads through
 * OptionsHost with Cancel dropping edits, and the program-wide input encoding.
 */
#include "app/ui/frm_options.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/options_host.h"
#include "core/text_codec.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane {
namespace {

class FrmOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  // init runs before every test function, so no test sees another's settings file or recorded
  // dialog calls.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    dialogs_ = std::make_unique<testing::ScriptedDialogs>();
  }

  void LoadsDefaultsWithoutAFileAndCreatesNone() {
    FrmOptions options(dialogs_.get(), Folder());
    QCOMPARE(options.windowTitle(), QString("Corvane - Options"));
    QCOMPARE(options.size(), QSize(369, 287));
    QVERIFY(Radio(options, "OptA1")->isChecked());
    QVERIFY(Radio(options, "OptB1")->isChecked());
    QCOMPARE(Text(options, "TxtOutPath")->text(), QString());
    QCOMPARE(Text(options, "TxtMusic")->text(), QString());
    QCOMPARE(Radio(options, "OptA1")->text(), QString("The same asInput file"));
    QVERIFY(!QFile::exists(SettingsPath()));
  }

  // Rows give the file bytes, the radio buttons expected to be checked for output and clipboard,
  // and the expected path and music text. None shows as "(No music)", and unknown Opt values fall
  // back to the first buttons.
  void LoadsTheSettingsFile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("checked_output");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("checked_clip");
    QTest::addColumn<QString>("music");
    QTest::newRow("written by Okay")
        << QByteArray(
               "[OutPut]\r\nOpt=2\r\nPath=/out/\r\n[ClipOut]\r\nOpt=2\r\n"
               "[Music]\r\nFile=/m/a song.mp3\r\n")
        << "OptA2"
        << "/out/"
        << "OptB2"
        << "/m/a song.mp3";
    QTest::newRow("section spelled in lower case")
        << QByteArray("[output]\r\nopt=2\r\npath=/low/\r\n") << "OptA2"
        << "/low/"
        << "OptB1"
        << "";
    QTest::newRow("None is no music")
        << QByteArray("[Music]\r\nFile=None\r\n") << "OptA1"
        << ""
        << "OptB1"
        << "(No music)";
    QTest::newRow("unknown option values")
        << QByteArray("[OutPut]\r\nOpt=7\r\n[ClipOut]\r\nOpt=yes\r\n")
        << "OptA1"
        << ""
        << "OptB1"
        << "";
  }

  void LoadsTheSettingsFile() {
    QFETCH(QByteArray, file);
    QFETCH(QString, checked_output);
    QFETCH(QString, path);
    QFETCH(QString, checked_clip);
    QFETCH(QString, music);
    PutSettings(file);
    FrmOptions options(dialogs_.get(), Folder());
    QVERIFY(Radio(options, checked_output)->isChecked());
    QCOMPARE(Text(options, "TxtOutPath")->text(), path);
    QVERIFY(Radio(options, checked_clip)->isChecked());
    QCOMPARE(Text(options, "TxtMusic")->text(), music);
  }

  void OkayWritesTheFourKeysAndNoneForNoMusic() {
    auto* options = new FrmOptions(dialogs_.get(), Folder());
    QSignalSpy saved(options, &FrmOptions::Saved);
    options->show();
    Radio(*options, "OptA2")->click();
    Text(*options, "TxtOutPath")->setText("/out put/");
    Radio(*options, "OptB2")->click();
    Button(*options, "CmdOkay")->click();
    QCOMPARE(saved.count(), 1);
    QVERIFY(!options->isVisible());
    // The empty music box is written as None, with a blank line between sections; the reload shows
    // None as "(No music)" and keeps both second buttons checked.
    QCOMPARE(ReadSettings(),
             QByteArray("[OutPut]\r\nOpt=2\r\nPath=/out put/\r\n"
                        "\r\n[ClipOut]\r\nOpt=2\r\n"
                        "\r\n[Music]\r\nFile=None\r\n"));

    FrmOptions reloaded(dialogs_.get(), Folder());
    QCOMPARE(Text(reloaded, "TxtMusic")->text(), QString("(No music)"));
    QVERIFY(Radio(reloaded, "OptA2")->isChecked());
    QVERIFY(Radio(reloaded, "OptB2")->isChecked());
  }

  void EmptiedOutputFolderKeepsTheOldPath() {
    PutSettings("[OutPut]\r\nOpt=2\r\nPath=/old/\r\n");
    auto* options = new FrmOptions(dialogs_.get(), Folder());
    // Clearing the output folder and pressing Okay keeps the Path already in the file, as
    // OptionSettings does for an empty folder.
    Text(*options, "TxtOutPath")->clear();
    Button(*options, "CmdOkay")->click();
    QVERIFY(ReadSettings().contains("Path=/old/\r\n"));
    FrmOptions reloaded(dialogs_.get(), Folder());
    QCOMPARE(Text(reloaded, "TxtOutPath")->text(), QString("/old/"));
  }

  void OutputFolderButtonSelectsUserDefineAndAddsTheSeparator_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("expected");
    // A cancelled folder dialog answers an empty string: the text keeps /kept/ but user-defined
    // output is still selected. A chosen folder gains a trailing separator, while the root stays
    // "/".
    QTest::newRow("cancelled") << ""
                               << "/kept/";
    QTest::newRow("chosen") << "/music/lrc"
                            << "/music/lrc/";
    QTest::newRow("root") << "/"
                          << "/";
  }

  void OutputFolderButtonSelectsUserDefineAndAddsTheSeparator() {
    QFETCH(QString, answer);
    QFETCH(QString, expected);
    PutSettings("[Output]\r\nPath=/kept/\r\n");
    FrmOptions options(dialogs_.get(), Folder());
    // The queued answer is what the next folder dialog returns.
    dialogs_->folder_answers.enqueue(answer);
    Button(options, "CmdOutPath")->click();
    QVERIFY(Radio(options, "OptA2")->isChecked());
    QVERIFY(!Radio(options, "OptA1")->isChecked());
    QCOMPARE(Text(options, "TxtOutPath")->text(), expected);
    const auto calls = dialogs_->CallsOf(testing::DialogCall::kFolder);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].text, QString("Please Select Output Path..."));
  }

  void MusicButtons() {
    PutSettings("[Music]\r\nFile=/old.mp3\r\n");
    FrmOptions options(dialogs_.get(), Folder());
    // No file answer is queued, so the scripted dialog comes back cancelled and the text is
    // unchanged.
    Button(options, "CmdMusic")->click();  // cancelled
    QCOMPARE(Text(options, "TxtMusic")->text(), QString("/old.mp3"));
    dialogs_->file_answers.enqueue("/new song.ogg");
    Button(options, "CmdMusic")->click();
    QCOMPARE(Text(options, "TxtMusic")->text(), QString("/new song.ogg"));
    const auto calls = dialogs_->CallsOf(testing::DialogCall::kOpenFile);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].title, QString("Open"));
    QCOMPARE(calls[0].filter, QString("All Music File|*.*"));
    // No music empties the text box, which Okay writes as None.
    Button(options, "CmdNoMusic")->click();
    QCOMPARE(Text(options, "TxtMusic")->text(), QString());
  }

  void ReadersSeeEditsLiveAndCancelDropsThem() {
    PutSettings("[OutPut]\r\nOpt=1\r\nPath=/saved/\r\n");
    int saves = 0;
    QWidget owner;
    // The host builds its window hidden and hands back the same one until Cancel; the lambda
    // counts each save the host reports.
    OptionsHost host(dialogs_.get(), Folder(), &owner, [&saves] { ++saves; });
    FrmOptions* options = host.Window();
    QVERIFY(!options->isVisible());
    QCOMPARE(host.Window(), options);
    options->show();
    Radio(*options, "OptA2")->click();
    Text(*options, "TxtOutPath")->setText("/typed/");
    Radio(*options, "OptB2")->click();
    // The host's getters read the window's controls as they stand, before anything is saved.
    QVERIFY(host.OutputToUserFolder());
    QCOMPARE(host.UserFolder(), QString("/typed/"));
    QVERIFY(!host.CopyOutputPathToClipboard());

    // Cancel drops the edits: the host reports the file's values again, hands out a new hidden
    // window and counts no save.
    Button(*options, "CmdCancel")->click();
    QVERIFY(!host.OutputToUserFolder());
    QCOMPARE(host.UserFolder(), QString("/saved/"));
    QVERIFY(host.CopyOutputPathToClipboard());
    QVERIFY(host.Window() != options);
    QVERIFY(!host.Window()->isVisible());
    QCOMPARE(saves, 0);
    QVERIFY(!QFile::exists(SettingsPath()) ||
            !ReadSettings().contains("typed"));

    // Okay in the replacement window is reported once through the host's callback.
    Button(*host.Window(), "CmdOkay")->click();
    QCOMPARE(saves, 1);
  }

  void TheInputEncodingIsSavedAndAppliedForTheWholeProgram() {
    QWidget owner;
    OptionsHost host(dialogs_.get(), Folder(), &owner, [] {});
    QComboBox* encoding = host.Window()->findChild<QComboBox*>("CmbEncoding");
    QCOMPARE(encoding->currentText(), QString("(System default)"));
    // With no encoding chosen, InputCodec is the very object SystemCodec returns, compared by
    // address.
    QCOMPARE(&InputCodec(), &SystemCodec());

    // A name iconv does not know is refused, and nothing is written.
    encoding->setCurrentText("NO-SUCH-SET");
    Button(*host.Window(), "CmdOkay")->click();
    // The refused name brings exactly one message box, and the settings file is still not created.
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kMessage).size(), 1);
    QCOMPARE(dialogs_->CallsOf(testing::DialogCall::kMessage)[0].text,
             QString("Unknown encoding: NO-SUCH-SET"));
    QVERIFY(!QFile::exists(SettingsPath()));

    encoding->setCurrentText("GBK");
    Button(*host.Window(), "CmdOkay")->click();
    QVERIFY(ReadSettings().endsWith("[Input]\r\nEncoding=GBK\r\n"));
    // After Okay, InputCodec decodes these two bytes as GBK across the program, not only in this
    // window.
    QCOMPARE(InputCodec().Decode("\xB8\xE8"), std::u32string(U"歌"));

    // The next start reads it back from the file.
    SetInputEncoding("");
    OptionsHost next_start(dialogs_.get(), Folder(), &owner, [] {});
    QCOMPARE(next_start.Window()
                 ->findChild<QComboBox*>("CmbEncoding")
                 ->currentText(),
             QString("GBK"));
    QCOMPARE(InputCodec().Decode("\xB8\xE8"), std::u32string(U"歌"));

    // Index 0 is "(System default)"; saving it writes Default and brings back SystemCodec.
    next_start.Window()
        ->findChild<QComboBox*>("CmbEncoding")
        ->setCurrentIndex(0);
    Button(*next_start.Window(), "CmdOkay")->click();
    QVERIFY(ReadSettings().endsWith("[Input]\r\nEncoding=Default\r\n"));
    QCOMPARE(&InputCodec(), &SystemCodec());
  }

 private:
  // QTemporaryDir removes its folder when destroyed, which happens when the next init replaces it.
  std::filesystem::path Folder() const { return folder_->path().toStdString(); }
  QString SettingsPath() const { return folder_->filePath("user. Ini"); }
  void PutSettings(const QByteArray& content) const {
    QFile file(SettingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QByteArray ReadSettings() const {
    QFile file(SettingsPath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  // The helpers look controls up by objectName among all descendants; a name that is not found
  // yields null.
  static QRadioButton* Radio(const QWidget& window, const QString& name) {
    return window.findChild<QRadioButton*>(name);
  }
  static QLineEdit* Text(const QWidget& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
  }
  static QPushButton* Button(const QWidget& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
  }

  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<testing::ScriptedDialogs> dialogs_;
};

}  // namespace
}  // namespace corvane

QTEST_MAIN(corvane::FrmOptionsTest)
#include "frm_options_test.moc"
