#include "support.h"

#include <map>
#include <sstream>

#include "vt/graph.h"
#include "vt/motion.h"
#include "vt/screen.h"

namespace motiontest {

std::string Repeat(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key;
  return s;
}

namespace {

// For each snapshot file named in the trace: the frame delays before it.
std::map<std::string, int> FramesBeforeSnaps(const RunResult& run, unsigned frameMs) {
  std::map<std::string, int> frames;
  int count = 0;
  for (const std::string& line : run.trace) {
    std::istringstream in(line);
    std::string word, arg;
    in >> word >> arg;
    if (word == "delay" && arg == std::to_string(frameMs)) ++count;
    if (word == "snap") frames[arg.substr(0, arg.find('.'))] = count;
  }
  return frames;
}

}  // namespace

std::vector<CaptionAt> CaptionFrames(const RunResult& run, unsigned frameMs) {
  const std::map<std::string, int> frames = FramesBeforeSnaps(run, frameMs);
  std::vector<CaptionAt> out;
  for (const Shot& shot : run.shots) {
    if (!shot.graphics) continue;
    Bar bar = ReadBar(shot.graph);
    if (bar.text.empty()) continue;
    const auto it = frames.find(shot.name);
    out.push_back({bar, it == frames.end() ? -1 : it->second, &shot.graph});
  }
  return out;
}

std::vector<int> FramesOf(const std::vector<CaptionAt>& captions, const std::string& text) {
  std::vector<int> frames;
  for (const CaptionAt& c : captions)
    if (c.bar.text == text) frames.push_back(c.frame);
  return frames;
}

std::vector<const GraphShot*> SnapShots(const RunResult& run) {
  // A key wait's shot is followed in the trace by the key it read.
  std::map<std::string, bool> atWait;
  std::string last;
  for (const std::string& line : run.trace) {
    if (line.rfind("snap ", 0) == 0) {
      last = line.substr(5, line.find('.') - 5);
      atWait[last] = false;
    } else if (line.rfind("key ", 0) == 0 && !last.empty()) {
      atWait[last] = true;
      last.clear();
    } else if (line.rfind("delay ", 0) == 0) {
      last.clear();
    }
  }
  std::vector<const GraphShot*> out;
  for (const Shot& shot : run.shots)
    if (shot.graphics && !atWait[shot.name]) out.push_back(&shot.graph);
  return out;
}

Picture DiscPicture(int r, int color) {
  int driver = vt::Detect, mode = 0;
  vt::InitGraph(driver, mode, "");
  vt::motion::FilledDisc(r, r, r, color);
  Picture p;
  p.side = 2 * r + 1;
  for (int y = 0; y < p.side; ++y)
    for (int x = 0; x < p.side; ++x) p.pixels.push_back(vt::TheScreen().Pixel(x, y));
  vt::CloseGraph();
  return p;
}

std::vector<std::pair<int, int>> FindPicture(const GraphShot& shot, const Picture& picture) {
  std::vector<std::pair<int, int>> found;
  const int n = picture.side;
  for (int y = 0; y + n <= 480; ++y)
    for (int x = 0; x + n <= 640; ++x) {
      bool same = true;
      for (int i = 0; same && i < n * n; ++i) same = shot.At(x + i % n, y + i / n) == picture.pixels[i];
      if (same) found.push_back({x + n / 2, y + n / 2});
    }
  return found;
}

Picture SquareAt(const GraphShot& shot, int x, int y, int side) {
  Picture p;
  p.side = side;
  for (int dy = 0; dy < side; ++dy)
    for (int dx = 0; dx < side; ++dx) p.pixels.push_back(shot.At(x - side / 2 + dx, y - side / 2 + dy));
  return p;
}

}  // namespace motiontest
