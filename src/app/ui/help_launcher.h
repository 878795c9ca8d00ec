#ifndef CORVANE_APP_UI_HELP_LAUNCHER_H_
#define CORVANE_APP_UI_HELP_LAUNCHER_H_

#include <filesystem>

class QWidget;

namespace corvane {

// Opens the program's help: runs `hh` with the path of help.chm in the
// program folder when a viewer of that name is installed, otherwise shows
// the HTML help (see FindHelpFolder) in the desktop's browser, or in a help
// window of owner's when no browser can be started. Any other failure is
// silent.
void OpenHelp(const std::filesystem::path& program_folder, QWidget* owner);

}  // namespace corvane

#endif  // CORVANE_APP_UI_HELP_LAUNCHER_H_
