/*
 * Starts a program in a child process with its own temporary folder tree and a prepared
 * environment, polls until it ends or its time is up, then builds a RunResult from the files it
 * left. Saved screens are decoded by ReadTextShot and ReadGraphShot, whose results the lookups on
 * TextShot, GraphShot and RunResult then serve. The run folders go on a process-wide list and stay
 * on disk until the test process ends, so a test can still look into workDir after Run returns.
 */
#include "vt/testkit.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef VT_BIN_DIR
#error "VT_BIN_DIR must name build/bin"
#endif

extern char** environ;

namespace vt::testkit {
namespace fs = std::filesystem;
namespace {

// The start of each UTF-8 character of a row.
std::vector<std::size_t> CharStarts(const std::string& s) {
  // A byte whose top two bits are 10 continues a character, and every other byte starts one: "aéb"
  // takes 4 bytes and gives the starts 0, 1 and 3.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  return starts;
}

// The folders of this test process's runs, removed when it ends.
struct RunDirs {
  // Guards the append in Run; the destructor walks the list without it, when the process tears
  // down its statics.
  std::mutex m;
  std::vector<std::string> dirs;
  ~RunDirs() {
    // Being set is enough, whatever the value: the folders then stay for inspection.
    if (std::getenv("VT_KEEP_RUNS")) return;
    std::error_code ec;
    for (const std::string& d : dirs) fs::remove_all(d, ec);
  }
};
RunDirs& Dirs() {
  // Built at the first call, which the language makes thread-safe, and destroyed at normal process
  // exit, which is what triggers the removal.
  static RunDirs dirs;
  return dirs;
}

// PNG stores its numbers with the highest byte first: 00 00 02 80 gives 640.
std::uint32_t Be32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// PNG's predictor: of left (a), above (b) and upper left (c), the one nearest to a + b - c. Ties
// go to a, then b, and that order must stay or the pixels decode wrongly. With 10, 20 and 15 the
// estimate is 15, the distances are 5, 5 and 0, and c wins.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// The standard palette, to tell which colour a PLTE entry shows.
constexpr std::uint32_t kStandard[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string TrimBlanks(const std::string& text) {
  const auto b = text.find_first_not_of(' ');
  // Without this, an all-blank text would pass npos to substr as its start, which throws.
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string TrimTrailingBlanks(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

std::vector<std::string> EntryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

ScratchDir::ScratchDir(const std::string& tag) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path p = fs::temp_directory_path() / ("vt-" + tag + "-" + std::to_string(getpid()) + "-" +
                                                    std::to_string(rd() % 1000000));
    // Gives false when the folder already exists, so a name in use leads to another try and two
    // objects never share a folder.
    if (fs::create_directory(p)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch directory");
}

ScratchDir::~ScratchDir() {
  // The error-code overload reports a failed removal here instead of throwing out of a destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ScratchDir::Read(const std::string& name) const { return ReadWholeFile(path_ / name); }

std::vector<std::string> ScratchDir::Lines(const std::string& name) const { return SplitLines(Read(name)); }

std::string Repeat(const std::string& keys, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += keys;
  return s;
}

std::string TextShot::Row(int row) const {
  if (row < 1 || row > static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(row - 1)];
}

std::string TextShot::Text(int col, int row, int len) const {
  const std::string r = Row(row);
  // Columns count characters while substr counts bytes. In the row "aéb", column 2 with len 1 runs
  // from byte 1 to byte 3, both bytes of the é.
  const std::vector<std::size_t> starts = CharStarts(r);
  if (col < 1 || len <= 0 || col > static_cast<int>(starts.size())) return {};
  const std::size_t from = starts[static_cast<std::size_t>(col - 1)];
  const std::size_t endIndex = static_cast<std::size_t>(col - 1 + len);
  // A len that reaches past the last character is cut at the end of the row.
  const std::size_t to = endIndex < starts.size() ? starts[endIndex] : r.size();
  return r.substr(from, to - from);
}

std::uint8_t TextShot::Attr(int col, int row) const {
  if (row < 1 || row > static_cast<int>(attrs.size())) return 0;
  const auto& line = attrs[static_cast<std::size_t>(row - 1)];
  if (col < 1 || col > static_cast<int>(line.size())) return 0;
  return line[static_cast<std::size_t>(col - 1)];
}

bool TextShot::Contains(const std::string& utf8) const {
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(utf8) != std::string::npos; });
}

int GraphShot::Count(int color) const {
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), static_cast<std::uint8_t>(color)));
}

const TextShot* RunResult::LastText(std::size_t before) const {
  // The default for before is the largest size_t, so min turns it into the number of shots. The
  // pointer returned points into shots and holds only while that vector lives unchanged.
  const std::size_t end = std::min(before, shots.size());
  for (std::size_t i = end; i-- > 0;) {
    if (!shots[i].graphics) return &shots[i].text;
  }
  return nullptr;
}

const GraphShot* RunResult::LastGraph(std::size_t before) const {
  const std::size_t end = std::min(before, shots.size());
  for (std::size_t i = end; i-- > 0;) {
    if (shots[i].graphics) return &shots[i].graph;
  }
  return nullptr;
}

// The format is a line "cursor <col> <row>", 25 lines of text, then 25 lines of 160 hex digits. On
// false, out may be partly filled.
bool ReadTextShot(const std::string& path, TextShot& out) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  if (!std::getline(in, line)) return false;
  std::istringstream head(line);
  std::string word;
  if (!(head >> word >> out.cursorCol >> out.cursorRow) || word != "cursor") return false;
  out.rows.clear();
  out.attrs.clear();
  for (int r = 0; r < 25; ++r) {
    if (!std::getline(in, line)) return false;
    out.rows.push_back(line);
  }
  for (int r = 0; r < 25; ++r) {
    if (!std::getline(in, line) || line.size() != 160) return false;
    std::vector<std::uint8_t> a;
    // Two hex digits make one attribute: "1F" is 31, which Fg reads as 15 and Bg as 1.
    for (std::size_t i = 0; i < 160; i += 2) a.push_back(static_cast<std::uint8_t>(std::stoi(line.substr(i, 2), nullptr, 16)));
    out.attrs.push_back(std::move(a));
  }
  return true;
}

