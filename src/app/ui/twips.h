#ifndef CORVANE_APP_UI_TWIPS_H_
#define CORVANE_APP_UI_TWIPS_H_

#include <QRect>

namespace corvane {

// Window layouts are given in twips; 15 twips make a pixel at 96 dpi and Qt
// scales pixels for other densities.
constexpr int Twips(int twips) { return twips / 15; }

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace corvane

#endif  // CORVANE_APP_UI_TWIPS_H_
