// The headless backend's controls, for tests that drive the platform in-process.
// (Whole programs are driven through the environment; see the README.)
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vt::headless {

// True when this process runs on the headless backend.
bool Active();

// Replaces the key script (same syntax as VT_KEYS) and drops the keys queued.
void SetKeyScript(std::string_view script);
// Keys still queued or scripted, in script syntax.
std::string RemainingKeys();

// The virtual clock: milliseconds since it started, and its start as
// "YYYY-MM-DD HH:MM:SS.cc".
std::int64_t VirtualMillis();
void SetClockStart(std::string_view dateTime);

// Every Delay, in order, since the process started or the last ClearDelays.
const std::vector<unsigned>& Delays();
void ClearDelays();

}  // namespace vt::headless
