#ifndef CORVANE_CLI_ARGUMENTS_H_
#define CORVANE_CLI_ARGUMENTS_H_

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/modes.h"

namespace corvane::cli {

// Arguments taken apart: the options given, and the other arguments (the
// operands) in order.
struct ParsedArguments {
  std::set<std::string, std::less<>> flags;
  std::map<std::string, std::u32string, std::less<>> values;
  std::vector<std::u32string> operands;

  bool Has(std::string_view flag) const { return flags.contains(flag); }
  std::optional<std::u32string> Value(std::string_view flag) const;
};

// Takes arguments apart by the accepted options, anywhere among the
// operands; "--" ends the options, so file names may begin with a dash.
// nullopt, with the problem set, for an option the form (named in the
// problem) does not accept or one that lacks its value.
std::optional<ParsedArguments> ParseArguments(
    std::span<const std::u32string> arguments,
    std::span<const OptionSpec> accepted, std::string_view form,
    std::string& problem);

}  // namespace corvane::cli

#endif  // CORVANE_CLI_ARGUMENTS_H_
