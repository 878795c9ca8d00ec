#ifndef CORVANE_CLI_COMMAND_LINE_H_
#define CORVANE_CLI_COMMAND_LINE_H_

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;   // the conversion failed
inline constexpr int kExitRefused = 2;  // a check or the usage refused it

// Runs corvane-convert with its arguments (without the program name). The
// completion message goes to out, every other message to err; the result is
// the exit status. The run keeps its work files in a private folder of its
// own inside program_folder, so any number of runs may share one.
int RunCommandLine(const std::vector<std::u32string>& arguments,
                   std::ostream& out, std::ostream& err,
                   const std::filesystem::path& program_folder);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_COMMAND_LINE_H_
