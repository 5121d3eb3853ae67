#!/usr/bin/python3
"""Writes the reference table that the star-chart tests compare with.

The values come from PyEphem (the XEphem astronomy library), written
independently of this suite. Run it with a Python that has python3-ephem
(Debian: apt-get install python3-ephem), from anywhere:
    /usr/bin/python3 tools/stars/make_chart_reference.py [--raw DIR]
It rewrites programs/charts/tests/chart_reference.txt. The raw data folder
(default: the one beside the source tree) holds stars/bsc5.dat.

Rows (angles in degrees; right ascension and declination J2000 as the
catalogue gives them):
  H  year month day hour minute second zone latitude longitude  ra dec  azimuth altitude
     The horizontal place of a star for a place (latitude north positive,
     longitude west positive), a local date and time and a time zone (hours
     west positive). The charts take the catalogue's position as the position
     of the date; so does the reference (the star's epoch is the date). PyEphem
     adds nutation and aberration, which the charts leave out: together at most
     some 0.01 degree. No refraction (pressure 0).
  E  ra dec  longitude latitude
     Ecliptic coordinates for the charts' fixed obliquity of 23.5 degrees:
     PyEphem's conversion at the epoch whose mean obliquity is 23.5 degrees
     (found by bisection; the epoch given in the header).
  M  code count ra dec
     The stars of a constellation in the raw catalogue as PyEphem's boundary
     look-up assigns them, their number and their mean right ascension and
     declination.
  C  code count
     The number of catalogue stars in each of the 88 constellations by
     PyEphem's look-up (its Se1 and Se2, the halves of Serpens, as SER). It
     agrees with BS6.Ord but for one star: HR 7724, Rho Aquilae, which the
     catalogue names in Aquila, while its J2000 position lies 0.006 seconds of
     RA inside Delphinus (it crossed the boundary in 1992 by its proper motion;
     the boundary table's RA, rounded to 20.1417 h, still puts it in Aquila).
"""

import argparse
import datetime
import math
import os
import pathlib

import ephem

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parents[1] / "programs" / "charts" / "tests" / "chart_reference.txt"

# Sao Paulo, as the form gives it.
LATITUDE = -(23 + 32 / 60 + 36 / 3600)
LONGITUDE_WEST = 46 + 37 / 60 + 59 / 3600

# Stars by HR number: Acrux, Becrux, Gacrux, Sirius, Betelgeuse, Rigil Kentaurus,
# Vega, Polaris, Altair, Antares, Canopus, Achernar.
HR_STARS = [4730, 4853, 4763, 2491, 2061, 5459, 7001, 424, 7557, 6134, 2326, 472]

# PyEphem names the two halves of Serpens apart; the charts have one code.
SERPENS_HALVES = {"SE1": "SER", "SE2": "SER"}

INSTANTS = [
    # year month day hour minute second zone(W+)
    (1995, 6, 15, 10, 0, 0, 3),
    (1998, 3, 20, 21, 30, 0, 3),
    (2004, 12, 24, 23, 45, 30, 3),
    (2010, 9, 1, 4, 15, 0, 3),
    (2023, 5, 5, 19, 0, 0, 2),
    (2001, 7, 4, 1, 30, 0, -3),  # east of Greenwich in the small hours: UT on the day before
]


def read_bsc(raw):
    stars = {}
    with open(os.path.join(raw, "stars", "bsc5.dat"), encoding="ascii") as f:
        for line in f:
            if not line.strip():
                continue
            line = line.rstrip("\n").ljust(197)
            hr = int(line[0:4])
            ra = (int(line[75:77]) + int(line[77:79]) / 60 + float(line[79:83]) / 3600) * 15
            dec = int(line[84:86]) + int(line[86:88]) / 60 + int(line[88:90]) / 3600
            if line[83] == "-":
                dec = -dec
            stars[hr] = (ra, dec)
    return stars


