#ifndef CORVANE_BATCH_UI_BATCH_WINDOW_H_
#define CORVANE_BATCH_UI_BATCH_WINDOW_H_

#include <filesystem>
#include <functional>
#include <string>

#include "batch/run_report.h"
#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QProgressBar;
class QPushButton;

namespace corvane {

class FileListWidget;
class PathLineEdit;
class RunGuard;

// What Batch Convert and LRC Combine share: a title, a file list with its
// Add and Remove buttons, an output path with Browse, a progress bar with
// Start and Back, and a run that ignores the user until it ends. The window
// deletes itself when closed; the shell shows the main window again when it
// is gone.
class BatchWindow : public BackdropWindow {
  Q_OBJECT

 protected:
  BatchWindow(const ToolServices& services, const char* object_name,
              const char* caption, int width, int height);

  // The file list below its caption, Add and Remove to its right at
  // button_left, button_width wide.
  void PlaceFileList(const QRect& list, const QString& add_caption,
                     int button_left, int button_width);
  // The output path box beside its caption, Browse at button_left.
  QPushButton* PlaceSavePath(const QString& caption, const QRect& box,
                             int button_left, int button_width);
  // The progress bar at top, Start and Back below it.
  void PlaceProgressAndButtons(int top, int bar_width, int start_left,
                               int back_left);

  // Runs with the wait cursor and every guarded control deaf, in a private
  // work folder that is gone afterwards.
  RunResult RunGuarded(
      const std::function<RunResult(const std::filesystem::path&)>& run);

  void ShowInvalidFile(const std::u32string& message);
  void SetProgress(double percent);

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  // Connected to Add and Start by the window that fills in the rest.
  virtual void AddFiles() = 0;
  virtual void Start() = 0;

  ToolServices services_;
  RunGuard* guard_ = nullptr;
  FileListWidget* list_ = nullptr;     // ListIn
  PathLineEdit* save_path_ = nullptr;  // TxtSavePath
  QProgressBar* progress_ = nullptr;   // ProgressBar1
};

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_BATCH_WINDOW_H_
