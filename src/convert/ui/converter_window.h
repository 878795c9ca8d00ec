#ifndef CORVANE_CONVERT_UI_CONVERTER_WINDOW_H_
#define CORVANE_CONVERT_UI_CONVERTER_WINDOW_H_

#include "convert/ui/converter_row.h"
#include "core/ui/tool_services.h"
#include "core/ui/window_look.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;

namespace corvane {

class PathLineEdit;

// The window every single-file converter shares: input and output paths
// with Browse buttons, an output path that follows the input, the row's
// option controls, and Start, Help and Back. It deletes itself when closed;
// the shell shows the main window again when it is gone.
class ConverterWindow : public BackdropWindow {
  Q_OBJECT

 public:
  ConverterWindow(const ConverterRow& row, const ToolServices& services);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPathRows(int first_row_top);
  void BuildOptionRow(int top);
  void BuildButtons(int top);

  void DeriveOutputPath();
  void BrowseInput();
  void BrowseOutput();
  void Start();
  ConverterOptionValues OptionValues() const;

  const ConverterRow& row_;
  ToolServices services_;

  PathLineEdit* input_ = nullptr;  // Text1
  QLineEdit* output_ = nullptr;    // Text2
  QAbstractButton* check_ = nullptr;
  QLineEdit* last_line_ = nullptr;  // TxtLastLine
  QComboBox* form_ = nullptr;       // CmbMode
  QLabel* tip_ = nullptr;           // LblTip
  QString last_input_name_;
};

// Makes the named converter window, or returns null when its conversion is
// not available.
QWidget* MakeConverterWindow(std::string_view window_name,
                             const ToolServices& services);

}  // namespace corvane

#endif  // CORVANE_CONVERT_UI_CONVERTER_WINDOW_H_
