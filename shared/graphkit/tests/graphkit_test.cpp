#include "vt/graphkit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vt/crt.h"
#include "vt/graph.h"
#include "vt/headless.h"
#include "vt/numbers.h"
#include "vt/screen.h"

namespace {

namespace fs = std::filesystem;

// The full block of code page 850: every pixel of its cell is set, so a
// string of them shows exactly where the text went.
const vt::String kBlock = "\xDB";

int Px(int x, int y) { return vt::TheScreen().Pixel(x, y); }

std::string TextRow(int row) {
  const auto& s = vt::TheScreen();
  std::string r(reinterpret_cast<const char*>(&s.chars[static_cast<std::size_t>(row) * vt::kTextCols]),
                vt::kTextCols);
  r.erase(r.find_last_not_of(std::string(" \0", 2)) + 1);
  return r;
}

// Leftmost and rightmost column of x1..x2 holding colour c in rows y1..y2
// (-1 when none).
std::pair<int, int> ColumnsOf(int c, int y1, int y2, int x1 = 0, int x2 = vt::kGraphWidth - 1) {
  int lo = -1, hi = -1;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (Px(x, y) == c) {
        if (lo < 0 || x < lo) lo = x;
        if (x > hi) hi = x;
      }
  return {lo, hi};
}

class GraphKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vt::headless::SetKeyScript("");
    vt::InitGraphics();
    ASSERT_EQ(vt::ScreenInitError, 0);
  }
  void TearDown() override { vt::CloseGraph(); }
};

TEST_F(GraphKitTest, StartUpSetsTheScreenGlobalsAndReseeds) {
  EXPECT_EQ(vt::TheScreen().mode, vt::VideoMode::Graphics);
  EXPECT_EQ(vt::ScreenMaxX, 639);
  EXPECT_EQ(vt::ScreenMaxY, 479);
  EXPECT_EQ(vt::ScreenMaxColor, 15);
  EXPECT_FALSE(vt::DirectVideo());
  vt::CloseGraph();
  vt::RandSeed = 12345;
  vt::InitGraphics();
  EXPECT_NE(vt::RandSeed, 12345u);
}

TEST_F(GraphKitTest, CaptionBarRowsColumnsAndTextStart) {
  // Lengths 30 and 31 both start at 320 - 8 * 15 = 200.
  for (int length : {30, 31}) {
    SCOPED_TRACE(length);
    vt::ClearDevice();
    std::string text;
    for (int i = 0; i < length; ++i) text += kBlock;
    vt::ShowMessageBar(462, vt::Blue, vt::Yellow, text);
    // The bar: rows 462..477, columns 2..637.
    EXPECT_EQ(Px(2, 462), vt::Blue);
    EXPECT_EQ(Px(637, 477), vt::Blue);
    EXPECT_EQ(Px(1, 470), vt::Black);
    EXPECT_EQ(Px(638, 470), vt::Black);
    EXPECT_EQ(Px(300, 461), vt::Black);
    EXPECT_EQ(Px(300, 478), vt::Black);
    // The text: top at row 466, eight rows, from x = 200.
    EXPECT_EQ(ColumnsOf(vt::Yellow, 462, 477), std::make_pair(200, 200 + 8 * length - 1));
    EXPECT_EQ(Px(250, 465), vt::Blue);
    EXPECT_EQ(Px(250, 466), vt::Yellow);
    EXPECT_EQ(Px(250, 473), vt::Yellow);
    EXPECT_EQ(Px(250, 474), vt::Blue);
    EXPECT_EQ(vt::GetColor(), vt::Yellow);
  }
}

TEST_F(GraphKitTest, WaitingBarTakesOneKeyCodeAndTurnsBlack) {
  // A function key gives two codes: the first bar takes the 0, the second
  // bar is passed at once by the scan code.
  vt::headless::SetKeyScript("{F1}");
  vt::ShowMessageBarWait(440, vt::Red, vt::White, "Primeiro passo");
  EXPECT_TRUE(vt::KeyPressed());
  vt::ShowMessageBarWait(440, vt::Red, vt::White, "Segundo passo");
  EXPECT_FALSE(vt::KeyPressed());
  EXPECT_EQ(ColumnsOf(vt::Red, 440, 455).first, -1);
  EXPECT_EQ(ColumnsOf(vt::White, 440, 455).first, -1);
  EXPECT_EQ(vt::GetColor(), vt::White);
}

