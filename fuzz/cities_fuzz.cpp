// The city file: its record lines one by one, the whole file, and the city
// picker that lists a state's cities from it (headless, keys scripted).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzkit.h"
#include "vt/headless.h"
#include "vt/textkit.h"

namespace {

void CheckRecord(const vt::CityRecord& r) {
  if (r.cityName.size() > 20 || r.stateCode.size() != 2) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vt::fuzz::UseHeadless();
  vt::fuzz::EnterWorkDir();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vt::fuzz::AsText(data, size);

  // Every line alone, as a record line.
  vt::fuzz::ForEachLine(text, [](std::string_view line) {
    if (const auto r = vt::ParseCityLine(line)) CheckRecord(*r);
  });

  // The whole file.
  vt::fuzz::WriteFile(vt::kCityFileName, text);
  const auto records = vt::ReadCityFile(vt::kCityFileName);
  if (records) {
    for (const vt::CityRecord& r : *records) CheckRecord(r);
  }

  // The picker: the first record's state code, then city 1 (asked again when
  // the state has none, then 0). A file it cannot read takes one key.
  const std::string code = records && !records->empty() ? (*records)[0].stateCode : "SP";
  vt::headless::SetKeyScript(vt::fuzz::TypedKeys(code) + "{Enter}1{Enter}0{Enter}0{Enter}x");
  vt::CityRecord city;
  const vt::CityChoice choice = vt::SelectCity(city);
  if (choice == vt::CityChoice::Chosen) CheckRecord(city);
  return 0;
}
