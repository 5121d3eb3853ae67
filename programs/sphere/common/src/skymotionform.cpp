// The sky-motion form: layout, keys, help and the values "=" computes.
#include <algorithm>
#include <cmath>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/dos.h"
#include "vt/fielddomains.h"
#include "vt/numbers.h"
#include "vt/real48.h"
#include "vt/runtime.h"
#include "vt/spherecommon.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace vt::sphere {

namespace {

// Indexed by the numeric value of Option, so the order must match the enum and the label table in
// StandardOptionLabel. Letters are capitals because SkyMotionForm compares them with an
// upper-cased key.
constexpr std::array<char, kOptionCount> kOptionKeys = {'U', 'P', 'X', 'I', 'F', 'M', 'O', 'E', 'S', 'A'};

// The help lines every form starts with.
const std::array<String, 4> kCommonHelp = {
    "As imagens na tela sao mostradas conforme seriam vistas por um",
    "   observador hipotetico, fora da esfera celeste, e colocado a",
    "   a um angulo H da direcao Oeste e a um angulo V acima do plano",
    "   do horizonte do Observador real.",
};

// Frame delays beyond this wait the longest wait anyway (with any delay
// factor); holding them here keeps them inside the 6-byte format whatever
// speed was typed. The fastest speeds give a delay too small for the format,
// which becomes 0: no wait.
constexpr Extended kLongestFrameDelay = 1.0e6L;

// A round trip through Real48 rounds x to what the 6-byte format can hold, so later arithmetic
// sees the rounded value. Without sixByteSpeed, x passes through unchanged.
Extended KeepSpeedFormat(const SkyMotionFormConfig& config, Extended x) {
  return config.sixByteSpeed ? Real48(x).ToExtended() : x;
}

String FormatValue(const FormRow& row, const SkyMotionValues& v) {
  switch (row.field) {
    case FormField::Blank:
    case FormField::Text:
      return {};
    case FormField::Place: {
      String s = v.SiteName;
      // Pads on the left so that names end in the same column: a 5-letter name gets 17 spaces. A
      // name longer than 22 is not cut.
      if (s.size() < 22) s.insert(0, 22 - s.size(), ' ');
      return s;
    }
    case FormField::Latitude:
      return FormatReal(v.SiteLatitude, 5, 1);
    case FormField::Date:
      // Day and month are not fields of v: they are the shared ViewDay and ViewMonth, which the
      // date question writes and Go reads.
      return FormatReal(ViewDay, 3, 0) + "/" + FormatReal(ViewMonth, 2, 0);
    case FormField::DayInterval:
      return FormatReal(v.dayInterval, 3, 0);
    case FormField::Declination:
      return FormatReal(v.chosenDeclination, 5, 1);
    case FormField::ObjectCount:
      return FormatInt(v.SkyObjectCount, 5);
    case FormField::Speed:
      return FormatReal(v.SpeedLevel, 1, 0);
    case FormField::ViewHorizontal:
      return FormatReal(v.ViewAngleH, 3, 0) + "º"_cp;
    case FormField::ViewVertical:
      return FormatReal(v.ViewAngleV, 3, 0) + "º"_cp;
    case FormField::Flag: {
      String s = v.Flag(row.option);
      if (s.size() < 3) s.insert(0, 3 - s.size(), ' ');
      return s;
    }
  }
  return {};
}

// Clears and repaints the whole screen, one screen line per row, in list order. The prompt is
// written without a line end, so the cursor waits right after it for SkyMotionForm to read the
// key.
void DrawForm(const SkyMotionFormConfig& config, const SkyMotionValues& v) {
  SetTextColors(1, 14);
  ClrScr();
  for (const FormRow& row : config.rows) {
    if (row.field != FormField::Blank) {
      SetTextColors(row.back, row.fore);
      Write(row.label + FormatValue(row, v) + row.suffix);
    }
    WriteLn();
  }
  SetTextColors(config.promptRow.back, config.promptRow.fore);
  Write(config.promptRow.label);
}

// The key a row's field answers to (0 for none).
char FieldKey(const FormRow& row) {
  switch (row.field) {
    case FormField::Place: return 'C';
    case FormField::Latitude: return 'L';
    case FormField::Date: return 'D';
    case FormField::DayInterval: return 'J';
    // Date and declination share D. SkyMotionForm acts on the first row that matches, so in a form
    // with both rows the one listed first gets the key.
    case FormField::Declination: return 'D';
    case FormField::ObjectCount: return 'N';
    case FormField::Speed: return 'T';
    case FormField::ViewHorizontal: return 'H';
    case FormField::ViewVertical: return 'V';
    case FormField::Flag: return OptionKey(row.option);
    case FormField::Blank:
    case FormField::Text: return 0;
  }
  return 0;
}

void ForceDeclinationSign(SkyMotionValues& v) {
  const Extended d = std::fabs(v.chosenDeclination);
  v.chosenDeclination = v.SiteLatitude > 0 ? d : -d;
}

void AskCity(SkyMotionValues& v) {
  const CityChoice choice =
      SelectCity(v.SiteName, v.SiteStateCode, v.SiteDMS[0], v.SiteDMS[1], v.SiteDMS[2], v.SiteDMS[3],
                 v.SiteDMS[4], v.SiteDMS[5], v.SiteDMS[6], v.SiteDMS[7]);
  // Leaving the picker without a choice keeps the place as it was.
  if (choice == CityChoice::Unchanged) return;
  // Must stay below the early return: the latitude may have been typed by hand since the last
  // pick, and converting the old degrees, minutes and seconds would overwrite it.
  DMSToDeg(v.SiteDMS[0], v.SiteDMS[1], v.SiteDMS[2], v.SiteLatitude);
  if (v.SiteStateCode == "??") {
    WriteLn();
    Write("[C]idade = ");
    v.SiteName = ReadLn(22);
  }
}

void AskLatitude(const SkyMotionFormConfig& config, SkyMotionValues& v) {
  Write("Tecle a Latitude local  (ao Norte +     ao Sul -)  ±GG.g = "_cp);
  ReadNumbers({&v.SiteLatitude}, [&config](Extended x) { return field::Within(x, config.latitudeLimit); });
  // Moves a latitude on or near the equator slightly south, as AnimateSunDay does, because the
  // tangent of 90 minus the latitude has no finite value at 0. It comes before the sign tests
  // below, so a typed 0.05 north becomes -0.01 and is then treated as south.
  if (config.clampLatitude && std::fabs(v.SiteLatitude) < 0.1L) v.SiteLatitude = -0.01L;
  switch (config.viewAngleRule) {
    // Keeps the size of the horizontal angle and turns its sign against the latitude's: with an
    // angle of 20, latitude 10 gives -20 and latitude -10 gives 20.
    case ViewAngleRule::FollowHemisphere: {
      const Extended h = std::fabs(v.ViewAngleH);
      v.ViewAngleH = v.SiteLatitude > 0 ? -h : h;
      break;
    }
    // Unlike the case above, this discards whatever horizontal angle was set before.
    case ViewAngleRule::QuarterTurn:
      v.ViewAngleH = v.SiteLatitude > 0 ? 90 : -90;
      break;
    case ViewAngleRule::None:
      break;
  }
  if (config.declinationFollowsLatitude) ForceDeclinationSign(v);
  // The test is for exactly 90 degrees, north or south. ReadKey holds the notice on screen,
  // because the form is cleared and redrawn as soon as this returns.
  if (!config.polarNotice.empty() && std::fabs(v.SiteLatitude) == 90) {
    Write(config.polarNotice);
    ReadKey();
  }
}

// The speed key takes every number the speed's format holds (a 6-byte real
// refuses a larger one as text that is no number).
void AskSpeed(const SkyMotionFormConfig& config, SkyMotionValues& v) {
  Write("Movimentacao das imagens: Lenta 1 2 3 4 [5] 6 7 8 9 Rapida = ");
  // Starts from the current level, so a read that leaves it untouched changes nothing.
  Extended typed = v.SpeedLevel;
  if (config.sixByteSpeed) {
    Real48 r = v.SpeedLevel;
    ReadNumber(r);
    typed = r.ToExtended();
  } else {
    ReadNumbers({&typed});
  }
  // A speed of 0 (or one too small for its format, which reads as 0) would
  // make the frame delay infinite: it is dropped and the speed stays as it was.
  if (typed != 0) v.SpeedLevel = typed;
}

void ShowHelp(const SkyMotionFormConfig& config, SkyMotionValues& v) {
  ClrScr();
  if (config.commonHelp) {
    for (const String& line : kCommonHelp) WriteLn(line);
  }
  WriteLn();
  if (!config.helpLines.empty()) {
    for (const String& line : config.helpLines) WriteLn(line);
    WriteLn();
  }
  Write("[C]ontinuar = ");
  // Any key leaves the help. The key is stored but not acted on: SkyMotionForm redraws the form
  // and overwrites FormKey with the next key it reads.
  v.FormKey = UpCase(ReadKey());
}

// Turns the form's choices into what the scene needs: the frame delay from the speed and, if the
// form asks for it, the Julian date and the Sun's position for the chosen day.
void Go(const SkyMotionFormConfig& config, SkyMotionValues& v) {
  SetTextColors(1, 14);
  const Extended s = v.SpeedLevel;
  // The delay falls with the square of the speed: speed 2 waits a quarter as long as speed 1, and
  // speed 10 a hundredth. The speed must not be 0 here, which is why AskSpeed drops a typed 0.
  Extended delay = config.delayConstant / (s * s);
  // Written as a negated "<=" so that a value that is not a number, for which every comparison is
  // false, also ends up as the longest delay.
  if (!(delay <= kLongestFrameDelay)) delay = kLongestFrameDelay;
  v.FrameDelay = KeepSpeedFormat(config, delay);
  // With SunAtGo::None the Julian date and the Sun's coordinates in v keep their earlier values.
  if (config.sun == SunAtGo::None) return;
  const Extended year = config.sun == SunAtGo::FixedYear ? EphemerisYear : v.ViewYear;
  // The date must be converted first, since SunEquatorial works from the Julian date stored here.
  DateToJD(year, ViewMonth, ViewDay, v.JulianDate);
  SunEquatorial(v.JulianDate, v.SunRightAscension, v.SunDeclination);
}

// Switches between two fixed sets of answers and does not bring back what the user had before.
// Turning sunOnly on sets eight other options to no. Turning it off sets seven of them to yes and
// leaves explainCardinalPoints at no. includeSky is not touched either way.
void ApplySunOnly(SkyMotionValues& v) {
  using enum Option;
  if (v.Flag(sunOnly) == kNao) {
    for (Option o : {showObserver, showSunOnEcliptic, cardinalPointsAtStart, explainCardinalPoints,
                     cardinalPointsAtEnd, showEquator, showMeridian, stopAtMeridian})
      v.Flag(o) = kNao;
    v.Flag(sunOnly) = kSim;
  } else {
    for (Option o : {showObserver, showSunOnEcliptic, cardinalPointsAtStart, cardinalPointsAtEnd,
                     showEquator, showMeridian, stopAtMeridian})
      v.Flag(o) = kSim;
    v.Flag(explainCardinalPoints) = kNao;
    v.Flag(sunOnly) = kNao;
  }
}

// Acts on one key of a row's field.
void ActOnField(const SkyMotionFormConfig& config, const FormRow& row, SkyMotionValues& v) {
  switch (row.field) {
    case FormField::Place:
      AskCity(v);
      break;
    case FormField::Latitude:
      AskLatitude(config, v);
      break;
    case FormField::Date:
      Write("Tecle o Dia e o Mes desejados                      DD MM = ");
      ReadNumbers({&ViewDay, &ViewMonth}, field::DayOrMonth);
      break;
    case FormField::DayInterval:
      Write("Tecle o intervalo de dias entre duas trajetorias = ");
      // Every interval is taken: 0 repeats the day, a negative one goes back
      // in time, a fraction carries into the day, and a pass that would carry
      // the date out of the calendar's range shows the last day again.
      ReadNumbers({&v.dayInterval});
      break;
    case FormField::Declination:
      Write("Declinacao da estrela desejada                       GG.g = ");
      ReadNumbers({&v.chosenDeclination}, field::Latitude);
      // Where the form ties the two together, the typed sign is ignored and the latitude decides
      // it.
      if (config.declinationFollowsLatitude) ForceDeclinationSign(v);
      break;
    case FormField::ObjectCount:
    {
      Write("Numero de estrelas desejadas a representar   (1,4,8)      = ");
      // Reads into a copy, so a count that is not allowed leaves SkyObjectCount as it was. With
      // the list 1, 4, 8 a typed 5 is dropped; an empty list allows every count.
      long count = v.SkyObjectCount;
      ReadNumbers({&count});
      const auto& allowed = config.objectCounts;
      if (allowed.empty() || std::find(allowed.begin(), allowed.end(), count) != allowed.end())
        v.SkyObjectCount = count;
      break;
    }
    case FormField::Speed:
      AskSpeed(config, v);
      break;
    case FormField::ViewHorizontal:
      Write("Deslocamento [H]orizontal  Esq.:-  Dir.:+   = ");
      ReadNumbers({&v.ViewAngleH}, field::Angle);
      break;
    case FormField::ViewVertical:
      Write("Deslocamento [V]ertical  Inf.:-  Sup.:+   = ");
      ReadNumbers({&v.ViewAngleV}, field::Angle);
      break;
    case FormField::Flag:
      // This option cannot be a plain toggle, because it rewrites other flags as well.
      if (row.option == Option::sunOnly) {
        ApplySunOnly(v);
      } else {
        String& f = v.Flag(row.option);
        f = f == kSim ? kNao : kSim;
      }
      break;
    case FormField::Blank:
    case FormField::Text:
      break;
  }
}

}  // namespace

