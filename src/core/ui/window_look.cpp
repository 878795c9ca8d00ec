/*
 * Holds the shared look of the program's windows: the label and title fonts, the fixed-size window
 * setup and the gradient backdrop. MakeFixedWindow sizes a window through Twips and then centres
 * it on the primary screen, and BackdropWindow paints its gradient on every paint event.
 */
#include "core/ui/window_look.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace corvane {

QFont NamedFont(const QString& family, QFont::StyleHint kind, qreal points) {
  QFont font(family);
  // The style hint lets Qt choose a similar family when the named one is not installed.
  font.setStyleHint(kind);
  font.setPointSizeF(points);
  return font;
}

QFont LabelFont() { return NamedFont("Times New Roman", QFont::Serif, 10.5); }

QFont TitleFont() {
  QFont font = NamedFont("Tahoma", QFont::SansSerif, 15.75);
  font.setBold(true);
  return font;
}

void MakeFixedWindow(QWidget* window, int width_twips, int height_twips) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  window->setFixedSize(Twips(width_twips), Twips(height_twips));
  // Centring reads frameGeometry, so the fixed size has to be set before this call.
  CentreOnScreen(window);
}

void CentreOnScreen(QWidget* window) {
  // Without a primary screen, the window stays where it is.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

BackdropWindow::BackdropWindow(QWidget* parent) : QWidget(parent) {}

void BackdropWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The gradient runs diagonally from top left to bottom right and is rebuilt from rect() on each
  // paint, so it always spans the current size.
  QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
  gradient.setColorAt(0.0, QColor(0x1b, 0x2a, 0x4a));
  gradient.setColorAt(0.6, QColor(0x23, 0x3f, 0x5e));
  gradient.setColorAt(1.0, QColor(0x10, 0x18, 0x2c));
  painter.fillRect(rect(), gradient);
}

}  // namespace corvane
