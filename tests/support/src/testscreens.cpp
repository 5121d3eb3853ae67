#include "vt/testscreens.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <sstream>

#include "vt/graph.h"
#include "vt/screen.h"

namespace vt::testkit {

namespace {

// The default font's glyphs as 64-bit masks, drawn once by the graphics layer
// itself, so the bars are read with the font they were written with.
const std::map<std::uint64_t, char>& Glyphs() {
  static const std::map<std::uint64_t, char> glyphs = [] {
    std::map<std::uint64_t, char> g;
    int driver = vt::Detect, mode = 0;
    vt::InitGraph(driver, mode, "");
    vt::SetTextStyle(vt::DefaultFont, vt::HorizDir, 1);
    vt::SetTextJustify(vt::LeftText, vt::TopText);
    vt::SetColor(15);
    for (int c = 126; c >= 33; --c) {
      vt::ClearDevice();
      vt::OutTextXY(0, 0, std::string(1, static_cast<char>(c)));
      std::uint64_t mask = 0;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (vt::TheScreen().Pixel(x, y) != 0) mask |= std::uint64_t{1} << (y * 8 + x);
      g[mask] = static_cast<char>(c);
    }
    vt::CloseGraph();
    return g;
  }();
  return glyphs;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Bar& bar) {
  return os << "(" << bar.back << ", " << bar.fore << ") \"" << bar.text << "\"";
}

Bar ReadBar(const GraphShot& shot, int y) {
  Bar bar;
  bar.back = shot.At(3, y);
  std::string text;
  for (int cell = 0; cell < 80; ++cell) {
    std::uint64_t mask = 0;
    for (int dy = 0; dy < 8; ++dy)
      for (int dx = 0; dx < 8; ++dx) {
        const int x = cell * 8 + dx;
        if (x < 2 || x > 637) continue;  // the bar's ends
        const int c = shot.At(x, y + 4 + dy);
        if (c != bar.back) {
          mask |= std::uint64_t{1} << (dy * 8 + dx);
          if (bar.fore < 0) bar.fore = c;
        }
      }
    if (mask == 0) {
      text += ' ';
    } else {
      const auto it = Glyphs().find(mask);
      text += it == Glyphs().end() ? '~' : it->second;
    }
  }
  bar.text = Trim(text);
  return bar;
}

std::vector<Bar> Captions(const RunResult& run, int y) {
  std::vector<Bar> bars;
  for (const auto& shot : run.shots) {
    if (!shot.graphics) continue;
    Bar bar = ReadBar(shot.graph, y);
    if (!bar.text.empty()) bars.push_back(bar);
  }
  return bars;
}

const GraphShot* ShotAtCaption(const RunResult& run, const std::string& text, int n, int y) {
  for (const auto& shot : run.shots) {
    if (shot.graphics && ReadBar(shot.graph, y).text == text && --n == 0) return &shot.graph;
  }
  return nullptr;
}

std::vector<unsigned> Delays(const RunResult& run) {
  std::vector<unsigned> delays;
  for (const std::string& line : run.trace) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word != "delay") continue;
    unsigned ms = 0;
    if (in >> ms) delays.push_back(ms);
  }
  return delays;
}

int CountDelays(const RunResult& run, unsigned ms) {
  const auto d = Delays(run);
  return static_cast<int>(std::count(d.begin(), d.end(), ms));
}

std::string RowText(const TextShot& shot, int row) {
  std::string s = shot.Row(row);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

std::string SmallCityFile() {
  return "Cidade                 UF  Latitude (g m s)  Longitude W (g m s)  Res  Fuso\n"
         "Campinas               SP  -22 -54 -19    47   3  57    0     3\n"
         "Boa Vista              RR    2  49  11    60  40  24    0     4\n"
         "Santos                 SP  -23 -57 -39    46  20  01    0     3\n";
}

bool Near(const GraphShot& shot, int x, int y, int c, int d) {
  for (int yy = y - d; yy <= y + d; ++yy)
    for (int xx = x - d; xx <= x + d; ++xx)
      if (xx >= 0 && xx < 640 && yy >= 0 && yy < 480 && shot.At(xx, yy) == c) return true;
  return false;
}

int CountIn(const GraphShot& shot, int c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (shot.At(x, y) == c) ++n;
  return n;
}

}  // namespace vt::testkit
