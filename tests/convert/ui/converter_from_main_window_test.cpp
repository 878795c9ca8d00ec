/*
 * Opens the LRC to SRT converter from the main window four times and ends it each way: Back, the
 * close box, a conversion that finishes and one that fails. Each time the main window must be
 * hidden while the converter is shown, and visible again once the converter is deleted. Only the
 * two conversions show messages, in that order.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane {

class ConverterFromMainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Matches visible windows only, so a converter that was already closed is not found again.
  static QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
  }

 private slots:
  void everyEndingOfAConverterBringsTheMainWindowBack() {
    testing::TempFolder folder;
    testing::WriteBytes(folder / "song.lrc", "[00:01.00]A\r\n");
    testing::ScriptedDialogs dialogs;
    Frmmain main(&dialogs, folder.path(), ToolTable());
    main.Start();
    QVERIFY(main.findChild<QPushButton*>("CmdLrcToSrt")->isEnabled());

    const std::function<void(QWidget*)> endings[] = {
        [](QWidget* converter) {  // Back
          QTest::mouseClick(converter->findChild<QPushButton*>("CmdExit"),
                            Qt::LeftButton);
        },
        [](QWidget* converter) { converter->close(); },  // the close box
        [&](QWidget* converter) {  // a finished conversion
          converter->findChild<QLineEdit*>("Text1")->setText(
              QString::fromStdString((folder / "song.lrc").string()));
          QTest::mouseClick(converter->findChild<QPushButton*>("CmdStart"),
                            Qt::LeftButton);
        },
        [&](QWidget* converter) {  // a failed one
          // The input does not exist, so the conversion fails with the LRC error message.
          converter->findChild<QLineEdit*>("Text1")->setText("/missing.lrc");
          QTest::mouseClick(converter->findChild<QPushButton*>("CmdStart"),
                            Qt::LeftButton);
        },
    };
    for (const auto& end : endings) {
      QTest::mouseClick(main.findChild<QPushButton*>("CmdLrcToSrt"),
                        Qt::LeftButton);
      QPointer<QWidget> converter = TopLevel("FrmLrcToSrt");
      QVERIFY(converter);
      QVERIFY(!main.isVisible());
      end(converter);
      // The QPointer becomes null when the converter is deleted; QTRY_VERIFY polls until then.
      QTRY_VERIFY(converter.isNull());
      QTRY_VERIFY(main.isVisible());
    }
    QCOMPARE(dialogs.Messages(),
             (QStringList{"Done!", "Invalid LRC File or Disk I/O Error."}));
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::ConverterFromMainWindowTest)
#include "converter_from_main_window_test.moc"
