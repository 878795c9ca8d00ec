#ifndef CORVANE_APP_INI_FILE_H_
#define CORVANE_APP_INI_FILE_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// A profile file: "[section]" lines followed by "key=value" lines. Section and
// key names match without regard to case and to surrounding blanks. Values
// are 8-bit text, read back trimmed and without NUL characters.
class IniFile {
 public:
  explicit IniFile(std::filesystem::path path);

  // The value, or "" when the section, key or file is missing, a name is
  // blank, or the file cannot be read.
  std::string Read(std::string_view section, std::string_view key) const;

  // Replaces the key's value in place, or adds the key at the end of its
  // section, or adds the section at the end of the file (creating the file);
  // every other line is kept byte for byte. False, with nothing written, when
  // the section, key or value is blank; otherwise true, even when the file
  // could not be written.
  bool Write(std::string_view section, std::string_view key,
             std::string_view value) const;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The settings file "user. Ini" in the program folder.
std::filesystem::path SettingsFilePath(
    const std::filesystem::path& program_folder);

}  // namespace corvane

#endif  // CORVANE_APP_INI_FILE_H_
