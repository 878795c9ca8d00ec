#ifndef CORVANE_MAKER_MAKER_FILES_H_
#define CORVANE_MAKER_MAKER_FILES_H_

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The makers' files in the program folder. The lists are handed from step to
// step through work files; an unfinished list waits for the next opening in
// a resume file, which outlives the program's run.
inline constexpr std::string_view kLrcListWorkFile = "makelrc.tmp";
inline constexpr std::string_view kLrcMarksWorkFile = "makelrc2.tmp";
inline constexpr std::string_view kLrcResumeFile = "makelrc.sav";
inline constexpr std::string_view kSrtListWorkFile = "makesrt.tmp";
inline constexpr std::string_view kSrtProgressWorkFile = "makesrt2.tmp";
inline constexpr std::string_view kSrtResumeFile = "makesrt.sav";

// One list line per file line. Throws Failure when the file cannot be
// written whole.
void WriteListFile(const std::filesystem::path& path,
                   const std::vector<std::u32string>& lines);

// The lines of a file, as far as it could be read.
struct ListFileContents {
  std::vector<std::u32string> lines;
  bool complete = false;  // false when reading stopped at an error
};
// A list file the makers wrote, in the code page they wrote it in.
ListFileContents ReadListFile(const std::filesystem::path& path);
// A user's text file of lines, in whatever encoding it names or the one the
// user chose.
ListFileContents ReadTextFile(const std::filesystem::path& path);

// The list a step handed on in a work file, as far as it could be read; the
// file is deleted.
std::vector<std::u32string> TakeListFile(const std::filesystem::path& path);

// Deletes a file that may not be there; errors are ignored.
void RemoveIfPresent(const std::filesystem::path& path);

}  // namespace corvane

#endif  // CORVANE_MAKER_MAKER_FILES_H_
