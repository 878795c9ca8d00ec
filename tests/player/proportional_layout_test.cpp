/*
 * Tests ProportionalLayout, which stores each window's designed size and each control's designed
 * box, keyed by window, control name and optional array index. Place scales a stored box to a new
 * window size using whole percentages. Each axis uses its own percentage, and results are
 * truncated. Place returns nullopt for an unknown window or control, or when the window's designed
 * size is zero. The fixture registers one window and its Label2 control.
 */
#include "player/proportional_layout.h"

#include <gtest/gtest.h>

namespace corvane {

// Defined in corvane, next to LayoutBox, so that gtest finds it by argument-dependent lookup when
// printing a failed comparison.
void PrintTo(const LayoutBox& box, std::ostream* os) {
  *os << "(" << box.left << ", " << box.top << ", " << box.width << ", "
      << box.height << ")";
}

namespace {

class ProportionalLayoutTest : public ::testing::Test {
 protected:
  ProportionalLayoutTest() {
    layout_.RegisterWindow("FrmLrcShow", 9450, 4755);
    layout_.RegisterControl("FrmLrcShow", "Label2", std::nullopt,
                            {757, 1680, 7935, 855});
  }

  // Places Label2 at the given window size. The final false means the control is not treated as
  // having a biased left.
  std::optional<LayoutBox> Label2At(int width, int height) const {
    return layout_.Place("FrmLrcShow", "Label2", std::nullopt, width, height,
                         false);
  }

  ProportionalLayout layout_;
};

// Width and height scale by separate whole percentages: 7133 × 100 / 4755 truncates to 150, so a
// 1680 top becomes 2520 and a 855 height becomes 1282.
TEST_F(ProportionalLayoutTest, ScalesByWholePercents) {
  struct Case {
    int width, height;
    LayoutBox place;
  } cases[] = {
      {9450, 4755, {757, 1680, 7935, 855}},
      // 200 % and 150 %.
      {18900, 7133, {1514, 2520, 15870, 1282}},
      // 19000 * 100 / 9450 = 201 %, 4754 * 100 / 4755 = 99 %.
      {19000, 4754, {1521, 1663, 15949, 846}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Label2At(c.width, c.height), c.place)
        << c.width << " x " << c.height;
  }
}

// The Place calls at extreme sizes come first, to show that placing never changes the stored box.
TEST_F(ProportionalLayoutTest, TheDesignedSizeGivesTheDesignedPlaceBack) {
  ASSERT_TRUE(Label2At(0, 0));
  ASSERT_TRUE(Label2At(30000, 20000));
  // Opening the window again registers nothing new.
  layout_.RegisterControl("FrmLrcShow", "Label2", std::nullopt, {1, 2, 3, 4});
  EXPECT_EQ(Label2At(9450, 4755), (LayoutBox{757, 1680, 7935, 855}));
}

// A window registered with a zero size has nothing to scale from, so Place returns nullopt even
// though HasWindow finds the window.
TEST_F(ProportionalLayoutTest, UnknownControlsAndEmptyReferencesStay) {
  EXPECT_EQ(
      layout_.Place("FrmLrcShow", "Label9", std::nullopt, 100, 100, false),
      std::nullopt);
  EXPECT_EQ(layout_.Place("FrmOther", "Label2", std::nullopt, 100, 100, false),
            std::nullopt);
  layout_.RegisterWindow("FrmMinimised", 0, 0);
  layout_.RegisterControl("FrmMinimised", "Label1", std::nullopt, {1, 1, 1, 1});
  EXPECT_EQ(
      layout_.Place("FrmMinimised", "Label1", std::nullopt, 10, 10, false),
      std::nullopt);
  EXPECT_TRUE(layout_.HasWindow("FrmMinimised"));
  EXPECT_FALSE(layout_.HasWindow("FrmOther"));
}

// With the last argument true, the box at the designed size comes back as registered. At 200 % the
// stored 74400 becomes 148800, and taking off 75000 (the amount that turned −600 into 74400) gives
// 73800. Width and height simply double.
TEST_F(ProportionalLayoutTest, NegativeLeftsAndControlArrays) {
  layout_.RegisterControl("FrmLrcShow", "Parked", std::nullopt,
                          {-600, 0, 100, 100});
  EXPECT_EQ(
      layout_.Place("FrmLrcShow", "Parked", std::nullopt, 9450, 4755, true),
      (LayoutBox{-600, 0, 100, 100}));
  // At 200 % the stored 74400 doubles before the bias comes off.
  EXPECT_EQ(
      layout_.Place("FrmLrcShow", "Parked", std::nullopt, 18900, 9510, true),
      (LayoutBox{73800, 0, 200, 200}));

  // Entries for the same name are told apart by index. Index 1 at 500 becomes 1000 at 200 %.
  layout_.RegisterControl("FrmLrcShow", "Opt", 0, {0, 0, 10, 10});
  layout_.RegisterControl("FrmLrcShow", "Opt", 1, {500, 0, 10, 10});
  EXPECT_EQ(layout_.Place("FrmLrcShow", "Opt", 1, 18900, 9510, false),
            (LayoutBox{1000, 0, 20, 20}));
  // Without an index the first entry of the name answers.
  EXPECT_EQ(
      layout_.Place("FrmLrcShow", "Opt", std::nullopt, 18900, 9510, false),
      (LayoutBox{0, 0, 20, 20}));
}

}  // namespace
}  // namespace corvane
