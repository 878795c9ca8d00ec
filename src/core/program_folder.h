#ifndef CORVANE_CORE_PROGRAM_FOLDER_H_
#define CORVANE_CORE_PROGRAM_FOLDER_H_

#include <filesystem>

namespace corvane {

// The folder that holds the settings file, the work files, the resume files
// and the help: the executable's folder when it is writable, otherwise the
// per-user data folder (~/.local/share/Corvane), created when missing.
std::filesystem::path ProgramFolder();

// The folder the running executable lives in.
std::filesystem::path ExecutableFolder();

}  // namespace corvane

#endif  // CORVANE_CORE_PROGRAM_FOLDER_H_
