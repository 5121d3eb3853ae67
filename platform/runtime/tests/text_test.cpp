/*
 * Checks the conversion between UTF-8 and code page 850, where an accented letter takes one byte,
 * so that Versão has size 6.
 */
#include <gtest/gtest.h>

#include "vt/types.h"

namespace vt {
namespace {

TEST(Cp850, AccentedLettersOfTheSuite) {
  const String text = "öäêçéáâôíúÉãõÃ"_cp;
  EXPECT_EQ(text, "\x94\x84\x88\x87\x82\xA0\x83\x93\xA1\xA3\x90\xC6\xE4\xC7");
  EXPECT_EQ(Cp850ToUtf8(text), "öäêçéáâôíúÉãõÃ");
  EXPECT_EQ("Versão"_cp.size(), 6u);
  EXPECT_EQ("º±"_cp, "\xA7\xF1");
}

TEST(Cp850, EveryByteRoundTrips) {
  String all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToCp850(Cp850ToUtf8(all)), all);
  EXPECT_EQ(Cp850ToUtf8("\xB0\xC4\xDB\xFE"), "░─█■");
}

TEST(Cp850, UnknownOrBrokenTextBecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToCp850("a€b"), "a?b");
  EXPECT_EQ(Utf8ToCp850("x\xC3"), "x?");         // cut short
  // The literal is split because \xC3a would be read as one longer hex escape.
  EXPECT_EQ(Utf8ToCp850("\xC3" "a"), "?a");      // lead byte without its continuation
  EXPECT_EQ(Utf8ToCp850("\x80\xFF"), "??");
  // The four bytes of one character give one mark, not four.
  EXPECT_EQ(Utf8ToCp850("😀"), "?");
}

}  // namespace
}  // namespace vt
