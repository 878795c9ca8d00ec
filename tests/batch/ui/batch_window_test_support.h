#ifndef CORVANE_TESTS_BATCH_UI_BATCH_WINDOW_TEST_SUPPORT_H_
#define CORVANE_TESTS_BATCH_UI_BATCH_WINDOW_TEST_SUPPORT_H_

#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

#include "core/ui/tool_services.h"
#include "support/temp_folder.h"
#include "support/ui/scripted_dialogs.h"

namespace corvane::testing {

class FakeOptions : public LiveOptions {
 public:
  bool clipboard = false;

  bool OutputToUserFolder() const override { return false; }
  QString UserFolder() const override { return {}; }
  bool CopyOutputPathToClipboard() const override { return clipboard; }
};

inline void Click(QWidget* window, const char* name) {
  QTest::mouseClick(window->findChild<QAbstractButton*>(name), Qt::LeftButton);
}

inline QStringList ListEntries(QWidget* window) {
  QStringList entries;
  auto* list = window->findChild<QListWidget*>("ListIn");
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

// A drag from the desktop that enters the target and drops there; a list
// takes drops on its viewport.
inline void Drop(QWidget* target, const QStringList& paths) {
  if (auto* list = qobject_cast<QAbstractItemView*>(target)) {
    target = list->viewport();
  }
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return;
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton,
                  Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// What both batch window tests keep: a folder for inputs and outputs, the
// scripted dialogs (made afresh by each test's init) and the options.
template <typename Window>
class BatchWindowFixture {
 protected:
  QPointer<QWidget> Open() {
    QPointer<QWidget> window =
        new Window(ToolServices{dialogs_, &options_, {}, folder_.path()});
    window->show();
    return window;
  }
  static QLineEdit* Box(QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(name);
  }
  QString Path(const char* name) {
    return QString::fromStdString((folder_ / name).string());
  }

  TempFolder folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  FakeOptions options_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_BATCH_UI_BATCH_WINDOW_TEST_SUPPORT_H_
