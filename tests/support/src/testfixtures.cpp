#include "vt/testfixtures.h"

#include <deque>
#include <map>
#include <set>

#include "keyscript.h"

namespace vt::testkit {

std::vector<std::string> ScriptKeys(const std::string& script) {
  std::vector<std::string> keys;
  std::deque<keyscript::Item> pending;  // holds and snaps wait for their key
  for (const keyscript::Item& item : keyscript::Parse(script)) {
    pending.push_back(item);
    if (item.kind == keyscript::Item::Kind::Snap) continue;
    keys.push_back(keyscript::Format(pending));
    pending.clear();
    if (item.twoCodes) keys.emplace_back();
  }
  // A snap after the last key is the last key's.
  if (!pending.empty()) {
    if (keys.empty()) keys.emplace_back();
    keys.back() += keyscript::Format(pending);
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
