/*
 * Tests RunFolder, which makes a private owner-only folder for one run inside the program folder
 * and removes it with all its contents when destroyed.
 */
#include "core/work_files.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/line_io.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

TEST(RunFolderTest, EachRunHasAPrivateFolderRemovedWithItsFiles) {
  TempFolder program;
  fs::path first_path;
  {
    // Two live RunFolders in the same program folder get distinct paths.
    RunFolder first(program.path());
    RunFolder second(program.path());
    first_path = first.path();
    EXPECT_NE(first.path(), second.path());
    EXPECT_EQ(first.path().parent_path(), program.path());
    EXPECT_EQ(fs::status(first.path()).permissions(), fs::perms::owner_all);
    WriteBytes(first.path() / "corvane.tmp", "x");
    fs::create_directory(first.path() / "inner");
  }
  EXPECT_FALSE(fs::exists(first_path));
  EXPECT_TRUE(fs::is_empty(program.path()));
}

TEST(RunFolderTest, WhenNoFolderCanBeMadeNothingCanBeWrittenInIt) {
  TempFolder program;
  // A missing parent does not make the constructor throw; the failure appears only when a file is
  // written, and nothing is created.
  RunFolder run(program / "missing");
  EXPECT_THROW(LineWriter(WorkFilePath(run.path(), kRecordWorkFile)), Failure);
  EXPECT_FALSE(fs::exists(program / "missing"));
}

}  // namespace
}  // namespace corvane
