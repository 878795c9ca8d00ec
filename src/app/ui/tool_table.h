#ifndef CORVANE_APP_UI_TOOL_TABLE_H_
#define CORVANE_APP_UI_TOOL_TABLE_H_

#include <QWidget>
#include <functional>
#include <vector>

#include "core/ui/tool_services.h"

namespace corvane {

// Makes a tool's top-level window, unshown, or null. The shell has it deleted
// on close, shows it and hides the main window until it is destroyed.
using ToolFactory = std::function<QWidget*(const ToolServices&)>;

// One tool button of the main window's grid.
struct ToolButtonRow {
  const char* control_name;  // the button's objectName, "CmdLrcToSrt"
  const char* caption;
  int row;     // 1 to 8, top to bottom
  int column;  // 1 to 3, left to right
  // Null while the tool's window is not built: its button is disabled.
  ToolFactory factory;
};

// Every tool button of the main window.
std::vector<ToolButtonRow> ToolTable();

}  // namespace corvane

#endif  // CORVANE_APP_UI_TOOL_TABLE_H_
