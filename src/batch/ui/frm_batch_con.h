#ifndef CORVANE_BATCH_UI_FRM_BATCH_CON_H_
#define CORVANE_BATCH_UI_FRM_BATCH_CON_H_

#include "batch/batch_run.h"
#include "batch/ui/batch_window.h"

class QCheckBox;
class QLineEdit;

namespace corvane {

// Batch Convert: a mode, a list of files and an output folder; Start runs
// the mode's step over the list.
class FrmBatchCon : public BatchWindow, private BatchHost {
  Q_OBJECT

 public:
  explicit FrmBatchCon(const ToolServices& services);

 private:
  void BuildModes();
  void BuildOptions();

  void ChooseMode(const BatchMode& mode);
  void AddFiles() override;
  void BrowseFolder();
  void Start() override;

  BatchOptions ReadOptions() override;
  void ReportInvalidFile(const std::u32string& message) override {
    ShowInvalidFile(message);
  }
  void ShowProgress(double percent) override { SetProgress(percent); }

  const BatchMode* mode_ = nullptr;
  QCheckBox* keep_header_ = nullptr;  // Chkbl
  QCheckBox* keep_spaces_ = nullptr;  // Chkkh
  QCheckBox* keep_offset_ = nullptr;  // Chkpy
  QLineEdit* last_line_ = nullptr;    // TxtLastLine
};

// Makes the Batch Convert window, unshown.
QWidget* MakeBatchConvertWindow(const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_FRM_BATCH_CON_H_
