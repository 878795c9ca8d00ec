/*
 * Tests FindHelpFolder, which takes a user program folder and an executable folder and returns the
 * first help folder that holds index.html. The cases show the order: user/help, then help beside
 * the executable, then share/corvane/help under the executable folder's parent. A folder without
 * index.html is passed over, and none found gives no value.
 */
#include "core/help_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Lays out an installed program (prefix/bin, prefix/share/corvane/help) and a
// per-user program folder, with the index page in the folders named.
TEST(FindHelpFolderTest, TakesTheFirstFolderThatHoldsTheIndexPage) {
  // pages lists the files to create; found is the expected folder relative to the root, or no
  // value.
  struct Case {
    const char* name;
    std::vector<std::string> pages;  // relative to the temporary folder
    std::optional<std::string> found;
  } cases[] = {
      {"program folder first",
       {"user/help/index.html", "prefix/bin/help/index.html",
        "prefix/share/corvane/help/index.html"},
       "user/help"},
      {"beside the executable",
       {"prefix/bin/help/index.html", "prefix/share/corvane/help/index.html"},
       "prefix/bin/help"},
      {"installed",
       {"prefix/share/corvane/help/index.html"},
       "prefix/share/corvane/help"},
      {"a help folder without its index page is passed over",
       {"user/help/other.html", "prefix/share/corvane/help/index.html"},
       "prefix/share/corvane/help"},
      {"none", {"user/help/other.html"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh root per case keeps pages from one case out of the next.
    TempFolder root;
    // Both starting folders exist even when a case writes no page into them.
    std::filesystem::create_directories(root / "user");
    std::filesystem::create_directories(root / "prefix/bin");
    for (const std::string& page : c.pages) {
      std::filesystem::create_directories((root / page).parent_path());
      WriteBytes(root / page, "<html></html>");
    }
    const std::optional<std::filesystem::path> found =
        FindHelpFolder(root / "user", root / "prefix/bin");
    if (c.found) {
      ASSERT_TRUE(found.has_value());
      // Compared as paths built from the same root, so the returned path must use that root.
      EXPECT_EQ(*found, root / *c.found);
    } else {
      EXPECT_FALSE(found.has_value());
    }
  }
}

}  // namespace
}  // namespace corvane
