#include "app/ui/help_launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "app/ui/help_window.h"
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
  // The build puts the help beside the executable; the program folder is
  // somewhere else when that folder is not writable.
  for (const std::filesystem::path& folder :
       {program_folder, ExecutableFolder()}) {
    const std::filesystem::path page = folder / "help" / "index.html";
    std::error_code error;
    if (std::filesystem::is_regular_file(page, error)) {
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(page)))) {
        ShowHelpWindow(page, owner);
      }
      return;
    }
  }
}

}  // namespace corvane
