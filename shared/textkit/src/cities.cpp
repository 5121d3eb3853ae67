// The city picker and the reader of the city file.
#include "vt/crt.h"
#include "vt/datafile.h"
#include "vt/fielddomains.h"
#include "vt/numbers.h"
#include "vt/textkit.h"

namespace vt {

namespace {

String PadRight(std::string_view s, std::size_t width) {
  String out(s);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

String PadLeft(std::string_view s, std::size_t width) {
  String out;
  if (s.size() < width) out.assign(width - s.size(), ' ');
  out += s;
  return out;
}

String TableLine(std::string_view a, std::string_view b, std::string_view c) {
  String line = PadRight(a, 21) + PadRight(b, 23) + String(c);
  return c.empty() ? PadRight(line, 56) : line;
}

constexpr std::size_t kNameColumns = 22;  // the name field of a record line
constexpr std::size_t kNameKept = 20;     // what the picker keeps of it

// The list screen: the heading, then city number n at column (n div 23) * 26 + 1,
// row (n mod 23) + 1, its number in two columns and its name in twenty.
void ShowCityList(const String& code, const std::vector<const CityRecord*>& slots) {
  SetTextColors(2, 15);
  ClrScr();
  WriteLn("Cidades de " + PadLeft(code, 2));
  SetTextColors(2, 0);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int count = static_cast<int>(i) + 1;
    GotoXY((count / 23) * 26 + 1, (count % 23) + 1);
    Write(FormatInt(count, 2) + " " + PadLeft(slots[i]->cityName, 20));
  }
}

}  // namespace

const std::array<String, 10> StateCodeTable = {
    TableLine("AC ACRE", "MA MARANHAO", "RN RIO GRANDE DO NORTE"),
    TableLine("AL ALAGOAS", "MT MATO GROSSO", "RS RIO GRANDE DO SUL"),
    TableLine("AP AMAPA", "MS MATO GROSSO DO SUL", "RO RONDONIA"),
    TableLine("AM AMAZONAS", "MG MINAS GERAIS", "RR RORAIMA"),
    TableLine("BA BAHIA", "PA PARA", "SC SANTA CATARINA"),
    TableLine("CE CEARA", "PB PARAIBA", "SP SAO PAULO"),
    TableLine("DF DISTRITO FEDERAL", "PR PARANA", "SE SERGIPE"),
    TableLine("ES ESPIRITO SANTO", "PE PERNAMBUCO", "TO TOCANTINS"),
    TableLine("FN FER. DE NORONHA", "PI PIAUI", ""),
    TableLine("GO GOIAS", "RJ RIO DE JANEIRO", ""),
};

std::optional<CityRecord> ParseCityLine(std::string_view line) {
  // Name, separator and code must all be there.
  if (line.size() < kNameColumns + 3) return std::nullopt;
  const auto numbers = ParseNumberLine(line.substr(kNameColumns + 3), 8);
  if (!numbers || numbers->size() != 8) return std::nullopt;
  const auto& n = *numbers;
  // Numbers that describe no place make the line no record, as a missing
  // number does: the programs would carry them into a latitude, a longitude
  // and a local time.
  if (!field::SexagesimalWithin(n[0], n[1], n[2], field::kLatitudeLimit) ||
      !field::SexagesimalWithin(n[3], n[4], n[5], kCityLongitudeLimit) || !field::TimeZone(n[7]))
    return std::nullopt;
  CityRecord r;
  r.cityName = String(line.substr(0, kNameKept));
  r.stateCode = String(line.substr(kNameColumns + 1, 2));
  r.latDeg = n[0];
  r.latMin = n[1];
  r.latSec = n[2];
  r.lonDeg = n[3];
  r.lonMin = n[4];
  r.lonSec = n[5];
  r.spareValue = n[6];
  r.timeZone = n[7];
  return r;
}

std::optional<std::vector<CityRecord>> ReadCityFile(const std::string& path) {
  // No record line comes near 200 bytes: a longer line is a damaged file.
  const auto lines = ReadDataLines(path, {.maxBytes = std::size_t{4} << 20, .maxLine = 200});
  if (!lines) return std::nullopt;
  std::vector<CityRecord> records;
  for (std::size_t i = 1; i < lines->size(); ++i) {  // line 0 is the header
    const std::string& line = (*lines)[i];
    // A line of nothing (a trailing line end, a blank line) is no record.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    auto record = ParseCityLine(line);
    if (!record) return std::nullopt;
    records.push_back(std::move(*record));
  }
  return records;
}

CityChoice SelectCity(CityRecord& city) {
  SetTextColors(14, 0);
  ClrScr();
  WriteLn(String(35, ' ') + "SIGLAS");
  WriteLn();
  SetTextColors(4, 15);
  for (const String& line : StateCodeTable) WriteLn(line);
  WriteLn();
  SetTextColors(2, 15);
  Write("[  ]Sigla do Local   A[kk]abar = ");
  String code = ReadLn();
  UpperCaseString(code);
  if (code == "KK") return CityChoice::Unchanged;

  const auto records = ReadCityFile(kCityFileName);
  if (!records) {
    WriteLn(String("O arquivo ") + kCityFileName + " nao pode ser lido. Tecle algo para continuar.");
    if (ReadKey() == 0) (void)ReadKey();  // a key of two codes is taken whole
    return CityChoice::Unchanged;
  }

  // The state's cities in file order; those beyond the last slot are dropped.
  std::vector<const CityRecord*> slots;
  for (const CityRecord& r : *records) {
    if (r.stateCode == code && static_cast<int>(slots.size()) < MaxCitiesPerState) slots.push_back(&r);
  }

  long n = -1;
  for (;;) {
    // The line end of an answer on the last row scrolls the screen up, so
    // the list is shown whole again before each question.
    ShowCityList(code, slots);
    SetTextColors(2, 15);
    GotoXY(1, 25);
    Write("Tecle o numero da cidade desejada    [0]Outra Cidade   = ");
    n = -1;  // out of range until a number is read
    ReadNumbers({&n});
    if (n >= 0 && n <= static_cast<long>(slots.size())) break;
  }

  if (n == 0) {
    city = CityRecord{};
    city.cityName = "?";
    city.stateCode = "??";
    return CityChoice::Other;
  }
  city = *slots[static_cast<std::size_t>(n - 1)];
  return CityChoice::Chosen;
}

CityChoice SelectCity(String& cityName, String& stateCode, Extended& latDeg, Extended& latMin,
                      Extended& latSec, Extended& lonDeg, Extended& lonMin, Extended& lonSec,
                      Extended& spareValue, Extended& timeZone) {
  CityRecord city;
  const CityChoice choice = SelectCity(city);
  if (choice == CityChoice::Unchanged) return choice;
  cityName = city.cityName;
  stateCode = city.stateCode;
  latDeg = city.latDeg;
  latMin = city.latMin;
  latSec = city.latSec;
  lonDeg = city.lonDeg;
  lonMin = city.lonMin;
  lonSec = city.lonSec;
  spareValue = city.spareValue;
  timeZone = city.timeZone;
  return choice;
}

}  // namespace vt
