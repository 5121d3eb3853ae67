// The framed title screen every program opens with, and each program's colours,
// centring column and version line.
#include <map>
#include <stdexcept>

#include "vt/crt.h"
#include "vt/textkit.h"

namespace vt {

// Paints 18 rows of text inside two nested boxes, waits for one key and hands the screen back
// cleared. A caller builds the rows with TitleLinesAt, looks up colours, centre column and version
// line with TitleParamsFor, and passes both to ShowTitleScreen. The lookup reads a map filled from
// kRows on first use, with VersionLine composing the text of each entry.
TitleLines TitleLinesAt(std::initializer_list<std::pair<int, String>> rows) {
  TitleLines lines;
  lines.fill(" ");
  for (const auto& [row, text] : rows) {
    // Tested before the cast below, which would turn row 0 into a huge index.
    if (row < 1 || row > 18) throw std::out_of_range("title line row " + std::to_string(row));
    lines[static_cast<std::size_t>(row - 1)] = text;
  }
  return lines;
}

String VersionLine(std::string_view date, Signature signature, std::string_view versionWord) {
  const std::string_view sign =
      signature == Signature::Author ? "T.Marvik" : "Nara Vetrix  &   T.Marvik";
  String line(versionWord);
  line += date;
  const std::size_t used = line.size() + sign.size();
  // The sizes are unsigned, so a longer line must not reach the subtraction. "Versao: 18 ago 1997"
  // has 19 characters and the shorter signature 8, which leaves 33 blanks between them.
  if (used < 60) line.append(60 - used, ' ');
  line += sign;
  return line;
}

namespace {

struct Row {
  const char* program;
  int outerBack, frameBack, innerBack, textColor, centreColumn;
  const char* date;
  Signature signature;
};

constexpr Signature kA = Signature::Author;
constexpr Signature kCo = Signature::WithCoAuthor;

// Names must be unique: Table() assigns by name, so a second entry would silently replace the
// first.
const Row kRows[] = {
    {"ShadeDay", 0, 2, 0, 14, 32, "11 set 1997", kA},
    {"DayKinds", 4, 3, 4, 14, 32, "09 jul 1997", kA},
    {"SunArcs", 4, 3, 4, 14, 32, "11 set 1997", kA},
    {"ViewHelp", 0, 3, 0, 14, 32, "09 jul 1997", kA},
    {"SunSweep", 4, 3, 4, 14, 32, "18 ago 1997", kA},
    {"SkyRace", 14, 0, 14, 0, 32, "13 jan 1998", kA},
    {"SkyPose", 0, 4, 0, 14, 32, "12 mar 1997", kA},
    {"NoonShad", 0, 4, 0, 14, 32, "21 ago 1997", kA},
    {"YearLen", 0, 4, 0, 14, 32, "11 jul 1997", kA},
    {"StarSet", 14, 1, 14, 1, 32, "21 ago 1997", kA},
    {"SunYear", 14, 4, 14, 0, 32, "27 fev 2004", kA},
    {"CircStar", 3, 0, 3, 14, 32, "21 ago 1997", kA},
    {"OneStar", 1, 14, 1, 14, 32, "21 ago 1997", kA},
    {"SkyIndex", 1, 4, 1, 14, 31, "28 fev 2004", kA},
    {"SetClock", 0, 4, 0, 15, 32, "09 set 1996", kA},
    {"HorizMap", 0, 4, 0, 14, 32, "18 ago 1997", kA},
    {"BeltMap", 0, 4, 0, 14, 32, "18 ago 1997", kA},
    {"TopMap", 0, 2, 0, 2, 32, "18 mar 1998", kA},
    {"EquMap", 0, 2, 0, 2, 32, "18 ago 1997", kA},
    {"DuskPlot", 2, 15, 2, 15, 32, "21 ago 1997", kA},
    {"Rorezavi", 1, 4, 14, 15, 30, "12 mai 1995", kA},
    {"SignRing", 12, 15, 12, 15, 30, "14 ago 1997", kA},
    {"DuskKind", 12, 1, 12, 15, 30, "13 jul 1997", kA},
    {"Seasons", 15, 1, 12, 15, 30, "09 jul 1997", kA},
    {"AxisWob", 1, 4, 14, 0, 30, "18 ago 1997", kCo},
    {"OrbLaws", 1, 0, 1, 15, 32, "11 jul 1997", kA},
    {"OrbScale", 0, 4, 0, 14, 32, "18 ago 1997", kA},
    {"IceCloud", 2, 0, 2, 15, 30, "13 jul 1997", kA},
    {"Aspects", 1, 0, 1, 15, 32, "11 jul 1997", kA},
    {"GeoShape", 0, 2, 0, 14, 32, "21 ago 1997", kA},
    {"OldModel", 2, 0, 2, 15, 30, "11 jul 1997", kA},
    {"MoonCyc", 14, 1, 14, 0, 30, "04 abr 1997", kA},
    {"MoonFace", 14, 1, 14, 0, 32, "12 jul 1997", kA},
    {"TailGrow", 2, 4, 2, 0, 32, "13 jul 1997", kA},
    {"BentRay", 1, 0, 1, 15, 32, "13 jul 1997", kA},
    {"AxisWalk", 1, 4, 14, 0, 30, "09 jul 1997", kCo},
    {"TwoClock", 4, 0, 4, 15, 32, "30 JUN 1997", kA},
    {"SpinOrb", 15, 0, 15, 0, 32, "28 fev 2004", kA},
    {"TwoViews", 5, 0, 5, 14, 32, "11 jul 1997", kA},
    {"DaySpan", 6, 0, 6, 0, 32, "11 jul 1997", kA},
    {"RedMoon", 1, 14, 1, 14, 30, "27 fev 2004", kA},
    {"LeapYr", 2, 4, 0, 14, 32, "11 JUN 1997", kA},
    {"ScaleCmp", 1, 4, 1, 14, 30, "12 jul 1997", kA},
};

// The local static is built once, on the first call; std::less<> lets find() take a string_view
// without making a string.
const std::map<std::string, TitleParams, std::less<>>& Table() {
  static const std::map<std::string, TitleParams, std::less<>> table = [] {
    std::map<std::string, TitleParams, std::less<>> t;
    for (const Row& r : kRows) {
      // One program spells the word with an accent.
      const String word = std::string_view(r.program) == "SignRing" ? "Versäo: "_cp : String("Versao: ");
      t[r.program] = TitleParams{r.outerBack, r.frameBack,    r.innerBack,
                                 r.textColor, r.centreColumn, VersionLine(r.date, r.signature, word)};
    }
    return t;
  }();
  return table;
}

}  // namespace

// The reference stays valid until the program exits, as the map is not changed once built. Names
// are compared with case.
const TitleParams& TitleParamsFor(std::string_view program) {
  const auto& table = Table();
  const auto it = table.find(program);
  if (it == table.end()) throw std::out_of_range("no title screen for program " + String(program));
  return it->second;
}

char ShowTitleScreen(const TitleParams& params, const TitleLines& titleLines) {
  ClrScr();
  TextBackground(params.outerBack);
  ClrScr();
  // ClrScr fills just the current window, so each smaller window leaves a border of the colour
  // before it: here two columns at the sides and one row above and below.
  Window(8, 3, 73, 23);
  TextBackground(params.frameBack);
  ClrScr();
  Window(10, 4, 71, 22);
  TextBackground(params.innerBack);
  TextColor(params.textColor);
  ClrScr();
  for (int i = 1; i <= 18; ++i) {
    const String& line = titleLines[static_cast<std::size_t>(i - 1)];
    // Columns count from the inner box: 59 characters around column 32 start at 32 - 29 = 3.
    GotoXY(params.centreColumn - static_cast<int>(line.size() / 2), i);
    Write(line);
    if (i < 18) WriteLn();
  }
  // Sixty characters from column 2 end at column 61 of 62, short of the corner cell where a Crt
  // window scrolls.
  GotoXY(2, 19);
  Write(params.versionLine);
  // One code only: F1 returns 0 here and leaves its second code queued for the caller.
  const char key = ReadKey();
  // The full window must come back first, or ClrScr would clear the inner box alone.
  Window(1, 1, 80, 25);
  TextBackground(1);
  TextColor(14);
  ClrScr();
  return key;
}

}  // namespace vt
