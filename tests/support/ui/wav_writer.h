#ifndef CORVANE_TESTS_SUPPORT_UI_WAV_WRITER_H_
#define CORVANE_TESTS_SUPPORT_UI_WAV_WRITER_H_

#include <filesystem>

namespace corvane::testing {

// Writes a 16-bit mono PCM WAV file holding a quiet 440 Hz tone.
void WriteToneWav(const std::filesystem::path& path, double seconds);

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_UI_WAV_WRITER_H_
