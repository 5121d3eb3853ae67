#!/usr/bin/python3
"""Writes the reference tables that the calendar and Sun tests compare with.

The values come from libraries written independently of this suite:
  - python-dateutil (dateutil.easter) for Easter Sunday,
  - pyerfa (the IAU SOFA routines) for Julian Dates, Greenwich mean sidereal
    time and the Sun's geometric place.

Run it with a Python that has python3-dateutil and python3-erfa (Debian:
apt-get install python3-dateutil python3-erfa), from anywhere:
    /usr/bin/python3 tools/reference/make_reference.py
It rewrites the files under tests/reference/. The output is deterministic (a
fixed random seed), so a rerun with the same library versions changes nothing.
"""

import math
import pathlib
import random

import dateutil
import dateutil.easter
import erfa
import numpy as np

OUT = pathlib.Path(__file__).resolve().parents[2] / "tests" / "reference"


def write(name, header_lines, rows):
    path = OUT / name
    with path.open("w", encoding="ascii", newline="\n") as f:
        for line in header_lines:
            f.write("# " + line + "\n")
        for row in rows:
            f.write(" ".join(row) + "\n")
    print(f"{path.name}: {len(rows)} rows")


def easter_table():
    # The table spans the whole range of dateutil's western rule, which also
    # covers the years beyond the century table of Gauss's constants.
    rows = []
    for year in range(1583, 4100):
        d = dateutil.easter.easter(year, dateutil.easter.EASTER_WESTERN)
        rows.append([str(year), str(d.month), str(d.day)])
    write("easter.txt",
          [f"Easter Sunday of the Gregorian calendar, from python-dateutil {dateutil.__version__}",
           "dateutil.easter.easter(year, EASTER_WESTERN), years 1583 to 4099",
           "columns: year month day"],
          rows)


def days_in_month(y, m):
    if m == 2:
        return 29 if (y % 4 == 0 and y % 100 != 0) or y % 400 == 0 else 28
    return 30 if m in (4, 6, 9, 11) else 31


def julian_date_table(rng):
    # Calendar instants from 1583 to 2500: month ends, leap days of the
    # century years, and random dates and times of day.
    instants = [(2000, 1, 1, 0, 0, 0.0), (2000, 1, 1, 12, 0, 0.0), (1583, 1, 1, 0, 0, 0.0),
                (1600, 2, 29, 0, 0, 0.0), (1700, 2, 28, 0, 0, 0.0), (1700, 3, 1, 0, 0, 0.0),
                (1900, 2, 28, 23, 59, 59.0), (1900, 3, 1, 0, 0, 0.0), (2000, 2, 29, 6, 0, 0.0),
                (2100, 3, 1, 0, 0, 0.0), (2500, 12, 31, 18, 30, 0.0), (1995, 3, 21, 0, 0, 0.0)]
    for _ in range(300):
        y = rng.randint(1583, 2500)
        m = rng.randint(1, 12)
        d = rng.randint(1, days_in_month(y, m))
        if rng.random() < 0.3:
            instants.append((y, m, d, 0, 0, 0.0))
        else:
            instants.append((y, m, d, rng.randint(0, 23), rng.randint(0, 59), float(rng.randint(0, 59))))
    rows = []
    for (y, m, d, hh, mi, ss) in instants:
        # Scale "TT" has no leap seconds, so every day has 86400 s.
        d1, d2 = erfa.dtf2d("TT", y, m, d, hh, mi, ss)
        # The two parts are written apart: their sum in double precision would
        # lose the last digits that an Extended Julian Date holds.
        rows.append([str(y), str(m), str(d), str(hh), str(mi), f"{ss:.0f}", f"{d1:.1f}", f"{d2:.15f}"])
    write("julian_dates.txt",
          [f"Julian Dates of calendar instants, from pyerfa {erfa.__version__} (IAU SOFA)",
           "erfa.dtf2d('TT', year, month, day, hour, minute, second); the Julian Date is jd1 + jd2",
           "columns: year month day hour minute second jd1 jd2"],
          rows)


def sidereal_table(rng):
    # 0h UT dates from 1900 to 2100, where the cubic of the sidereal time holds.
    jd1900 = float(sum(erfa.cal2jd(1900, 1, 1)))
    jd2100 = float(sum(erfa.cal2jd(2100, 12, 31)))
    dates = [2451544.5, jd1900, jd2100]
    dates += [jd1900 + rng.randint(0, int(jd2100 - jd1900)) for _ in range(300)]
    rows = []
    for jd in dates:
        # UT1 is taken for TT: the time scales enter only the precession part
        # of the IAU 2006 expression, where a minute of difference is far
        # below a microsecond of sidereal time.
        gmst = erfa.gmst06(jd, 0.0, jd, 0.0) * 12 / math.pi
        rows.append([f"{jd:.1f}", f"{gmst:.10f}"])
    write("sidereal_time.txt",
          [f"Greenwich mean sidereal time at 0h UT, from pyerfa {erfa.__version__} (IAU SOFA)",
           "erfa.gmst06(jd, 0, jd, 0) (IAU 2006, from the Earth rotation angle), in hours",
           "columns: jd gmst_hours"],
          rows)


def sun_table(rng):
    # The Sun routines give the geometric place (no aberration) referred to the
    # mean equator, equinox and ecliptic of the date (no nutation), so the
    # reference is that same quantity: the geocentric Sun from the SOFA
    # Earth ephemeris (epv00), rotated by the IAU 2006 bias-precession matrix
    # (equatorial) and by the ecliptic-of-date matrix (ecliptic).
    # The Earth ephemeris holds from 1900 to 2100.
    jd1900 = float(sum(erfa.cal2jd(1900, 1, 1)))
    jd2100 = float(sum(erfa.cal2jd(2100, 1, 1)))
    dates = [2451545.0, 2449797.5, 2449798.5]
    dates += [round(rng.uniform(jd1900, jd2100) * 4) / 4 for _ in range(400)]
    rows = []
    for jd in dates:
        pvh, _ = erfa.epv00(jd, 0.0)
        sun = -np.asarray(pvh["p"], dtype=float)
        eq = erfa.rxp(erfa.pmat06(jd, 0.0), sun)
        ra, dec = erfa.c2s(eq)
        ec = erfa.rxp(erfa.ecm06(jd, 0.0), sun)
        lon, lat = erfa.c2s(ec)
        rows.append([f"{jd:.2f}", f"{math.degrees(erfa.anp(ra)) / 15:.9f}", f"{math.degrees(dec):.9f}",
                     f"{math.degrees(erfa.anp(lon)):.9f}", f"{math.degrees(lat):.9f}"])
    write("sun.txt",
          [f"Geometric geocentric place of the Sun, mean equator, equinox and ecliptic of date, "
           f"from pyerfa {erfa.__version__} (IAU SOFA)",
           "erfa.epv00 (Earth ephemeris), erfa.pmat06 (bias-precession), erfa.ecm06 (ecliptic of date); "
           "jd taken as TT",
           "columns: jd right_ascension_hours declination_deg longitude_deg latitude_deg"],
          rows)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    rng = random.Random(19950321)
    easter_table()
    julian_date_table(rng)
    sidereal_table(rng)
    sun_table(rng)


if __name__ == "__main__":
    main()
