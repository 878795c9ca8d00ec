/*
 * Defines the single-file modes of corvane-convert and the options they take. Each Mode pairs a
 * name and title with the flags it accepts and a lambda. The lambda turns ModeArguments into the
 * converter's own options and calls that converter with the two paths and the work folder.
 * SingleFileModes, FindMode, AllOptions and FindOption expose the two tables. The encoding option
 * sits in the option table but no mode lists it, because the command line adds it for every mode.
 */
#include "cli/modes.h"

#include <algorithm>

#include "convert/from_ksc.h"
#include "convert/from_lrc.h"
#include "convert/from_smi.h"
#include "convert/from_srt.h"
#include "convert/from_ssa.h"

namespace corvane::cli {
namespace {

// The window defaults apply to every option left out.
LrcTimedOptions TimedOptions(const ModeArguments& arguments) {
  // Starts from the converter's defaults. --no-offset clears keep_offset and --last-line replaces
  // last_line_seconds with the given value; an absent flag keeps the default.
  LrcTimedOptions options;
  options.keep_offset = !arguments.Has("--no-offset");
  options.last_line_seconds =
      arguments.ValueOr("--last-line", options.last_line_seconds);
  return options;
}

// Same defaulting as TimedOptions, for the SMI converters, which take only the last line's length.
SmiTimedOptions SmiLastLine(const ModeArguments& arguments) {
  SmiTimedOptions options;
  options.last_line_seconds =
      arguments.ValueOr("--last-line", options.last_line_seconds);
  return options;
}

// Value name and help text for every flag a single-file mode uses; FindOption searches here, and
// --help prints the flags in this order.
const OptionSpec kOptions[] = {
    {"--no-offset", "", "do not apply the file's [offset:] header"},
    {"--last-line", "SECONDS",
     "how long the last line lasts in seconds (default 10; 0 to 60 from "
     "LRC)"},
    {"--single-line", "", "one caption row per lyric (default Double Lines)"},
    {"--keep-header", "", "keep the header lines (title, artist...)"},
    {"--even", "", "give each joined line the time of its second line"},
    {"--end-lines", "", "an empty line at each subtitle's end time"},
    {kEncodingOption, "NAME",
     "inputs' encoding where they have no byte-order mark (an iconv name: "
     "GBK, BIG5, CP1252...; default: the locale's)"},
};

// Modes are listed by --help in this order. Each lambda reads only the flags in its own list,
// since ParseModeArguments refuses any other.
const Mode kModes[] = {
    {"lrc2srt",
     "LRC to SRT",
     {"--no-offset", "--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertLrcToSrt(a.paths, TimedOptions(a), work);
     }},
    {"lrc2ssa",
     "LRC to SSA",
     {"--no-offset", "--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertLrcToSsa(a.paths, TimedOptions(a), work);
     }},
    {"lrc2smi",
     "LRC to SMI",
     {"--no-offset", "--single-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       LrcToSmiOptions options;
       options.keep_offset = !a.Has("--no-offset");
       // Without --single-line, the form keeps LrcToSmiOptions' default.
       if (a.Has("--single-line")) options.form = SmiForm::kSingleLine;
       return ConvertLrcToSmi(a.paths, options, work);
     }},
    {"lrc2ksc",
     "LRC to KSC",
     {"--no-offset", "--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertLrcToKsc(a.paths, TimedOptions(a), work);
     }},
    {"lrc2txt",
     "LRC to TXT",
     {"--keep-header"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertLrcToTxt(a.paths, a.Has("--keep-header"), work);
     }},
    {"lrc-arrange",
     "LRC Arrange",
     {"--keep-header"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ArrangeLrc(a.paths, a.Has("--keep-header"), work);
     }},
    {"lrc-2to1",
     "LRC 2-to-1",
     {"--even"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return CombineLrcPairs(a.paths, a.Has("--even"), work);
     }},
    {"srt2lrc",
     "SRT to LRC",
     {"--end-lines"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSrtToLrc(a.paths, a.Has("--end-lines"), work);
     }},
    {"srt2ssa",
     "SRT to SSA",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSrtToSsa(a.paths, work);
     }},
    {"ssa2lrc",
     "SSA to LRC",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSsaToLrc(a.paths, work);
     }},
    {"ssa2srt",
     "SSA to SRT",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSsaToSrt(a.paths, work);
     }},
    {"smi2lrc",
     "SMI to LRC",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSmiToLrc(a.paths, work);
     }},
    {"smi2srt",
     "SMI to SRT",
     {"--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSmiToSrt(a.paths, SmiLastLine(a), work);
     }},
    {"smi2ssa",
     "SMI to SSA",
     {"--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertSmiToSsa(a.paths, SmiLastLine(a), work);
     }},
    {"ksc2lrc",
     "KSC to LRC",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertKscToLrc(a.paths, work);
     }},
    {"ksc2srt",
     "KSC to SRT",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertKscToSrt(a.paths, work);
     }},
    {"ksc2ssa",
     "KSC to SSA",
     {},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertKscToSsa(a.paths, work);
     }},
};

}  // namespace

// Returns a copy of the stored value, or of fallback when the flag was not given; a given empty
// value comes back empty rather than replaced.
std::u32string ModeArguments::ValueOr(std::string_view flag,
                                      std::u32string_view fallback) const {
  auto found = values.find(flag);
  return found == values.end() ? std::u32string(fallback) : found->second;
}

// The span covers the whole table, so callers see the modes in declaration order.
std::span<const Mode> SingleFileModes() { return kModes; }

const Mode* FindMode(std::string_view name) {
  auto found =
      std::find_if(std::begin(kModes), std::end(kModes),
                   [&](const Mode& mode) { return mode.name == name; });
  // Null for an unknown name, which RunCommandLine checks before use.
  return found == std::end(kModes) ? nullptr : found;
}

std::span<const OptionSpec> AllOptions() { return kOptions; }

const OptionSpec* FindOption(std::string_view flag) {
  auto found = std::find_if(
      std::begin(kOptions), std::end(kOptions),
      [&](const OptionSpec& option) { return option.flag == flag; });
  // Null for a flag not in the table; callers that dereference the result rely on passing only
  // known flags.
  return found == std::end(kOptions) ? nullptr : found;
}

}  // namespace corvane::cli
