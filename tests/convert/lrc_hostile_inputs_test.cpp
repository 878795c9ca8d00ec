// Files a careful user might try on the LRC conversions: inputs that are no
// files, offsets no song has, times that break the work file, a full disk
// and links.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "convert/from_lrc.h"
#include "support/conversion_files.h"
#include "support/printers.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
namespace fs = std::filesystem;

const Outcome kFailed = Outcome::Failed(U"Invalid LRC File or Disk I/O Error.");

// Each conversion that computes with times, with the offset kept or not.
struct TimedConversion {
  const char* name;
  const char* output;
  std::function<Outcome(const ConversionPaths&, bool keep_offset,
                        const fs::path& work)>
      run;
};

const TimedConversion kTimedConversions[] = {
    {"srt", "out.srt",
     [](const ConversionPaths& p, bool keep, const fs::path& work) {
       return ConvertLrcToSrt(p, {keep, U"10"}, work);
     }},
    {"ssa", "out.ssa",
     [](const ConversionPaths& p, bool keep, const fs::path& work) {
       return ConvertLrcToSsa(p, {keep, U"10"}, work);
     }},
    {"ksc", "out.ksc",
     [](const ConversionPaths& p, bool keep, const fs::path& work) {
       return ConvertLrcToKsc(p, {keep, U"10"}, work);
     }},
    {"smi", "out.smi",
     [](const ConversionPaths& p, bool keep, const fs::path& work) {
       return ConvertLrcToSmi(p, {keep, SmiForm::kSingleLine}, work);
     }},
};

TEST(LrcHostileInputsTest, InputsThatAreNoRegularFilesFailAtOnce) {
  ConversionFiles files;
  ASSERT_EQ(mkfifo((files.folder() / "fifo.lrc").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", files.folder() / "zero.lrc");
  fs::create_symlink("/dev/null", files.folder() / "null.lrc");
  fs::create_directory(files.folder() / "folder.lrc");
  for (const char* input : {"fifo.lrc", "zero.lrc", "null.lrc", "folder.lrc"}) {
    EXPECT_EQ(ConvertLrcToSrt({files.Path(input), files.Path("out.srt")}, {},
                              files.folder()),
              kFailed)
        << input;
    EXPECT_EQ(ConvertLrcToTxt({files.Path(input), files.Path("out.txt")}, false,
                              files.folder()),
              kFailed)
        << input;
  }
}

TEST(LrcHostileInputsTest, AnOffsetBeyond32BitsFailsWhereItIsApplied) {
  const char* kOffsets[] = {"1e300", "-1e300", "-214748364700", "2147483648"};
  ConversionFiles files;
  for (const char* offset : kOffsets) {
    files.Write("in.lrc", std::string("[offset:") + offset +
                              "]\r\n[00:10.00]A\r\n[00:12.00]B\r\n");
    for (const TimedConversion& c : kTimedConversions) {
      const ConversionPaths paths = {files.Path("in.lrc"),
                                     files.Path(c.output)};
      EXPECT_EQ(c.run(paths, true, files.folder()), kFailed)
          << c.name << " " << offset;
      EXPECT_TRUE(c.run(paths, false, files.folder()).done())
          << c.name << " " << offset;
    }
  }
}

TEST(LrcHostileInputsTest, TheLargestOffsetsStillConvert) {
  ConversionFiles files;
  files.Write("in.lrc", "[offset:-2147483647]\r\n[00:10.00]A\r\n");
  ASSERT_TRUE(ConvertLrcToSrt({files.Path("in.lrc"), files.Path("out.srt")}, {},
                              files.folder())
                  .done());
  EXPECT_EQ(files.Read("out.srt"),
            "1\r\n00:35791:33,649 --> 00:35791:43,640\r\nA\r\n\r\n");
  files.Write("in.lrc", "[offset:2147483647]\r\n[00:10.00]A\r\n");
  ASSERT_TRUE(ConvertLrcToSrt({files.Path("in.lrc"), files.Path("out.srt")}, {},
                              files.folder())
                  .done());
  EXPECT_EQ(files.Read("out.srt"),
            "1\r\n00:00:00,009 --> 00:00:10,000\r\nA\r\n\r\n");
}

// The components go through the work file as written and the conversion
// then fails on the one that is no number, instead of reading the records
// after it out of step.
TEST(LrcHostileInputsTest, ACommaOrAQuoteInATagFailsInsteadOfShifting) {
  ConversionFiles files;
  for (const TimedConversion& c : kTimedConversions) {
    files.Write("in.lrc", "[00:01.00]a\r\n[1,:02.00]7\r\n[00:03.00]c\r\n");
    EXPECT_EQ(c.run({files.Path("in.lrc"), files.Path(c.output)}, false,
                    files.folder()),
              kFailed)
        << c.name;
    EXPECT_EQ(files.Read("corvane.tmp"),
              "00\r\n01\r\n00\r\na\r\n1,\r\n02\r\n00\r\n7\r\n"
              "00\r\n03\r\n00\r\nc\r\n");
    files.Write("in.lrc", "[00:01.00]a\r\n[00:\"2.00]b\r\n");
    EXPECT_EQ(c.run({files.Path("in.lrc"), files.Path(c.output)}, false,
                    files.folder()),
              kFailed)
        << c.name;
  }
  files.Write("in.lrc", "[00:01.00]a\r\n[1,:02.00]7\r\n[00:03.00]c\r\n");
  EXPECT_EQ(ArrangeLrc({files.Path("in.lrc"), files.Path("out.lrc")}, false,
                       files.folder()),
            kFailed);
  // LRC to TXT never reads the times as numbers: every lyric comes out.
  ASSERT_TRUE(ConvertLrcToTxt({files.Path("in.lrc"), files.Path("out.txt")},
                              false, files.folder())
                  .done());
  EXPECT_EQ(files.Read("out.txt"), "a\r\nc\r\n7\r\n");
}

TEST(LrcHostileInputsTest, ArrangingThroughALinkReplacesTheFileItNames) {
  ConversionFiles files;
  files.Write("real.lrc", "[00:03.00]B\r\n[00:01.00]A\r\n");
  fs::permissions(files.folder() / "real.lrc", fs::perms(0640));
  fs::create_symlink("real.lrc", files.folder() / "link.lrc");
  ASSERT_TRUE(ArrangeLrc({files.Path("link.lrc"), files.Path("link.lrc")},
                         false, files.folder())
                  .done());
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(files.folder() / "link.lrc")));
  EXPECT_EQ(files.Read("real.lrc"), "[00:01.00]A\r\n[00:03.00]B\r\n");
  EXPECT_EQ(fs::status(files.folder() / "real.lrc").permissions(),
            fs::perms(0640));
}

