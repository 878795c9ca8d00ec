#ifndef CORVANE_MAKER_UI_MAKER_WIDGETS_H_
#define CORVANE_MAKER_UI_MAKER_WIDGETS_H_

namespace corvane {

// Asked when a maker's timing window is closed by its close box.
inline constexpr char kLoseWorkQuestion[] =
    "If you exit now, all theInformation will be lost!\rAre you sure?";

}  // namespace corvane

#endif  // CORVANE_MAKER_UI_MAKER_WIDGETS_H_
