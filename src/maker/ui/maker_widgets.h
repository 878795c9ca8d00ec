#ifndef CORVANE_MAKER_UI_MAKER_WIDGETS_H_
#define CORVANE_MAKER_UI_MAKER_WIDGETS_H_

#include <QRect>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace corvane {

// Asked when a maker's timing window is closed by its close box.
inline constexpr char kLoseWorkQuestion[] =
    "If you exit now, all theInformation will be lost!\rAre you sure?";

QString ToQString(std::u32string_view text);
std::u32string ToText(const QString& text);
// A path chosen in a dialog, in the code page of the program's files.
std::filesystem::path ToPath(const QString& path);

// A push button that Enter in a text box does not press.
QPushButton* MakerButton(QWidget* parent, const char* name,
                         const QString& caption, const QRect& geometry);
// White text in the label font, on the window's backdrop.
QLabel* MakerLabel(QWidget* parent, const char* name, const QString& text,
                   const QRect& geometry);

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_MAKER_WIDGETS_H_
