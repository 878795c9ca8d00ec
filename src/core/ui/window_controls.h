#ifndef CORVANE_CORE_UI_WINDOW_CONTROLS_H_
#define CORVANE_CORE_UI_WINDOW_CONTROLS_H_

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace corvane {

// A push button that Enter in a text box does not press.
QPushButton* WindowButton(QWidget* parent, const char* name,
                          const QString& caption, const QRect& geometry);
// White text in the label font, on the window's backdrop; placed by the
// caller when no geometry is given.
QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text);
QLabel* WhiteLabel(QWidget* parent, const char* name, const QString& text,
                   const QRect& geometry);

}  // namespace corvane

#endif  // CORVANE_CORE_UI_WINDOW_CONTROLS_H_
