/*
 * Tests how the program folder is chosen. The executable's folder is used when writable and not an
 * installed layout. Otherwise a "Corvane" folder is made under the data home. Failing both, a
 * fresh owner-only folder is made in the system temp folder and flagged as temporary.
 */
#include "core/program_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::TempFolder;
namespace fs = std::filesystem;

TEST(ProgramFolderTest, IsAnExistingFolder) {
  EXPECT_TRUE(fs::is_directory(ProgramFolder()));
}

// A missing executable folder falls through to data/Corvane, which the call creates and does not
// flag as temporary.
TEST(ProgramFolderTest, TakesTheFirstWritableFolder) {
  TempFolder exe;
  TempFolder data;
  EXPECT_EQ(ChooseProgramFolder(exe.path(), data.path()).folder, exe.path());
  const ProgramFolderChoice per_user =
      ChooseProgramFolder(exe / "missing", data.path());
  EXPECT_EQ(per_user.folder, data / "Corvane");
  EXPECT_FALSE(per_user.temporary);
  EXPECT_TRUE(fs::is_directory(data / "Corvane"));
}

// A bin folder whose sibling holds share/corvane/help counts as installed, so the data folder is
// chosen even though bin is writable.
TEST(ProgramFolderTest, AnInstalledExecutablesFolderIsNeverUsed) {
  TempFolder prefix;
  TempFolder data;
  fs::create_directories(prefix / "bin");
  fs::create_directories(prefix / "share" / "corvane" / "help");
  EXPECT_EQ(ChooseProgramFolder(prefix / "bin", data.path()).folder,
            data / "Corvane");
}

// Nothing shared such as /tmp/Corvane, which anyone could have made first.
TEST(ProgramFolderTest, WithoutAWritableFolderAFreshPrivateOneIsMade) {
  // Neither data home can hold a folder: one is empty, and the other lies under a device file.
  // Each call must then return a distinct temp folder. The test removes both afterwards.
  for (const fs::path& data_home : {fs::path(), fs::path("/dev/null/x")}) {
    const ProgramFolderChoice first =
        ChooseProgramFolder("/nonexistent/bin", data_home);
    const ProgramFolderChoice second =
        ChooseProgramFolder("/nonexistent/bin", data_home);
    EXPECT_TRUE(first.temporary);
    EXPECT_NE(first.folder, second.folder);
    EXPECT_EQ(first.folder.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(fs::status(first.folder).permissions(), fs::perms::owner_all);
    fs::remove(first.folder);
    fs::remove(second.folder);
  }
}

}  // namespace
}  // namespace corvane
