#ifndef CORVANE_MAKER_SRT_MAKER_FILES_H_
#define CORVANE_MAKER_SRT_MAKER_FILES_H_

#include <filesystem>

#include "maker/srt_timing.h"

namespace corvane {

// A progress copy of the finished lines: per line its eight marks as decimal
// integers (start hours, minutes, seconds, milliseconds, then the end's),
// then its text. Throws Failure when the file cannot be written whole.
void WriteSrtProgress(const std::filesystem::path& path,
                      const SrtTiming& timing);

// One subtitle per line, numbered from 1, "hh:mm:ss,mmm --> hh:mm:ss,mmm".
// Throws Failure when the file cannot be written whole.
void WriteMadeSrt(const std::filesystem::path& path, const SrtTiming& timing);

}  // namespace corvane

#endif  // CORVANE_MAKER_SRT_MAKER_FILES_H_