TEST_F(GraphKitTest, TextRoutinesJustifyAndPutTheStateBack) {
  struct Case {
    const char* name;
    void (*draw)(std::int16_t, std::int16_t, std::int16_t, const vt::String&);
    int left, right, top, bottom;  // of two blocks drawn at (320, 240)
  };
  const Case cases[] = {
      {"centred", vt::OutTextCentered, 312, 327, 236, 243},
      {"centred large", vt::OutTextCenteredLarge, 304, 335, 232, 247},
      {"left", vt::OutTextLeft, 320, 335, 236, 243},
      {"right", vt::OutTextRight, 304, 319, 236, 243},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vt::ClearDevice();
    vt::SetColor(vt::Red);
    c.draw(vt::Yellow, 320, 240, kBlock + kBlock);
    EXPECT_EQ(ColumnsOf(vt::Yellow, 0, 479), std::make_pair(c.left, c.right));
    EXPECT_EQ(Px(c.left, c.top), vt::Yellow);
    EXPECT_EQ(Px(c.right, c.bottom), vt::Yellow);
    EXPECT_EQ(Px(c.left, c.top - 1), vt::Black);
    EXPECT_EQ(Px(c.left, c.bottom + 1), vt::Black);
    // Afterwards: colour 15, default font size 1, left and top.
    EXPECT_EQ(vt::GetColor(), vt::White);
    vt::OutTextXY(100, 100, kBlock);
    EXPECT_EQ(ColumnsOf(vt::White, 90, 120), std::make_pair(100, 107));
    EXPECT_EQ(Px(100, 99), vt::Black);
    EXPECT_EQ(Px(100, 100), vt::White);
    EXPECT_EQ(Px(100, 108), vt::Black);
  }
}

TEST_F(GraphKitTest, StyledTextKeepsJustificationAndResetsFont) {
  vt::SetTextJustify(vt::RightText, vt::TopText);
  vt::OutTextStyled(vt::DefaultFont, vt::HorizDir, 2, vt::Yellow, 320, 100, kBlock);
  EXPECT_EQ(ColumnsOf(vt::Yellow, 0, 479), std::make_pair(304, 319));
  EXPECT_EQ(vt::GetColor(), vt::White);
  vt::SetTextJustify(vt::LeftText, vt::TopText);
  vt::OutTextXY(100, 300, kBlock);
  EXPECT_EQ(ColumnsOf(vt::White, 290, 320), std::make_pair(100, 107));
}

TEST_F(GraphKitTest, TitleFrameClearsFramesAndCentresTheTitle) {
  vt::PutPixel(300, 300, vt::Red);
  vt::DrawTitleFrame(vt::TriplexFont, vt::HorizDir, 3, vt::LightCyan, "Estacoes do Ano");
  EXPECT_EQ(Px(300, 300), vt::Black);
  for (auto [x, y] : {std::pair{0, 240}, {1, 240}, {639, 240}, {638, 240}, {320, 0}, {320, 479}, {320, 478}})
    EXPECT_EQ(Px(x, y), vt::LightCyan) << x << "," << y;
  EXPECT_EQ(Px(5, 240), vt::Black);
  // The title hangs from the top, centred on x = 319.
  auto [lo, hi] = ColumnsOf(vt::LightCyan, 3, 60, 3, 636);
  ASSERT_GE(lo, 0);
  EXPECT_LE(std::abs((lo + hi) / 2 - 319), 3);
  EXPECT_EQ(vt::GetColor(), vt::LightCyan);
  // Default font, left and top, and a thin line afterwards.
  vt::OutTextXY(100, 300, kBlock);
  EXPECT_EQ(ColumnsOf(vt::LightCyan, 290, 320, 3, 636), std::make_pair(100, 107));
  vt::Line(50, 400, 60, 400);
  EXPECT_EQ(Px(55, 399), vt::Black);
}

