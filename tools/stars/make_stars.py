#!/usr/bin/env python3
"""Makes the star catalogue BS6.Ord from the Bright Star Catalogue.

Sources (in the raw data folder, sub-folder stars/):
  bsc5.dat                        the Yale Bright Star Catalogue, 5th revised
                                  edition: 9,096 stars in fixed columns, J2000
                                  positions, V magnitudes, spectral types
  constellation_data_roman87.dat  the constellation boundaries of 1987 (Roman):
                                  rows of RA range, lower Dec and constellation,
                                  equinox B1875.0
  constellation_names.dat         the 88 IAU abbreviations with their Latin names

Every star of the catalogue is written, at its J2000 position. Its
constellation is the catalogue's own (bytes 12-14) where the star has a Bayer
or Flamsteed name; the other stars get theirs from the boundary table, after
their position has been precessed from J2000.0 to B1875.0 with the IAU 1976
precession (Lieske 1977; proper motion is not applied). For every named star
the converter works out the boundary-table constellation too and stops with an
error if the two disagree: they agree on all 3,143 named stars of the
catalogue. (One named star lies within a hair of a boundary: HR 7724, Rho
Aquilae, is 0.006 seconds of RA inside Delphinus by the exact boundary at
its J2000 place, but the table's RA of 20.1417 h, rounded to four decimals,
still gives Aquila, as its name does.) Codes are written in upper case; Serpens is one code, SER, for both
of its halves. All 88 constellations are present (15 to 291 stars each).

The file: one star per line, grouped by constellation in the order of their
Latin names (the order of the charts' constellation table), each group's stars
by visual magnitude, brightest first (equal magnitudes by HR number), then one
last line with "FIM" in columns 14-16. No blank lines. Columns (1-based):
    1-4   HR number (not read by the charts)
    6-12  Flamsteed number and Bayer letter as the catalogue writes them
          (not read)
   14-16  constellation code
   19-20  RA hours         22-23  RA minutes     25-28  RA seconds (ss.s)
   31     "-" for a southern declination, "+" for a northern one
   32-33  Dec degrees      35-36  Dec minutes    38-39  Dec seconds
   43-47  visual magnitude, two decimals, right-aligned ("-1.46", " 4.50")
   49     spectral letter: the class letter of the catalogue's spectral type
          (byte 130); the one star without one (HR 4210, Eta Carinae, "pec")
          has no column 49
Every numeric field is right-aligned with no blank inside or after it, so a
reader that takes a field by its columns and counts a field with a trailing
blank as 0 reads each value exactly. (The catalogue writes 27 magnitudes
with one decimal and a trailing blank, " 7.0 "; they are written " 7.00".)

Usage:
  make_stars.py [--raw DIR] [--out FILE]   write the file (default: stdout)
  make_stars.py [--raw DIR] --check FILE   exit 0 when FILE is exactly what
                                           would be written, 1 when it differs,
                                           77 when the sources are missing
"""

import math
import os
import re
import sys

# The command line shared by the converters (tools/converter.py); no bytecode
# is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from converter import converter_main  # noqa: E402

BSC_LINE = 197

# B1875.0 as a Julian Date: Besselian epoch 1900.0 + (JD - 2415020.31352) / 365.242198781.
JD_B1875 = 2415020.31352 + (1875.0 - 1900.0) * 365.242198781
JD_J2000 = 2451545.0
ARCSEC = math.pi / (180.0 * 3600.0)


def precess_j2000_to_b1875(ra_deg, dec_deg):
    """IAU 1976 precession of a mean position from J2000.0 to B1875.0 (degrees in,
    RA hours and Dec degrees out)."""
    t = (JD_B1875 - JD_J2000) / 36525.0
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * ARCSEC
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * ARCSEC
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * ARCSEC
    a0 = math.radians(ra_deg)
    d0 = math.radians(dec_deg)
    a = math.cos(d0) * math.sin(a0 + zeta)
    b = math.cos(theta) * math.cos(d0) * math.cos(a0 + zeta) - math.sin(theta) * math.sin(d0)
    c = math.sin(theta) * math.cos(d0) * math.cos(a0 + zeta) + math.cos(theta) * math.sin(d0)
    ra = (math.degrees(math.atan2(a, b) + z) / 15.0) % 24.0
    dec = math.degrees(math.asin(max(-1.0, min(1.0, c))))
    return ra, dec