char OptionKey(Option option) { return kOptionKeys[static_cast<int>(option)]; }

const String& StandardOptionLabel(Option option) {
  // Same order as Option and kOptionKeys. The letter in brackets is the one the user presses, so
  // it must agree with the entry in kOptionKeys. Being static, the table lets the function return
  // a reference that stays valid.
  static const std::array<String, kOptionCount> labels = {
      "Incluir Ce[u]                                              :",
      "        [P]arada do Sol no Meridiano Local                 :",
      "        E[x]plicar determinacao dos pontos cardeais        :",
      "        Pontos cardeais no [I]nicio do movimento           :",
      "        Pontos cardeais no [F]im do movimento              :",
      "        Posicao do [M]eridiano do Local                    :",
      "        Posicao do [O]bservador sobre a Terra              :",
      "        Posicao do [E]quador Celeste no Local do Observador:",
      "        Posicao do [S]ol na Ecliptica na data escolhida    :",
      "        [A]penas movimento do Sol na data escolhida        :",
  };
  return labels[static_cast<int>(option)];
}

FormRow BlankRow() { return FormRow{}; }

// The base of the other row builders: they take its colours and label, then change the field. A
// row left as Text shows its label and answers no key.
FormRow TextRow(int back, int fore, const String& text) {
  FormRow row;
  row.field = FormField::Text;
  row.back = back;
  row.fore = fore;
  row.label = text;
  return row;
}

