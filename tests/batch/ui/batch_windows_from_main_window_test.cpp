/*
 * Opens each of the two batch tools from the main window's buttons and checks the hand-over
 * between them. While a tool window is shown the main window stays hidden. When the tool is left,
 * by its CmdExit button or by closing it, the tool window is destroyed and the main window appears
 * again.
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

class BatchWindowsFromMainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Visible windows only, so a tool window that has been hidden but not yet deleted is not
  // matched.
  static QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->objectName() == name && window->isVisible()) return window;
    }
    return nullptr;
  }

 private slots:
  void bothToolsOpenAndLeaveForTheMainWindow() {
    testing::TempFolder folder;
    testing::ScriptedDialogs dialogs;
    Frmmain main(&dialogs, folder.path(), ToolTable());
    main.Start();
    const struct {
      const char* button;
      const char* window;
    } tools[] = {{"CmdBatch", "FrmBatchCon"}, {"CmdBatch2", "FrmBatchCon2"}};
    for (const auto& tool : tools) {
      for (bool by_back : {true, false}) {
        QTest::mouseClick(main.findChild<QPushButton*>(tool.button),
                          Qt::LeftButton);
        QPointer<QWidget> window = TopLevel(tool.window);
        QVERIFY(window);
        QVERIFY(!main.isVisible());
        if (by_back) {
          QTest::mouseClick(window->findChild<QPushButton*>("CmdExit"),
                            Qt::LeftButton);
        } else {
          window->close();
        }
        // A QPointer turns null only once the widget is deleted, so this checks destruction and
        // not mere hiding. QTRY_VERIFY runs the event loop while polling, which lets any deferred
        // deletion happen.
        QTRY_VERIFY(window.isNull());
        QTRY_VERIFY(main.isVisible());
      }
    }
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::BatchWindowsFromMainWindowTest)
#include "batch_windows_from_main_window_test.moc"
