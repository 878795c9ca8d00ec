#ifndef CORVANE_CLI_BATCH_FORMS_H_
#define CORVANE_CLI_BATCH_FORMS_H_

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

namespace corvane::cli {

// corvane-convert batch MODE --out DIR [options] FILE...: Batch Convert.
// arguments follow the word "batch". Every file's failure message and the
// end message are printed; the status is 1 when any file failed. The run
// keeps its work files in a private folder inside program_folder.
int RunBatchForm(std::span<const std::u32string> arguments, std::ostream& out,
                 std::ostream& err,
                 const std::filesystem::path& program_folder);

// corvane-convert combine --out FILE [options] FILE...: LRC Combine.
int RunCombineForm(std::span<const std::u32string> arguments, std::ostream& out,
                   std::ostream& err,
                   const std::filesystem::path& program_folder);

// The two forms' part of --help.
void PrintBatchFormsHelp(std::ostream& out);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_BATCH_FORMS_H_
