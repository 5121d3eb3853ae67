#!/usr/bin/env python3
"""Makes twilight_reference.txt: the Sun's twilight, rise, transit and set times
for a few places and days from an independent almanac (PyEphem), to check
DuskPlot's computation against.

Run once with python3-ephem installed (Debian: apt-get install python3-ephem):
    python3 make_twilight_reference.py > twilight_reference.txt

The almanac takes the Sun's centre without refraction (pressure 0); sunrise
and sunset are the Sun's centre at the horizon lowered by 50 arc minutes plus
2.08 * sqrt(height in metres) arc minutes, the twilights the centre at -6, -12
and -18 degrees. The events of one line are those of the local day (local
midnight to local midnight; local time = UT - zone, the zone west positive):
the morning events are the last crossings upward before local noon, the
evening ones the first crossings downward after it, the transit the first after
local midnight. Each is written as the local hour and minute (the time of day,
rounded to the minute), or 99 99 when the Sun does not cross that altitude.
"""
import datetime
import math

import ephem

# name, latitude d m s (south negative), longitude d m s (west positive),
# zone (hours, west positive), height (m), dates
CASES = [
    ("SaoPaulo", (-23, 32, 36), (46, 37, 59), 3, 0,
     ["1997-08-21", "1997-12-21", "1998-03-20", "1998-06-21"]),
    ("SaoPaulo100m", (-23, 32, 36), (46, 37, 59), 3, 100, ["1997-08-21"]),
    ("Equator", (0, 0, 0), (51, 4, 0), 3, 0, ["1998-03-21", "1998-06-21", "1998-12-21"]),
    ("North60", (60, 0, 0), (-10, 45, 0), -1, 0, ["1998-06-01", "1998-06-10", "1998-06-21"]),
    ("London", (51, 30, 0), (0, 7, 0), 0, 0, ["1998-06-21", "1998-12-21"]),
    ("Tokyo", (35, 41, 0), (-139, 42, 0), -9, 0, ["1998-01-15", "1998-07-15"]),
    ("Mumbai", (18, 58, 0), (-72, 50, 0), -5.5, 0, ["1998-04-10"]),
    ("PolarDay", (67, 0, 0), (0, 0, 0), 0, 0, ["1998-06-21"]),
    ("PolarNight", (70, 0, 0), (-20, 0, 0), -1, 0, ["1998-12-21"]),
]


def dms_to_deg(t):
    sign = -1 if any(p < 0 for p in t) else 1
    return sign * (abs(t[0]) + abs(t[1]) / 60 + abs(t[2]) / 3600)


def local_minutes(when, zone):
    """ephem date (UT) -> local time of day in whole minutes, or None."""
    if when is None:
        return None
    dt = ephem.Date(when).datetime()
    ut_minutes = dt.hour * 60 + dt.minute + dt.second / 60 + dt.microsecond / 6e7
    return int(math.floor(ut_minutes - 60 * zone + 0.5)) % 1440


def crossing(func, obs, sun, use_center=True):
    try:
        return func(sun, use_center=use_center)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None


def day_events(lat, lon_west, zone, height, date):
    obs = ephem.Observer()
    obs.lat = math.radians(dms_to_deg(lat))
    obs.lon = math.radians(-dms_to_deg(lon_west))
    obs.elevation = 0
    obs.pressure = 0
    sun = ephem.Sun()
    y, m, d = (int(p) for p in date.split("-"))
    local_midnight_ut = datetime.datetime(y, m, d) + datetime.timedelta(hours=zone)
    local_noon_ut = local_midnight_ut + datetime.timedelta(hours=12)

    def horizon_deg(deg):
        obs.horizon = ephem.degrees(math.radians(deg))

    rise_horizon = -(50 + 2.08 * math.sqrt(height)) / 60
    morning = {}
    evening = {}
    for name, deg in (("rise", rise_horizon), ("civil", -6), ("nautical", -12), ("astronomical", -18)):
        horizon_deg(deg)
        obs.date = ephem.Date(local_noon_ut)
        morning[name] = crossing(obs.previous_rising, obs, sun)
        obs.date = ephem.Date(local_noon_ut)
        evening[name] = crossing(obs.next_setting, obs, sun)
    horizon_deg(0)
    obs.date = ephem.Date(local_midnight_ut)
    transit = obs.next_transit(sun)
    order = [morning["astronomical"], morning["nautical"], morning["civil"], morning["rise"], transit,
             evening["rise"], evening["civil"], evening["nautical"], evening["astronomical"]]
    return [local_minutes(e, zone) for e in order]


def triple(t):
    return " ".join("%d" % p for p in t)


def main():
    print("# Twilight, rise, transit and set times from PyEphem %s (see make_twilight_reference.py)." % ephem.__version__)
    print("# name year month day | lat d m s | lon d m s (west +) | zone | height | 9 x (hour minute) local, 99 99 = none")
    print("# events: astronomical, nautical, civil begin; sunrise; transit; sunset; civil, nautical, astronomical end")
    for name, lat, lon, zone, height, dates in CASES:
        for date in dates:
            events = day_events(lat, lon, zone, height, date)
            y, m, d = (int(p) for p in date.split("-"))
            times = " ".join("99 99" if e is None else "%2d %2d" % divmod(e, 60) for e in events)
            print("%-12s %4d %2d %2d | %s | %s | %g | %g | %s" % (name, y, m, d, triple(lat), triple(lon), zone, height, times))


if __name__ == "__main__":
    main()
