/*
 * Splits command-line arguments into bare flags, flag values and operands against a list of
 * accepted options, and stops at the first unknown or incomplete option.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "core/text_codec.h"

namespace corvane::cli {

std::optional<std::u32string> ParsedArguments::Value(
    std::string_view flag) const {
  auto found = values.find(flag);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<ParsedArguments> ParseArguments(
    std::span<const std::u32string> arguments,
    std::span<const OptionSpec> accepted, std::string_view form,
    std::string& problem) {
  ParsedArguments parsed;
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string argument = ToUtf8(arguments[i]);
    // Only arguments starting with two dashes are options, so "-x" and "song.lrc" both become
    // operands, kept in order.
    if (options_ended || !argument.starts_with("--")) {
      parsed.operands.push_back(arguments[i]);
      continue;
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    const auto option =
        std::find_if(accepted.begin(), accepted.end(),
                     [&](const OptionSpec& o) { return o.flag == argument; });
    if (option == accepted.end()) {
      problem = std::string(form) + " has no option " + argument;
      return std::nullopt;
    }
    // An empty value name marks a bare flag; otherwise the next argument is taken whole as the
    // value, even if it starts with "--". A repeated value option keeps its last value: --out a
    // --out b leaves b.
    if (option->value_name.empty()) {
      parsed.flags.insert(argument);
    } else if (i + 1 < arguments.size()) {
      parsed.values[argument] = arguments[++i];
    } else {
      problem = "option " + argument + " needs a value";
      return std::nullopt;
    }
  }
  return parsed;
}

}  // namespace corvane::cli
