/*
 * Dispatches a corvane-convert run. The first argument picks help, the batch or combine form, or a
 * single-file mode from the mode table. For a mode, the accepted options are the encoding option
 * plus the mode's own flags, and exactly two operands are required. The code then sets the input
 * encoding, runs the mode's converter inside a RunFolder, and maps its Outcome to a printed
 * message and an exit status.
 */
#include "cli/command_line.h"

#include <algorithm>
#include <optional>

#include "cli/arguments.h"
#include "cli/batch_forms.h"
#include "cli/modes.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane::cli {
namespace {

constexpr std::string_view kProgram = "corvane-convert";

void PrintHelp(std::ostream& out) {
  out << "Usage: " << kProgram << " MODE INPUT OUTPUT [options]\n"
      << "Converts one file as Corvane's converter windows do. Options left\n"
      << "out take the windows' defaults; every mode takes " << kEncodingOption
      << " NAME.\n'--' ends the options, for file names that begin with a\n"
      << "dash. Work files go to a private folder of the run inside the\n"
      << "program folder.\n\nModes:\n";
  // Each mode name is padded to 16 characters ("  lrc2srt" gets 7 spaces), then followed by the
  // title and each accepted flag with its value name.
  for (const Mode& mode : SingleFileModes()) {
    std::string line = "  " + std::string(mode.name);
    line.resize(std::max<size_t>(line.size() + 1, 16), ' ');
    line += mode.title;
    for (std::string_view flag : mode.options) {
      // Each flag a mode lists has to be in the option table, since option is dereferenced
      // directly.
      const OptionSpec* option = FindOption(flag);
      line += " [" + std::string(flag);
      if (!option->value_name.empty())
        line += " " + std::string(option->value_name);
      line += "]";
    }
    out << line << "\n";
  }
  out << "\nOptions:\n";
  for (const OptionSpec& option : AllOptions()) {
    std::string line = "  " + std::string(option.flag);
    if (!option.value_name.empty())
      line += " " + std::string(option.value_name);
    line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
    out << line << option.help << "\n";
  }
  PrintBatchFormsHelp(out);
  out << "\nExit status: 0 done, 1 the conversion failed (in a batch: any "
         "file failed),\n2 refused before starting (a path or value check, "
         "or a usage error).\n";
}

int UsageError(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\nTry '" << kProgram << " --help'.\n";
  return kExitRefused;
}

// The mode's arguments, or a usage problem.
std::optional<ModeArguments> ParseModeArguments(
    const Mode& mode, std::span<const std::u32string> arguments,
    std::string& problem) {
  std::vector<OptionSpec> accepted{*FindOption(kEncodingOption)};
  for (std::string_view flag : mode.options) {
    accepted.push_back(*FindOption(flag));
  }
  std::optional<ParsedArguments> parsed = ParseArguments(
      arguments, accepted, "mode " + std::string(mode.name), problem);
  if (!parsed) return std::nullopt;
  // Options may sit anywhere among the files, but after parsing exactly INPUT and OUTPUT must
  // remain, so one operand or three are both refused.
  if (parsed->operands.size() != 2) {
    problem = "mode " + std::string(mode.name) + " takes INPUT and OUTPUT";
    return std::nullopt;
  }
  return ModeArguments{{parsed->operands[0], parsed->operands[1]},
                       std::move(parsed->flags),
                       std::move(parsed->values)};
}

}  // namespace

int RunCommandLine(const std::vector<std::u32string>& arguments,
                   std::ostream& out, std::ostream& err,
                   const std::filesystem::path& program_folder) {
  if (arguments.empty()) return UsageError(err, "no mode given");
  const std::string first = ToUtf8(arguments[0]);
  // Help is recognised only as the first argument; after a mode name, --help is an unknown option.
  if (first == "--help" || first == "-h") {
    PrintHelp(out);
    return kExitDone;
  }
  const std::span<const std::u32string> rest(arguments.begin() + 1,
                                             arguments.end());
  // batch and combine are matched before the mode table, so they would shadow any mode of the same
  // name.
  if (first == "batch") return RunBatchForm(rest, out, err, program_folder);
  if (first == "combine") return RunCombineForm(rest, out, err, program_folder);
  const Mode* mode = FindMode(first);
  if (mode == nullptr) return UsageError(err, "unknown mode " + first);

  std::string problem;
  std::optional<ModeArguments> parsed =
      ParseModeArguments(*mode, rest, problem);
  if (!parsed) return UsageError(err, problem);
  const std::string encoding = ToUtf8(parsed->ValueOr(kEncodingOption, U""));
  if (!SetInputEncoding(encoding)) {
    return UsageError(err, "unknown encoding " + encoding);
  }

  // The RunFolder lives only inside the lambda, so it ends before the outcome is printed.
  const Outcome outcome = [&] {
    const RunFolder run_folder(program_folder);
    return mode->run(*parsed, run_folder.path());
  }();
  switch (outcome.kind) {
    case Outcome::Kind::kDone:
      out << Encode(outcome.message) << "\n";
      return kExitDone;
    case Outcome::Kind::kRefused:
      err << Encode(outcome.message) << "\n";
      return kExitRefused;
    case Outcome::Kind::kFailed:
      err << Encode(outcome.message) << "\n";
      return kExitFailed;
  }
  // Reached only for an Outcome kind outside the three listed.
  return kExitFailed;
}

}  // namespace corvane::cli
