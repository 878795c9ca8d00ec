#ifndef CORVANE_FORMATS_SMI_H_
#define CORVANE_FORMATS_SMI_H_

namespace corvane {

// The two forms the SMI writer knows: the current lyric in white over the
// next in blue, or one caption row per lyric.
enum class SmiForm { kDoubleLines, kSingleLine };

}  // namespace corvane

#endif  // CORVANE_FORMATS_SMI_H_
