/*
 * Paints the icon on a 32-unit grid scaled to the requested pixel size and bundles four sizes into
 * one QIcon.
 */
#include "app/ui/program_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace corvane {

QPixmap ProgramIconPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At 16 pixels a unit is half a pixel, so the one-unit gold rim is half a pixel wide; at 64
  // pixels it is two pixels.
  const double unit = size / 32.0;

  // The gradient's centre sits up and left of the middle, at 35% and 30% of the size, with a
  // radius of 80%, fading from lighter blue to dark.
  QRadialGradient badge(size * 0.35, size * 0.3, size * 0.8);
  badge.setColorAt(0, QColor(0x3d, 0x6f, 0xb6));
  badge.setColorAt(1, QColor(0x14, 0x1f, 0x4a));
  painter.setPen(QPen(QColor(0xe8, 0xc5, 0x6a), unit));
  painter.setBrush(badge);
  // The ellipse is inset by one unit on each side so the rim pen stays inside the pixmap.
  painter.drawEllipse(QRectF(unit, unit, size - 2 * unit, size - 2 * unit));

  // An eighth note: head, stem and flag.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(9 * unit, 19 * unit, 8 * unit, 6 * unit));
  painter.drawRect(QRectF(15 * unit, 7 * unit, 2 * unit, 15 * unit));
  QPainterPath flag;
  flag.moveTo(17 * unit, 7 * unit);
  // The flag runs from the top of the stem out to (22, 16) and curves back to (17, 11), where
  // closing the path meets the stem again.
  flag.cubicTo(20 * unit, 9 * unit, 24 * unit, 10 * unit, 22 * unit, 16 * unit);
  flag.cubicTo(22 * unit, 12 * unit, 19 * unit, 11 * unit, 17 * unit,
               11 * unit);
  flag.closeSubpath();
  painter.drawPath(flag);
  return pixmap;
}

QIcon ProgramIcon() {
  QIcon icon;
  // QIcon picks among these four pixmaps, or scales the nearest one, for the size a view asks for.
  for (int size : {16, 32, 48, 64}) icon.addPixmap(ProgramIconPixmap(size));
  return icon;
}

}  // namespace corvane
