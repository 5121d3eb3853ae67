// The constellation table, the choice of a constellation and the reader of the
// star catalogue.
#include <cmath>
#include <cstddef>

#include "vt/chartcommon.h"
#include "vt/crt.h"
#include "vt/datafile.h"
#include "vt/numbers.h"

namespace vt::charts {

namespace {

// The entries row by row, as UTF-8; each becomes code page 850 and all but the
// last of a row are padded to 18 characters.
constexpr std::array<std::array<const char*, 4>, 22> kEntries = {{
    {"AND Andrômeda", "CIR Compasso", "LAC Lagarto", "PSA Peixes Austrais"},
    {"ANT Máq Pneumat", "COL Pomba", "LEO Leão", "PUP Popa"},
    {"APS Ave do Parais", "COM Cab d Berenic", "LMI Leão Menor", "PYX Bússola"},
    {"AQR Aquário", "CRA Coroa Austral", "LEP Lebre", "RET Retículo"},
    {"AQL Águia", "CRB Coroa Boreal", "LIB Balança", "SGE Flecha"},
    {"ARA Altar", "CRV Corvo", "LUP Lobo", "SGR Sagitário"},
    {"ARI Carneiro", "CRT Taça", "LYN Lince", "SCO Escorpião"},
    {"AUR Cocheiro", "CRU Cruz do Sul", "LYR Lira", "SCL Escultor"},
    {"BOO Boieiro", "CYG Cisne", "MEN Mesa", "SCT Escudo"},
    {"CAE Buril", "DEL Delfim", "MIC Microscópio", "SER Serpente"},
    {"CAM Girafa", "DOR Dourado", "MON Unicórnio", "SEX Sextante"},
    {"CNC Caranguejo", "DRA Dragão", "MUS Mosca", "TAU Touro"},
    {"CVN Cães de Caça", "EQU Cavalo Menor", "NOR Régua", "TEL Telescópio"},
    {"CMA Cão Maior", "ERI Eridano", "OCT Oitante", "TRI Triângulo"},
    {"CMI Cão Menor", "FOR Forno", "OPH Ofiúco", "TRA Triângulo Austral"},
    {"CAP Capricórnio", "GEM Gêmeos", "ORI Caçador", "TUC Tucano"},
    {"CAR Carena", "GRU Grou", "PAV Pavão", "UMA Ursa Maior"},
    {"CAS Cassiopéia", "HER Hércules", "PEG Pégaso", "UMI Ursa Menor"},
    {"CEN Centauro", "HOR Relógio", "PER Perseu", "VEL Vela"},
    {"CEP Cefeu", "HYA Hidra Fêmea", "PHE Fênix", "VIR Virgem"},
    {"CET Baleia", "HYI Hidra Macho", "PIC Pintor", "VOL Peixe Voador"},
    {"CHA Camaleão", "IND Índio", "PSC Peixes", "VUL Raposa"},
}};

std::array<String, 22> BuildTable() {
  std::array<String, 22> table;
  for (std::size_t row = 0; row < kEntries.size(); ++row) {
    String line;
    for (std::size_t i = 0; i < 4; ++i) {
      String entry = Utf8ToCp850(kEntries[row][i]);
      if (i < 3 && entry.size() < 18) entry.append(18 - entry.size(), ' ');
      line += entry;
    }
    table[row] = line;
  }
  return table;
}

// Pascal's Copy: the characters from the 1-based column first on, at most
// count of them, fewer (or none) when the line is shorter.
std::string_view Columns(std::string_view line, int first, int count) {
  const std::size_t start = static_cast<std::size_t>(first - 1);
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(count));
}

constexpr int kCodeColumn = 14;
const String kTerminator = "FIM";

// The catalogue's records are some 50 characters long; a line of several
// hundred is no catalogue line, and the file is then taken as unreadable.
constexpr DataFileLimits kCatalogueLimits{.maxBytes = std::size_t{16} << 20, .maxLine = 255};

void WaitContinue(const String& message) {
  WriteLn();
  WriteLn();
  WriteLn(message);
  (void)UpCase(ReadKey());
}

}  // namespace

const std::array<String, 22> ConstellationTable = BuildTable();

Extended CatalogueField(std::string_view line, int first, int last) {
  std::string_view text = Columns(line, first, last - first + 1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  // The platform's number reader would take a trailing blank; the field's
  // rule does not.
  if (text.empty() || text.find_first_of(" \t") != std::string_view::npos) return 0;
  return ParseReal(text).value_or(0);
}

String CatalogueCode(std::string_view line) { return String(Columns(line, kCodeColumn, 3)); }

StarRecord ParseStarLine(std::string_view line) {
  StarRecord star;
  star.starRightAscension =
      (CatalogueField(line, 19, 20) + CatalogueField(line, 22, 23) / 60 + CatalogueField(line, 25, 28) / 3600) * 15;
  const Extended dec = CatalogueField(line, 32, 33) + CatalogueField(line, 35, 36) / 60 + CatalogueField(line, 38, 39) / 3600;
  star.starDeclination = Columns(line, 31, 1) == "-" ? -dec : dec;
  star.starMagnitude = CatalogueField(line, 43, 47);
  star.starSpectral = String(Columns(line, 49, 1));
  return star;
}

bool StarInTheSky(const StarRecord& star) {
  return star.starRightAscension >= 0 && star.starRightAscension <= 360 &&
         std::fabs(star.starDeclination) <= 90 && std::fabs(star.starMagnitude) <= kStarMagnitudeLimit;
}

CatalogueSearch SearchCatalogue(const std::vector<std::string>& lines, const String& code,
                                std::vector<StarRecord>& stars) {
  // An empty code would match every line too short to hold one.
  if (code.empty()) return CatalogueSearch::NotFound;
  std::size_t i = 0;
  StarRecord first;
  for (; i < lines.size(); ++i) {
    const String lineCode = CatalogueCode(lines[i]);
    const bool found = lineCode == code && StarInTheSky(first = ParseStarLine(lines[i]));
    if (lineCode == kTerminator) return CatalogueSearch::NotFound;
    if (found) break;
  }
  // The lines ended without the code and without the terminator.
  if (i == lines.size()) return CatalogueSearch::NotFound;
  stars.assign(1, first);
  for (++i; i < lines.size() && CatalogueCode(lines[i]) == code; ++i) {
    const StarRecord star = ParseStarLine(lines[i]);
    if (StarInTheSky(star)) stars.push_back(star);
  }
  return CatalogueSearch::Found;
}

void AskConstellation(ChartState& state) {
  SetTextColors(5, 15);
  ClrScr();
  WriteLn();
  for (const String& line : ConstellationTable) WriteLn(line);
  WriteLn();
  SetTextColors(0, 15);
  Write("Teclar sigla da constelacao XXX = ");
  state.SelectedConstellation = ReadLn(3);
  UpperCaseString(state.SelectedConstellation);
}

void ReadConstellationStars(ChartState& state) {
  state.ConstellationNotFound = 0;
  const auto lines = ReadDataLines(kCatalogueFileName, kCatalogueLimits);
  if (!lines) {
    WaitContinue(String("Arquivo ") + kCatalogueFileName + " nao encontrado!  [C]ontinuar = ");
    state.ConstellationNotFound = 1;
    return;
  }
  if (SearchCatalogue(*lines, state.SelectedConstellation, state.StarList) == CatalogueSearch::NotFound) {
    WaitContinue("Constelacao NAO encontrada!!  [C]ontinuar = ");
    state.ConstellationNotFound = 1;
    return;
  }
  state.StarCount = static_cast<long>(state.StarList.size());
}

}  // namespace vt::charts
