#ifndef CORVANE_APP_OPTION_SETTINGS_H_
#define CORVANE_APP_OPTION_SETTINGS_H_

#include <string>
#include <string_view>

#include "app/ini_file.h"

namespace corvane {

// The music box's text when the settings file says there is no music.
inline constexpr char kNoMusic[] = "(No music)";

// The settings as the Options dialog shows them. Texts are 8-bit text as
// the settings file holds them.
struct OptionSettings {
  bool output_to_user_folder = false;
  std::string output_folder;
  bool copy_output_path = true;
  std::string music;
  // The encoding of users' files without a byte-order mark, an iconv name;
  // empty for the locale's code page.
  std::string input_encoding;
};

// Missing or unreadable settings give the defaults above; an option value
// counts as "2" when its number rounds to 2.
OptionSettings ReadOptionSettings(const IniFile& file);

// Writes OutPut/Opt, Output/Path, ClipOut/Opt and Music/File in this order;
// an empty music box is written "None", an empty folder is not written.
// Input/Encoding follows, "Default" for the locale's code page; a file that
// never held another encoding is left without it.
void WriteOptionSettings(const IniFile& file, const OptionSettings& settings);

// The music box names a file to play: neither empty nor kNoMusic.
bool IsMusicSet(std::string_view music_box);

}  // namespace corvane

#endif  // CORVANE_APP_OPTION_SETTINGS_H_
