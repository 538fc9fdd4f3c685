// Settings dialogs: placement over the main window, volume steps, and the values behind the
// dialogs' buttons.
#include <gtest/gtest.h>

#include "tutor/engine/settingsmodel.h"

using namespace qb;

// Each case gives the main window, the dialog's width and height, the start-up flag and the
// expected left and top. In the first case the main window's centre is (500, 400), so the 200 x
// 100 dialog goes to 500 - 100 = 400 and 400 - 50 = 350. At start-up its bottom sits on the
// window's bottom instead: 700 - 100 = 600. In the sixth case the centred top would be 800 - 150 =
// 650, putting the bottom at 950, so the bottom is held at 760 and the top becomes 760 - 300 =
// 460.
TEST(SettingsPlacement, CentredHeldInsideScreenAndStartupBottom) {
  struct Case {
    PlaceRect main;
    int w, h;
    bool startup;
    int left, top;
  };
  // Screen 1024 x 740 (full-screen area), caption 20.
  const Case cases[] = {
      {{100, 100, 900, 700}, 200, 100, false, 400, 350},   // centred both ways
      {{100, 100, 900, 700}, 200, 100, true, 400, 600},    // start-up: bottom on the bottom
      {{-300, 50, 300, 450}, 400, 100, false, 0, 200},     // left edge held at 0
      {{800, 50, 1400, 450}, 400, 100, false, 624, 200},   // right edge held at the screen
      {{0, 0, 400, 300}, 1200, 100, false, 0, 100},        // wider than the screen: left wins
      {{0, 600, 800, 1000}, 200, 300, false, 300, 460},    // bottom held at 740 + 20
      {{0, -400, 800, -100}, 200, 100, false, 300, 0},     // top held at 0
      {{0, 0, 800, 200}, 200, 300, true, 300, 0},          // start-up, taller than the window
  };
  // left and top start at -1, so a case where PlaceDialogBox leaves either one unwritten fails.
  for (const Case& c : cases) {
    int left = -1, top = -1;
    PlaceDialogBox(c.main, c.w, c.h, 1024, 740, 20, c.startup, left, top);
    EXPECT_EQ(left, c.left) << c.main.Left << "," << c.main.Top;
    EXPECT_EQ(top, c.top) << c.main.Left << "," << c.main.Top;
  }
}

// VolumeStep moves by 4000 and holds the result in 0..65535. For example, 61534 goes up to 65534,
// 61535 goes up to exactly 65535, and 4001 goes down to 1.
TEST(SettingsVolume, StepsClampAndReadOut) {
  const int cases[][3] = {
      // value, up, result
      {0, 1, 4000},     {30000, 1, 34000}, {61534, 1, 65534}, {61535, 1, 65535}, {65535, 1, 65535},
      {65535, 0, 61535}, {4001, 0, 1},     {4000, 0, 0},      {0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VolumeStep(c[0], c[1] != 0), c[2]) << c[0] << " " << c[1];
  // VolumeAverage averages the two 16-bit halves of its 32-bit argument: (0xFFFF + 0) / 2 = 32767.
  EXPECT_EQ(VolumeAverage(0xFFFF0000u), 32767);
  EXPECT_EQ(VolumeAverage(0x10002000u), (0x1000 + 0x2000) / 2);
  EXPECT_EQ(VolumeCaption(65535), "Volume = 100");
  EXPECT_EQ(VolumeCaption(32768), "Volume = 50");
  EXPECT_EQ(VolumeCaption(0), "Volume = 0");
}

// Scheme buttons 101 to 110 give schemes 1 to 10, and 111 gives 0. Set buttons 101 to 118 give 'A'
// to 'R', and anything outside that range gives 0. A demo speed of 0 or 10 is shown as 5, and a
// demo scope of 0 is shown as 1.
TEST(SettingsButtons, ChoicesBehindTheButtons) {
  EXPECT_EQ(SchemeOfButton(101), 1);
  EXPECT_EQ(SchemeOfButton(110), 10);
  EXPECT_EQ(SchemeOfButton(111), 0);
  EXPECT_EQ(SaturationOfButton(203), 3);
  EXPECT_EQ(SaturationOfButton(200), 0);
  EXPECT_EQ(SetOfButton(101), 'A');
  EXPECT_EQ(SetOfButton(118), 'R');
  EXPECT_EQ(SetOfButton(100), 0);
  EXPECT_EQ(SetOfButton(119), 0);
  EXPECT_EQ(DemoSpeedShown(9), 9);
  EXPECT_EQ(DemoSpeedShown(0), 5);
  EXPECT_EQ(DemoSpeedShown(10), 5);
  EXPECT_EQ(DemoScopeShown(3), 3);
  EXPECT_EQ(DemoScopeShown(0), 1);
  EXPECT_EQ(ColorDialogCaption(3), "Color (previously Blue/Cream)");
  EXPECT_EQ(ColorDialogCaption(0), "Color (previously Random)");
}

// Only button ids 2001 to 2005 have faces. Button 2004's face depends on the flag, and 2006 gives
// an empty name. ChosenMainFace turns "Arial Narrow" into "Arial" and an empty name into the
// default face.
TEST(SettingsFonts, ButtonFacesAndChosenFace) {
  EXPECT_EQ(FontButtonFace(2005, false), "Bitstream Vera Serif");
  EXPECT_EQ(FontButtonFace(2001, false), "Georgia");
  EXPECT_EQ(FontButtonFace(2002, false), "Times New Roman");
  EXPECT_EQ(FontButtonFace(2003, false), "Arial");
  EXPECT_EQ(FontButtonFace(2004, false), "Segoe UI");
  EXPECT_EQ(FontButtonFace(2004, true), "Tahoma");
  EXPECT_EQ(FontButtonFace(2006, false), "");
  EXPECT_EQ(ChosenMainFace("Arial Narrow"), "Arial");
  EXPECT_EQ(ChosenMainFace(""), "Bitstream Vera Serif");
  EXPECT_EQ(ChosenMainFace("Georgia"), "Georgia");
  EXPECT_EQ(FontMissingMessage("Georgia"),
            "Sorry, font \x93Georgia\x94 seems not to be installed on your computer.");
  EXPECT_EQ(FontDialogCaption("Arial"), "Font (previously Arial)");
}
