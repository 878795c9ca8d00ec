#ifndef CORVANE_CORE_UI_QT_TEXT_H_
#define CORVANE_CORE_UI_QT_TEXT_H_

#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

namespace corvane {

// Text between the windows' QString and the logic's one-character-per-
// element strings.
QString ToQString(std::u32string_view text);
std::u32string ToText(const QString& text);
// A path chosen in a dialog, in the code page of the program's files.
std::filesystem::path ToPath(const QString& path);

}  // namespace corvane

#endif  // CORVANE_CORE_UI_QT_TEXT_H_
