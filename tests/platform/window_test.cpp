#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl_window.h"

// The window opens at the layout size scaled down, shape kept, until it and a title bar fit the
// display's usable area.
TEST(SdlWindow, OpensScaledToFitTheDisplayWithItsTitleBar) {
  struct Case {
    pv::Size layout;
    int usableW, usableH;
  };
  const std::vector<Case> cases = {
      {{540, 960}, 800, 600},  // the README's example on a small display
      {{320, 568}, 800, 600},  // the smallest default layout there
      {{1080, 1920}, 1280, 1400}, {{640, 1136}, 1920, 1080},
      {{1080, 1920}, 600, 4000},  // a display narrower than the layout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.width << "x" << c.layout.height << " on " << c.usableW << "x"
                                    << c.usableH);
    const pv::Size w = pv::SdlWindow::fitWindow(c.layout, c.usableW, c.usableH);
    EXPECT_LE(w.width, c.usableW);
    EXPECT_LE(w.height + 48, c.usableH);
    EXPECT_LE(w.width, c.layout.width);
    EXPECT_NEAR(w.height / w.width, c.layout.height / c.layout.width, 0.01);
    // As large as fits: one more pixel of height would not.
    EXPECT_TRUE(w.height + 48 >= c.usableH - 1 || w.width >= c.usableW - 1) << w.width << "x" << w.height;
  }
  // A layout that fits opens as it is.
  const pv::Size same = pv::SdlWindow::fitWindow({360, 640}, 1920, 1080);
  EXPECT_EQ(same.width, 360);
  EXPECT_EQ(same.height, 640);
}
