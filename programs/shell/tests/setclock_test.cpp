// SetClock run whole and headless on the virtual clock: the clock screen, and
// setting the date and the time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vt/testkit.h"

namespace {

using namespace vt::testkit;


bool IsClockScreen(const Shot& s) {
  return !s.graphics && s.text.Text(35, 1, 42) == "CONTROLE DA DATA E HORA DO MICROCOMPUTADOR";
}

// The clock screens saved while the program waited for its key (the waits of
// the typed lines are left out: their screens show a prompt on row 10).
std::vector<const TextShot*> ClockScreens(const RunResult& r) {
  std::vector<const TextShot*> screens;
  for (const Shot& s : r.shots) {
    if (IsClockScreen(s) && s.text.Row(10) == std::string(80, ' ')) screens.push_back(&s.text);
  }
  return screens;
}

// Runs SetClock: the title key, the keys, then "N" and the farewell key.
RunResult RunClock(const std::string& keys, const std::string& clock = "1995-06-15 10:00:00.00") {
  RunOptions o;
  o.keys = "x" + keys + "Nx";
  o.clock = clock;
  return vt::testkit::Run("SetClock", o);
}

std::string DateLine(const TextShot& s) { return s.Text(19, 3, 19); }
std::string TimeLine(const TextShot& s) { return s.Text(1, 5, 22); }

TEST(SetClock, TitleAndClockScreen) {
  const RunResult r = RunClock("", "1995-06-15 09:05:07.25");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const TextShot& title = r.shots[0].text;
  EXPECT_EQ(title.Text(9 + 32 - 22, 3 + 3, 45), "CONTROLE DA DATA E DA HORA DO MICROCOMPUTADOR");
  EXPECT_EQ(title.Text(11, 22, 60), "Versao: 09 set 1996" + std::string(33, ' ') + "T.Marvik");
  EXPECT_EQ(title.Bg(1, 1), 0);
  EXPECT_EQ(title.Bg(8, 3), 4);
  EXPECT_EQ(title.Bg(10, 4), 0);
  EXPECT_EQ(title.Fg(19, 6), 15);

  ASSERT_TRUE(IsClockScreen(r.shots[1]));
  const TextShot& s = r.shots[1].text;
  EXPECT_EQ(s.Bg(35, 1), 5);
  EXPECT_EQ(s.Fg(35, 1), 15);
  EXPECT_EQ(s.Bg(34, 1), 0);
  EXPECT_EQ(s.Bg(77, 1), 0);
  EXPECT_EQ(DateLine(s), " Data = 1995  6 15 ");
  EXPECT_EQ(s.Bg(19, 3), 1);
  EXPECT_EQ(s.Fg(27, 3), 14);
  EXPECT_EQ(s.Bg(37, 3), 1);
  EXPECT_EQ(s.Bg(38, 3), 0);
  // 9 in four columns, 5 in three, 7.25 in six.
  EXPECT_EQ(TimeLine(s), " Hora =    9  5  7.25 ");
  EXPECT_EQ(s.Bg(1, 5), 3);
  EXPECT_EQ(s.Fg(12, 5), 15);
  EXPECT_EQ(s.Bg(22, 5), 3);
  EXPECT_EQ(s.Bg(23, 5), 0);
  EXPECT_EQ(s.Text(25, 7, 53), " SetClock[J]a      Corrigir [D]ata  [H]ora  [N]ada = ");
  EXPECT_EQ(s.Bg(25, 7), 2);
  EXPECT_EQ(s.Fg(26, 7), 15);
  EXPECT_EQ(s.Bg(78, 7), 0);
  EXPECT_EQ(s.cursorCol, 78);
  EXPECT_EQ(s.cursorRow, 7);
  EXPECT_EQ(s.Bg(40, 20), 0);
  EXPECT_TRUE(r.shots[2].text.Contains("Caro Usuario"));
}

TEST(SetClock, OtherKeysShowTheRunningClock) {
  // J shows the new reading with the time in red, any other key in cyan; the
  // keys come 1.5 s and then 1 s apart on the virtual clock.
  const RunResult r = RunClock("{+1500}j{+1000}Q", "1995-06-15 09:05:07.25");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<const TextShot*> screens = ClockScreens(r);
  ASSERT_EQ(screens.size(), 3u);
  const std::pair<std::string, int> want[] = {
      {" Hora =    9  5  7.25 ", 3}, {" Hora =    9  5  8.75 ", 4}, {" Hora =    9  5  9.75 ", 3}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(TimeLine(*screens[i]), want[i].first) << i;
    EXPECT_EQ(screens[i]->Bg(1, 5), want[i].second) << i;
  }
}

TEST(SetClock, TypedDate) {
  // Impossible dates are ignored and the clock keeps its date; typed numbers
  // are not cut to 16 bits (67516 would become 1980). Text that is not a
  // number is refused and the line asked again.
  struct Case {
    const char* typed;
    const char* date;
  };
  const Case cases[] = {
      {"2003 11 27", "2003 11 27"},
      {"2024 2 29", "2024  2 29"},
      {"2024 2 30", "1995  6 15"},
      {"2023 2 29", "1995  6 15"},
      {"2001 4 31", "1995  6 15"},
      {"67516 1 1", "1995  6 15"},
      {"2001 -1 5", "1995  6 15"},
      {"-1 1 1", "1995  6 15"},
      {"1979 12 31", "1995  6 15"},
      {"1980 1 1", "1980  1  1"},
      {"2099 12 31", "2099 12 31"},
      {"2100 1 1", "1995  6 15"},
      {"2001 13 1", "1995  6 15"},
      {"2001 0 1", "1995  6 15"},
      {"abc{Enter}2003 11 27", "2003 11 27"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const RunResult r = RunClock(std::string("D") + c.typed + "{Enter}");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<const TextShot*> screens = ClockScreens(r);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(DateLine(*screens[1]), std::string(" Data = ") + c.date + " ");
    EXPECT_EQ(TimeLine(*screens[1]), " Hora =   10  0  0.00 ");
  }
}

TEST(SetClock, DatePrompt) {
  const RunResult r = RunClock("D2003 11 27{Enter}");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* typing = nullptr;
  for (const Shot& s : r.shots) {
    if (IsClockScreen(s) && s.text.Row(10).find("2003 11 2") != std::string::npos) typing = &s.text;
  }
  ASSERT_TRUE(typing);
  EXPECT_EQ(typing->Text(1, 10, 49), " Entre com a data correta: AAAA MM DD = 2003 11 2");
  EXPECT_EQ(typing->Bg(1, 10), 1);
  EXPECT_EQ(typing->Fg(2, 10), 14);
}

TEST(SetClock, TypedTime) {
  // The time is set with hundredths 0 when the line is ended; impossible
  // times are ignored.
  struct Case {
    const char* typed;
    const char* time;
  };
  const Case cases[] = {
      {"13 45 30", "  13 45 30.00"},
      {"13 45 30{+5000}{Enter}", "  13 45 30.00"},  // typed slowly: set at the line's end
      {"0 0 0", "   0  0  0.00"},
      {"23 59 59", "  23 59 59.00"},
      {"24 0 0", "  10  0  0.57"},
      {"12 60 0", "  10  0  0.57"},
      {"12 0 60", "  10  0  0.57"},
      {"-1 0 0", "  10  0  0.57"},
      {"12 -1 0", "  10  0  0.57"},
      {"65545 0 0", "  10  0  0.57"},  // 9 when cut to 16 bits
      {"67516 0 0", "  10  0  0.57"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    std::string keys = std::string("H") + c.typed;
    if (keys.find("{Enter}") == std::string::npos) keys += "{Enter}";
    const RunResult r = RunClock(keys, "1995-06-15 10:00:00.57");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<const TextShot*> screens = ClockScreens(r);
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(TimeLine(*screens[1]), std::string(" Hora = ") + c.time + " ");
    EXPECT_EQ(DateLine(*screens[1]), " Data = 1995  6 15 ");
  }
}

TEST(SetClock, TimePrompts) {
  const RunResult r = RunClock("H13 45 30{Enter}");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const TextShot* typing = nullptr;
  for (const Shot& s : r.shots) {
    if (IsClockScreen(s) && s.text.Row(11).find("13 45 3") != std::string::npos) typing = &s.text;
  }
  ASSERT_TRUE(typing);
  EXPECT_EQ(typing->Row(10), " Teclar a hora correta e teclar <CR> no instante definido" + std::string(23, ' '));
  EXPECT_EQ(typing->Bg(1, 10), 1);
  EXPECT_EQ(typing->Fg(2, 10), 14);
  EXPECT_EQ(typing->Bg(57, 10), 1);
  EXPECT_EQ(typing->Bg(58, 10), 0);
  EXPECT_EQ(typing->Text(1, 11, 67), std::string(27, ' ') + "Tecle a hora correta: HH MM SS = 13 45 3");
  EXPECT_EQ(typing->Bg(1, 11), 4);
  EXPECT_EQ(typing->Fg(30, 11), 15);
}

}  // namespace
