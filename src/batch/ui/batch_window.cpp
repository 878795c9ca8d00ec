/*
 * Lays out and runs the parts Batch Convert and LRC Combine share. The subclass constructor calls
 * PlaceFileList, PlaceSavePath and PlaceProgressAndButtons; the first and last hand their list and
 * buttons to guard_, and Add and Start reach the subclass's overrides. During RunGuarded the guard
 * swallows input, SetProgress lets events run after each file so the bar repaints, and closeEvent
 * refuses to close, so Back, Escape and the close box all wait for the run to end.
 */
#include "batch/ui/batch_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "batch/ui/batch_widgets.h"
#include "core/ui/path_line_edit.h"
#include "core/work_files.h"

namespace corvane {
namespace {

constexpr int kLabelLeft = 120;
constexpr int kBoxLeft = 1440;
constexpr int kCaptionHeight = 300;
constexpr int kButtonHeight = 375;

}  // namespace

BatchWindow::BatchWindow(const ToolServices& services, const char* object_name,
                         const char* caption, int width, int height)
    : services_(services), guard_(new RunGuard(this)) {
  setObjectName(object_name);
  setWindowTitle(caption);
  // Closing deletes the window, along with guard_ and every control parented to it.
  setAttribute(Qt::WA_DeleteOnClose);
  MakeFixedWindow(this, width, height);

  auto* title = new QLabel(caption, this);
  title->setObjectName("LblTitle");
  title->setFont(TitleFont());
  title->setStyleSheet("color: white; background: transparent;");
  title->setAlignment(Qt::AlignCenter);
  title->setGeometry(TwipsRect(0, 120, width, 420));
}

void BatchWindow::PlaceFileList(const QRect& list, const QString& add_caption,
                                int button_left, int button_width) {
  QLabel* label = WhiteLabel(
      this, "LblFileList", "File List:",
      TwipsRect(kLabelLeft, list.top() - kCaptionHeight, 1500, kCaptionHeight));
  list_ = new FileListWidget(this);
  list_->setObjectName("ListIn");
  list_->setAccessibleName("File List:");
  list_->setGeometry(TwipsRect(list.left(), list.top(), list.width(),
                               list.height()));
  label->setBuddy(list_);
  guard_->Guard(list_);
  // The viewport is guarded too, since a list's mouse and drop events arrive at its viewport
  // rather than at the list itself.
  guard_->Guard(list_->viewport());
  // Dropped files are appended after the existing entries, in the order the drop gave them.
  connect(list_, &FileListWidget::filesDropped, list_,
          &FileListWidget::AddPaths);

  QPushButton* add =
      WindowButton(this, "CmdOpen", add_caption,
                   TwipsRect(button_left, list.top(), button_width,
                             kButtonHeight));
  QPushButton* remove =
      WindowButton(this, "CmdRemove", "Remove",
                   TwipsRect(button_left, list.top() + 480, button_width,
                             kButtonHeight));
  guard_->Guard(add);
  guard_->Guard(remove);
  connect(add, &QPushButton::clicked, this, &BatchWindow::AddFiles);
  connect(remove, &QPushButton::clicked, list_,
          &FileListWidget::RemoveSelected);
}

QPushButton* BatchWindow::PlaceSavePath(const QString& caption,
                                        const QRect& box, int button_left,
                                        int button_width) {
  QLabel* label =
      WhiteLabel(this, "LblSavePath", caption,
                 TwipsRect(kLabelLeft, box.top() + 60, 1300, kCaptionHeight));
  save_path_ = new PathLineEdit(this);
  save_path_->setObjectName("TxtSavePath");
  save_path_->setAccessibleName(caption);
  save_path_->setGeometry(
      TwipsRect(box.left(), box.top(), box.width(), kButtonHeight));
  label->setBuddy(save_path_);
  return WindowButton(
      this, "CmdSaveBrowse", "Browse",
      TwipsRect(button_left, box.top(), button_width, kButtonHeight));
}

void BatchWindow::PlaceProgressAndButtons(int top, int bar_width,
                                          int start_left, int back_left) {
  WhiteLabel(this, "LblProcess", "Process",
             TwipsRect(kLabelLeft, top + 30, 1300, kCaptionHeight));
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar1");
  progress_->setAccessibleName("Process");
  // The range 0..100 matches the percent SetProgress rounds.
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setGeometry(TwipsRect(kBoxLeft, top, bar_width, 330));

  QPushButton* start = WindowButton(this, "CmdStart", "Start",
                                    TwipsRect(start_left, top + 630, 1455, 495));
  QPushButton* back = WindowButton(this, "CmdExit", "Back",
                                   TwipsRect(back_left, top + 630, 1455, 495));
  guard_->Guard(start);
  guard_->Guard(back);
  connect(start, &QPushButton::clicked, this, &BatchWindow::Start);
  // Back only asks to close; closeEvent turns that down while a run goes on.
  connect(back, &QPushButton::clicked, this, &QWidget::close);
}

RunResult BatchWindow::RunGuarded(
    const std::function<RunResult(const std::filesystem::path&)>& run) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  guard_->SetRunning(true);
  // The run folder lives only inside this lambda, so it is destroyed, and its folder gone, before
  // the guard is lifted and the cursor restored.
  const RunResult result = [&] {
    const RunFolder run_folder(services_.program_folder);
    return run(run_folder.path());
  }();
  guard_->SetRunning(false);
  QApplication::restoreOverrideCursor();
  return result;
}

void BatchWindow::ShowInvalidFile(const std::u32string& message) {
  services_.dialogs->ShowMessage(this, ToQString(message),
                                 MessageIcon::kWarning);
}

void BatchWindow::SetProgress(double percent) {
  // A percent of 33.3 shows as 33; processEvents lets the bar repaint and pending events run, and
  // the guard keeps the user's input among them from acting.
  progress_->setValue(qRound(percent));
  QCoreApplication::processEvents();
}

void BatchWindow::closeEvent(QCloseEvent* event) {
  // The run still needs its window; Back and the close box wait for its end.
  if (guard_->running()) {
    event->ignore();
    return;
  }
  BackdropWindow::closeEvent(event);
}

void BatchWindow::keyPressEvent(QKeyEvent* event) {
  // Escape goes through close(), so it too is refused while a run goes on.
  if (event->key() == Qt::Key_Escape) {
    close();
  } else {
    BackdropWindow::keyPressEvent(event);
  }
}

}  // namespace corvane
