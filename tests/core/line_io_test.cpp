/*
 * Tests LineWriter and LineReader on real files in a temporary folder. A LineWriter changes its
 * target only when Close succeeds; a writer dropped before Close leaves the old bytes and no extra
 * entries. A replaced file keeps its permissions, symbolic links are followed and stay links, and
 * targets that are not regular files throw Failure. LineReader opens only regular files, also
 * through links, and a file read in parts must give the same lines as the same bytes read from
 * memory.
 */
#include "core/line_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/errors.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

// Counts the folder's entries, so a test can show that no work file was left beside the target.
size_t EntryCount(const fs::path& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

fs::perms Permissions(const fs::path& path) {
  return fs::status(path).permissions();
}

// Writes one line and closes, the one path by which the tests let a target change.
void WriteLines(const fs::path& path, std::u32string_view line) {
  LineWriter writer(path);
  writer.WriteLine(line);
  writer.Close();
}

TEST(LineWriterTest, TheTargetChangesOnlyWhenCloseSucceeds) {
  TempFolder folder;
  WriteBytes(folder / "keep.srt", "old\r\n");
  {
    LineWriter abandoned(folder / "keep.srt");
    abandoned.WriteLine(U"half");
    // Before Close the target still holds its old bytes.
    EXPECT_EQ(ReadBytes(folder / "keep.srt"), "old\r\n");
  }  // dropped, as when a conversion fails half-way
  EXPECT_EQ(ReadBytes(folder / "keep.srt"), "old\r\n");
  // The abandoned writer left only keep.srt in the folder.
  EXPECT_EQ(EntryCount(folder.path()), 1u);

  WriteLines(folder / "keep.srt", U"new");
  // The line is written with a CRLF end.
  EXPECT_EQ(ReadBytes(folder / "keep.srt"), "new\r\n");
  EXPECT_EQ(EntryCount(folder.path()), 1u);
}

TEST(LineWriterTest, AReplacedFileKeepsItsPermissionsAndANewOneTakesTheUmask) {
  TempFolder folder;
  WriteBytes(folder / "song.lrc", "old\r\n");
  fs::permissions(folder / "song.lrc", fs::perms(0640));
  WriteLines(folder / "song.lrc", U"new");
  EXPECT_EQ(Permissions(folder / "song.lrc"), fs::perms(0640));

  // The expected 0640 is 0666 with the 027 bits cleared.
  const mode_t old_umask = umask(027);
  WriteLines(folder / "fresh.lrc", U"new");
  // The umask is restored before the check, so a failing EXPECT does not leave it changed for
  // later tests.
  umask(old_umask);
  EXPECT_EQ(Permissions(folder / "fresh.lrc"), fs::perms(0640));
}

TEST(LineWriterTest, ASymbolicLinkIsFollowedAndStays) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "song.lrc", "old\r\n");
  fs::permissions(folder / "real" / "song.lrc", fs::perms(0600));
  // A relative link, and a link to it: both are followed.
  fs::create_symlink("real/song.lrc", folder / "link.lrc");
  fs::create_symlink(folder / "link.lrc", folder / "link2.lrc");

  WriteLines(folder / "link2.lrc", U"new");
  // Both links are still links afterwards; the write went to the file they lead to.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link.lrc")));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "link2.lrc")));
  EXPECT_EQ(ReadBytes(folder / "real" / "song.lrc"), "new\r\n");
  // The real file keeps its 0600.
  EXPECT_EQ(Permissions(folder / "real" / "song.lrc"), fs::perms(0600));

  // A dangling link makes the file it points to.
  fs::create_symlink("real/later.lrc", folder / "dangling.lrc");
  WriteLines(folder / "dangling.lrc", U"x");
  EXPECT_EQ(ReadBytes(folder / "real" / "later.lrc"), "x\r\n");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "dangling.lrc")));
}

