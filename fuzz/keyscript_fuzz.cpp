// The key script of the headless backend: parsing, writing back in script
// syntax (the hand-over of the rest of a script to a child program depends on
// reading back what was written), and delivering its keys to a program that
// reads them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string>

#include "fuzzkit.h"
#include "keyscript.h"
#include "vt/crt.h"
#include "vt/headless.h"

namespace {

namespace ks = vt::keyscript;

bool Same(const ks::Item& a, const ks::Item& b) {
  return a.kind == b.kind && a.code == b.code && a.scan == b.scan && a.twoCodes == b.twoCodes &&
         a.held == b.held && a.holdMs == b.holdMs;
}

bool Same(const std::deque<ks::Item>& a, const std::deque<ks::Item>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i], b[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::AsText(data, size);

  // Queued key codes written back read as the same codes.
  {
    const std::deque<std::uint8_t> codes(text.begin(), text.end());
    std::deque<std::uint8_t> back;
    for (const ks::Item& it : ks::Parse(ks::FormatCodes(codes))) {
      if (it.kind != ks::Item::Kind::Key || it.held) std::abort();
      back.push_back(it.code);
      if (it.twoCodes) back.push_back(it.scan);
    }
    if (back != codes) std::abort();
  }

  std::deque<ks::Item> items;
  try {
    items = ks::Parse(text);
  } catch (const ks::ParseError&) {
    return 0;
  }
  // A script written back reads as the same script.
  if (!Same(ks::Parse(ks::Format(items)), items)) std::abort();

  // Delivered to a program that reads every key of it ({break} would end the
  // program, as it is meant to, so it is left out).
  std::deque<ks::Item> run;
  std::size_t keyCodes = 0;
  for (const ks::Item& it : items) {
    if (it.kind == ks::Item::Kind::Break) continue;
    run.push_back(it);
    if (it.kind == ks::Item::Kind::Key) keyCodes += it.twoCodes ? 2 : 1;
  }
  // Every input starts the clock anew, so that the holds of earlier inputs
  // do not add up.
  vt::headless::SetClockStart("1995-06-15 10:00:00.00");
  vt::headless::SetKeyScript(ks::Format(run));
  for (std::size_t i = 0; i < keyCodes; ++i) (void)vt::ReadKey();
  (void)vt::headless::VirtualMillis();
  return 0;
}