bool ReadGraphShot(const std::string& path, GraphShot& out) {
  const std::string data = ReadWholeFile(path);
  const auto* p = reinterpret_cast<const unsigned char*>(data.data());
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (data.size() < 8 || std::memcmp(p, kSig, 8) != 0) return false;
  std::uint32_t width = 0, height = 0;
  int depth = 0, type = 0;
  std::string idat;
  std::vector<std::uint32_t> plte;
  // A chunk is a 4-byte length, a 4-byte tag, the body and a 4-byte checksum, hence 12 + len per
  // step. The loop condition keeps the length and tag within the data; the check on len does so
  // for the body.
  for (std::size_t i = 8; i + 12 <= data.size();) {
    const std::uint32_t len = Be32(p + i);
    const std::string tag(data, i + 4, 4);
    if (i + 12 + len > data.size()) return false;
    const unsigned char* body = p + i + 8;
    if (tag == "IHDR" && len >= 13) {
      width = Be32(body);
      height = Be32(body + 4);
      depth = body[8];
      type = body[9];
      if (body[12] != 0) return false;  // interlaced: not written by the platform
    } else if (tag == "PLTE") {
      for (std::uint32_t k = 0; k + 2 < len; k += 3) plte.push_back((body[k] << 16) | (body[k + 1] << 8) | body[k + 2]);
    } else if (tag == "IDAT") {
      // The image may be split over several IDAT chunks that form one zlib stream, so they are
      // joined before unpacking.
      idat.append(reinterpret_cast<const char*>(body), len);
    } else if (tag == "IEND") {
      break;
    }
    i += 12 + len;
  }
  // Also turns away a file without an IHDR, as width and height are then still 0.
  if (width != 640 || height != 480 || depth != 8 || type != 3) return false;

  // Each packed row starts with a byte naming its filter, so a row takes 641 bytes and the whole
  // image 307680.
  const std::size_t stride = width + 1;
  std::vector<unsigned char> raw(stride * height);
  uLongf rawSize = static_cast<uLongf>(raw.size());
  // rawSize goes in as the room available and comes out as the bytes written, so a stream that is
  // too short fails the comparison.
  if (uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(idat.data()), static_cast<uLong>(idat.size())) != Z_OK ||
      rawSize != raw.size()) {
    return false;
  }
  out.pixels.assign(width * height, 0);
  // Filters refer to the row above, which counts as zeros for the first row.
  std::vector<int> prev(width, 0), cur(width, 0);
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* line = raw.data() + y * stride;
    const int filter = line[0];
    for (std::uint32_t x = 0; x < width; ++x) {
      const int a = x > 0 ? cur[x - 1] : 0, b = prev[x], c = x > 0 ? prev[x - 1] : 0;
      int v = line[x + 1];
      switch (filter) {
        case 0: break;
        case 1: v += a; break;
        case 2: v += b; break;
        case 3: v += (a + b) / 2; break;
        case 4: v += Paeth(a, b, c); break;
        default: return false;
      }
      // Filter sums wrap at 256: 250 + 10 is stored as 4. Later pixels build on the wrapped value.
      cur[x] = v & 0xFF;
      out.pixels[y * width + x] = static_cast<std::uint8_t>(cur[x]);
    }
    std::swap(prev, cur);
  }
  // An index maps to the standard colour its PLTE entry shows: if entry 3 is FF5555, palette[3]
  // becomes 12. An index with no entry, or with a colour outside the table, maps to itself.
  for (std::size_t i = 0; i < 16; ++i) {
    out.palette[i] = static_cast<std::uint8_t>(i);
    if (i >= plte.size()) continue;
    for (std::uint8_t k = 0; k < 16; ++k) {
      if (kStandard[k] == plte[i]) {
        out.palette[i] = k;
        break;
      }
    }
  }
  return true;
}

