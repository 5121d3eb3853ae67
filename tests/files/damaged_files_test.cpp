/*
 * Runs SunSweep as a child program with one of its files replaced by something unusable, and
 * checks how the run ends. Bad fonts must stop it with exit code 1 and an error that names the
 * font. A city file that is no regular file must only bring up a message, after which the run
 * still ends with 0. Shipped fonts are read from the build folder as raw material for the damaged
 * copies.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "vt/testkit.h"

namespace {

namespace fs = std::filesystem;
using vt::testkit::ReadWholeFile;
using vt::testkit::RunOptions;
using vt::testkit::RunResult;

// SunSweep's title, then "=" starts the graphics; a good start goes on to the
// scene's captions, which the script leaves unanswered.
RunResult StartGraphicsWith(const std::string& name, const std::string& content) {
  RunOptions o;
  o.keys = " =";
  o.files[name] = content;
  o.timeoutSeconds = 20;
  return vt::testkit::Run("SunSweep", o);
}

TEST(DamagedFonts, AStrokedFontThatIsNotOneEndsTheStartWithItsMessage) {
  for (const char* font : {"rowmant.jhf", "rowmans.jhf", "futuram.jhf", "gothgbt.jhf"}) {
    const std::string good = ReadWholeFile(fs::path(VT_BIN_DIR) / font);
    ASSERT_GT(good.size(), 1000u) << font;
    // The first two cases hold nothing of the real font; the last two keep its records and spoil
    // only the start. The binary case passes the length 8 because its first byte is zero, which
    // would otherwise end the string at once.
    const struct {
      const char* what;
      std::string content;
    } cases[] = {
        {"12 bytes of text", "hello world\n"},
        {"binary bytes", std::string("\x00\xff\x13\x37\x80\x01\x02\x03", 8) + std::string(300, '\xfe')},
        {"a garbage line inserted", "#garbage  9 MWRMWRMWRM\n" + good},
        {"a record count that is no number", "  1 x9MWRMWRMWRM\n" + good.substr(good.find('\n') + 1)},
    };
    for (const auto& c : cases) {
      const RunResult r = StartGraphicsWith(font, c.content);
      EXPECT_EQ(r.exitCode, 1) << font << ", " << c.what << ": " << r.err;
      EXPECT_NE(r.err.find(std::string("Graphics error: Invalid font file (") + font + ")"), std::string::npos)
          << font << ", " << c.what << ": " << r.err;
    }
  }
}

TEST(DamagedFonts, ABrokenBitmapFontIsNamedOnTheErrorStreamToo) {
  const std::string good = ReadWholeFile(fs::path(VT_BIN_DIR) / "cp850-8x8.psf.gz");
  // Nothing at all, a compressed stream cut off halfway, and 500 bytes that are not compressed
  // data.
  for (const std::string& content : {std::string(), good.substr(0, good.size() / 2), std::string(500, 'x')}) {
    const RunResult r = StartGraphicsWith("cp850-8x8.psf.gz", content);
    EXPECT_EQ(r.exitCode, 1) << content.size();
    EXPECT_NE(r.err.find("Graphics error: Invalid device driver file (cp850-8x8.psf.gz)"), std::string::npos)
        << content.size() << ": " << r.err;
  }
}

// The city picker with a city file that is a named pipe or an endless device:
// the one-line message, a key, and back to the form, at once.
TEST(DamagedData, ACityFileThatIsNoRegularFileCountsAsUnreadable) {
  const fs::path dir = fs::temp_directory_path() / ("vt-damaged-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a pipe without a writer normally blocks, and /dev/zero never reaches an end, so a
  // plain read of either would run into the timeout.
  for (const std::string& target : {fifo.string(), std::string("/dev/zero")}) {
    RunOptions o;
    o.keys = " Csp{Enter}x{snap}/ ";
    o.links["Cidades2.dad"] = target;
    o.timeoutSeconds = 20;
    const RunResult r = vt::testkit::Run("SunSweep", o);
    EXPECT_EQ(r.exitCode, 0) << target << ": " << r.err;
    // Exit code 0 alone would not show that the user was told, so some text screen must carry the
    // message.
    bool told = false;
    for (const auto& shot : r.shots)
      if (!shot.graphics && shot.text.Contains("O arquivo Cidades2.dad nao pode ser lido")) told = true;
    EXPECT_TRUE(told) << target;
  }
  fs::remove_all(dir);
}

}  // namespace
