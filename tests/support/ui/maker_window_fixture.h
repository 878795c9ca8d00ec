#ifndef CORVANE_TESTS_SUPPORT_UI_MAKER_WINDOW_FIXTURE_H_
#define CORVANE_TESTS_SUPPORT_UI_MAKER_WINDOW_FIXTURE_H_

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "core/ui/tool_services.h"
#include "support/manual_time.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"
#include "support/ui/scripted_player.h"

class QLabel;
class QPushButton;

namespace corvane::testing {

// What the makers' window tests share: a fresh program folder, scripted
// dialogs and manual time for every test function, and the timing step
// opened over a handed-on list with a scripted player. Every window left
// open is deleted after each test function.
class MakerWindowFixture : public QObject {
  Q_OBJECT

 protected:
  ToolServices Services();
  QString Path(std::string_view name);
  std::string File(std::string_view name);

  // The timing step over the list that step 1 left in `work_file`.
  template <typename TimingWindow>
  QPointer<QWidget> OpenTimingWindow(std::string_view work_file,
                                     std::string_view list) {
    WriteBytes(*folder_ / work_file, list);
    auto player = std::make_unique<ScriptedPlayer>();
    player_ = player.get();
    QPointer<QWidget> window =
        new TimingWindow(Services(), std::move(player), time_->Time().tickers);
    window->show();
    return window;
  }

  static QPushButton* Button(QWidget* window, const char* name);
  // Fails the test when the button cannot be seen or is disabled.
  static void Click(QWidget* window, const char* name);
  static QLabel* Label(QWidget* window, const char* name);
  static QString Text(QWidget* window, const char* label);
  // Label1 to Label3.
  static QStringList Labels(QWidget* window);
  // The shown top-level window of that name, if any.
  static QWidget* TopLevel(const QString& name);

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<ScriptedDialogs> dialogs_;
  std::unique_ptr<ManualTime> time_;
  ScriptedPlayer* player_ = nullptr;  // owned by the window

 private slots:
  void init();
  void cleanup();
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_UI_MAKER_WINDOW_FIXTURE_H_
