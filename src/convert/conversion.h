#ifndef CORVANE_CONVERT_CONVERSION_H_
#define CORVANE_CONVERT_CONVERSION_H_

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// The two paths of a single-file conversion, as the user typed them.
struct ConversionPaths {
  std::u32string input;
  std::u32string output;
  // A batch run names its outputs itself and takes any listed input, so
  // its steps skip the extension check.
  bool check_extensions = true;
};

// How a conversion ended, with the message to show.
struct Outcome {
  enum class Kind {
    kDone,     // finished; the message is the completion message
    kRefused,  // an input check failed before anything was read or written
    kFailed,   // something failed while converting
  };
  Kind kind;
  std::u32string message;

  static Outcome Done(std::u32string message = U"Done!") {
    return {Kind::kDone, std::move(message)};
  }
  static Outcome Refused(std::u32string message) {
    return {Kind::kRefused, std::move(message)};
  }
  static Outcome Failed(std::u32string message) {
    return {Kind::kFailed, std::move(message)};
  }
  bool done() const { return kind == Kind::kDone; }
  bool operator==(const Outcome&) const = default;
};

// The path check every conversion starts with: both paths non-empty, the
// last three characters of each equal to the extensions, case ignored (no
// dot required). Paths that ask for no check always fit.
bool PathsFit(const ConversionPaths& paths, std::u32string_view input_extension,
              std::u32string_view output_extension);

// Runs a conversion's work; any exception it throws becomes Failed with the
// conversion's failure message. Open files close as the stack unwinds.
Outcome RunConversion(const std::u32string& failure_message,
                      const std::function<Outcome()>& work);

}  // namespace corvane

#endif  // CORVANE_CONVERT_CONVERSION_H_
