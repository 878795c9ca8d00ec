#ifndef CORVANE_CORE_UI_TOOL_SERVICES_H_
#define CORVANE_CORE_UI_TOOL_SERVICES_H_

#include <QString>
#include <filesystem>
#include <functional>

#include "core/ui/dialog_seam.h"

namespace corvane {

// The options as the Options dialog's controls show them at this moment,
// saved or not. The application reads them from the loaded dialog.
class LiveOptions {
 public:
  virtual ~LiveOptions() = default;
  // "User define" is selected: outputs go to UserFolder().
  virtual bool OutputToUserFolder() const = 0;
  // The folder text as typed or browsed, normally ending with "/".
  virtual QString UserFolder() const = 0;
  // "Yes" is selected: a finished conversion puts its output path on the
  // clipboard.
  virtual bool CopyOutputPathToClipboard() const = 0;
};

// What the application shell lends every tool window. Tool windows are
// top-level, delete themselves on close, and the shell shows the main window
// again when one is destroyed.
struct ToolServices {
  DialogSeam* dialogs = nullptr;
  const LiveOptions* options = nullptr;
  std::function<void()> open_help;
  // Settings and help live here; each run keeps its work files in a
  // RunFolder inside it.
  std::filesystem::path program_folder;
};

}  // namespace corvane

#endif  // CORVANE_CORE_UI_TOOL_SERVICES_H_
