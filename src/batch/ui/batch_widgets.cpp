/*
 * Provides the widgets the batch windows build on: a helper for white captions, a file list that
 * takes local files dropped onto it, and an event filter that swallows user input while a run goes
 * on. The file list asks LocalFiles the same question on drag enter, drag move and drop, so a drag
 * carrying no local file is refused at every stage.
 */
#include "batch/ui/batch_widgets.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "core/ui/window_look.h"

namespace corvane {
namespace {

QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  // URLs that are not local files are passed over; a drag of only such URLs yields an empty list.
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) paths << url.toLocalFile();
  }
  return paths;
}

}  // namespace

void SetWhiteText(QAbstractButton* button) {
  // A palette rather than a style sheet, so the style still draws the box
  // or circle, light on the dark backdrop.
  QPalette palette = button->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::ButtonText, Qt::white);
  button->setPalette(palette);
  button->setFont(LabelFont());
}

QCheckBox* PlaceCheckBox(QWidget* parent, const char* name,
                         const QString& caption, const QRect& geometry) {
  auto* check = new QCheckBox(caption, parent);
  check->setObjectName(name);
  SetWhiteText(check);
  check->setGeometry(geometry);
  return check;
}

FileListWidget::FileListWidget(QWidget* parent) : QListWidget(parent) {
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DropOnly);
}

std::vector<std::u32string> FileListWidget::Paths() const {
  std::vector<std::u32string> paths;
  for (int i = 0; i < count(); ++i) paths.push_back(ToText(item(i)->text()));
  return paths;
}

void FileListWidget::AddPaths(const QStringList& paths) { addItems(paths); }

void FileListWidget::RemoveSelected() {
  const QList<QListWidgetItem*> selected = selectedItems();
  if (selected.isEmpty()) return;
  // Only the first selected entry is removed; takeItem hands the item back, so it is deleted here.
  delete takeItem(row(selected.first()));
}

void FileListWidget::dragEnterEvent(QDragEnterEvent* event) {
  if (LocalFiles(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

// The move has to be accepted as well as the enter, or the drop is not delivered.
void FileListWidget::dragMoveEvent(QDragMoveEvent* event) {
  if (LocalFiles(event->mimeData()).isEmpty()) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void FileListWidget::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalFiles(event->mimeData());
  if (paths.isEmpty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  emit filesDropped(paths);
}

Qt::DropActions FileListWidget::supportedDropActions() const {
  // Copy, move and link are all supported, so whichever action the source proposes can be
  // accepted.
  return Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
}

bool RunGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!running_) return QObject::eventFilter(watched, event);
  // Returning true swallows the event; paint and other events pass, which keeps the window
  // repainting.
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace corvane
