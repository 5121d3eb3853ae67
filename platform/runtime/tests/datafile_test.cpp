/*
 * Writes small files into a scratch folder and checks how they split into lines and which paths
 * and sizes are refused; the fixture makes the folder before each test and deletes it afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "vt/datafile.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

class DataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("vt-datafile-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir_;
};

TEST_F(DataFileTest, LinesWithEitherLineEndAndAnUnendedLastLine) {
  const auto lines = ReadDataLines(Write("a.txt", "one\r\ntwo\n\nthree"));
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two", "", "three"}));
  // An empty file is a success with no lines, not nullopt.
  EXPECT_EQ(ReadDataLines(Write("e.txt", ""))->size(), 0u);
}

TEST_F(DataFileTest, WhatCannotBeReadSafelyIsUnreadable) {
  const std::string fifo = (dir_ / "pipe").string();
  // Nothing opens the pipe for writing, so a blocking open would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The 100 line ends make only empty lines, so just the byte limit of 99 can refuse that file.
  const struct {
    const char* what;
    std::string path;
    DataFileLimits limits;
  } cases[] = {
      {"missing", (dir_ / "none").string(), {}},
      {"a folder", dir_.string(), {}},
      {"a named pipe (opening must not wait)", fifo, {}},
      {"a device without line ends", "/dev/zero", {}},
      {"a line longer than the limit", Write("long.txt", "ok\n" + std::string(600, 'x') + "\n"), {}},
      {"a file larger than the limit", Write("big.txt", std::string(100, '\n')), {.maxBytes = 99}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadDataLines(c.path, c.limits)) << c.what;
  }
  for (const std::string& p : {(dir_ / "none").string(), dir_.string(), fifo, std::string("/dev/zero")})
    EXPECT_FALSE(IsReadableDataFile(p)) << p;
  EXPECT_TRUE(ReadDataLines(Write("edge.txt", std::string(512, 'x')))) << "a line of exactly the limit";
}

}  // namespace
}  // namespace vt
