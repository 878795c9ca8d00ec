#ifndef CORVANE_TESTS_CONVERT_UI_CONVERTER_WINDOW_FIXTURE_H_
#define CORVANE_TESTS_CONVERT_UI_CONVERTER_WINDOW_FIXTURE_H_

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "convert/ui/converter_table.h"
#include "convert/ui/converter_window.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane::testing {

// What the tests of the converter windows keep: a folder for inputs and
// outputs, scripted dialogs, and windows opened with their paths typed in.
class ConverterWindowFixture {
 protected:
  // The named converter window, shown, its input and output boxes holding
  // the given files of the folder.
  QPointer<QWidget> OpenConverter(const char* name, const LiveOptions* options,
                                  const char* input, const char* output) {
    const ToolServices services{&dialogs_, options, {}, folder_.path()};
    QPointer<QWidget> window =
        new ConverterWindow(*FindConverter(name), services);
    window->show();
    SetPaths(window, input, output);
    return window;
  }
  void SetPaths(QWidget* window, const char* input, const char* output) {
    window->findChild<QLineEdit*>("Text1")->setText(Path(input));
    window->findChild<QLineEdit*>("Text2")->setText(Path(output));
  }
  static void Click(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QPushButton*>(button), Qt::LeftButton);
  }
  static void Start(QWidget* window) { Click(window, "CmdStart"); }
  QString Path(const char* name) {
    return QString::fromStdString((folder_ / name).string());
  }
  std::string Output(const char* name) { return ReadBytes(folder_ / name); }

  TempFolder folder_;
  ScriptedDialogs dialogs_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_CONVERT_UI_CONVERTER_WINDOW_FIXTURE_H_