FormRow PlaceRow(int back, int fore) {
  FormRow row = TextRow(back, fore, "[C]idade = ");
  row.field = FormField::Place;
  return row;
}

FormRow LatitudeRow(int back, int fore, const String& suffix) {
  FormRow row = TextRow(back, fore, "[L]atitude do Local = ");
  row.field = FormField::Latitude;
  row.suffix = suffix;
  return row;
}

FormRow DateRow(int back, int fore, const String& label) {
  FormRow row = TextRow(back, fore, label);
  row.field = FormField::Date;
  return row;
}

FormRow SpeedRow(int back, int fore) {
  FormRow row = TextRow(back, fore, "Movimen[t]acao das imagens: Lenta 1 2 3 4 5 6 7 8 9 Rapida = ");
  row.field = FormField::Speed;
  return row;
}

FormRow FlagRow(Option option, int back, int fore) {
  return FlagRow(option, StandardOptionLabel(option), back, fore);
}

// A label given here changes the wording but not the key, which still comes from the option. The
// letter in brackets should therefore be the one OptionKey returns.
FormRow FlagRow(Option option, const String& label, int back, int fore) {
  FormRow row = TextRow(back, fore, label);
  row.field = FormField::Flag;
  row.option = option;
  return row;
}

// The text names "=" and "/", so it suits a form whose goKey and quitKey are those characters;
// SkyMotionForm tests the config's keys, not this text.
FormRow StandardPromptRow() {
  return TextRow(5, 15, "[ ]Modificar/Incluir   [?]Informacoes   [=]Continuar   [/]Fim = ");
}

