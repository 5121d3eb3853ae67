// The noon shadow scene and its day loop.
#include "vt/noonshadow.h"

#include <algorithm>
#include <cmath>

#include "vt/anglemath.h"
#include "vt/calendarmath.h"
#include "vt/crt.h"
#include "vt/graphkit.h"
#include "vt/numbers.h"
#include "vt/sphereview.h"
#include "vt/sunephemeris.h"
#include "vt/textkit.h"

namespace vt::sphere {

namespace {

constexpr Extended kPi = 3.141592653589793L;
constexpr Extended kHalfPi = 1.5707963267948966L;

void SetThickness(int thickness) { SetLineStyle(SolidLn, 0, thickness); }

// The ecliptic inset's Sun for the day's right ascension.
void DrawInsetSun(const SkyMotionValues& v, NoonShadow& s) {
  DrawSunOnCircle(570, 80, 60, EclipticSunAngle(v.SunRightAscension), 66.5L, 0, 10, 20, 4, s.InsetSunX, s.InsetSunY,
                  s.InsetSunImage);
}

// A label over a line: two full blocks in blue blank the line under it, then
// the text in red (centre justification in force).
void LabelOnLine(int x, int y, const String& text) {
  SetColor(1);
  OutTextXY(x, y, "\xDB\xDB");
  SetColor(4);
  OutTextXY(x, y, text);
}

// The blue half disc of the Earth with the observer's equator radius, the
// polar axis toward the pole above the horizon, and the local vertical.
void DrawEarthSection(const SkyMotionValues& v, const NoonShadow& s) {
  const int x0 = s.x0, yb = s.yb;
  SetColor(1);
  SetFillStyle(SolidFill, 1);
  Sector(x0, yb, 0, 180, 80, 80);

  SetTextJustify(CenterText, CenterText);
  SetColor(14);
  const Extended phi = v.SiteLatitude * kPi / 180;
  const Extended sinPhi = std::sin(phi), cosPhi = std::cos(phi);
  Line(x0, yb, x0 + Round(80 * sinPhi), yb - Round(80 * cosPhi));
  LabelOnLine(x0 + Round(40 * sinPhi), yb - Round(40 * cosPhi), "Eq");

  SetColor(14);
  const bool north = v.SiteLatitude >= 0;
  const long side = north ? -1 : 1;
  Line(x0, yb, x0 + side * Round(80 * cosPhi), yb - std::labs(Round(80 * sinPhi)));
  LabelOnLine(x0 + side * Round(70 * cosPhi), yb - std::labs(Round(70 * sinPhi)), north ? "PN" : "PS");

  SetTextJustify(LeftText, TopText);
  SetColor(14);
  SetThickness(NormWidth);
  Line(x0, yb, x0, yb - 80);
}

void DrawGnomonAndObserver(const NoonShadow& s) {
  DrawObserver(static_cast<std::int16_t>(s.x0 + 160), static_cast<std::int16_t>(s.yb - 87), 30, 9);
  DrawGnomon(s.x0, s.yb - 86, 80, 4);
}

// The Sun's place on the picture, the ray toward it and the end of the shadow.
struct NoonPicture {
  int ex = 0, ey = 0;     // the Sun
  bool rayToSun = false;  // the ray toward the Sun is drawn
  bool sunUp = false;     // the Sun is above the horizon at noon
};

NoonPicture PlaceNoon(NoonShadow& s) {
  const Extended z = s.NoonZenithAngle;
  NoonPicture p;
  p.ex = s.x0 - static_cast<int>(Round(180 * std::sin(z)));
  p.ey = (s.yb - 170) - static_cast<int>(Round(180 * std::cos(z)));
  p.sunUp = std::fabs(z) < kHalfPi;
  p.rayToSun = p.sunUp && p.ex >= 0 && p.ex <= ScreenMaxX;
  if (p.sunUp) {
    // Near the horizon 80 Tan(z) leaves every screen coordinate: the length
    // is held, and the erasing uses the same end.
    const Extended length = std::clamp(80 * Tan(z), -kLongestNoonShadow, kLongestNoonShadow);
    s.tipX = s.x0 + static_cast<int>(Round(length));
  }
  return p;
}

void DrawRayToTip(const NoonShadow& s) {
  Line(s.x0, s.yb - 170, s.tipX, s.tipY);  // past the gnomon's top to the end of the shadow
}

void DrawShadow(const NoonShadow& s) {
  SetThickness(ThickWidth);
  Line(s.x0, s.tipY, s.tipX, s.tipY);
  SetThickness(NormWidth);
}

void EraseNoon(const NoonShadow& s, const NoonPicture& p) {
  SetColor(0);
  if (p.rayToSun) Line(s.x0, s.yb - 170, p.ex, p.ey);
  if (p.sunUp) {
    SetFillStyle(SolidFill, 0);
    Sector(p.ex, p.ey, 0, 360, 6, 6);
    DrawRayToTip(s);
    DrawShadow(s);
  }
}

void ShowSeasonCaptions(const SkyMotionValues& v) {
  const SeasonStart* season = SeasonStartOn(ViewDay, ViewMonth);
  if (season == nullptr) return;
  const bool south = v.SiteLatitude <= 0;
  ShowCaptionWait(south ? season->southWait : season->northWait);
  ShowCaption(south ? season->southStays : season->northStays);
}

}  // namespace

const std::array<SeasonStart, 4>& SeasonStartDates() {
  static const std::array<SeasonStart, 4> dates = {{
      {21, 3,
       {6, 15, "Comeca o OUTONO no hemisferio Sul da Terra"}, {6, 15, "OUTONO no hemisferio Sul da Terra"},
       {2, 15, "Comeca a PRIMAVERA no hemisferio Norte da Terra"}, {2, 15, "PRIMAVERA no hemisferio Norte da Terra"}},
      {22, 6,
       {9, 15, "Comeca o INVERNO no hemisferio Sul da Terra"}, {9, 15, "INVERNO no hemisferio Sul da Terra"},
       {12, 15, "Comeca o VERAO no hemisferio Norte da Terra"}, {12, 15, "VERAO no hemisferio Norte da Terra"}},
      {23, 9,
       {2, 15, "Comeca a PRIMAVERA no hemisferio Sul da Terra"}, {2, 15, "PRIMAVERA no hemisferio Sul da Terra"},
       {6, 15, "Comeca o OUTONO no hemisferio Norte da Terra"}, {6, 15, "OUTONO no hemisferio Norte da Terra"}},
      {22, 12,
       {12, 15, "Comeca o VERAO no hemisferio Sul da Terra"}, {12, 15, "VERAO no hemisferio Sul da Terra"},
       {9, 15, "Comeca o INVERNO no hemisferio Norte da Terra"}, {9, 15, "INVERNO no hemisferio Norte da Terra"}},
  }};
  return dates;
}

const SeasonStart* SeasonStartOn(Extended day, Extended month) {
  for (const SeasonStart& s : SeasonStartDates())
    if (day == s.day && month == s.month) return &s;
  return nullptr;
}

SkyMotionFormConfig NoonShadowForm(const String& header, const String& polarNotice) {
  SkyMotionFormConfig config;
  config.rows = {TextRow(1, 14, header),
                 BlankRow(),
                 PlaceRow(),
                 LatitudeRow(),
                 BlankRow(),
                 DateRow(2, 15),
                 BlankRow(),
                 SpeedRow(),
                 BlankRow(),
                 BlankRow(),
                 FlagRow(Option::showObserver, "Incluir Posicao do [O]bservador sobre a Terra              :"),
                 FlagRow(Option::showSunOnEcliptic),
                 BlankRow(),
                 BlankRow()};
  // The latitude is kept as typed, beyond the poles too (a noon Sun just on the
  // horizon of the equinox needs one): the scene takes it only as an angle,
  // the noon zenith angle's part, and carries every angle of the angle domain.
  config.latitudeLimit = field::kAngleLimit;
  config.clampLatitude = false;
  config.viewAngleRule = ViewAngleRule::None;
  config.polarNotice = polarNotice;
  config.commonHelp = false;
  config.delayConstant = 1000;
  config.sixByteSpeed = false;
  config.sun = SunAtGo::FormYear;
  return config;
}

void NoonShadowLoop(const NoonShadowVariant& variant, SkyMotionValues& v, NoonShadow& s) {
  while (s.running) {
    // 1, 2, 3. The day's Sun, the date box, the inset Sun.
    DateToJD(v.ViewYear, ViewMonth, ViewDay, v.JulianDate);
    SunEquatorial(v.JulianDate, v.SunRightAscension, v.SunDeclination);
    s.NoonZenithAngle = (v.SunDeclination - v.SiteLatitude) * kPi / 180;
    DrawDateBox();
    if (v.Yes(Option::showSunOnEcliptic)) {
      EraseSunOnCircle(s.InsetSunX, s.InsetSunY, s.InsetSunImage);
      DrawInsetSun(v, s);
    }

    // 4, 5. The ray toward the Sun, the Sun, the shadow, the gnomon and the observer.
    SetColor(14);
    const NoonPicture p = PlaceNoon(s);
    if (p.rayToSun) Line(s.x0, s.yb - 170, p.ex, p.ey);
    if (p.sunUp) {
      SetFillStyle(SolidFill, 4);
      SetColor(4);
      SetThickness(NormWidth);
      Sector(p.ex, p.ey, 0, 360, 6, 6);
      SetColor(14);
      DrawRayToTip(s);
      SetColor(12);
      DrawShadow(s);
      DrawGnomonAndObserver(s);
      if (variant.sunAboveHorizon) variant.sunAboveHorizon(v, s);
      if (!s.shadowMark) {
        ShowCaption({15, 0, "Sombra do gnomon ao meio-dia"});
        s.shadowMark = true;
        s.noShadowMark = false;
      }
      SetColor(14);
    } else if (!s.noShadowMark) {
      ShowCaption({8, 15, "Sol abaixo do horizonte: nao ha sombra!"});
      s.noShadowMark = true;
      s.shadowMark = false;
    }

    // 6, 7, 8. The season, the delay, the key rule.
    ShowSeasonCaptions(v);
    Delay(StepDelayMs(v.FrameDelay));
    if (KeyPressed()) s.running = !PollPauseKey(PauseMode::Immediate, v.FormKey);

    // 9, 10, 11. The day's picture erased, the next day.
    EraseNoon(s, p);
    if (v.Yes(Option::showSunOnEcliptic)) EraseSunOnCircle(s.InsetSunX, s.InsetSunY, s.InsetSunImage);
    AdvanceOneDay(v.ViewYear, ViewMonth, ViewDay);
  }
}

void DrawNoonShadowScene(const NoonShadowVariant& variant, SkyMotionValues& v, NoonShadow& s) {
  using enum Option;
  // 1, 2, 3. Graphics, the inset Sun's buffer, the title, the start caption.
  InitGraphics();
  s.InsetSunX = s.InsetSunY = 3;
  s.InsetSunImage.assign(ImageSize(0, 0, 2 * kInsetSunRadius, 2 * kInsetSunRadius), 0);
  s.x0 = ScreenMaxX / 2;
  s.yb = ScreenMaxY - 30;
  s.tipY = s.yb - 88;
  DrawTitleFrame(1, HorizDir, 3, 5, variant.title);
  ShowCaptionWait({3, 15, "Tecle:     C para Continuar     P para Parar a imagem      F para Finalizar"});

  // The Earth's section, the horizon, the observer and the gnomon.
  if (variant.earthSection) DrawEarthSection(v, s);
  SetThickness(ThickWidth);
  SetColor(2);
  Line(30, s.yb - 84, ScreenMaxX - 30, s.yb - 84);
  SetThickness(NormWidth);
  DrawGnomonAndObserver(s);
  v.FormKey = UpCase(ReadKey());
  SetColor(15);
  OutTextXY(30, s.yb - 80, "Norte               Horizonte");
  OutTextXY(ScreenMaxX - 50, s.yb - 80, "Sul");

  // The insets.
  if (v.Yes(showObserver)) DrawEarthObserver(40, 60, 35, v.SiteLatitude);
  if (v.Yes(showSunOnEcliptic)) {
    DrawDateBox();
    DrawEclipticSphere(570, 80, 60, 10, 20);
    DrawInsetSun(v, s);
    v.FormKey = UpCase(ReadKey());
    EraseSunOnCircle(s.InsetSunX, s.InsetSunY, s.InsetSunImage);
  }

  // The day loop.
  SetColor(14);
  s.shadowMark = s.noShadowMark = false;
  s.running = true;
  if (variant.loopStart) variant.loopStart(v, s);
  NoonShadowLoop(variant, v, s);
  CloseGraph();
  s.InsetSunImage = ImageBuffer();
}

}  // namespace vt::sphere
