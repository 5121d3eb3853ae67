#include "vt/testfixtures.h"

#include <cctype>
#include <map>
#include <set>

namespace vt::testkit {

std::vector<std::string> ScriptKeys(const std::string& script) {
  static const std::set<std::string> kTwoCodes = {"{f1}",    "{f2}",  "{f3}",   "{f4}",   "{f5}",  "{f6}",   "{f7}",
                                                  "{f8}",    "{f9}",  "{f10}",  "{home}", "{up}",  "{pgup}", "{left}",
                                                  "{right}", "{end}", "{down}", "{pgdn}", "{ins}", "{del}"};
  std::vector<std::string> keys;
  std::string pending;  // holds and snaps waiting for their key
  for (std::size_t i = 0; i < script.size();) {
    std::size_t n = 1;
    const auto c = static_cast<unsigned char>(script[i]);
    if (c == '\n' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '{') {
      // "{{}" is the key "{".
      n = script.compare(i, 3, "{{}") == 0 ? 3 : script.find('}', i) - i + 1;
    } else if (c >= 0xC0) {
      while (i + n < script.size() && (static_cast<unsigned char>(script[i + n]) & 0xC0) == 0x80) ++n;
    }
    const std::string item = script.substr(i, n);
    i += n;
    std::string name;
    for (const char ch : item) name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "{snap}" || name.rfind("{+", 0) == 0) {
      pending += item;
      continue;
    }
    keys.push_back(pending + item);
    pending.clear();
    if (kTwoCodes.count(name) != 0) keys.emplace_back();
  }
  // A snap after the last key is the last key's.
  if (!pending.empty()) {
    if (keys.empty()) keys.emplace_back();
    keys.back() += pending;
  }
  return keys;
}

RunResult RunStages(const StageScript& script) {
  std::string keys;
  for (const std::string& key : script.keys) keys += key;
  return RunKeys(script.program, keys + script.ending);
}

void ExpectStageCaptions(const StageScript& script, const RunResult& reference,
                         const std::vector<StageCaption>& rows) {
  ASSERT_EQ(reference.exitCode, 0) << reference.err;
  // The snaps of each stretch, in the order of their times.
  std::map<std::size_t, std::set<long long>> snaps;
  const auto delays = DelaysAfterKeys(reference);
  for (const StageCaption& row : rows) {
    if (row.frame == kAtWait) continue;
    const long long ms = MsToEndOfFrame(reference, row.keysRead, row.frame);
    ASSERT_GE(ms, 0) << row.stage << ": the run has no frame " << row.frame << " after key read " << row.keysRead;
    // A frame without a delay would put the snap on the frame before it.
    ASSERT_GT(delays[row.keysRead][row.frame], 0u) << row.stage;
    snaps[row.keysRead].insert(ms);
  }
  std::string keys;
  for (std::size_t k = 0; k <= script.keys.size(); ++k) {
    for (const long long ms : snaps[k]) keys += "{+" + std::to_string(ms) + "}{snap}";
    if (k < script.keys.size()) keys += script.keys[k];
  }
  const RunResult run = RunKeys(script.program, keys + script.ending);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(Delays(run), Delays(reference)) << "the snaps changed the run";

  const std::vector<ShotPlace> places = ShotPlaces(run);
  for (const StageCaption& row : rows) {
    SCOPED_TRACE(row.stage);
    // The first screen saved there: the snap comes before the wait's own
    // shot when the frame is the last of its stretch.
    const Shot* shot = nullptr;
    for (const ShotPlace& p : places) {
      const bool here = row.frame == kAtWait ? p.atWait : p.delays == row.frame + 1;
      if (p.keysRead == row.keysRead && here && p.shot->graphics) {
        shot = p.shot;
        break;
      }
    }
    if (shot == nullptr) {
      ADD_FAILURE() << "no graphics screen saved there";
      continue;
    }
    // The bar reads without the blanks round its text.
    EXPECT_EQ(ReadBar(shot->graph, row.y), (Bar{row.bar.back, row.bar.fore, TrimBlanks(row.bar.text)}));
  }
}

}  // namespace vt::testkit
