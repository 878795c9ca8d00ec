/*
 * Makes a line edit accept file drops: drag-enter and drag-move are accepted only when the data
 * carries a local file URL, and the drop writes that file's path into the box and then emits
 * pathDropped.
 */
#include "core/ui/path_line_edit.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace corvane {
namespace {

// Returns the first URL that names a local file, skipping others such as web links; empty when
// there is none or no data.
QString FirstLocalFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return QString();
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return QString();
}

}  // namespace

PathLineEdit::PathLineEdit(QWidget* parent) : QLineEdit(parent) {
  setAcceptDrops(true);
}

void PathLineEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (FirstLocalFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void PathLineEdit::dragMoveEvent(QDragMoveEvent* event) {
  // Repeats the enter test, so the cursor shows a drop as allowed only over data that holds a
  // local file.
  if (FirstLocalFile(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void PathLineEdit::dropEvent(QDropEvent* event) {
  const QString path = FirstLocalFile(event->mimeData());
  if (path.isEmpty()) {
    event->ignore();
    return;
  }
  setText(path);
  setCursorPosition(text().size());
  event->acceptProposedAction();
  emit pathDropped();
}

}  // namespace corvane
