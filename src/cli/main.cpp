/*
 * Entry point of corvane-convert: it decodes each argument after the program name to UTF-32 and
 * returns RunCommandLine's result as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/program_folder.h"
#include "core/text_codec.h"

int main(int argc, char* argv[]) {
  std::vector<std::u32string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(corvane::Decode(argv[i]));
  return corvane::cli::RunCommandLine(arguments, std::cout, std::cerr,
                                      corvane::ProgramFolder());
}
