#ifndef CORVANE_PLAYER_PROPORTIONAL_LAYOUT_H_
#define CORVANE_PLAYER_PROPORTIONAL_LAYOUT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// A rectangle in whole twips.
struct LayoutBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const LayoutBox&) const = default;
};

// Keeps the controls of sizable windows in proportion to each window's inner
// area. A window registers once, with its inner size as the reference and
// every control's place at that size; from then on each control's place is
// its registered one scaled by whole percents of the reference:
//   w = (inner width * 100) / reference width, h likewise (integer division)
//   left = (w * left) / 100, width = (w * width) / 100,
//   top = (h * top) / 100, height = (h * height) / 100.
// The registration is never replaced, so the designed size always gives the
// designed places back, however the window was resized (or minimised to 0)
// in between, and a window opened again keeps its first reference. Entries
// are found by linear scans; a window holds a few dozen controls.
class ProportionalLayout {
 public:
  bool HasWindow(std::string_view window) const;
  // Adds the window's entry with its inner size as the reference. Call once
  // per window name.
  void RegisterWindow(std::string_view window, int inner_width,
                      int inner_height);
  // Adds a control's place at the reference size, unless the window already
  // has an entry for it. index is the control's index within a control
  // array, nullopt (stored as 0) for a control that is not in one. A
  // negative left is stored plus 75000.
  void RegisterControl(std::string_view window, std::string_view control,
                       std::optional<int> index, LayoutBox place);
  // The control's place for the window's inner size now, or nullopt when
  // the control has no entry or the window's reference size is 0.
  // left_is_negative tells whether the control's left is negative now.
  std::optional<LayoutBox> Place(std::string_view window,
                                 std::string_view control,
                                 std::optional<int> index, int inner_width,
                                 int inner_height, bool left_is_negative) const;

 private:
  struct WindowEntry {
    std::string name;
    int scale_width;
    int scale_height;
  };
  struct ControlEntry {
    std::string name;
    int index;
    std::string window;
    LayoutBox place;
  };

  const WindowEntry* FindWindow(std::string_view window) const;
  const ControlEntry* FindControl(std::string_view window,
                                  std::string_view control,
                                  std::optional<int> index) const;

  std::vector<WindowEntry> windows_;
  std::vector<ControlEntry> controls_;
};

}  // namespace corvane

#endif  // CORVANE_PLAYER_PROPORTIONAL_LAYOUT_H_
