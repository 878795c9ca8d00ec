#include "app/option_settings.h"

#include "core/errors.h"
#include "core/numbers.h"
#include "core/text_codec.h"

namespace corvane {
namespace {

constexpr char kNoneValue[] = "None";
constexpr char kDefaultEncodingValue[] = "Default";

bool SelectsSecondChoice(const std::string& value) {
  try {
    return RoundHalfEven(LeadingNumber(Decode(value))) == 2;
  } catch (const Failure&) {
    return false;  // too large for any button: the first stays selected
  }
}

}  // namespace

OptionSettings ReadOptionSettings(const IniFile& file) {
  OptionSettings settings;
  settings.output_to_user_folder =
      SelectsSecondChoice(file.Read("OutPut", "Opt"));
  settings.output_folder = file.Read("Output", "Path");
  settings.copy_output_path = !SelectsSecondChoice(file.Read("ClipOut", "Opt"));
  settings.music = file.Read("Music", "File");
  if (settings.music == kNoneValue) settings.music = kNoMusic;
  settings.input_encoding = file.Read("Input", "Encoding");
  if (settings.input_encoding == kDefaultEncodingValue) {
    settings.input_encoding.clear();
  }
  return settings;
}

void WriteOptionSettings(const IniFile& file, const OptionSettings& settings) {
  file.Write("OutPut", "Opt", settings.output_to_user_folder ? "2" : "1");
  file.Write("Output", "Path", settings.output_folder);
  file.Write("ClipOut", "Opt", settings.copy_output_path ? "1" : "2");
  file.Write("Music", "File",
             settings.music.empty() ? kNoneValue : settings.music);
  if (!settings.input_encoding.empty() ||
      !file.Read("Input", "Encoding").empty()) {
    file.Write("Input", "Encoding",
               settings.input_encoding.empty() ? kDefaultEncodingValue
                                               : settings.input_encoding);
  }
}

bool IsMusicSet(std::string_view music_box) {
  return !music_box.empty() && music_box != kNoMusic;
}

}  // namespace corvane
