#ifndef CORVANE_TESTS_SUPPORT_COMMAND_LINE_RUN_H_
#define CORVANE_TESTS_SUPPORT_COMMAND_LINE_RUN_H_

#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/text_codec.h"
#include "support/conversion_files.h"

namespace corvane::testing {

struct CommandLineRun {
  int status;
  std::string out;
  std::string err;
};

// Runs corvane-convert in this process with UTF-8 arguments, its work files
// in the folder of files.
inline CommandLineRun RunCommandLineIn(
    const ConversionFiles& files, const std::vector<std::string>& arguments) {
  std::vector<std::u32string> texts;
  for (const std::string& argument : arguments) {
    texts.push_back(FromUtf8(argument));
  }
  std::ostringstream out, err;
  const int status = cli::RunCommandLine(texts, out, err, files.folder());
  return {status, out.str(), err.str()};
}

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_COMMAND_LINE_RUN_H_
