/*
 * Converts text between QString and the codec layer's char32_t strings, and turns a QString path
 * into the system code page's bytes.
 */
#include "core/ui/qt_text.h"

#include "core/text_codec.h"

namespace corvane {

QString ToQString(std::u32string_view text) {
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string ToText(const QString& text) { return text.toStdU32String(); }

std::filesystem::path ToPath(const QString& path) {
  return ToNativePath(ToText(path));
}

}  // namespace corvane