TEST_F(GraphKitTest, TitleFrameAtPausesAndKeepsJustification) {
  vt::headless::ClearDelays();
  vt::SetTextJustify(vt::LeftText, vt::TopText);
  vt::DrawTitleFrameAt(vt::DefaultFont, vt::HorizDir, 2, vt::Yellow, 100, 200, kBlock, 1500);
  ASSERT_FALSE(vt::headless::Delays().empty());
  EXPECT_EQ(vt::headless::Delays().back(), 1500u);
  EXPECT_EQ(ColumnsOf(vt::Yellow, 190, 230, 3, 636), std::make_pair(100, 115));
  EXPECT_EQ(Px(100, 200), vt::Yellow);
  EXPECT_EQ(Px(115, 215), vt::Yellow);
  EXPECT_EQ(Px(0, 100), vt::Yellow);  // the frame
  vt::OutTextXY(300, 300, kBlock);
  EXPECT_EQ(ColumnsOf(vt::Yellow, 290, 320, 3, 636), std::make_pair(300, 307));
}

TEST_F(GraphKitTest, SetDrawColorsSetsOutlineAndSolidFill) {
  vt::SetDrawColors(vt::Red, vt::Green);
  EXPECT_EQ(vt::GetColor(), vt::Red);
  vt::Bar(10, 10, 20, 20);
  EXPECT_EQ(Px(10, 10), vt::Green);
  EXPECT_EQ(Px(15, 15), vt::Green);
}

TEST_F(GraphKitTest, ObserverFigures) {
  struct Case {
    int x, y, size;
    std::vector<std::pair<int, int>> on, off;
  };
  const Case cases[] = {
      // h = 17, w = 8: foot to 97, base 92..108 at 283, body top (100, 266),
      // arm (100, 271) to (88, 266), head (100, 260) r 8, eye (96, 260).
      {100, 300, 50,
       {{100, 300}, {100, 283}, {97, 300}, {92, 283}, {108, 283}, {100, 266}, {100, 271}, {88, 266},
        {100, 252}, {108, 260}, {92, 260}, {95, 260}, {97, 260}, {96, 259}},
       {{96, 300}, {91, 283}, {109, 283}, {87, 266}, {100, 262}, {101, 290}}},
      // h = 10, w = 5: foot 2, arm end x - 8, eye at x - 2.
      {100, 300, 30,
       {{100, 290}, {98, 300}, {95, 290}, {105, 290}, {100, 280}, {92, 280}, {100, 270}, {97, 275},
        {99, 275}},
       {{97, 300}, {91, 280}, {94, 290}, {106, 290}, {98, 275}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    vt::ClearDevice();
    vt::DrawObserver(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y),
                     static_cast<std::uint16_t>(c.size), vt::LightBlue);
    for (auto [x, y] : c.on) EXPECT_EQ(Px(x, y), vt::LightBlue) << x << "," << y;
    for (auto [x, y] : c.off) EXPECT_EQ(Px(x, y), vt::Black) << x << "," << y;
    EXPECT_EQ(vt::GetColor(), vt::LightBlue);
  }
}

// The twilight observer: a second arm mirroring the first, and no eye.
TEST_F(GraphKitTest, ObserverWithTwoArmsAndNoEye) {
  vt::DrawObserver(100, 300, 50, vt::Green, {.secondArm = true, .eye = false});
  // h = 17, w = 8: the first arm from (100, 271) to (88, 266), the second to (112, 266).
  for (auto [x, y] : {std::pair{88, 266}, {112, 266}, {106, 268}, {100, 260 - 8}, {100, 300}})
    EXPECT_EQ(Px(x, y), vt::Green) << x << "," << y;
  EXPECT_EQ(Px(96, 260), vt::Black);  // no eye
  EXPECT_EQ(vt::GetColor(), vt::Green);
}

// A degree factor held in the 6-byte real leaves the small stars' pixels.
TEST_F(GraphKitTest, StarWithAnotherDegreeFactor) {
  vt::DrawStar(7, 7, 5, 3, vt::Yellow);
  std::vector<int> standard;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) standard.push_back(Px(x, y));
  vt::ClearDevice();
  vt::DrawStar(7, 7, 5, 3, vt::Yellow, vt::StarFill::Filled, vt::Real48(3.14159265358979323846L / 180).ToExtended());
  std::vector<int> sixByte;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) sixByte.push_back(Px(x, y));
  EXPECT_EQ(sixByte, standard);
  // Each factor turns the vertices: 5 degrees to the radian puts vertex 1 elsewhere.
  vt::ClearDevice();
  vt::DrawStar(40, 40, 20, 10, vt::Yellow, vt::StarFill::Filled, 5);
  EXPECT_NE(Px(40 + 16, 40 - 12), vt::Yellow);
}

