/*
 * Prepares what a fuzz target runs in: the environment variables, a temporary current folder and
 * the files inside it. The folder has to be entered before files are written or linked, because
 * both use names relative to the current folder. A system call that fails during this set-up ends
 * the process with its reason.
 */
#include "fuzzkit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include "keyscript.h"

namespace vt::fuzz {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Die(const std::string& what) {
  std::perror(what.c_str());
  std::abort();
}

std::string& WorkDirPath() {
  static std::string path;
  return path;
}

void RemoveWorkDir() {
  std::error_code ec;
  if (!WorkDirPath().empty()) fs::remove_all(WorkDirPath(), ec);
}

}  // namespace

void UseHeadless() {
  ::setenv("VT_BACKEND", "headless", 1);
  for (const char* name : {"VT_KEYS", "VT_KEYS_FILE", "VT_SNAP_DIR", "VT_TRACE", "VT_TRACE_TIME", "VT_CLOCK",
                           "VT_HANDOFF", "VT_WINDOW_FD", "VT_PRINTER_FILE"}) {
    ::unsetenv(name);
  }
}

const std::string& EnterWorkDir() {
  std::string& path = WorkDirPath();
  if (!path.empty()) return path;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/vt-fuzz-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) Die("mkdtemp");
  path = pattern;
  if (::chdir(path.c_str()) != 0) Die("chdir " + path);
  // The path string was constructed before this registration, so the handler runs before the
  // string is destroyed.
  std::atexit(RemoveWorkDir);
  return path;
}

void LinkGraphicsFiles() {
  for (const char* name : {"cp850-8x8.psf.gz", "rowmant.jhf", "rowmans.jhf", "futuram.jhf", "gothgbt.jhf"}) {
    const fs::path from = fs::path(VT_BIN_DIR) / name;
    std::error_code ec;
    // A link cannot be created over an existing name, so an earlier one goes first; the next call
    // resets ec, so only its own failure counts.
    fs::remove(name, ec);
    fs::create_symlink(from, name, ec);
    if (ec) Die(std::string("link ") + from.string());
  }
}

void WriteFile(const std::string& name, std::string_view text) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Die("open " + name);
  std::size_t done = 0;
  // One write may take fewer bytes than asked, so the loop continues where it stopped.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) Die("write " + name);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

std::string TypedKeys(std::string_view codes) {
  return keyscript::FormatCodes(std::deque<std::uint8_t>(codes.begin(), codes.end()));
}

}  // namespace vt::fuzz