RunResult RunKeys(const std::string& program, const std::string& keys) {
  RunOptions options;
  options.keys = keys;
  return Run(program, options);
}

RunResult Run(const std::string& program, const RunOptions& options) {
  RunResult result;
  std::string base = (fs::temp_directory_path() / "vantorim-run-XXXXXX").string();
  // mkdtemp writes the real name over the X's in base, so base is the folder's path from here on.
  if (!::mkdtemp(base.data())) {
    result.err = "testkit: cannot make a temporary folder";
    return result;
  }
  {
    std::lock_guard<std::mutex> lock(Dirs().m);
    Dirs().dirs.push_back(base);
  }
  const fs::path root(base);
  const fs::path work = root / "work", snaps = root / "snaps", state = root / "state";
  fs::create_directories(work);
  fs::create_directories(snaps);
  fs::create_directories(state);
  const std::string trace = (root / "trace.txt").string();
  const std::string outFile = (root / "stdout.txt").string();
  const std::string errFile = (root / "stderr.txt").string();

  const fs::path bin(VT_BIN_DIR);
  std::error_code ec;
  if (options.copyInstall) {
    for (const auto& e : fs::directory_iterator(bin, ec)) fs::create_symlink(e.path(), work / e.path().filename(), ec);
    result.workDir = work.string();
  } else {
    result.workDir = bin.string();
  }
  for (const auto& [name, path] : options.links) {
    const fs::path target = fs::path(result.workDir) / name;
    fs::remove(target, ec);
    fs::create_symlink(path, target, ec);
  }
  for (const auto& [name, content] : options.files) {
    const fs::path target = fs::path(result.workDir) / name;
    // The name may be a link into build/bin; writing through it would change the installed file,
    // so the link goes first.
    fs::remove(target, ec);
    std::ofstream(target, std::ios::binary) << content;
  }

  // The environment: this process's, without the run variables of the
  // platform, then the run's own.
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const std::size_t eq = kv.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = kv.substr(0, eq);
    // Keeps settings of the test process, such as VT_KEEP_RUNS, from reaching the program. The
    // options' own entries come last and can override the values set here.
    if (key.rfind("VT_", 0) == 0) continue;
    env[key] = kv.substr(eq + 1);
  }
  env["VT_BACKEND"] = "headless";
  env["VT_KEYS"] = options.keys;
  env["VT_CLOCK"] = options.clock;
  env["VT_SNAP_DIR"] = snaps.string();
  env["VT_TRACE"] = trace;
  env["VT_STATE_DIR"] = state.string();
  for (const auto& [k, v] : options.env) env[k] = v;
  // All strings are in place before their pointers are taken, since growing the vector could move
  // them. This is done before the fork because a child of a threaded process should do very little
  // before execve.
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
  std::vector<char*> envp;
  for (std::string& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);

  // The relative form works because the child changes to the work directory before execve.
  const std::string exe = options.copyInstall || options.links.count(program) ? "./" + program : (bin / program).string();
  std::string argv0 = program;
  char* argv[] = {argv0.data(), nullptr};

  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setpgid(0, 0);
    // _exit skips the destructors of statics; a plain exit would run the one of RunDirs in the
    // child and delete the folders. A failed setup shows as exit code 126, a failed execve as 127.
    if (::chdir(result.workDir.c_str()) != 0) ::_exit(126);
    const int in = ::open("/dev/null", O_RDONLY);
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ::_exit(126);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execve(exe.c_str(), argv, envp.data());
    ::_exit(127);
  }
  if (pid < 0) {
    result.err = "testkit: cannot start " + program;
    return result;
  }
  ::setpgid(pid, pid);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
  int status = 0;
  bool timedOut = false;
  for (;;) {
    // WNOHANG returns 0 while the program still runs, which lets the loop check the deadline
    // between short sleeps.
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(-pid, SIGKILL);  // whatever it left running

  // The timeout is tested first, since the kill would otherwise read as 128 + 9 = 137.
  if (timedOut) result.exitCode = -1;
  else if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  else if (WIFSIGNALED(status)) result.exitCode = 128 + WTERMSIG(status);

  result.out = ReadWholeFile(outFile);
  result.err = ReadWholeFile(errFile);
  if (timedOut) result.err += "testkit: timed out\n";

  result.trace = SplitLines(ReadWholeFile(trace));

  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(snaps, ec)) files.push_back(e.path());
  // Directory order is unspecified, so the order of shots rests on file names that sort in the
  // order the screens were saved.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    Shot shot;
    shot.name = f.stem().string();
    if (f.extension() == ".png") {
      shot.graphics = true;
      if (!ReadGraphShot(f.string(), shot.graph)) continue;
    } else if (f.extension() == ".txt") {
      if (!ReadTextShot(f.string(), shot.text)) continue;
    } else {
      continue;
    }
    result.shots.push_back(std::move(shot));
  }
  return result;
}

}  // namespace vt::testkit
