#ifndef CORVANE_CORE_WORK_FILES_H_
#define CORVANE_CORE_WORK_FILES_H_

#include <filesystem>
#include <string_view>

namespace corvane {

// Fixed-name files, written and read back within one run. Each run keeps
// them in a RunFolder of its own, so runs never share them.
inline constexpr std::string_view kRecordWorkFile = "corvane.tmp";
inline constexpr std::string_view kHeaderWorkFile = "corvane2.tmp";
inline constexpr std::string_view kSmiWorkFile = "smicon.tmp";

std::filesystem::path WorkFilePath(const std::filesystem::path& work_folder,
                                   std::string_view name);

// Throws Failure when the file cannot be deleted.
void DeleteWorkFile(const std::filesystem::path& path);

// The private folder of one run (a conversion, a batch, loading lyrics to
// show): a fresh folder that only the user can enter, made inside the
// program folder and removed with everything in it when the run ends. The
// code that starts a run makes one and hands path() to the run as its work
// folder.
class RunFolder {
 public:
  explicit RunFolder(const std::filesystem::path& program_folder);
  ~RunFolder();
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

  // When the folder could not be made, a path under which nothing can be
  // made: a run that needs work files then fails with its own message,
  // after its input checks, as it does for any unwritable folder.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool made_ = false;
};

}  // namespace corvane

#endif  // CORVANE_CORE_WORK_FILES_H_
