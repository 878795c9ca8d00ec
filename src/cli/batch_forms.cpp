/*
 * Implements the batch and combine forms of corvane-convert, the command-line counterparts of the
 * Batch Convert and LRC Combine windows. Each form builds the options it accepts, parses the
 * arguments with ParseArguments and sets the input encoding. It then turns the parsed flags into
 * BatchOptions or CombineOptions and runs RunBatch or RunCombine inside a RunFolder of its own. A
 * PrintedReport stands in for the window by writing each invalid-file message to err, and Report
 * maps the run's result kind to a printed message and an exit status.
 */
#include "cli/batch_forms.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "batch/batch_run.h"
#include "batch/lrc_combine.h"
#include "cli/arguments.h"
#include "cli/command_line.h"
#include "core/text_codec.h"
#include "core/work_files.h"

namespace corvane::cli {
namespace {

constexpr std::string_view kProgram = "corvane-convert";

// Every option any batch mode may take. BatchOptionsOf picks from this table and dereferences what
// it finds, so each flag it names has to appear here.
const OptionSpec kBatchOptions[] = {
    {"--out", "DIR", "the folder the outputs go to (required)"},
    {"--no-header", "", "drop the header lines (lrc2txt, lrc-arrange)"},
    {"--no-offset", "",
     "do not apply [offset:] (lrc2srt, lrc2smi, lrc2ssa, "
     "lrc2ksc)"},
    {"--end-lines", "", "an empty LRC line at each subtitle's end (srt2lrc)"},
    {"--last-line", "SECONDS",
     "how long the last line lasts, default 10 (lrc2srt, lrc2ssa: 0 to 60; "
     "lrc2ksc, smi2srt, smi2ssa)"},
};

const OptionSpec kCombineOptions[] = {
    {"--out", "FILE", "the text file to write (required)"},
    {"--enter", "", "every item on a line of its own"},
    {"--keep-header", "", "each file's title, artist, album and editor"},
    {"--include-path", "", "each file's path before its lines"},
    {"--time-label", "", "keep [mm:ss.xx] before each lyric"},
    {"--words", "TEXT", "a line of words between files"},
};

// Messages may hold CR LF for a message box; a terminal wants LF.
std::string Printable(const std::u32string& message) {
  std::string text = Encode(message);
  // Erases only the CR of each CR LF pair, so "a\r\nb" becomes "a\nb"; a lone CR stays.
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
    text.erase(at, 1);
  }
  return text;
}

int UsageError(std::ostream& err, const std::string& problem) {
  err << kProgram << ": " << problem << "\nTry '" << kProgram << " --help'.\n";
  return kExitRefused;
}

// Prints each failing file as it comes; a command line has no progress bar.
class PrintedReport : public BatchHost {
 public:
  PrintedReport(std::ostream& err, BatchOptions options)
      : err_(err), options_(std::move(options)) {}

  // Hands back the options built from the command line, where a window would read its controls.
  BatchOptions ReadOptions() override { return options_; }
  void ReportInvalidFile(const std::u32string& message) override {
    err_ << Printable(message) << "\n";
  }
  // Progress is dropped; only failures are printed.
  void ShowProgress(double) override {}

 private:
  std::ostream& err_;
  BatchOptions options_;
};

// The options a batch mode takes: those of the window's controls it uses.
std::vector<OptionSpec> BatchOptionsOf(const BatchMode& mode) {
  // used and flags run in step: used[i] says whether flags[i] is accepted, and --out always is.
  // For a mode that uses only keep_header, the result is the encoding option, --out and
  // --no-header.
  const bool used[] = {true, mode.options.keep_header, mode.options.keep_offset,
                       mode.options.keep_blank_lines, mode.options.last_line};
  const std::string_view flags[] = {"--out", "--no-header", "--no-offset",
                                    "--end-lines", "--last-line"};
  // The encoding option comes from the single-file option table and leads the list.
  std::vector<OptionSpec> accepted = {*FindOption(kEncodingOption)};
  for (size_t i = 0; i < std::size(flags); ++i) {
    if (!used[i]) continue;
    accepted.push_back(
        *std::find_if(std::begin(kBatchOptions), std::end(kBatchOptions),
                      [&](const OptionSpec& o) { return o.flag == flags[i]; }));
  }
  return accepted;
}

// The inputs' encoding, when --encoding names one; false for a name iconv
// does not know.
bool SetEncoding(const ParsedArguments& parsed, std::ostream& err) {
  const std::string name = ToUtf8(parsed.Value(kEncodingOption).value_or(U""));
  // When --encoding is absent, an empty name goes to SetInputEncoding.
  if (SetInputEncoding(name)) return true;
  UsageError(err, "unknown encoding " + name);
  return false;
}

int Report(const RunResult& result, std::ostream& out, std::ostream& err) {
  const std::string message = Printable(result.message);
  switch (result.kind) {
    case RunResult::Kind::kRefused:
      err << message << "\n";
      return kExitRefused;
    case RunResult::Kind::kEnded:
      err << message << "\n";
      return kExitFailed;
    case RunResult::Kind::kFinished:
      (result.failed_files > 0 ? err : out) << message << "\n";
      return result.failed_files > 0 ? kExitFailed : kExitDone;
  }
  // Reached only for a kind outside the three listed.
  return kExitFailed;
}

}  // namespace