TEST_F(GraphKitTest, StarVerticesAndFill) {
  vt::DrawStar(7, 7, 5, 3, vt::Yellow);
  // Vertex 0 at (10, 7), vertex 1 at (11, 4), vertex 5 at (2, 7); the centre
  // is filled; a point to the left, none to the right.
  for (auto [x, y] : {std::pair{10, 7}, {11, 4}, {2, 7}, {7, 7}, {8, 6}, {6, 8}})
    EXPECT_EQ(Px(x, y), vt::Yellow) << x << "," << y;
  for (auto [x, y] : {std::pair{11, 7}, {1, 7}, {12, 4}, {20, 20}})
    EXPECT_EQ(Px(x, y), vt::Black) << x << "," << y;
  EXPECT_EQ(vt::GetColor(), vt::Yellow);
}

TEST_F(GraphKitTest, UprightStarFivePointsFromTheRightAndFilled) {
  vt::DrawUprightStar(50, 50, 3, 5, 9);
  // The points at 0 and 72 degrees (outer radius 5), the notch at 180 degrees
  // (inner radius 3): unlike the star drawn with its points at odd vertices
  // there is no point to the left.
  EXPECT_EQ(Px(55, 50), 9);
  EXPECT_EQ(Px(52, 45), 9);
  EXPECT_EQ(Px(47, 50), 9);
  EXPECT_EQ(Px(46, 50), 0);
  EXPECT_EQ(Px(45, 50), 0);
  EXPECT_EQ(Px(50, 50), 9);  // filled
  EXPECT_EQ(Px(56, 50), 0);
  EXPECT_EQ(vt::GetColor(), 9);
}

// The driver files are looked for in the typed directory and then in the
// current one; a work directory without them leads to the prompt.
class StartUpPromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = fs::current_path();
    empty_ = fs::temp_directory_path() / ("graphkit-nofonts-" + std::to_string(::getpid()));
    fs::create_directories(empty_);
    fs::current_path(empty_);
    vt::ClrScr();
  }
  void TearDown() override {
    if (vt::TheScreen().mode == vt::VideoMode::Graphics) vt::CloseGraph();
    fs::current_path(saved_);
    fs::remove_all(empty_);
  }
  fs::path saved_, empty_;
};

TEST_F(StartUpPromptTest, AsksForTheDirectoryUntilTheDriverIsFound) {
  const std::string binDir = VT_BIN_DIR;
  vt::headless::SetKeyScript("{Enter}" + binDir + "{Enter}");
  vt::InitGraphics();
  EXPECT_EQ(vt::ScreenInitError, 0);
  EXPECT_EQ(vt::TheScreen().mode, vt::VideoMode::Graphics);
  // The messages, the typed lines and the empty lines stay on the text screen.
  const std::string error = "Graphics error: " + vt::GraphErrorMsg(vt::grFileNotFound);
  const std::string prompt = "Enter full path to BGI driver or type <Ctrl-Break> to quit:";
  const std::vector<std::string> expected = {error, prompt, "", "", error, prompt};
  for (int row = 0; row < static_cast<int>(expected.size()); ++row)
    EXPECT_EQ(TextRow(row), expected[static_cast<std::size_t>(row)]) << "row " << row;
  EXPECT_EQ(TextRow(6).substr(0, 80), binDir.substr(0, 80));
}

TEST_F(StartUpPromptTest, EndOfInputAtThePromptEndsWithCode1) {
  for (const char* keys : {"", "no line end"}) {
    SCOPED_TRACE(keys);
    EXPECT_EXIT(
        {
          vt::headless::SetKeyScript(keys);
          vt::InitGraphics();
        },
        ::testing::ExitedWithCode(1), "");
  }
}

TEST_F(StartUpPromptTest, AnyOtherStartUpErrorEndsWithCode1) {
  // Every file of the installation, the driver files among them, is there
  // but holds nothing a driver could be read from.
  for (const auto& entry : fs::directory_iterator(VT_BIN_DIR))
    if (entry.is_regular_file()) std::ofstream(empty_ / entry.path().filename()) << "broken";
  EXPECT_EXIT(
      {
        vt::headless::SetKeyScript("{Enter}");
        vt::InitGraphics();
      },
      ::testing::ExitedWithCode(1), "");
}

}  // namespace
