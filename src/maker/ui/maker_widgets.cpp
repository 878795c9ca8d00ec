/*
 * Converts text between Qt's QString and the UTF-32 strings and paths the rest of the program
 * uses. It also makes the plain buttons and white labels of the maker windows, each placed at a
 * fixed geometry.
 */
#include "maker/ui/maker_widgets.h"

#include <QLabel>
#include <QPushButton>

#include "core/text_codec.h"
#include "core/ui/window_look.h"

namespace corvane {

QString ToQString(std::u32string_view text) {
  // The length is passed, so the view needs no terminating zero.
  return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

std::u32string ToText(const QString& text) { return text.toStdU32String(); }

std::filesystem::path ToPath(const QString& path) {
  return ToNativePath(ToText(path));
}

QPushButton* MakerButton(QWidget* parent, const char* name,
                         const QString& caption, const QRect& geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Keeps the button from becoming the default button when it has the focus.
  button->setAutoDefault(false);
  return button;
}

QLabel* MakerLabel(QWidget* parent, const char* name, const QString& text,
                   const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(LabelFont());
  label->setStyleSheet("color: white; background: transparent;");
  label->setGeometry(geometry);
  return label;
}

}  // namespace corvane
