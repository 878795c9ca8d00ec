/*
 * Holds the messages the conversions report: the done notices, the wrong-paths prompt in two
 * wordings, a number-range prompt and one invalid-file message per input format. Each is a
 * constexpr UTF-32 view. Converters copy it into a std::u32string where they need an owned string,
 * as they do for Outcome::Refused.
 */
#ifndef CORVANE_CONVERT_MESSAGES_H_
#define CORVANE_CONVERT_MESSAGES_H_

#include <string_view>

namespace corvane {

inline constexpr std::u32string_view kDoneMessage = U"Done!";
inline constexpr std::u32string_view kAllDoneMessage = U"All Done!";
inline constexpr std::u32string_view kWrongPathsMessage =
    U"Please select the right file For Input & output";
// SSA to SRT's own wording.
inline constexpr std::u32string_view kWrongPathsLowerMessage =
    U"Please select the right file for input & output";
inline constexpr std::u32string_view kDurationRangeMessage =
    U"请输入 0-60 的数字";
inline constexpr std::u32string_view kInvalidLrcMessage =
    U"Invalid LRC File or Disk I/O Error.";
inline constexpr std::u32string_view kInvalidSrtMessage =
    U"Invalid SRT File or Disk I/O Error.";
inline constexpr std::u32string_view kInvalidSsaMessage =
    U"Invalid SSA File or Disk I/O Error.";
// Unlike the other invalid-file messages, this one ends in "!" rather than ".".
inline constexpr std::u32string_view kInvalidSmiMessage =
    U"Invalid SMI File or Disk I/O Error!";
inline constexpr std::u32string_view kInvalidKscMessage =
    U"Invalid KSC File or Disk I/O Error.";

}  // namespace corvane

#endif  // CORVANE_CONVERT_MESSAGES_H_