// Fills in the rows and leaves the rest of the config at its defaults, so keys, help, prompt row
// and Sun rule are for the caller to set. Row order is both the order on screen and the order in
// which keys are looked up.
SkyMotionFormConfig StandardSunForm(std::vector<FormRow> headerRows, const std::vector<Option>& optionsShown) {
  SkyMotionFormConfig config;
  std::vector<FormRow>& rows = config.rows;
  rows = std::move(headerRows);
  rows.push_back(BlankRow());
  rows.push_back(PlaceRow());
  rows.push_back(LatitudeRow());
  rows.push_back(BlankRow());
  rows.push_back(DateRow());
  rows.push_back(BlankRow());
  rows.push_back(SpeedRow());
  rows.push_back(BlankRow());
  rows.push_back(TextRow(15, 4, "Posicao do Ponto de Observacao com relacao ao ponto Oeste:"));
  FormRow h = TextRow(15, 4, "        Deslocamento [H]orizontal  Esq.:-  Dir.:+   = ");
  h.field = FormField::ViewHorizontal;
  rows.push_back(h);
  FormRow v = TextRow(15, 4, "        Deslocamento [V]ertical    Inf.:-  Sup.:+   = ");
  v.field = FormField::ViewVertical;
  rows.push_back(v);
  rows.push_back(BlankRow());
  // This list also decides which option letters work: SkyMotionForm looks for a key among the
  // rows, so an option without a row cannot be toggled directly.
  for (Option o : optionsShown) rows.push_back(FlagRow(o));
  rows.push_back(BlankRow());
  return config;
}

