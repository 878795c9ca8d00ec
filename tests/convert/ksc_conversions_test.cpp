#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "convert/from_ksc.h"
#include "formats/ksc.h"
#include "support/conversion_files.h"
#include "support/printers.h"
#include "support/ssa_header_bytes.h"
#include "support/written_bytes.h"

namespace corvane {
namespace {

using testing::ConversionFiles;
using testing::kSsaHeaderVariantA;

using Convert = std::function<Outcome(const ConversionPaths&,
                                      const std::filesystem::path&)>;

const std::string kStyle = ",*Default,NTP,0000,0000,0000,,";

// Written by LRC to KSC: an apostrophe, and an empty lyric written as one
// blank syllable.
const std::string kOwnScript = testing::WrittenBytes([](LineWriter& out) {
  WriteKsc(out, {{0, 12, 34, U"Hey"}, {0, 15, 67, U"don't"}, {0, 20, 0, U""}},
           {0, 25, 0, U""});
});

// Three-digit minutes, and a blank and a short line between statements.
const std::string kHandWritten =
    "karaoke := CreateKaraokeObject;\r\n"
    "karaoke.rows := 2;\r\n"
    "karaoke.clear;\r\n"
    "karaoke.add('00:01.009', '00:02.000', '[a]', '991');\r\n"
    "\r\n"
    "karaoke.add('012:34.567', '012:35.000', '[b]', '433');\r\n"
    "karaoke.clear;\r\n"
    "karaoke.add('100:00.009', '100:01.000', '[c]', '991');\r\n";

struct Golden {
  const char* name;
  std::string ksc;
  std::string output;
};

void ExpectOutputs(const Golden& c, const char* output_name,
                   const Convert& convert) {
  SCOPED_TRACE(c.name);
  ConversionFiles files;
  files.Write("in.ksc", c.ksc);
  EXPECT_EQ(
      convert({files.Path("in.ksc"), files.Path(output_name)}, files.folder()),
      Outcome::Done(U"Done!"));
  EXPECT_EQ(files.Read(output_name), c.output);
}

TEST(KscToLrcTest, WritesTheExpectedBytes) {
  const Golden cases[] = {
      {"own script", kOwnScript,
       "[00:12.34]Hey\r\n[00:15.67]don't\r\n[00:20.00] \r\n"},
      {"hand-written script", kHandWritten,
       "[00:01.00]a\r\n[12:34.56]b\r\n[100:00.00]c\r\n"},
      {"the header alone", "a\r\nb\r\nc\r\n", ""},
  };
  for (const Golden& c : cases) ExpectOutputs(c, "out.lrc", ConvertKscToLrc);
}

TEST(KscToSrtTest, WritesTheExpectedBytes) {
  const Golden cases[] = {
      {"own script", kOwnScript,
       "1\r\n00:00:12,349 --> 00:00:15,670\r\nHey\r\n\r\n"
       "2\r\n00:00:15,679 --> 00:00:20,000\r\ndon't\r\n\r\n"
       "3\r\n00:00:20,009 --> 00:00:25,000\r\n \r\n\r\n"},
      // Blocks are numbered by their line, skipped lines included.
      {"hand-written script", kHandWritten,
       "1\r\n00:00:01,009 --> 00:00:02,000\r\na\r\n\r\n"
       "3\r\n00:12:34,567 --> 00:12:35,000\r\nb\r\n\r\n"
       "5\r\n00:100:00,009 --> 00:100:01,000\r\nc\r\n\r\n"},
  };
  for (const Golden& c : cases) ExpectOutputs(c, "out.srt", ConvertKscToSrt);
}

TEST(KscToSsaTest, WritesTheExpectedBytes) {
  const Golden cases[] = {
      {"own script", kOwnScript,
       kSsaHeaderVariantA + "Dialogue: 0,0:00:12.34,0:00:15.67" + kStyle +
           "Hey\r\n" + "Dialogue: 0,0:00:15.67,0:00:20.00" + kStyle +
           "don't\r\n" + "Dialogue: 0,0:00:20.00,0:00:25.00" + kStyle +
           " \r\n"},
      {"hand-written script", kHandWritten,
       kSsaHeaderVariantA + "Dialogue: 0,0:00:01.00,0:00:02.00" + kStyle +
           "a\r\n" + "Dialogue: 0,0:12:34.56,0:12:35.00" + kStyle + "b\r\n" +
           "Dialogue: 0,0:100:00.00,0:100:01.00" + kStyle + "c\r\n"},
  };
  for (const Golden& c : cases) ExpectOutputs(c, "out.ssa", ConvertKscToSsa);
}

struct KscConversion {
  const char* output;
  Convert convert;
};

const KscConversion kConversions[] = {
    {"out.lrc", ConvertKscToLrc},
    {"out.srt", ConvertKscToSrt},
    {"out.ssa", ConvertKscToSsa},
};

TEST(KscConversionsTest, RefuseBadPaths) {
  for (const KscConversion& c : kConversions) {
    ConversionFiles files;
    files.Write("in.ksc", kOwnScript);
    EXPECT_EQ(
        c.convert({files.Path("in.ksc"), files.Path("out.txt")},
                  files.folder()),
        Outcome::Refused(U"Please select the right file For Input & output"));
    EXPECT_EQ(
        c.convert({U"", files.Path(c.output)}, files.folder()),
        Outcome::Refused(U"Please select the right file For Input & output"));
    EXPECT_FALSE(files.Exists(c.output));
  }
}

TEST(KscConversionsTest, FailWithTheirMessage) {
  struct Case {
    const char* name;
    const char* ksc;  // null: no input file
    bool lrc_fails;   // KSC to LRC looks for the end before reading a line
  } cases[] = {
      {"missing input", nullptr, true},
      {"a FIFO", "fifo", true},
      {"a folder", "folder", true},
      {"fewer than three lines", "a\r\nb\r\n", true},
      {"the header alone", "a\r\nb\r\nc\r\n", false},
  };
  for (const KscConversion& conversion : kConversions) {
    SCOPED_TRACE(conversion.output);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      if (!c.lrc_fails && conversion.output == std::string("out.lrc")) {
        continue;
      }
      ConversionFiles files;
      const std::filesystem::path input = files.folder() / "in.ksc";
      // Inputs no reader may wait on for ever.
      const std::string_view ksc = c.ksc ? c.ksc : "";
      if (ksc == "fifo") {
        ASSERT_EQ(mkfifo(input.c_str(), 0600), 0);
      } else if (ksc == "folder") {
        std::filesystem::create_directory(input);
      } else if (c.ksc) {
        files.Write("in.ksc", ksc);
      }
      EXPECT_EQ(conversion.convert(
                    {files.Path("in.ksc"), files.Path(conversion.output)},
                    files.folder()),
                Outcome::Failed(U"Invalid KSC File or Disk I/O Error."));
    }
  }
}

}  // namespace
}  // namespace corvane
