#ifndef CORVANE_BATCH_UI_FRM_BATCH_CON2_H_
#define CORVANE_BATCH_UI_FRM_BATCH_CON2_H_

#include "batch/ui/batch_window.h"

class QCheckBox;
class QLineEdit;

namespace corvane {

// LRC Combine: merges a list of LRC files into one text file.
class FrmBatchCon2 : public BatchWindow, private RunReport {
  Q_OBJECT

 public:
  explicit FrmBatchCon2(const ToolServices& services);

 private:
  void BuildOptions();

  void AddFiles() override;
  void BrowseOutput();
  void Start() override;

  void ReportInvalidFile(const std::u32string& message) override {
    ShowInvalidFile(message);
  }
  void ShowProgress(double percent) override { SetProgress(percent); }

  QCheckBox* enter_ = nullptr;         // Chkkh
  QCheckBox* keep_header_ = nullptr;   // Chkbl
  QCheckBox* include_path_ = nullptr;  // Chklj
  QCheckBox* time_label_ = nullptr;    // ChkTime
  QLineEdit* words_ = nullptr;         // TxtLine
};

// Makes the LRC Combine window, unshown.
QWidget* MakeLrcCombineWindow(const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_BATCH_UI_FRM_BATCH_CON2_H_
