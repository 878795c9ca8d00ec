/*
 * Shows the help in the first way that works: the hh viewer on help.chm, then the desktop's
 * handler for the HTML index page, then the program's own help window.
 */
#include "app/ui/help_launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/ui/help_window.h"
#include "core/help_folder.h"
#include "core/program_folder.h"

namespace corvane {
namespace {

QString ToQString(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

}  // namespace

void OpenHelp(const std::filesystem::path& program_folder, QWidget* owner) {
  const QString viewer = QStandardPaths::findExecutable("hh");
  if (!viewer.isEmpty()) {
    // One argument, no shell: a folder with blanks in its name stays whole.
    QProcess::startDetached(viewer, {ToQString(program_folder / "help.chm")});
    return;
  }
  // When no help folder is found, nothing opens and no message is shown.
  if (const std::optional<std::filesystem::path> folder =
          FindHelpFolder(program_folder, ExecutableFolder())) {
    const std::filesystem::path page = *folder / kHelpIndexPage;
    // openUrl returns false when the desktop cannot open the page, which is the only case that
    // falls back to the built-in window.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(page)))) {
      ShowHelpWindow(page, owner);
    }
  }
}

}  // namespace corvane