TEST(LineWriterTest, RefusesTargetsThatAreNoRegularFiles) {
  TempFolder folder;
  fs::create_directory(folder / "dir.srt");
  ASSERT_EQ(mkfifo((folder / "fifo.srt").c_str(), 0600), 0);
  // A link to itself can never be resolved to a file.
  fs::create_symlink(folder / "loop.srt", folder / "loop.srt");
  for (const char* name : {"dir.srt", "fifo.srt", "loop.srt"}) {
    EXPECT_THROW(LineWriter(folder / name), Failure) << name;
  }
  // A target whose folder does not exist also throws.
  EXPECT_THROW(LineWriter(folder / "missing-folder" / "x"), Failure);
  // Only dir.srt, fifo.srt and loop.srt remain, so the refused writers made nothing.
  EXPECT_EQ(EntryCount(folder.path()), 3u);
}

TEST(LineReaderTest, OnlyRegularFilesAreRead) {
  TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo.lrc").c_str(), 0600), 0);
  // /dev/zero through a link is a device that never ends; it must be refused rather than read.
  fs::create_symlink("/dev/zero", folder / "zero.lrc");
  fs::create_directory(folder / "dir.lrc");
  // A FIFO without a writer must not block the open.
  for (const char* name : {"fifo.lrc", "zero.lrc", "dir.lrc"}) {
    EXPECT_THROW(LineReader(folder / name), Failure) << name;
  }
  // /dev/null is refused too, though reading it would end at once.
  EXPECT_THROW(LineReader("/dev/null"), Failure);
  WriteBytes(folder / "real.lrc", "a");
  fs::create_symlink("real.lrc", folder / "link.lrc");
  // A link to a regular file is read like that file.
  EXPECT_EQ(ReadAllLines(folder / "link.lrc"),
            std::vector<std::u32string>{U"a"});
}

// The file is read in parts: a line end split between two parts, and lines
// far longer than one part, read as from memory.
TEST(LineReaderTest, LinesAcrossReadsComeOutAsFromMemory) {
  std::vector<std::string> contents;
  // With split 65536 the \r is byte 65535 and the \n byte 65536, either side of offset 65536; the
  // other two values move the pair one byte earlier or later. Then a lone \r, a 196608-byte line,
  // and a lone \r before a CRLF.
  for (size_t split : {65535, 65536, 65537}) {
    contents.push_back(std::string(split - 1, 'a') + "\r\n" + "b\r" +
                       std::string(3 * 65536, 'c') + "\r\r\n");
  }
  // A UTF-8 byte order mark and 65534 bytes put the lone \r at offset 65537 as the very last byte.
  contents.push_back("\xEF\xBB\xBF" + std::string(65534, 'x') + "\r");
  // Two \n in a row make an empty line, and the last nine bytes have no line end.
  contents.push_back(std::string(65535, 'l') + "\n\n" + std::string(9, 'm'));
  // UTF-16 is decoded whole, by the same line rules.
  std::string utf16 = "\xFF\xFE";
  for (int i = 0; i < 40000; ++i) {
    // Every thousandth unit is \n and the rest are a.
    utf16 += i % 1000 == 999 ? std::string("\n\0", 2) : std::string("a\0", 2);
  }
  // CR LF as UTF-16 units, then a final b with no line end.
  contents.push_back(utf16 + std::string("\r\0\n\0b\0", 6));
  TempFolder folder;
  for (const std::string& bytes : contents) {
    WriteBytes(folder / "in.txt", bytes);
    LineReader from_file(folder / "in.txt");
    LineReader from_memory = LineReader::FromBytes(bytes);
    // The file reader must give each line the memory reader gives, in order, and must end at the
    // same point.
    while (!from_memory.AtEnd()) {
      ASSERT_FALSE(from_file.AtEnd());
      ASSERT_EQ(from_file.ReadLine(), from_memory.ReadLine());
    }
    EXPECT_TRUE(from_file.AtEnd());
  }
}

}  // namespace
}  // namespace corvane
