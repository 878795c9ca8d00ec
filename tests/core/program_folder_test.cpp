#include "core/program_folder.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(ProgramFolderTest, IsAnExistingFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(ProgramFolder()));
}

}  // namespace
}  // namespace corvane
