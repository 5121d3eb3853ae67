// One run: the table file and the chart, day by day.
#include "duskparts.h"
#include "vt/calendarmath.h"
#include "vt/graph.h"
#include "vt/textkit.h"

namespace vt::duskplot {
namespace {

// Steps through the dates, writing each day's table line before drawing its row, so a day whose
// line fails is not drawn. The file is created and its header written before the graphics start,
// and Commit comes before ChartEnd waits for a key, so the table is in place while the chart is
// still on screen.
constexpr char kCreateFailed[] = "Arquivo nao pode ser criado!!!!!!  [enter]Continuar";
constexpr char kWriteFailed[] = "Erro na gravacao do arquivo!!!!!!  [enter]Continuar";

}  // namespace

RunEnd RunTable(const TwilightFormValues& v, const DayHook& afterDay) {
  if (const std::optional<String> problem = RunProblem(v)) {
    ShowMessage(*problem);
    return RunEnd::Form;
  }
  TableFile file;
  if (!file.Create(v.TableFileName)) {
    ShowMessage(kCreateFailed);
    return RunEnd::Form;
  }
  bool written = true;
  for (const String& line : TableHeaderLines(v)) written = written && file.WriteLine(line);
  if (!written) {
    file.Discard();
    ShowMessage(kWriteFailed);
    return RunEnd::Form;
  }

  DrawChartFrame(v);
  const twilight::TwilightSite site = SiteOf(v);
  std::array<Extended, 3> CurrentDate = v.TableStartDate;
  std::int32_t DayIndex = 1;
  std::int32_t lastDrawn = 0;
  for (;;) {
    if (DayIndex > 1) AdvanceOneDay(CurrentDate[0], CurrentDate[1], CurrentDate[2]);
    const twilight::DayEventTimes times =
        twilight::DayTwilightTimes(CurrentDate[0], CurrentDate[1], CurrentDate[2], site);
    // A blank line follows each fifth day: index 4 writes one line, index 5 two.
    written = file.WriteLine(DayLine(CurrentDate, times)) && (DayIndex % 5 != 0 || file.WriteLine(""));
    if (!written) break;
    DrawDayRow(DayIndex, CurrentDate, times);
    lastDrawn = DayIndex;
    // A count past 2^31 - 1 days wraps, as the 32-bit counter does.
    DayIndex = static_cast<std::int32_t>(static_cast<std::uint32_t>(DayIndex) + 1u);
    if (afterDay) afterDay(lastDrawn);
    // Stopping by key leaves written true, so the days done so far are committed as the table.
    if (PollPauseKey(PauseMode::Standard)) break;
    if (CurrentDate == v.TableEndDate) break;
  }

  if (!written || !file.Commit()) {
    // Needed after a failed write; after a failed Commit it finds nothing left to remove.
    file.Discard();
    CloseGraph();
    ShowMessage(kWriteFailed);
    return RunEnd::Form;
  }
  return ChartEnd(lastDrawn) == 'R' ? RunEnd::Form : RunEnd::Finish;
}

}  // namespace vt::duskplot