int RunBatchForm(std::span<const std::u32string> arguments, std::ostream& out,
                 std::ostream& err,
                 const std::filesystem::path& program_folder) {
  if (arguments.empty()) return UsageError(err, "batch needs a MODE");
  const std::string name = ToUtf8(arguments[0]);
  const BatchMode* mode = FindBatchMode(name);
  if (mode == nullptr) {
    return UsageError(err, "no batch mode " + name);
  }
  std::string problem;
  // The mode name is the first argument and is skipped here; options and files may follow in any
  // order.
  const std::optional<ParsedArguments> parsed =
      ParseArguments(arguments.subspan(1), BatchOptionsOf(*mode),
                     "batch " + name, problem);
  if (!parsed) return UsageError(err, problem);
  if (!SetEncoding(*parsed, err)) return kExitRefused;
  const std::optional<std::u32string> folder = parsed->Value("--out");
  // An empty --out value is refused just as a missing one is.
  if (!folder || folder->empty()) {
    return UsageError(err, "batch needs --out DIR");
  }

  BatchOptions options;
  // Header and offset are kept unless switched off, and blank end lines are off unless asked for.
  // last_line keeps its default when --last-line is absent.
  options.keep_header = !parsed->Has("--no-header");
  options.keep_offset = !parsed->Has("--no-offset");
  options.keep_blank_lines = parsed->Has("--end-lines");
  options.last_line = parsed->Value("--last-line").value_or(options.last_line);
  PrintedReport report(err, options);
  // RunFolder gives this run its own work folder inside program_folder for the length of the call.
  const RunFolder run_folder(program_folder);
  return Report(
      RunBatch(mode, parsed->operands, *folder, report, run_folder.path()), out,
      err);
}

int RunCombineForm(std::span<const std::u32string> arguments, std::ostream& out,
                   std::ostream& err,
                   const std::filesystem::path& program_folder) {
  std::vector<OptionSpec> accepted(std::begin(kCombineOptions),
                                   std::end(kCombineOptions));
  accepted.push_back(*FindOption(kEncodingOption));
  std::string problem;
  const std::optional<ParsedArguments> parsed =
      ParseArguments(arguments, accepted, "combine", problem);
  if (!parsed) return UsageError(err, problem);
  if (!SetEncoding(*parsed, err)) return kExitRefused;

  CombineOptions options;
  options.enter_between_lines = parsed->Has("--enter");
  options.keep_header = parsed->Has("--keep-header");
  options.include_path = parsed->Has("--include-path");
  options.time_label = parsed->Has("--time-label");
  options.words = parsed->Value("--words").value_or(U"");
  // Combine parses no batch options, so the report holds default BatchOptions.
  PrintedReport report(err, {});
  const RunFolder run_folder(program_folder);
  return Report(
      RunCombine(parsed->operands, parsed->Value("--out").value_or(U""),
                 options, report, run_folder.path()),
      out, err);
}

void PrintBatchFormsHelp(std::ostream& out) {
  auto print_options = [&](std::span<const OptionSpec> options) {
    for (const OptionSpec& option : options) {
      std::string line = "  " + std::string(option.flag);
      if (!option.value_name.empty()) {
        line += " " + std::string(option.value_name);
      }
      // Pads the flag column to 24 characters, or adds a single space when the flag is longer: "
      // --out DIR" (11 characters) gets 13 spaces.
      line.resize(std::max<size_t>(line.size() + 1, 24), ' ');
      out << line << option.help << "\n";
    }
  };
  out << "\n"
      << kProgram << " batch MODE --out DIR [options] FILE...\n"
      << "Converts every FILE as Batch Convert does, into DIR. MODE is any of "
         "the\nmodes above but lrc-2to1; each takes "
      << kEncodingOption << " NAME and the options it uses:\n";
  print_options(kBatchOptions);
  out << "\n"
      << kProgram << " combine --out FILE [options] FILE...\n"
      << "Merges LRC files into one text file, as LRC Combine does; it takes "
      << kEncodingOption << " NAME and:\n";
  print_options(kCombineOptions);
}

}  // namespace corvane::cli
