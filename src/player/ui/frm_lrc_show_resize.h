#ifndef CORVANE_PLAYER_UI_FRM_LRC_SHOW_RESIZE_H_
#define CORVANE_PLAYER_UI_FRM_LRC_SHOW_RESIZE_H_

class QWidget;

namespace corvane {

// Keeps every control of a sizable window in proportion to its inner area;
// fonts keep their size. Call it from the window's resizeEvent. The first
// call for a window's objectName registers that window: its inner size then
// becomes the reference and its controls' places the designed ones, for the
// rest of the program's run (a window opened again keeps them). So build
// every control, at its designed place, before the window is first shown.
//
// The controls are the window's direct child widgets with an objectName; a
// control that belongs to a control array carries its index in the dynamic
// property "index". Nested widgets move with their parent, and a control
// created after registration stays where it is. A control with a fixed or
// minimum size keeps within it. The tables are ProportionalLayout's; all
// windows share them.
void FrmLrcShow_Resize(QWidget* window);

}  // namespace corvane

#endif  // CORVANE_PLAYER_UI_FRM_LRC_SHOW_RESIZE_H_
