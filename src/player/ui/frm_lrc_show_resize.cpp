/*
 * Scales a window's named direct children with the window. The first call for a window's
 * objectName stores its size and each control's geometry, in twips, in one ProportionalLayout kept
 * for the whole run. Every call then asks that layout where each control goes at the current size
 * and converts the answer back to pixels.
 */
#include "player/ui/frm_lrc_show_resize.h"

#include <QVariant>
#include <QWidget>

#include "player/proportional_layout.h"

namespace corvane {
namespace {

// Pixels are stored as twips at 15 per pixel, so a 100-pixel width is kept as 1500.
constexpr int kTwipsPerPixel = 15;

// Kept for the program's whole run, as the designed places must be.
ProportionalLayout& SharedLayout() {
  static ProportionalLayout layout;
  return layout;
}

int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

// Example: -1 twip gives -((1 + 14) / 15) = -1 pixel, where plain integer division would give 0
// and put the control on the edge.
int ToPixels(int twips) {
  // Floor, so that a place left of the edge stays left of it.
  return twips >= 0 ? twips / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}

// A control with no numeric "index" property yields nullopt, so a control outside any array stays
// distinct from index 0 of an array.
std::optional<int> ControlIndex(const QWidget* control) {
  bool is_number = false;
  const int index = control->property("index").toInt(&is_number);
  if (!is_number) return std::nullopt;
  return index;
}

QList<QWidget*> Controls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* child :
       window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!child->objectName().isEmpty()) controls << child;
  }
  return controls;
}

}  // namespace

void FrmLrcShow_Resize(QWidget* window) {
  ProportionalLayout& layout = SharedLayout();
  const std::string window_name = window->objectName().toStdString();
  if (!layout.HasWindow(window_name)) {
    layout.RegisterWindow(window_name, ToTwips(window->width()),
                          ToTwips(window->height()));
    for (const QWidget* control : Controls(window)) {
      const QRect place = control->geometry();
      layout.RegisterControl(window_name, control->objectName().toStdString(),
                             ControlIndex(control),
                             {ToTwips(place.x()), ToTwips(place.y()),
                              ToTwips(place.width()), ToTwips(place.height())});
    }
  }
  for (QWidget* control : Controls(window)) {
    const std::optional<LayoutBox> place = layout.Place(
        window_name, control->objectName().toStdString(), ControlIndex(control),
        ToTwips(window->width()), ToTwips(window->height()), control->x() < 0);
    // A control the layout has no place for, such as one added after registration, keeps its
    // geometry.
    if (!place) continue;
    control->setGeometry(ToPixels(place->left), ToPixels(place->top),
                         ToPixels(place->width), ToPixels(place->height));
  }
}

}  // namespace corvane
