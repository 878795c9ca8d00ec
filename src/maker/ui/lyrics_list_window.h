#ifndef CORVANE_MAKER_UI_LYRICS_LIST_WINDOW_H_
#define CORVANE_MAKER_UI_LYRICS_LIST_WINDOW_H_

#include <functional>

#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"
#include "maker/lyrics_list.h"

class QLineEdit;
class QListWidget;

namespace corvane {

// Step 1 of both makers: the user types or loads the lines, in the order
// they will be sung or shown, then hands them to the timing step. An
// unfinished list waits in a resume file for the next opening.
class LyricsListWindow : public BackdropWindow {
  Q_OBJECT

 public:
  // Makes the timing step, which reads the list from the work file.
  using NextStep = std::function<QWidget*(const ToolServices&)>;

  // Offers to resume an unfinished list before the window is shown.
  LyricsListWindow(const ListStep& step, NextStep next,
                   const ToolServices& services);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void LoadResumeFile();
  void ShowList(int selected_row);
  int SelectedRow() const;

  void Add();
  void Delete();
  void MoveUp();
  void MoveDown();
  void Clear();
  void FromTxtFile();
  void Next();

  const ListStep& step_;
  NextStep next_;
  ToolServices services_;
  LyricsList list_;
  bool handed_on_ = false;

  QLineEdit* text_ = nullptr;     // TxtLrc
  QListWidget* lines_ = nullptr;  // ListLrc
};

// The first windows of the LRC Maker (FrmLrc_1) and the SRT Maker (FrmSrt_1).
QWidget* MakeLrcMaker(const ToolServices& services);
QWidget* MakeSrtMaker(const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_LYRICS_LIST_WINDOW_H_
