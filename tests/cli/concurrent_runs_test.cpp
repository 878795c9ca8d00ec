// The real executable, run as scripts run it: many at once in one program
// folder, and on a line with many time tags.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace corvane::cli {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
namespace fs = std::filesystem;

// A copy of corvane-convert whose program folder is a fresh temporary one.
class ProgramCopy {
 public:
  ProgramCopy() { fs::copy_file(CORVANE_CONVERT_EXE, executable()); }
  fs::path executable() const { return folder_ / "corvane-convert"; }
  const fs::path& folder() const { return folder_.path(); }

  // Starts a run with its output silenced; returns its process id.
  pid_t Start(const std::vector<std::string>& arguments) const {
    std::vector<std::string> argv_text = {executable().string()};
    argv_text.insert(argv_text.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argv_text) argv.push_back(text.data());
    argv.push_back(nullptr);

    // Freed memory held back by a sanitizer would count as in use.
    std::vector<std::string> env_text;
    for (char** entry = environ; *entry; ++entry) {
      if (!std::string_view(*entry).starts_with("ASAN_OPTIONS=")) {
        env_text.push_back(*entry);
      }
    }
    const char* asan = std::getenv("ASAN_OPTIONS");
    env_text.push_back(std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                       ":quarantine_size_mb=1");
    std::vector<char*> envp;
    for (std::string& text : env_text) envp.push_back(text.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  // Waits for a run: its exit status, and its peak memory in KiB.
  static int Wait(pid_t pid, long* peak_kib = nullptr) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status)) {
      return -1;
    }
    if (peak_kib) *peak_kib = usage.ru_maxrss;
    return WEXITSTATUS(status);
  }

 private:
  TempFolder folder_;
};

// Twenty runs of four kinds, each on its own file: lyrics and titles that
// differ, so a run that read another's work files would show it.
struct ScriptRun {
  std::string input;
  std::vector<std::string> arguments;
};

std::vector<ScriptRun> MakeRuns(const TempFolder& files) {
  const std::vector<std::string> kinds[] = {
      {"lrc2srt", "in", "out.srt"},
      {"lrc2txt", "in", "out.txt", "--keep-header"},
      {"lrc-arrange", "in", "in", "--keep-header"},
      {"lrc2smi", "in", "out.smi"},
  };
  std::vector<ScriptRun> runs;
  for (int i = 0; i < 20; ++i) {
    const std::string name = "song" + std::to_string(i);
    std::string lrc = "[ti:Title " + std::to_string(i) + "]\r\n";
    for (int line = 0; line < 400; ++line) {
      lrc += "[0" + std::to_string(line % 7) + ":" +
             std::to_string(10 + (line * 37 + i) % 50) + ".00]" + name +
             " line " + std::to_string(line) + "\r\n";
    }
    ScriptRun run{(files / (name + ".lrc")).string(), {}};
    WriteBytes(run.input, lrc);
    for (const std::string& argument : kinds[i % 4]) {
      if (argument == "in") {
        run.arguments.push_back(run.input);
      } else if (argument.starts_with("out")) {
        run.arguments.push_back((files / (name + argument.substr(3))).string());
      } else {
        run.arguments.push_back(argument);
      }
    }
    runs.push_back(run);
  }
  return runs;
}

TEST(ConcurrentRunsTest, RunsSharingAProgramFolderWriteWhatLoneRunsWrite) {
  ProgramCopy program;
  TempFolder lone_files;
  TempFolder parallel_files;
  const std::vector<ScriptRun> lone_runs = MakeRuns(lone_files);
  const std::vector<ScriptRun> parallel_runs = MakeRuns(parallel_files);

  for (const ScriptRun& run : lone_runs) {
    ASSERT_EQ(ProgramCopy::Wait(program.Start(run.arguments)), 0);
  }
  std::vector<pid_t> started;
  for (const ScriptRun& run : parallel_runs) {
    started.push_back(program.Start(run.arguments));
  }
  for (pid_t pid : started) EXPECT_EQ(ProgramCopy::Wait(pid), 0);

  for (const auto& entry : fs::directory_iterator(lone_files.path())) {
    const fs::path name = entry.path().filename();
    EXPECT_EQ(ReadBytes(parallel_files / name.string()),
              ReadBytes(entry.path()))
        << name;
  }
  // Every run removed its private folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(program.folder()),
                          fs::directory_iterator()),
            1);
}

// 1000 tags before a 32 KiB text: the records share the text, and the work
// file (32 MiB) is read a line at a time. A copy of the text per record
// would need more than 250 MiB.
TEST(ConcurrentRunsTest, ALineWithManyTagsStaysWithinAFewMebibytes) {
  ProgramCopy program;
  TempFolder files;
  WriteBytes(files / "small.lrc", "[00:01.00]x\r\n");
  std::string lrc;
  for (int i = 0; i < 1000; ++i) {
    lrc += "[" + std::to_string(10 + i / 60 % 90) + ":" +
           std::to_string(10 + i % 50) + ".00]";
  }
  lrc += std::string(32 * 1024, 'x') + "\r\n";
  WriteBytes(files / "many.lrc", lrc);

  long baseline_kib = 0;
  long peak_kib = 0;
  ASSERT_EQ(ProgramCopy::Wait(
                program.Start({"lrc2srt", (files / "small.lrc").string(),
                               (files / "small.srt").string()}),
                &baseline_kib),
            0);
  ASSERT_EQ(
      ProgramCopy::Wait(program.Start({"lrc2srt", (files / "many.lrc").string(),
                                       (files / "many.srt").string()}),
                        &peak_kib),
      0);
  EXPECT_EQ(fs::file_size(files / "many.srt") / 1000 / 1000, 32u);
  EXPECT_LT(peak_kib - baseline_kib, 32 * 1024)
      << "baseline " << baseline_kib << " KiB";
}

}  // namespace
}  // namespace corvane::cli
