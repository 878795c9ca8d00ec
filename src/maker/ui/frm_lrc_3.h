#ifndef CORVANE_MAKER_UI_FRM_LRC_3_H_
#define CORVANE_MAKER_UI_FRM_LRC_3_H_

#include <string>
#include <vector>

#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QLineEdit;

namespace corvane {

// LRC Maker step 3: the optional header fields, then the LRC file is saved.
class FrmLrc_3 : public BackdropWindow {
  Q_OBJECT

 public:
  // Builds the timed lines from the marks step 2 left in the work file, and
  // deletes the file.
  explicit FrmLrc_3(const ToolServices& services);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void Clear();
  void Finish();

  ToolServices services_;
  std::vector<std::u32string> lines_;
  bool handed_on_ = false;
  QLineEdit* boxes_[5] = {};  // Txt1 to Txt5
};

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_FRM_LRC_3_H_
