#ifndef CORVANE_CLI_MODES_H_
#define CORVANE_CLI_MODES_H_

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/conversion.h"

namespace corvane::cli {

// An option a mode accepts: a flag, or a flag followed by a value.
struct OptionSpec {
  std::string_view flag;
  std::string_view value_name;  // empty for a plain flag
  std::string_view help;
};

// What the user gave a mode, already checked against its OptionSpecs.
struct ModeArguments {
  ConversionPaths paths;
  std::set<std::string, std::less<>> flags;
  std::map<std::string, std::u32string, std::less<>> values;

  bool Has(std::string_view flag) const { return flags.contains(flag); }
  std::u32string ValueOr(std::string_view flag,
                         std::u32string_view fallback) const;
};

// One single-file conversion mode: a row of the command line's table.
struct Mode {
  std::string_view name;                  // "lrc2srt"
  std::string_view title;                 // "LRC to SRT"
  std::vector<std::string_view> options;  // flags from AllOptions()
  Outcome (*run)(const ModeArguments& arguments,
                 const std::filesystem::path& work_folder);
};

// Every mode also takes this option: the encoding of input files that carry
// no byte-order mark.
inline constexpr std::string_view kEncodingOption = "--encoding";

std::span<const Mode> SingleFileModes();
const Mode* FindMode(std::string_view name);

// Every option any mode knows, for parsing and for --help.
std::span<const OptionSpec> AllOptions();
const OptionSpec* FindOption(std::string_view flag);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_MODES_H_