def horizontal_rows(stars):
    rows = []
    for year, month, day, hour, minute, second, zone in INSTANTS:
        local = datetime.datetime(year, month, day, hour, minute, second)
        ut = ephem.Date(local + datetime.timedelta(hours=zone))
        obs = ephem.Observer()
        obs.lat = math.radians(LATITUDE)
        obs.lon = math.radians(-LONGITUDE_WEST)
        obs.elevation = 0
        obs.pressure = 0
        obs.date = ut
        obs.epoch = ut
        for hr in HR_STARS:
            ra, dec = stars[hr]
            body = ephem.FixedBody()
            body._ra = math.radians(ra)
            body._dec = math.radians(dec)
            body._epoch = ut
            body.compute(obs)
            az, alt = math.degrees(body.az), math.degrees(body.alt)
            if abs(alt) > 80:
                continue  # the azimuth is too sensitive near the zenith and the nadir
            rows.append("H %d %d %d %d %d %d %d %.10f %.10f %.10f %.10f %.8f %.8f" % (
                year, month, day, hour, minute, second, zone, LATITUDE, LONGITUDE_WEST,
                ra, dec, az, alt))
    return rows


def pole_latitude(epoch):
    return math.degrees(ephem.Ecliptic(ephem.Equatorial(0.0, math.pi / 2, epoch=epoch)).lat)


def epoch_of_obliquity(degrees):
    """The epoch at which PyEphem's obliquity is the given one (it falls with time)."""
    lo, hi = ephem.Date("1000/1/1"), ephem.Date("2000/1/1")
    for _ in range(80):
        mid = ephem.Date((lo + hi) / 2)
        if 90 - pole_latitude(mid) > degrees:
            lo = mid
        else:
            hi = mid
    return ephem.Date((lo + hi) / 2)


def ecliptic_rows(stars, epoch):
    rows = []
    points = [stars[hr] for hr in HR_STARS]
    points += [(0.0, 0.0), (90.0, 0.0), (180.0, 45.0), (270.0, -30.0), (45.0, 80.0), (315.0, -75.0)]
    for ra, dec in points:
        ecl = ephem.Ecliptic(ephem.Equatorial(math.radians(ra), math.radians(dec), epoch=epoch))
        rows.append("E %.10f %.10f %.8f %.8f" % (ra, dec, math.degrees(ecl.lon), math.degrees(ecl.lat)))
    return rows


def constellation_rows(stars):
    members = {}
    for hr, (ra, dec) in stars.items():
        code = ephem.constellation((math.radians(ra), math.radians(dec)), epoch=ephem.J2000)[0].upper()
        code = SERPENS_HALVES.get(code, code)
        members.setdefault(code, []).append((ra, dec))
    rows = []
    for code in ["CRU", "CYG"]:
        pts = members[code]
        rows.append("M %s %d %.10f %.10f" % (code, len(pts), sum(p[0] for p in pts) / len(pts),
                                               sum(p[1] for p in pts) / len(pts)))
    for code in sorted(members):
        rows.append("C %s %d" % (code, len(members[code])))
    return rows


def main():
    default_raw = HERE.parents[2] / "shared" / "data" / "raw"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--raw", default=str(default_raw))
    args = parser.parse_args()
    stars = read_bsc(args.raw)
    epoch = epoch_of_obliquity(23.5)
    rows = horizontal_rows(stars) + ecliptic_rows(stars, epoch) + constellation_rows(stars)
    header = [
        "Reference places for the star charts, from PyEphem %s (XEphem's libastro)" % ephem.__version__,
        "written by tools/stars/make_chart_reference.py; see there for the rows",
        "obliquity 23.5 degrees at epoch %s (PyEphem's mean obliquity)" % epoch,
    ]
    with OUT.open("w", encoding="ascii", newline="\n") as f:
        for line in header:
            f.write("# " + line + "\n")
        for row in rows:
            f.write(row + "\n")
    print("%s: %d rows" % (OUT.name, len(rows)))


if __name__ == "__main__":
    main()
