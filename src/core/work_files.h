#ifndef CORVANE_CORE_WORK_FILES_H_
#define CORVANE_CORE_WORK_FILES_H_

#include <filesystem>
#include <string_view>

namespace corvane {

// Fixed-name files in the work folder (the program folder), written and read
// back within one operation. Only one operation runs at a time, so the names
// never clash.
inline constexpr std::string_view kRecordWorkFile = "corvane.tmp";
inline constexpr std::string_view kHeaderWorkFile = "corvane2.tmp";
inline constexpr std::string_view kSmiWorkFile = "smicon.tmp";

std::filesystem::path WorkFilePath(const std::filesystem::path& work_folder,
                                   std::string_view name);

// Throws Failure when the file cannot be deleted.
void DeleteWorkFile(const std::filesystem::path& path);

}  // namespace corvane

#endif  // CORVANE_CORE_WORK_FILES_H_
