#ifndef CORVANE_BATCH_UI_BATCH_WIDGETS_H_
#define CORVANE_BATCH_UI_BATCH_WIDGETS_H_

#include <QCheckBox>
#include <QListWidget>
#include <QStringList>
#include <string>
#include <vector>

#include "core/ui/qt_text.h"
#include "core/ui/window_controls.h"

namespace corvane {

// A white caption on the dark backdrop, for check and option buttons.
void SetWhiteText(QAbstractButton* button);
// A check box with a white caption, placed by twips.
QCheckBox* PlaceCheckBox(QWidget* parent, const char* name,
                         const QString& caption, const QRect& geometry);

// A list of file paths that takes files dropped from the desktop: every
// local file is handed over in the order given; other data is ignored.
class FileListWidget : public QListWidget {
  Q_OBJECT

 public:
  explicit FileListWidget(QWidget* parent = nullptr);

  std::vector<std::u32string> Paths() const;
  void AddPaths(const QStringList& paths);
  // Removes the selected entry, if any.
  void RemoveSelected();

 signals:
  void filesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  Qt::DropActions supportedDropActions() const override;
};

// While a run goes on, the user's clicks, keys and drops on the guarded
// controls are ignored, though nothing is disabled: the window keeps
// repainting and looks as it did.
class RunGuard : public QObject {
 public:
  using QObject::QObject;

  void Guard(QWidget* control) { control->installEventFilter(this); }
  void SetRunning(bool running) { running_ = running; }
  bool running() const { return running_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool running_ = false;
};

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_BATCH_WIDGETS_H_
