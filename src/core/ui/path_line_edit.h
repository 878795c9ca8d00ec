#ifndef CORVANE_CORE_UI_PATH_LINE_EDIT_H_
#define CORVANE_CORE_UI_PATH_LINE_EDIT_H_

#include <QLineEdit>

namespace corvane {

// A path box that takes files dropped from the desktop: the first local
// file's full path replaces its text and the caret goes to the end. Any
// other dropped data is ignored.
class PathLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit PathLineEdit(QWidget* parent = nullptr);

 signals:
  // After a dropped path has replaced the text.
  void pathDropped();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace corvane

#endif  // CORVANE_CORE_UI_PATH_LINE_EDIT_H_
