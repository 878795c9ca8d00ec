#ifndef CORVANE_CORE_UI_QT_TEXT_H_
#define CORVANE_CORE_UI_QT_TEXT_H_

#include <QString>
#include <string>
#include <string_view>

namespace corvane {

// Text between the windows (QString) and the logic (one char32_t per
// character).
inline QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::u32string ToText(const QString& text) {
  return text.toStdU32String();
}

}  // namespace corvane

#endif  // CORVANE_CORE_UI_QT_TEXT_H_
