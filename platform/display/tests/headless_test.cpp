// The headless backend's key script and virtual clock, in-process.
#include <gtest/gtest.h>

#include <stdexcept>

#include "vt/crt.h"
#include "vt/headless.h"
#include "vt/screen.h"

namespace {

class Headless : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(vt::headless::Active()); }
  void TearDown() override { vt::headless::SetKeyScript(""); }
};

TEST_F(Headless, AScheduledKeyIsSeenByKeyPressedAtItsVirtualTime) {
  vt::headless::SetKeyScript("{+250}x{+100}y");
  const std::int64_t start = vt::headless::VirtualMillis();
  int polls = 0;
  while (!vt::KeyPressed()) {
    vt::Delay(100);
    ++polls;
  }
  EXPECT_EQ(polls, 3);
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 300);
  EXPECT_EQ(vt::ReadKey(), 'x');
  // The next hold counts from the time that key was read.
  vt::Delay(90);
  EXPECT_FALSE(vt::KeyPressed());
  vt::Delay(10);
  EXPECT_TRUE(vt::KeyPressed());
  EXPECT_EQ(vt::ReadKey(), 'y');
}

TEST_F(Headless, AnUnscheduledKeyWaitsForTheProgramToWaitForIt) {
  vt::headless::SetKeyScript("ab");
  // An animation that polls between frames runs through.
  for (int frame = 0; frame < 200; ++frame) {
    vt::Delay(5);
    ASSERT_FALSE(vt::KeyPressed()) << frame;
  }
  // A loop that only polls is a wait: the key comes, and no time passes.
  const std::int64_t before = vt::headless::VirtualMillis();
  int polls = 0;
  while (!vt::KeyPressed()) ++polls;
  EXPECT_GT(polls, 0);
  EXPECT_EQ(vt::headless::VirtualMillis(), before);
  EXPECT_EQ(vt::ReadKey(), 'a');
  // ReadKey waits for a held key: the clock runs on to its time.
  vt::headless::SetKeyScript("{+500}z");
  const std::int64_t t0 = vt::headless::VirtualMillis();
  EXPECT_EQ(vt::ReadKey(), 'z');
  EXPECT_EQ(vt::headless::VirtualMillis() - t0, 500);
}

TEST_F(Headless, AHeldKeyComesToALoopThatNeverWaits) {
  // Frames of Delay(0) and a poll: the first 100 such calls in a row leave the
  // clock where it is, each further one moves it on by 1 ms while the key is
  // held, so the key comes at its virtual time.
  vt::headless::SetKeyScript("{+50}xy");
  const std::int64_t start = vt::headless::VirtualMillis();
  int frames = 0;
  do {
    vt::Delay(0);
    ++frames;
  } while (!vt::KeyPressed());
  EXPECT_EQ(frames, 75);
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 50);
  EXPECT_EQ(vt::ReadKey(), 'x');
  // With no held key nothing moves the clock: the unscheduled key comes when
  // the still loop counts as a wait for it, as before.
  do vt::Delay(0);
  while (!vt::KeyPressed());
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 50);
  EXPECT_EQ(vt::ReadKey(), 'y');
  // Bare polls after such a stretch leave the clock to their wait: it runs
  // on to the held key's time once the loop counts as one.
  vt::headless::SetKeyScript("{+500}z");
  for (frames = 0; frames < 100; ++frames) {
    vt::Delay(0);
    ASSERT_FALSE(vt::KeyPressed());
  }
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 150);
  for (int i = 0; i < 50; ++i) ASSERT_FALSE(vt::KeyPressed());
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 150);
  while (!vt::KeyPressed()) {
  }
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 550);
  EXPECT_EQ(vt::ReadKey(), 'z');
}

