#ifndef CORVANE_BATCH_UI_FRM_BATCH_CON2_H_
#define CORVANE_BATCH_UI_FRM_BATCH_CON2_H_

#include "batch/run_report.h"
#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;

namespace corvane {

class FileListWidget;
class PathLineEdit;
class RunGuard;

// LRC Combine: merges a list of LRC files into one text file. The window
// deletes itself when closed; the shell shows the main window again when it
// is gone.
class FrmBatchCon2 : public BackdropWindow, private RunReport {
  Q_OBJECT

 public:
  explicit FrmBatchCon2(const ToolServices& services);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildFileList();
  void BuildOptions();
  void BuildOutputAndButtons();

  void AddFiles();
  void BrowseOutput();
  void Start();

  void ReportInvalidFile(const std::u32string& message) override;
  void ShowProgress(double percent) override;

  ToolServices services_;
  RunGuard* guard_ = nullptr;

  FileListWidget* list_ = nullptr;     // ListIn
  PathLineEdit* save_path_ = nullptr;  // TxtSavePath
  QCheckBox* enter_ = nullptr;         // Chkkh
  QCheckBox* keep_header_ = nullptr;   // Chkbl
  QCheckBox* include_path_ = nullptr;  // Chklj
  QCheckBox* time_label_ = nullptr;    // ChkTime
  QLineEdit* words_ = nullptr;         // TxtLine
  QProgressBar* progress_ = nullptr;   // ProgressBar1
};

// Makes the LRC Combine window, unshown.
QWidget* MakeLrcCombineWindow(const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_FRM_BATCH_CON2_H_
