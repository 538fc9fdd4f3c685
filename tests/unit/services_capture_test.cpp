// The capture's plain-text form of the page.
#include <gtest/gtest.h>

#include "shared/core/capture.h"

namespace qb {
namespace {

// Each case checks one byte alone against ScreenByteText. The failure message prints the byte
// value so the failing row can be found.
TEST(ServicesCapture, ByteTranslation) {
  struct Case { int Byte; const char* Text; } cases[] = {
      {'A', "A"}, {' ', " "}, {'~', "~"}, {145, "'"}, {146, "'"}, {147, "\""}, {148, "\""},
      {150, "--"}, {151, "--"}, {170, " "}, {174, " "}, {207, " "}, {209, " "}, {192, "-"},
      {193, ".`."}, {206, ".`."}, {194, "*"}, {205, "*"}, {228, "*"}, {235, "*"}, {195, "v"},
      {196, ">"}, {226, ">"}, {197, "="}, {225, "="}, {198, "E"}, {199, "<>"}, {200, "[]"},
      {211, "|"}, {212, "-"}, {222, "-"}, {224, "=/"}, {227, "<"},
      // Marks and everything else vanish.
      {0xB5, ""}, {0xBC, ""}, {0, ""}, {9, ""}, {127, ""}, {210, ""}, {223, ""}, {236, ""}, {255, ""},
  };
  // The cast is needed because several Case.Byte values are above 127 and the function takes an
  // unsigned char.
  for (const Case& c : cases) EXPECT_EQ(ScreenByteText(static_cast<unsigned char>(c.Byte)), c.Text) << c.Byte;
}

TEST(ServicesCapture, PageText) {
  // Only slots 1 to 23 of the array are filled, and 23 is the count passed to CaptureText. Slot 0
  // stays empty.
  std::string lines[24];
  for (int i = 1; i <= 23; ++i) lines[i] = std::string(120, ' ');
  lines[1] = "\xB5P \xC4 Q, P \xC1 Q" + std::string(100, ' ');
  lines[2] = "   \xC0(A \xC2 B)   \xAA  ";
  std::string text = CaptureText("Quibbet - Set G", lines, 23);
  std::string expect = "Quibbet - Set G\r\n\r\nP > Q, P .`. Q\r\n   -(A * B)    \r\n";
  // Rows 3 to 23 hold only spaces and come out as empty lines. That gives 21 bare CR LF pairs
  // after the two text rows.
  for (int i = 3; i <= 23; ++i) expect += "\r\n";
  EXPECT_EQ(text, expect);
}

}  // namespace
}  // namespace qb
