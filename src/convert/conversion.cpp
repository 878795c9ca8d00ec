/*
 * Holds the two steps every conversion shares: a case-blind check of the typed paths' endings, and
 * a wrapper that turns any std::exception thrown by the work into a Failed outcome with that
 * conversion's own message.
 */
#include "convert/conversion.h"

#include <exception>

namespace corvane {
namespace {

// Only ASCII A to Z are folded, so "LRC" matches "lrc" while every other character must match
// exactly.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

bool EndsWithIgnoringCase(std::u32string_view text, std::u32string_view end) {
  if (text.size() < end.size()) return false;
  text.remove_prefix(text.size() - end.size());
  for (size_t i = 0; i < end.size(); ++i) {
    if (Lower(text[i]) != Lower(end[i])) return false;
  }
  return true;
}

}  // namespace

bool PathsFit(const ConversionPaths& paths, std::u32string_view input_extension,
              std::u32string_view output_extension) {
  if (!paths.check_extensions) return true;
  return !paths.input.empty() && !paths.output.empty() &&
         EndsWithIgnoringCase(paths.input, input_extension) &&
         EndsWithIgnoringCase(paths.output, output_extension);
}

Outcome RunConversion(const std::u32string& failure_message,
                      const std::function<Outcome()>& work) {
  try {
    return work();
  } catch (const std::exception&) {
    return Outcome::Failed(failure_message);
  }
}

}  // namespace corvane
