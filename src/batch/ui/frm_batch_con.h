#ifndef CORVANE_BATCH_UI_FRM_BATCH_CON_H_
#define CORVANE_BATCH_UI_FRM_BATCH_CON_H_

#include <QList>

#include "batch/batch_run.h"
#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QRadioButton;

namespace corvane {

class FileListWidget;
class PathLineEdit;
class RunGuard;

// Batch Convert: a mode, a list of files and an output folder; Start runs
// the mode's step over the list. The window deletes itself when closed; the
// shell shows the main window again when it is gone.
class FrmBatchCon : public BackdropWindow, private BatchHost {
  Q_OBJECT

 public:
  explicit FrmBatchCon(const ToolServices& services);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildModes();
  void BuildFileList();
  void BuildOptions();
  void BuildOutputAndButtons();

  void ChooseMode(const BatchMode& mode);
  void AddFiles();
  void BrowseFolder();
  void Start();

  BatchOptions ReadOptions() override;
  void ReportInvalidFile(const std::u32string& message) override;
  void ShowProgress(double percent) override;

  ToolServices services_;
  const BatchMode* mode_ = nullptr;
  RunGuard* guard_ = nullptr;

  FileListWidget* list_ = nullptr;     // ListIn
  PathLineEdit* save_path_ = nullptr;  // TxtSavePath
  QCheckBox* keep_header_ = nullptr;   // Chkbl
  QCheckBox* keep_spaces_ = nullptr;   // Chkkh
  QCheckBox* keep_offset_ = nullptr;   // Chkpy
  QLineEdit* last_line_ = nullptr;     // TxtLastLine
  QProgressBar* progress_ = nullptr;   // ProgressBar1
};

// Makes the Batch Convert window, unshown.
QWidget* MakeBatchConvertWindow(const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_FRM_BATCH_CON_H_