TEST_F(Headless, FramesThatDelayKeepTheirKeyTiming) {
  // 60 polls a frame, each after a change of the screen, then 40 ms: the
  // held key comes at the first poll of the frame after its time, and no
  // frame's polls move the clock.
  vt::headless::SetKeyScript("{+1000}k");
  vt::headless::ClearDelays();
  const std::int64_t start = vt::headless::VirtualMillis();
  bool seen = false;
  while (!seen) {
    for (int poll = 0; poll < 60 && !seen; ++poll) {
      vt::TheScreen().Touch();
      seen = vt::KeyPressed();
    }
    if (!seen) vt::Delay(40);
  }
  EXPECT_EQ(vt::headless::Delays(), std::vector<unsigned>(25, 40));
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 1000);
  EXPECT_EQ(vt::ReadKey(), 'k');
}

TEST_F(Headless, DelaysAdvanceTheVirtualClockAndAreRecorded) {
  vt::headless::ClearDelays();
  const std::int64_t t0 = vt::headless::VirtualMillis();
  for (const unsigned ms : {0u, 15u, 1000u, 65535u}) vt::Delay(ms);
  // The count is a 16-bit word: larger counts keep their low 16 bits, and a
  // negative count wraps as it did.
  vt::Delay(70000);
  vt::Delay(static_cast<unsigned>(-10));
  EXPECT_EQ(vt::headless::Delays(), (std::vector<unsigned>{0, 15, 1000, 65535, 4464, 65526}));
  EXPECT_EQ(vt::headless::VirtualMillis() - t0, 15 + 1000 + 65535 + 4464 + 65526);
  vt::headless::ClearDelays();
  EXPECT_TRUE(vt::headless::Delays().empty());
}

TEST_F(Headless, TheScriptReadsBackInItsOwnSyntax) {
  struct Case { const char* script; const char* remaining; };
  const Case cases[] = {
      {"a {enter}{ESC}{Bksp}{Tab}", "a {Enter}{Esc}{Bksp}{Tab}"},
      {"{F1}{F10}{Home}{End}{PgUp}{PgDn}{Ins}{Del}{Up}{Down}{Left}{Right}",
       "{F1}{F10}{Home}{End}{PgUp}{PgDn}{Ins}{Del}{Up}{Down}{Left}{Right}"},
      {"{{}}{#13}{#0}{#200}ç", "{{}}{Enter}{#0}{#200}{#135}"},
      {"{+20}{+5}x{snap}{+100}{break}\n", "{+25}x{snap}{+100}{break}"},
  };
  for (const Case& c : cases) {
    vt::headless::SetKeyScript(c.script);
    EXPECT_EQ(vt::headless::RemainingKeys(), c.remaining) << c.script;
  }
  // Reading the 0 of a two-code key leaves its scan code queued.
  vt::headless::SetKeyScript("{F1}q");
  EXPECT_EQ(vt::ReadKey(), 0);
  EXPECT_EQ(vt::headless::RemainingKeys(), ";q");
  for (const char* bad : {"{Foo}", "{+x}", "{#256}", "{F1", "€"}) {
    EXPECT_THROW(vt::headless::SetKeyScript(bad), std::exception) << bad;
  }
}

TEST_F(Headless, AHoldIsAtMostTheLongestHoldAddedUp) {
  // The longest hold runs the clock on by exactly that much.
  vt::headless::SetKeyScript("{+999999999999}{+1}x");
  const std::int64_t start = vt::headless::VirtualMillis();
  EXPECT_EQ(vt::ReadKey(), 'x');
  EXPECT_EQ(vt::headless::VirtualMillis() - start, 1'000'000'000'000);
  // Longer holds, alone or added up, would run the clock out of its range
  // over a few keys; the script is refused.
  for (const char* bad : {"{+1000000000001}x", "{+1000000000000}{+1}x", "{+9223372036854775807}{+1}x",
                          "{+5000000000000000000}a{+5000000000000000000}b", "{+2505111111111111150}xx]+4000"}) {
    EXPECT_THROW(vt::headless::SetKeyScript(bad), std::exception) << bad;
  }
}

}  // namespace
