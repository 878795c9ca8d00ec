/*
 * Calls RunCommandLine directly for single-file conversions, with the arguments turned into UTF-32
 * text and the output captured in string streams. It also runs the built executable through a
 * shell to check what only a process shows: its exit status. Files live in one temporary folder
 * and the program's work folder in another, so work files never mix with inputs and outputs.
 * Status 1 marks a conversion that failed and 2 a request refused before converting.
 */
#include "cli/command_line.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>

#include "core/text_codec.h"
#include "support/temp_folder.h"

namespace corvane::cli {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

class CommandLineTest : public ::testing::Test {
 protected:
  // RunCommandLine takes each argument as UTF-32 text, so every UTF-8 string is decoded first.
  // Both streams are emptied so that each check sees only one run.
  int Run(std::vector<std::string> arguments) {
    std::vector<std::u32string> texts;
    for (const std::string& argument : arguments) {
      texts.push_back(FromUtf8(argument));
    }
    out_.str("");
    err_.str("");
    return RunCommandLine(texts, out_, err_, work_.path());
  }
  std::string File(const char* name) { return (files_ / name).string(); }

  TempFolder work_;
  TempFolder files_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(CommandLineTest, ConvertsAndPrintsDoneOnStandardOutput) {
  WriteBytes(files_ / "a.lrc", "[offset:500]\r\n[00:10.00]A\r\n");
  // The 500 ms offset moves the 10 s line to 9.5 s, written as 09,509. As the only line it then
  // lasts the default 10 s, ending at 19,500.
  EXPECT_EQ(Run({"lrc2srt", File("a.lrc"), File("a.srt")}), 0);
  EXPECT_EQ(out_.str(), "Done!\n");
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(ReadBytes(files_ / "a.srt"),
            "1\r\n00:00:09,509 --> 00:00:19,500\r\nA\r\n\r\n");

  EXPECT_EQ(Run({"lrc2srt", "--no-offset", File("a.lrc"), File("a.srt"),
                 "--last-line", "1.5"}),
            0);
  EXPECT_EQ(ReadBytes(files_ / "a.srt"),
            "1\r\n00:00:10,009 --> 00:00:11,500\r\nA\r\n\r\n");
}

TEST_F(CommandLineTest, StatusTellsRefusedFromFailed) {
  // "1a" is not a number of minutes, so the file cannot be parsed and the run fails with 1.
  WriteBytes(files_ / "bad.lrc", "[1a:00.00]x\r\n");
  EXPECT_EQ(Run({"lrc2srt", File("bad.lrc"), File("a.srt")}), 1);
  EXPECT_EQ(err_.str(), "Invalid LRC File or Disk I/O Error.\n");

  // A .txt output for lrc2srt is refused with 2, and this refusal wins over the bad input.
  EXPECT_EQ(Run({"lrc2srt", File("bad.lrc"), File("a.txt")}), 2);
  EXPECT_EQ(err_.str(), "Please select the right file For Input & output\n");

  // 61 lies outside 0 to 60, so it is refused with 2 and nothing is written on standard output.
  EXPECT_EQ(
      Run({"lrc2srt", File("bad.lrc"), File("a.srt"), "--last-line", "61"}), 2);
  EXPECT_EQ(err_.str(), "请输入 0-60 的数字\n");
  EXPECT_EQ(out_.str(), "");
}

TEST_F(CommandLineTest, UsageErrorsExitWithTwo) {
  // The cases are no arguments, an unknown mode, one path too few, one path too many, an option of
  // another mode, and --last-line with no value. Each message points to --help.
  const std::vector<std::vector<std::string>> bad_usages = {
      {},
      {"nosuchmode", "a", "b"},
      {"lrc2srt", "a.lrc"},
      {"lrc2srt", "a.lrc", "b.srt", "c"},
      {"lrc2srt", "a.lrc", "b.srt", "--single-line"},
      {"lrc2srt", "a.lrc", "b.srt", "--last-line"},
  };
  for (const auto& usage : bad_usages) {
    EXPECT_EQ(Run(usage), 2);
    EXPECT_NE(err_.str().find("--help"), std::string::npos);
  }
}

TEST_F(CommandLineTest, DoubleDashEndsTheOptions) {
  // Relative names, as a script in the files' folder gives them.
  const fs::path previous = fs::current_path();
  // This changes the process's current folder, so the folder is restored before the checks and
  // before the temporary folders are removed.
  fs::current_path(files_.path());
  WriteBytes(files_ / "--odd-name.lrc", "[offset:500]\r\n[00:10.00]A\r\n");
  // After "--", even names beginning with two dashes are paths, so the output lands in
  // "--out.srt".
  const int status =
      Run({"lrc2srt", "--no-offset", "--", "--odd-name.lrc", "--out.srt"});
  // Here --no-offset comes after "--", so it is taken as a third path.
  const int with_option_after =
      Run({"lrc2srt", "--", "--odd-name.lrc", "b.srt", "--no-offset"});
  // Without "--", the dashed name is read as an option that does not exist.
  const int without = Run({"lrc2srt", "--odd-name.lrc", "c.srt"});
  fs::current_path(previous);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(ReadBytes(files_ / "--out.srt"),
            "1\r\n00:00:10,009 --> 00:00:20,000\r\nA\r\n\r\n");
  EXPECT_EQ(with_option_after, 2);  // a third path
  EXPECT_EQ(without, 2);            // an unknown option
}

TEST_F(CommandLineTest, HelpListsEveryMode) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.str().find("lrc2srt"), std::string::npos);
  EXPECT_NE(out_.str().find("--last-line SECONDS"), std::string::npos);
}

// The real executable, for what only a process shows: its exit status.
int RunExecutable(const std::string& arguments, std::string& output) {
  // 2>&1 merges standard error into the pipe, so output collects the messages from both streams.
  FILE* pipe = popen(
      (std::string(CORVANE_CONVERT_EXE) + " " + arguments + " 2>&1").c_str(),
      "r");
  char buffer[256];
  output.clear();
  while (fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  // pclose returns the shell's wait status, and WEXITSTATUS takes the exit code from it.
  return WEXITSTATUS(pclose(pipe));
}

TEST(CommandLineExecutableTest, ExitStatuses) {
  std::string output;
  EXPECT_EQ(RunExecutable("--help", output), 0);
  EXPECT_NE(output.find("Usage: corvane-convert"), std::string::npos);
  // The extension alone gets this request refused with 2, so a.txt need not exist.
  EXPECT_EQ(RunExecutable("lrc2srt a.txt b.srt", output), 2);
  EXPECT_EQ(output, "Please select the right file For Input & output\n");
  EXPECT_EQ(RunExecutable("frobnicate", output), 2);
}

}  // namespace
}  // namespace corvane::cli
