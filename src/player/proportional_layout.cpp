/*
 * Keeps each window's reference inner size and each control's designed box, and scales a box to
 * the window's current inner size on request. RegisterWindow and RegisterControl fill two vectors;
 * Place looks up both entries and applies whole-percent integer scaling. RegisterWindow does not
 * check for an existing name, and FindWindow returns the first match, so a later registration
 * under the same name is never used. A control stays registered under its window's name and is
 * found by window, name and optional index.
 */
#include "player/proportional_layout.h"

namespace corvane {
namespace {

// Controls parked left of the window's edge (a negative left) are kept as
// positive numbers, so that scaling moves them by the same rule as the rest.
constexpr long long kNegativeLeftBias = 75000;

// Integer division truncates the result; for example, percent 150 and value 1057 give 158550 / 100
// = 1585.
int Scale(long long percent, long long value) {
  return static_cast<int>(percent * value / 100);
}

}  // namespace

bool ProportionalLayout::HasWindow(std::string_view window) const {
  return FindWindow(window) != nullptr;
}

void ProportionalLayout::RegisterWindow(std::string_view window,
                                        int inner_width, int inner_height) {
  windows_.push_back({std::string(window), inner_width, inner_height});
}

void ProportionalLayout::RegisterControl(std::string_view window,
                                         std::string_view control,
                                         std::optional<int> index,
                                         LayoutBox place) {
  if (FindControl(window, control, index) != nullptr) return;
  // For example, a left of -500 is stored as 74500; at 100 percent Place gives 74500, and
  // subtracting the bias returns -500.
  if (place.left < 0) place.left += kNegativeLeftBias;
  controls_.push_back(
      {std::string(control), index.value_or(0), std::string(window), place});
}

std::optional<LayoutBox> ProportionalLayout::Place(
    std::string_view window, std::string_view control, std::optional<int> index,
    int inner_width, int inner_height, bool left_is_negative) const {
  const WindowEntry* window_entry = FindWindow(window);
  const ControlEntry* entry = FindControl(window, control, index);
  if (window_entry == nullptr || entry == nullptr ||
      window_entry->scale_width <= 0 || window_entry->scale_height <= 0) {
    return std::nullopt;
  }
  // For example, a reference width of 10050 and an inner width of 15075 give 150, while an inner
  // width of 10049 gives 99, because the percent is truncated.
  const long long w = 100LL * inner_width / window_entry->scale_width;
  const long long h = 100LL * inner_height / window_entry->scale_height;
  LayoutBox place{Scale(w, entry->place.left), Scale(h, entry->place.top),
                  Scale(w, entry->place.width), Scale(h, entry->place.height)};
  // The caller's current left, not the stored value, decides whether the bias is removed.
  if (left_is_negative) place.left -= kNegativeLeftBias;
  return place;
}

const ProportionalLayout::WindowEntry* ProportionalLayout::FindWindow(
    std::string_view window) const {
  for (const WindowEntry& entry : windows_) {
    if (entry.name == window) return &entry;
  }
  return nullptr;
}

const ProportionalLayout::ControlEntry* ProportionalLayout::FindControl(
    std::string_view window, std::string_view control,
    std::optional<int> index) const {
  for (const ControlEntry& entry : controls_) {
    // A nullopt index matches any stored index, so the first entry registered for that window and
    // name wins.
    if (entry.window == window && entry.name == control &&
        (!index || entry.index == *index)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace corvane
