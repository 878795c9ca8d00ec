#ifndef CORVANE_CORE_PROGRAM_FOLDER_H_
#define CORVANE_CORE_PROGRAM_FOLDER_H_

#include <filesystem>

namespace corvane {

// The folder that holds the settings file, the work files, the resume files
// and the help, chosen once per process by ChooseProgramFolder.
std::filesystem::path ProgramFolder();

// The folder the running executable lives in.
std::filesystem::path ExecutableFolder();

struct ProgramFolderChoice {
  std::filesystem::path folder;
  bool temporary = false;  // a fresh private folder that lasts one process
};

// The first folder the user can write: the executable's folder, unless it is
// an installed one (share/corvane beside it); then
// "Corvane" in the per-user data folder data_home (made when missing; none
// when data_home is empty); then a fresh folder of mode 0700 in the system's
// temporary folder, never a fixed shared path. When even that cannot be
// made, the executable's folder, from which the help can still be read.
ProgramFolderChoice ChooseProgramFolder(
    const std::filesystem::path& executable_folder,
    const std::filesystem::path& data_home);

// $XDG_DATA_HOME, else $HOME/.local/share, else empty.
std::filesystem::path PerUserDataHome();

}  // namespace corvane

#endif  // CORVANE_CORE_PROGRAM_FOLDER_H_
