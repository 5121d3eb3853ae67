// The number reader: text to number (Val's rules, a whole typed line), the
// typed entry of the console (headless, keys scripted) and the number text of
// what was read.
//
// The first bytes choose: [0] the entry kind and the count of numbers, [1] a
// width and [2] the decimals of the number text; the rest is the text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzkit.h"
#include "vt/crt.h"
#include "vt/headless.h"
#include "vt/numbers.h"

namespace {

using vt::Extended;

// Number text must read back as a number, and near the value it was made of:
// within one unit of the last decimal in the fixed form, within a part in
// 10^14 in the default scientific form of 15 digits.
void CheckText(Extended v, int width, int decimals) {
  const vt::String fixed = vt::FormatReal(v, width, decimals);
  const auto backFixed = vt::ParseReal(fixed);
  if (!backFixed) std::abort();
  if (std::fabs(*backFixed - v) > 1.0000001L * std::pow(10.0L, -decimals)) std::abort();

  const vt::String sci = vt::FormatReal(v);
  const auto backSci = vt::ParseReal(sci);
  if (!backSci || sci.size() != 23) std::abort();
  if (std::fabs(*backSci - v) > std::fabs(v) * 1e-14L) std::abort();

  (void)vt::FormatReal(v, width, -1);
  constexpr Extended kReal48Largest = 1.7e38L;  // a 6-byte real holds less than 1.7014e38
  if (std::fabs(v) < kReal48Largest) {
    const vt::Real48 r(v);
    if (!vt::ParseReal(vt::FormatReal48(r))) std::abort();
    (void)vt::FormatReal48(r, width, decimals);
    (void)vt::FormatReal48(r, width, -1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int kind = data[0] % 4;
  const int count = data[0] / 4 % 4 + 1;                  // 1..4 numbers
  const int width = data[1] % 40 - 4;                     // -4..35
  const int decimals = data[2] % 22;                      // 0..21
  const std::string_view text = vt::fuzz::AsText(data + 3, size - 3);

  if (const auto v = vt::ParseReal(text)) {
    if (!std::isfinite(*v)) std::abort();
    CheckText(*v, width, decimals);
  }
  if (const auto i = vt::ParseInt(text)) {
    if (vt::FormatInt(*i) != std::to_string(*i)) std::abort();
    if (!vt::ParseReal(text)) std::abort();  // every integer is a real too
  }
  if (const auto line = vt::ParseNumberLine(text, count)) {
    if (line->size() > static_cast<std::size_t>(count)) std::abort();
    for (const Extended v : *line) {
      if (!std::isfinite(v)) std::abort();
    }
  }
  if (const auto line = vt::ParseIntLine(text, count)) {
    if (line->size() > static_cast<std::size_t>(count)) std::abort();
  }

  // The typed entry: the text as keys, then a line that every entry takes,
  // so that a refused text is asked again and then answered.
  vt::headless::SetKeyScript(vt::fuzz::TypedKeys(text) + "{Enter}{Enter}1 1 1 1{Enter}");
  switch (kind) {
    case 0: {
      Extended a = 0, b = 0, c = 0, d = 0;
      if (count == 1) vt::ReadNumbers({&a});
      if (count == 2) vt::ReadNumbers({&a, &b});
      if (count == 3) vt::ReadNumbers({&a, &b, &c});
      if (count == 4) vt::ReadNumbers({&a, &b, &c, &d});
      for (const Extended v : {a, b, c, d}) {
        if (!std::isfinite(v)) std::abort();
      }
      break;
    }
    case 1: {
      long a = 0, b = 0, c = 0;
      if (count <= 2) vt::ReadNumbers({&a});
      else vt::ReadNumbers({&a, &b, &c});
      break;
    }
    case 2: {
      Extended a = 0, b = 0;
      vt::ReadNumbers({&a, &b}, [](Extended x) { return std::fabs(x) <= 100; });
      if (std::fabs(a) > 100 || std::fabs(b) > 100) std::abort();
      break;
    }
    default: {
      vt::Real48 r;
      vt::ReadNumber(r);
      (void)vt::FormatReal48(r, width, decimals);
      break;
    }
  }
  return 0;
}
