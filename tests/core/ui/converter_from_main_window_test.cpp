/*
 * Qt test that clicks the main window's LRC-to-SRT button twice. Each time the converter window
 * must appear while the main window hides. Its exit button must then delete the converter and
 * bring the main window back.
 */
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "app/ui/frmmain.h"
#include "app/ui/tool_table.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane {

class ConverterFromMainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Returns the first visible top-level widget with the given object name, or null.
  static QWidget* TopLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
  }

 private slots:
  void converterButtonsOpenTheirWindowsAndComeBack() {
    testing::TempFolder folder;
    testing::ScriptedDialogs dialogs;
    Frmmain main(&dialogs, folder.path(), ToolTable());
    main.Start();
    QVERIFY(main.findChild<QPushButton*>("CmdLrcToSrt")->isEnabled());

    // The second round checks that the converter can be opened again after its first window was
    // deleted.
    for (int round = 0; round < 2; ++round) {
      QTest::mouseClick(main.findChild<QPushButton*>("CmdLrcToSrt"),
                        Qt::LeftButton);
      // QPointer becomes null once the converter is deleted, which QTRY_VERIFY polls for below.
      QPointer<QWidget> converter = TopLevel("FrmLrcToSrt");
      QVERIFY(converter);
      QVERIFY(!main.isVisible());
      QTest::mouseClick(converter->findChild<QPushButton*>("CmdExit"),
                        Qt::LeftButton);
      QTRY_VERIFY(converter.isNull());
      QTRY_VERIFY(main.isVisible());
    }
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::ConverterFromMainWindowTest)
#include "converter_from_main_window_test.moc"
