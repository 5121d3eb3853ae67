// The form, its defaults and the checks made before a run.
#include <cmath>

#include "duskparts.h"
#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/fielddomains.h"
#include "vt/numbers.h"
#include "vt/runtime.h"
#include "vt/textkit.h"

namespace vt::duskplot {

// Holds the interactive side of the program. RunDuskPlot fills one TwilightFormValues with
// defaults and passes it by reference to TwilightFormLoop, which redraws it, reads one key and
// lets that key's branch change the fields in place. Entry limits each field only on its own;
// RunProblem, called at the start of RunTable, decides whether the values can run together, so the
// form may meanwhile hold a date that does not exist or a reversed range. Refusals go through
// ShowMessage, whose wait for Enter keeps the text readable until the form clears the screen.
void ShowMessage(const String& message) {
  Write(message);
  (void)ReadLn();
}

namespace {

constexpr char kContinue[] = "!!!!!!  [enter]Continuar";

// The isfinite test matters for infinity, which equals its own trunc and would otherwise pass as
// whole.
bool IsWhole(Extended x) { return std::isfinite(x) && x == std::trunc(x); }

// A date of whole numbers, of a year the table holds, whose day its month has
// under the suite's leap rule: the day step from the day before reaches it.
bool IsValidDate(const std::array<Extended, 3>& date) {
  const auto [year, month, day] = date;
  if (!IsWhole(year) || !IsWhole(month) || !IsWhole(day)) return false;
  if (year < kFirstTableYear || year > kLastTableYear) return false;
  if (month < 1 || month > 12 || day < 1) return false;
  // Day 1 exists in every month, and the step below would have to start from day 0.
  if (day == 1) return true;
  // For 31 April the step starts at 30 April and lands on day 1 of May; 1 is not 31, so the date
  // is refused.
  Extended y = year, m = month, d = day - 1;
  AdvanceOneDay(y, m, d);
  return d == day;
}

// The first part that differs decides, so 2024 12 31 comes before 2025 1 1 on the year alone.
// Equal dates give false, which lets a range of a single day through RunProblem.
bool Before(const std::array<Extended, 3>& a, const std::array<Extended, 3>& b) {
  for (std::size_t i = 0; i < 3; ++i) {
    if (a[i] != b[i]) return a[i] < b[i];
  }
  return false;
}

// Only the first width varies: 4 for a year, 3 for signed degrees. No decimals are shown, but the
// form keeps any fraction that was typed.
String Triple(const std::array<Extended, 3>& t, int width0) {
  return FormatReal(t[0], width0, 0) + FormatReal(t[1], 3, 0) + FormatReal(t[2], 3, 0);
}

void DrawForm(const TwilightFormValues& v) {
  SetTextColors(1, 14);
  ClrScr();
  WriteLn("*********************** Valores assumidos ***********************");
  WriteLn();
  WriteLn("[C]idade                     = " + v.SiteName);
  WriteLn();
  WriteLn("Al[t]itude acima do horizonte= " + FormatReal(v.SiteHeight, 9, 0));
  WriteLn();
  WriteLn("L[a]titude  do local  g m s  = " + Triple(v.SiteLatitudeDMS, 3));
  WriteLn("L[o]ngitude do local  g m s  = " + Triple(v.SiteLongitudeDMS, 3));
  WriteLn();
  WriteLn("[F]uso   W+  L-       h      = " + FormatReal(v.SiteTimeZone, 3, 0));
  WriteLn();
  WriteLn("[X]Data Inicial   aaaa mm dd = " + Triple(v.TableStartDate, 4));
  WriteLn("[Y]Data Final     aaaa mm dd = " + Triple(v.TableEndDate, 4));
  WriteLn();
  WriteLn("Nome do arquivo a [G]ravar   = " + v.TableFileName);
  WriteLn();
  Write("[ ]Mudar  [=]Processar  [A]rquivar  [/]Fim = ");
}

// Every latitude is taken; one more than 67 degrees from the equator, of any
// size (even one whose parts add up beyond the 80-bit range), gets the
// program's message and becomes 0 0 0.
void AskLatitude(TwilightFormValues& v) {
  // These are references into the form, so the answer has already replaced the old latitude when
  // it is checked; a refused one is therefore zeroed, not restored.
  auto& [d, m, s] = v.SiteLatitudeDMS;
  AskAngleDMS("Entrar com a L[a]titude do Local", d, m, s);
  Extended degrees = 0;
  DMSToDeg(d, m, s, degrees);
  // Negated so that a NaN, which fails every comparison, is refused as well; exactly 67 passes.
  if (!(std::fabs(degrees) <= 67)) {
    ShowMessage("Limites admissiveis entre -67 e +67 graus!!!!!!  [enter]Continuar");
    v.SiteLatitudeDMS = {0, 0, 0};
  }
}

void AskFileName(TwilightFormValues& v) {
  Write("Entrar com Nome do Arquivo a ser gravado = ");
  // Trimming comes before the check, so a bare Enter or a name of blanks is refused as Empty.
  const String name = TrimBlanks(ReadLn(255));
  const TableNameProblem problem = CheckTableFileName(name);
  if (problem != TableNameProblem::None) {
    ShowMessage(TableNameMessage(problem));  // the name stays as it was
    return;
  }
  v.TableFileName = name;
}

}  // namespace

bool TableDateInDomain(const std::vector<Extended>& v) {
  return field::DateWithin(v, kFirstTableYear, kLastTableYear);
}

void SetFormDefaults(TwilightFormValues& v) {
  v = TwilightFormValues{};
  std::uint16_t year = 0, month = 0, day = 0, dayOfWeek = 0;
  GetDate(year, month, day, dayOfWeek);
  v.TableStartDate = {static_cast<Extended>(year), static_cast<Extended>(month), static_cast<Extended>(day)};
  v.TableEndDate = {static_cast<Extended>(year + 1), static_cast<Extended>(month), static_cast<Extended>(day)};
  // From 2024 2 29 the line above makes 2025 2 29, which RunProblem would refuse; the default
  // range must be able to run untouched.
  if (month == 2 && day == 29) v.TableEndDate[2] = 28;
}

twilight::TwilightSite SiteOf(const TwilightFormValues& v) {
  twilight::TwilightSite site;
  site.latDeg = v.SiteLatitudeDMS[0];
  site.latMin = v.SiteLatitudeDMS[1];
  site.latSec = v.SiteLatitudeDMS[2];
  site.lonDeg = v.SiteLongitudeDMS[0];
  site.lonMin = v.SiteLongitudeDMS[1];
  site.lonSec = v.SiteLongitudeDMS[2];
  site.height = v.SiteHeight;
  site.timeZone = v.SiteTimeZone;
  return site;
}

// None gives an empty string; both callers test for it first and never show that.
String TableNameMessage(TableNameProblem problem) {
  switch (problem) {
    case TableNameProblem::Empty:
      return String("Nome do arquivo em branco") + kContinue;
    case TableNameProblem::NotAFile:
      return String("Nome de diretorio ou dispositivo, nao de arquivo") + kContinue;
    case TableNameProblem::SuiteFile:
      return String("Arquivo do proprio sistema, escolha outro nome") + kContinue;
    case TableNameProblem::None:
      break;
  }
  return {};
}

// Reports the first problem only. The dates are proved to exist before they are compared, and the
// file name is checked again here because the default name never passes through AskFileName and
// the disk may have changed since a name was typed.
std::optional<String> RunProblem(const TwilightFormValues& v) {
  if (!(v.SiteHeight >= 0)) return String("Altitude negativa nao admissivel") + kContinue;
  if (!IsValidDate(v.TableStartDate)) return String("Data Inicial invalida") + kContinue;
  if (!IsValidDate(v.TableEndDate)) return String("Data Final invalida") + kContinue;
  // The daily loop recognises its end by equality with the end date, so a reversed range would
  // step away from it.
  if (Before(v.TableEndDate, v.TableStartDate)) return String("Data Final anterior a Data Inicial") + kContinue;
  const TableNameProblem problem = CheckTableFileName(v.TableFileName);
  if (problem != TableNameProblem::None) return TableNameMessage(problem);
  return std::nullopt;
}

void TwilightFormLoop(TwilightFormValues& v) {
  for (;;) {
    DrawForm(v);
    const char key = UpCase(ReadKey());
    // Removes the prompt line left under the cursor, so that a question or message does not run on
    // from it.
    DelLine();
    WriteLn();
    if (key != '=') SetTextColors(2, 0);
    switch (key) {
      case 'C':
        SelectCity(v.SiteName, v.SiteStateCode, v.SiteLatitudeDMS[0], v.SiteLatitudeDMS[1], v.SiteLatitudeDMS[2],
                   v.SiteLongitudeDMS[0], v.SiteLongitudeDMS[1], v.SiteLongitudeDMS[2], v.SiteSpareValue,
                   v.SiteTimeZone);
        // With this code the name is typed by hand, while the coordinates and time zone stay as
        // SelectCity left them.
        if (v.SiteStateCode == "??") {
          WriteLn();
          Write("[C]idade = ");
          v.SiteName = ReadLn(22);
        }
        break;
      case 'A':
        WriteLn();
        AskLatitude(v);
        break;
      case 'O':
        WriteLn();
        AskAngleDMS("Entrar com a L[o]ngitude do Local", v.SiteLongitudeDMS[0], v.SiteLongitudeDMS[1],
                    v.SiteLongitudeDMS[2], field::kLargestAngle);
        break;
      case 'T':
        WriteLn();
        Write("Al[t]itude, em metros, com relacao ao horizonte visivel = ");
        ReadNumbers({&v.SiteHeight}, [](Extended h) { return field::Within(h, kSiteHeightLimit); });
        break;
      case 'F':
        WriteLn();
        Write("[F]uso em horas = ");
        ReadNumbers({&v.SiteTimeZone}, [](Extended z) { return field::Within(z, kLargestTimeZone); });
        break;
      case 'X':
        WriteLn();
        Write("Entrar com Data Inicial desejada : aaaa mm dd = ");
        ReadNumbers({&v.TableStartDate[0], &v.TableStartDate[1], &v.TableStartDate[2]}, TableDateInDomain);
        break;
      case 'Y':
        WriteLn();
        Write("Entrar com Data Final   desejada : aaaa mm dd = ");
        ReadNumbers({&v.TableEndDate[0], &v.TableEndDate[1], &v.TableEndDate[2]}, TableDateInDomain);
        break;
      case 'G':
        WriteLn();
        AskFileName(v);
        break;
      case '=':
        // A refused, failed or "R" run comes back here with the values untouched, and the form is
        // drawn again for another try.
        if (RunTable(v) == RunEnd::Finish) return;
        break;
      case '/':
        return;
      default:
        break;
    }
  }
}

// Both ways out of the form loop, "/" and a finished run, lead to the farewell. The function is
// declared noreturn, so it has to end in Halt.
void RunDuskPlot() {
  ShowTitleScreen(TitleParamsFor("DuskPlot"),
                  TitleLinesAt({{1, String(43, '=')},
                                {3, "GRAFICO DAS HORAS DO INICIO E FIM DOS"},
                                {5, "DIVERSOS TIPOS DE CREPUSCULOS"},
                                {7, String(43, '=')},
                                {17, "Valido para latitudes entre -67 e +67 graus"}}));
  TwilightFormValues values;
  SetFormDefaults(values);
  TwilightFormLoop(values);
  ShowFarewell();
  Halt(0);
}

}  // namespace vt::duskplot
