/*
 * Converts a small SMI file and a small KSC file to SRT and SSA, then has the ffmpeg command-line
 * tool read each output back. The test checks that ffmpeg accepts the file and that every expected
 * caption text shows up in its SRT rendering. HaveFfmpeg decides whether the test runs at all, and
 * AsReadByFfmpeg reduces any refusal to nullopt. Each case writes both inputs into its own folder
 * but converts only its own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "convert/from_ksc.h"
#include "convert/from_smi.h"
#include "support/conversion_files.h"

namespace corvane {
namespace {

using testing::ConversionFiles;

bool HaveFfmpeg() {
  // Only a zero shell status counts as installed, so a missing binary or any other error makes the
  // test skip rather than fail.
  return std::system("ffmpeg -version >/dev/null 2>&1") == 0;
}

// The subtitles ffmpeg reads from a file, written back as SRT; nullopt when
// ffmpeg refuses the file.
std::optional<std::string> AsReadByFfmpeg(const std::filesystem::path& file) {
  const std::string command = "ffmpeg -nostdin -v error -i '" + file.string() +
                              "' -f srt - 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string read;
  char buffer[4096];
  // fread returns 0 at end of stream, which ends the loop; each chunk is appended by its real
  // length n, not by the buffer size.
  while (size_t n = fread(buffer, 1, sizeof(buffer), pipe))
    read.append(buffer, n);
  const int status = pclose(pipe);
  // A signal or a nonzero exit both count as refusal, even if some output was already read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return read;
}

TEST(SmiKscOutputsTest, OpenInFfmpeg) {
  if (!HaveFfmpeg()) GTEST_SKIP() << "ffmpeg is not installed";
  using Convert = std::function<Outcome(const ConversionPaths&,
                                        const std::filesystem::path&)>;
  // The KSC converters fit Convert as they are, while the SMI ones are wrapped so that their
  // middle argument gets a default {}.
  struct Case {
    const char* input;
    const char* output;
    Convert convert;
    std::vector<std::string> texts;
  } cases[] = {
      {"in.smi",
       "smi.srt",
       [](auto& paths, auto& work) { return ConvertSmiToSrt(paths, {}, work); },
       {"Hello world", "Again"}},
      {"in.smi",
       "smi.ssa",
       [](auto& paths, auto& work) { return ConvertSmiToSsa(paths, {}, work); },
       {"Hello world", "Again"}},
      {"in.ksc", "ksc.srt", ConvertKscToSrt, {"Hey", "don't"}},
      {"in.ksc", "ksc.ssa", ConvertKscToSsa, {"Hey", "don't"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    ConversionFiles files;
    files.Write("in.smi",
                "<SAMI>\r\n<BODY>\r\n<SYNC Start=1500><P Class=ENCC>Hello "
                "world\r\n<SYNC Start=\"3000\"><P Class=ENCC>Again\r\n"
                "</BODY>\r\n</SAMI>\r\n");
    files.Write("in.ksc",
                "karaoke := CreateKaraokeObject;\r\nkaraoke.rows := 2;\r\n"
                "karaoke.clear;\r\n"
                "karaoke.add('00:12.349', '00:15.670', '[H][e][y]', "
                "'1107,1107,1107');\r\n"
                "karaoke.add('100:00.009', '100:02.000', '[d][o][n]['][t]', "
                "'398,398,398,398,399');\r\n");
    ASSERT_TRUE(
        c.convert({files.Path(c.input), files.Path(c.output)}, files.folder())
            .done());
    const std::optional<std::string> read =
        AsReadByFfmpeg(files.folder() / c.output);
    ASSERT_TRUE(read.has_value()) << files.Read(c.output);
    for (const std::string& text : c.texts) {
      // Only a substring must match, so ffmpeg's own numbering and time lines around each text do
      // not matter.
      EXPECT_NE(read->find(text), std::string::npos) << *read;
    }
  }
}

}  // namespace
}  // namespace corvane
