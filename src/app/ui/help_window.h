#ifndef CORVANE_APP_UI_HELP_WINDOW_H_
#define CORVANE_APP_UI_HELP_WINDOW_H_

#include <filesystem>

class QWidget;

namespace corvane {

// Shows an HTML help page in a window of the program's own ("FrmHelp", a
// text browser that follows the page's links), for machines where neither
// a help viewer nor a web browser can be started. The window belongs to
// owner and is reused while it is open.
void ShowHelpWindow(const std::filesystem::path& page, QWidget* owner);

}  // namespace corvane

#endif  // CORVANE_APP_UI_HELP_WINDOW_H_