def read_boundaries(path):
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            ra_low, ra_high, dec_low, code = line.split()
            rows.append((float(ra_low), float(ra_high), float(dec_low), code.upper()))
    return rows


def boundary_constellation(rows, ra_hours, dec_deg):
    """The first row whose lower Dec the star reaches and whose RA range holds it."""
    for ra_low, ra_high, dec_low, code in rows:
        if dec_deg >= dec_low and ra_low <= ra_hours < ra_high:
            return code
    raise ValueError("no constellation at RA %.4f h, Dec %.4f" % (ra_hours, dec_deg))


def read_names(path):
    names = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            code, latin = line.rstrip("\n").split(" ", 1)
            names.append((latin, code.upper()))
    return names


def field(line, first, last):
    """1-based inclusive byte columns."""
    return line[first - 1:last]


def two_digits(text, what, hr):
    if not re.fullmatch(r"\d\d", text):
        raise ValueError("HR %d: %s %r is not two digits" % (hr, what, text))
    return text


def star_line(line, boundaries):
    """(code, magnitude, hr, text) of one catalogue line; the named-star check."""
    line = line.rstrip("\r\n").ljust(BSC_LINE)
    hr = int(field(line, 1, 4))
    name = field(line, 5, 11)
    own = field(line, 12, 14).strip().upper()
    rah = two_digits(field(line, 76, 77), "RA hours", hr)
    ram = two_digits(field(line, 78, 79), "RA minutes", hr)
    ras = field(line, 80, 83)
    if not re.fullmatch(r"\d\d\.\d", ras):
        raise ValueError("HR %d: RA seconds %r" % (hr, ras))
    sign = field(line, 84, 84)
    if sign not in "+-":
        raise ValueError("HR %d: declination sign %r" % (hr, sign))
    ded = two_digits(field(line, 85, 86), "Dec degrees", hr)
    dem = two_digits(field(line, 87, 88), "Dec minutes", hr)
    des = two_digits(field(line, 89, 90), "Dec seconds", hr)
    vmag_text = field(line, 103, 107).strip()
    if not re.fullmatch(r"-?\d\.\d\d?", vmag_text):
        raise ValueError("HR %d: magnitude %r" % (hr, vmag_text))
    vmag = float(vmag_text)
    letter = field(line, 130, 130)
    spectral = letter if "A" <= letter <= "Z" else ""

    ra_deg = (int(rah) + int(ram) / 60.0 + float(ras) / 3600.0) * 15.0
    dec_deg = int(ded) + int(dem) / 60.0 + int(des) / 3600.0
    if sign == "-":
        dec_deg = -dec_deg
    ra1875, dec1875 = precess_j2000_to_b1875(ra_deg, dec_deg)
    by_position = boundary_constellation(boundaries, ra1875, dec1875)
    if own and own != by_position:
        raise ValueError("HR %d is in %s by its name but in %s by its position" % (hr, own, by_position))
    code = own or by_position

    text = "%4d %-7s %s  %s %s %s  %s%s %s %s   %5.2f" % (
        hr, name, code, rah, ram, ras, sign, ded, dem, des, vmag)
    if spectral:
        text += " " + spectral
    return code, vmag, hr, text


def make_lines(raw_dir):
    folder = os.path.join(raw_dir, "stars")
    boundaries = read_boundaries(os.path.join(folder, "constellation_data_roman87.dat"))
    names = read_names(os.path.join(folder, "constellation_names.dat"))
    order = [code for _, code in sorted(names)]
    if len(set(order)) != 88:
        raise ValueError("the names table holds %d codes, not 88" % len(set(order)))

    groups = {code: [] for code in order}
    with open(os.path.join(folder, "bsc5.dat"), encoding="ascii") as f:
        for line in f:
            if not line.strip():
                continue
            code, vmag, hr, text = star_line(line, boundaries)
            if code not in groups:
                raise ValueError("HR %d: unknown constellation %s" % (hr, code))
            groups[code].append((vmag, hr, text))

    lines = []
    for code in order:
        if not groups[code]:
            raise ValueError("no star in %s" % code)
        lines.extend(text for _, _, text in sorted(groups[code]))
    lines.append(" " * 13 + "FIM")
    return "".join(line + "\n" for line in lines)


def main(argv):
    return converter_main(argv, "make_stars", "Makes the star catalogue BS6.Ord.", "stars",
                          "the catalogue", make_lines)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