// Child exit codes of the full-disk run.
enum DiskResult {
  kKeptOldOutput = 0,
  kNoDisk = 10,  // no private tmpfs can be mounted here
  kNotFailed,
  kOldOutputChanged,
  kPartialFileLeft,
};

// Converts onto an existing output on a 64 KiB tmpfs with an output four
// times that size, in a child with a mount namespace of its own.
DiskResult ConvertOntoAFullDisk(const ConversionFiles& files) {
  const fs::path disk = files.folder() / "disk";
  if (unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    return kNoDisk;
  }
  testing::WriteBytes(disk / "keep.srt", "old\r\n");
  const Outcome outcome = ConvertLrcToSrt(
      {files.Path("in.lrc"), files.Path("disk/keep.srt")}, {}, files.folder());
  if (outcome != kFailed) return kNotFailed;
  if (testing::ReadBytes(disk / "keep.srt") != "old\r\n") {
    return kOldOutputChanged;
  }
  const auto entries =
      std::distance(fs::directory_iterator(disk), fs::directory_iterator());
  return entries == 1 ? kKeptOldOutput : kPartialFileLeft;
}

TEST(LrcHostileInputsTest, AFullDiskKeepsTheOldOutput) {
  ConversionFiles files;
  fs::create_directory(files.folder() / "disk");
  std::string lrc;
  for (int i = 0; i < 256; ++i) {
    lrc += "[00:" + std::to_string(10 + i % 50) + ".00]" +
           std::string(1000, 'x') + "\r\n";
  }
  files.Write("in.lrc", lrc);

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) _exit(ConvertOntoAFullDisk(files));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kNoDisk) {
    GTEST_SKIP() << "no private tmpfs can be mounted here";
  }
  EXPECT_EQ(WEXITSTATUS(status), kKeptOldOutput);
}

}  // namespace
}  // namespace corvane
