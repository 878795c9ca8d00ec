#include "cli/modes.h"

#include <algorithm>

#include "convert/from_lrc.h"

namespace corvane::cli {
namespace {

// The window defaults apply to every option left out.
LrcTimedOptions TimedOptions(const ModeArguments& arguments) {
  LrcTimedOptions options;
  options.keep_offset = !arguments.Has("--no-offset");
  options.last_line_seconds =
      arguments.ValueOr("--last-line", options.last_line_seconds);
  return options;
}

const OptionSpec kOptions[] = {
    {"--no-offset", "", "do not apply the file's [offset:] header"},
    {"--last-line", "SECONDS",
     "how long the last line lasts, 0 to 60 (default 10)"},
};

const Mode kModes[] = {
    {"lrc2srt", "LRC to SRT", {"--no-offset", "--last-line"},
     [](const ModeArguments& a, const std::filesystem::path& work) {
       return ConvertLrcToSrt(a.paths, TimedOptions(a), work);
     }},
};

}  // namespace

std::u32string ModeArguments::ValueOr(std::string_view flag,
                                      std::u32string_view fallback) const {
  auto found = values.find(flag);
  return found == values.end() ? std::u32string(fallback) : found->second;
}

std::span<const Mode> SingleFileModes() { return kModes; }

const Mode* FindMode(std::string_view name) {
  auto found = std::find_if(std::begin(kModes), std::end(kModes),
                            [&](const Mode& mode) { return mode.name == name; });
  return found == std::end(kModes) ? nullptr : found;
}

std::span<const OptionSpec> AllOptions() { return kOptions; }

const OptionSpec* FindOption(std::string_view flag) {
  auto found =
      std::find_if(std::begin(kOptions), std::end(kOptions),
                   [&](const OptionSpec& option) { return option.flag == flag; });
  return found == std::end(kOptions) ? nullptr : found;
}

}  // namespace corvane::cli