// Every option except explainCardinalPoints and sunOnly.
std::vector<Option> SunSweepOptionsYes() {
  using enum Option;
  return {includeSky, stopAtMeridian, cardinalPointsAtStart, cardinalPointsAtEnd,
          showMeridian, showObserver, showEquator, showSunOnEcliptic};
}

void SetSkyMotionDefaults(const SkyMotionDefaults& d, SkyMotionValues& v) {
  v.SiteName = d.siteName;
  v.SiteLatitude = d.latitude;
  v.SpeedLevel = d.speed;
  // A latitude of exactly 0 takes the southern view angle, in line with the other sign tests of
  // the form.
  v.ViewAngleH = d.latitude > 0 ? d.viewAngleNorth : d.viewAngleSouth;
  v.ViewAngleV = d.viewAngleV;
  // Everything is set to no first, so optionsYes is the complete list of what starts switched on.
  for (String& f : v.options) f = kNao;
  for (Option o : d.optionsYes) v.Flag(o) = kSim;
  v.dayInterval = d.dayInterval;
  v.chosenDeclination = d.chosenDeclination;
  v.SkyObjectCount = d.skyObjectCount;
  // Without dateFromClock the day, month and year are left as they are, and the caller must have
  // set them.
  if (d.dateFromClock) {
    std::uint16_t year = 0, month = 0, day = 0, dayOfWeek = 0;
    GetDate(year, month, day, dayOfWeek);
    ViewDay = day;
    ViewMonth = month;
    v.ViewYear = year;
  }
}

// Each pass redraws the form, reads one key and acts on it, so a change shows at once. The loop
// ends with goKey, after Go has prepared the scene's values, or with quitKey, which sets
// QuitRequested. These two and "?" are tested before the rows, so a row with the same key would
// not be reached.
void SkyMotionForm(const SkyMotionFormConfig& config, SkyMotionValues& v) {
  for (;;) {
    DrawForm(config, v);
    const char key = UpCase(ReadKey());
    v.FormKey = key;
    WriteLn();
    WriteLn();
    SetTextColors(4, 15);
    if (key == config.goKey) {
      Go(config, v);
      return;
    }
    if (key == config.quitKey) {
      v.QuitRequested = true;
      return;
    }
    if (key == '?') {
      ShowHelp(config, v);
      continue;
    }
    // A key of 0 is excluded because FieldKey gives 0 for blank and text rows; such a row would
    // otherwise match and keep the key from extraKey.
    const auto row = std::find_if(config.rows.begin(), config.rows.end(),
                                  [key](const FormRow& r) { return key != 0 && FieldKey(r) == key; });
    if (row != config.rows.end()) {
      ActOnField(config, *row, v);
    } else if (config.extraKey) {
      // Receives just the keys that no row claims.
      config.extraKey(key, v);
    }
  }
}

// Alternates form and scene until the user quits, and then ends the whole program through Halt
// instead of returning. The same values go round each time, so the form reopens with the last
// choices.
void RunSkyMotionLoop(const SkyMotionFormConfig& config, SkyMotionValues& values,
                      const std::function<void()>& scene) {
  for (;;) {
    // SkyMotionForm sets this flag but does not clear it.
    values.QuitRequested = false;
    SkyMotionForm(config, values);
    if (values.QuitRequested) {
      ShowFarewell();
      Halt(0);
    }
    scene();
  }
}

// Moves a Julian date by a number of days, which may be negative or fractional. If the result
// would leave the calendar's range on either side, the date comes back unchanged.
Extended JulianDateAfter(Extended jd, Extended days) {
  const Extended next = jd + days;
  return std::fabs(next) <= kLargestCalendarJD ? next : jd;
}

// DelayFactor is read at the time of the call. AnimateSunDay calls this once before its loop, so a
// new factor takes effect with the next animation.
unsigned StepDelayMs(Extended frameDelay) { return field::HeldWaitMs(frameDelay * DelayFactor); }

}  // namespace vt::sphere
