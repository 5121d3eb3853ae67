#include "vt/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vt {

namespace {

// Opens path for reading only when it is a regular file. O_NONBLOCK keeps the
// open of a named pipe from waiting for a writer; the type is then checked on
// what was opened, so nothing can swap the file in between.
int OpenRegular(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

bool IsReadableDataFile(const std::string& path) {
  const int fd = OpenRegular(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::optional<std::string> ReadDataFile(const std::string& path, std::size_t maxBytes) {
  const int fd = OpenRegular(path);
  if (fd < 0) return std::nullopt;
  std::string data;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || data.size() + static_cast<std::size_t>(n) > maxBytes) {
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

std::optional<std::vector<std::string>> ReadDataLines(const std::string& path, DataFileLimits limits) {
  const auto data = ReadDataFile(path, limits.maxBytes);
  if (!data) return std::nullopt;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < data->size()) {
    std::size_t end = data->find('\n', start);
    const std::size_t next = end == std::string::npos ? data->size() : end + 1;
    if (end == std::string::npos) end = data->size();
    std::size_t len = end - start;
    if (len > 0 && (*data)[start + len - 1] == '\r') --len;
    if (len > limits.maxLine) return std::nullopt;
    lines.emplace_back(*data, start, len);
    start = next;
  }
  return lines;
}

}  // namespace vt
