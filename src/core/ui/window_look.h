#ifndef CORVANE_CORE_UI_WINDOW_LOOK_H_
#define CORVANE_CORE_UI_WINDOW_LOOK_H_

#include <QFont>
#include <QRect>
#include <QWidget>

namespace corvane {

// Window layouts are given in twips; 15 twips make a pixel at 96 dpi and Qt
// scales pixels for other densities.
constexpr int Twips(int twips) { return twips / 15; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// The font of that family at that size, or the closest of the kind the
// system has.
QFont NamedFont(const QString& family, QFont::StyleHint kind, qreal points);

// The fonts of the tool windows: labels in Times New Roman 10.5 pt, titles
// in Tahoma 15.75 pt (or the closest the system has).
QFont LabelFont();
QFont TitleFont();

// A fixed-size top-level window with a title bar and a close box only,
// centred on its screen.
void MakeFixedWindow(QWidget* window, int width_twips, int height_twips);

// Puts a window that is not shown yet in the middle of its screen.
void CentreOnScreen(QWidget* window);

// A window whose background is a painted gradient, dark enough for white
// label text.
class BackdropWindow : public QWidget {
 public:
  explicit BackdropWindow(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace corvane

#endif  // CORVANE_CORE_UI_WINDOW_LOOK_H_
