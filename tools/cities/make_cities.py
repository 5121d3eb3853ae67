#!/usr/bin/env python3
"""Makes the city file Cidades2.dad from the public municipality tables.

Sources (in the raw data folder, sub-folder cities/):
  municipios.csv            every Brazilian municipality: IBGE code, name,
                            latitude, longitude, capital flag, state, IANA zone
  estados.csv               IBGE state code -> two-letter code and name
  estimativa_dou_2021.csv   IBGE population estimates of 1 July 2021

The file: one header line, then one city per line. Columns 1-22 hold the
name (blank-padded), column 23 a blank, columns 24-25 the state code, then
eight numbers separated by blanks: latitude degrees, minutes, seconds (every
part negative for a southern latitude, so that -0 30 0 still reads as south),
longitude degrees, minutes, seconds counted positive to the west, a spare
value (0) and the time zone in hours west of Greenwich.

For every state code of the picker's table the state's municipalities are
listed, the capital first and then by population (largest first), at most 68.
"FN" holds Fernando de Noronha, which the sources count in "PE".

Names are written in plain ASCII (accents dropped) and at most 20 characters.
A longer name is shortened by the first of these steps that makes it fit,
each step applied one word at a time from the left (the inner-word step from
the right) and only while the name is still too long:
  1. drop a parenthesised part: "Augusto Severo (Campo Grande)" -> "Augusto Severo";
  2. a trailing "de/do/da <own state's name>" becomes the state code:
     "Dois Irmaos do Tocantins" -> "Dois Irmaos do TO";
  3. the usual abbreviations of saints' and titles' words (ABBREVIATIONS):
     "Sao Jose do Rio Preto" -> "S. Jose do Rio Preto";
  4. inner words (neither the first nor the last, not a connective such as
     "de" or "dos", nor a word with an apostrophe) become their initial and a
     dot, from the right, when that makes the name fit:
     "Sao Jose dos Quatro Marcos" -> "S. J. dos Q. Marcos";
  5. otherwise the name as step 3 left it is cut at 20 characters:
     "Santa Cruz do Capibaribe" -> "Sta. Cruz do Capibar".

Time zones come from the IANA zone of each municipality (standard time; no
daylight saving time is in force): America/Noronha 2, America/Sao_Paulo 3,
America/Porto_Velho 4 (RO, RR, MT, MS and most of AM), America/Rio_Branco 5
(AC and the far west of AM).

Usage:
  make_cities.py [--raw DIR] [--out FILE]   write the file (default: stdout)
  make_cities.py [--raw DIR] --check FILE   exit 0 when FILE is exactly what
                                            would be written, 1 when it differs,
                                            77 when the sources are missing
"""

import csv
import decimal
import os
import sys
import unicodedata

# The command line shared by the converters (tools/converter.py); no bytecode
# is left in the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from converter import converter_main  # noqa: E402

MAX_CITIES_PER_STATE = 68
MAX_NAME = 20
NAME_FIELD = 22

# The picker's table, in its order (column by column).
STATE_CODES = [
    "AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "FN", "GO",
    "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI", "RJ",
    "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO",
]

FERNANDO_DE_NORONHA = "2605459"

TIME_ZONE_HOURS_WEST = {
    "America/Noronha": 2,
    "America/Sao_Paulo": 3,
    "America/Porto_Velho": 4,
    "America/Rio_Branco": 5,
}

# Words (and one phrase) with their usual abbreviations.
ABBREVIATIONS = [
    ("Nossa Senhora", "N. S."),
    ("Sao", "S."), ("Santo", "Sto."), ("Santa", "Sta."),
    ("Governador", "Gov."), ("Presidente", "Pres."), ("Marechal", "Mal."),
    ("General", "Gen."), ("Coronel", "Cel."), ("Capitao", "Cap."),
    ("Tenente", "Ten."), ("Senador", "Sen."), ("Deputado", "Dep."),
    ("Doutor", "Dr."), ("Professor", "Prof."), ("Padre", "Pe."),
    ("Monsenhor", "Mons."), ("Engenheiro", "Eng."), ("Comendador", "Com."),
    ("Ministro", "Min."), ("Desembargador", "Des."), ("Almirante", "Alm."),
    ("Brigadeiro", "Brig."), ("Conselheiro", "Cons."),
]

CONNECTIVES = {"de", "da", "do", "das", "dos", "e", "d'", "D'"}

HEADER = ("Cidade                 UF  Latitude (g m s)  Longitude W (g m s)"
          "  Res  Fuso")


def plain_ascii(text):
    """Drops the accents; the sources hold no other non-ASCII letters."""
    decomposed = unicodedata.normalize("NFKD", text)
    result = "".join(c for c in decomposed if not unicodedata.combining(c))
    if not result.isascii():
        raise ValueError("name without an ASCII form: %r" % text)
    return result


def _initial(word):
    return word[0] + "."


def _is_abbreviated(word):
    return word.endswith(".")


def shorten_name(name, state_name, state_code):
    """Shortens a name to MAX_NAME characters by the rule of the module text."""
    if len(name) <= MAX_NAME:
        return name
    # 1. A parenthesised part.
    if "(" in name:
        name = " ".join(name[:name.index("(")].split())
    if len(name) <= MAX_NAME:
        return name
    # 2. The own state's name at the end.
    words = name.split(" ")
    state_words = state_name.split(" ")
    n = len(state_words)
    if (len(words) > n + 1 and words[-n:] == state_words
            and words[-n - 1] in ("de", "do", "da")):
        words = words[:-n] + [state_code]
        name = " ".join(words)
        if len(name) <= MAX_NAME:
            return name
    # 3. Usual abbreviations, one at a time from the left.
    while len(name) > MAX_NAME:
        best = None
        for phrase, short in ABBREVIATIONS:
            pw = phrase.split(" ")
            for i in range(len(words) - len(pw) + 1):
                if words[i:i + len(pw)] == pw:
                    if best is None or i < best[0]:
                        best = (i, len(pw), short)
                    break
        if best is None:
            break
        i, length, short = best
        words = words[:i] + [short] + words[i + length:]
        name = " ".join(words)
    if len(name) <= MAX_NAME:
        return name

    # 4. Initials of inner words, from the right, when that makes it fit.
    def can_shorten(w):
        return (not _is_abbreviated(w) and w not in CONNECTIVES and "'" not in w
                and len(w) > 2 and w != state_code)

    trial = list(words)
    for i in range(len(trial) - 2, 0, -1):
        if can_shorten(trial[i]):
            trial[i] = _initial(trial[i])
            if len(" ".join(trial)) <= MAX_NAME:
                return " ".join(trial)
    # 5. Cut.
    return name[:MAX_NAME].rstrip()


def to_dms(value):
    """Splits decimal degrees (a text) into whole degrees, minutes, seconds,
    rounded to the nearest second; every part carries the sign."""
    d = decimal.Decimal(value)
    negative = d < 0
    total = int((abs(d) * 3600).quantize(decimal.Decimal(1), rounding=decimal.ROUND_HALF_UP))
    if total == 0:
        negative = False
    parts = (total // 3600, total % 3600 // 60, total % 60)
    return tuple(("-%d" % p) if negative else ("%d" % p) for p in parts)


def west_positive(value):
    """Longitude text east-positive -> west-positive."""
    text = value.strip()
    return text[1:] if text.startswith("-") else "-" + text


def read_sources(raw_dir):
    folder = os.path.join(raw_dir, "cities")
    with open(os.path.join(folder, "estados.csv"), encoding="utf-8-sig", newline="") as f:
        states = {r["codigo_uf"]: (r["uf"], plain_ascii(r["nome"])) for r in csv.DictReader(f)}
    population = {}
    with open(os.path.join(folder, "estimativa_dou_2021.csv"), encoding="utf-8", newline="") as f:
        for fields in csv.reader(f, delimiter=";"):
            if fields:
                population[fields[2] + fields[3]] = int(fields[5])
    with open(os.path.join(folder, "municipios.csv"), encoding="utf-8", newline="") as f:
        cities = list(csv.DictReader(f))
    return states, population, cities


def make_lines(raw_dir):
    states, population, cities = read_sources(raw_dir)
    state_names = {code: name for code, name in states.values()}
    state_names["FN"] = "Fernando de Noronha"
    by_state = {code: [] for code in STATE_CODES}
    for c in cities:
        code = "FN" if c["codigo_ibge"] == FERNANDO_DE_NORONHA else states[c["codigo_uf"]][0]
        by_state[code].append(c)

    lines = [HEADER]
    for code in STATE_CODES:
        members = sorted(
            by_state[code],
            key=lambda c: (-int(c["capital"]), -population.get(c["codigo_ibge"], 0),
                           c["codigo_ibge"]))
        seen = set()
        for c in members[:MAX_CITIES_PER_STATE]:
            name = shorten_name(plain_ascii(c["nome"]), state_names[code], code)
            if name in seen:
                raise ValueError("two cities of %s shorten to %r" % (code, name))
            seen.add(name)
            lat = to_dms(c["latitude"])
            lon = to_dms(west_positive(c["longitude"]))
            zone = TIME_ZONE_HOURS_WEST[c["fuso_horario"]]
            lines.append("%-*s %s %4s %3s %3s  %4s %3s %3s  %3d  %4d" % (
                NAME_FIELD, name, code, lat[0], lat[1], lat[2],
                lon[0], lon[1], lon[2], 0, zone))
    return "".join(line + "\n" for line in lines)


def main(argv):
    return converter_main(argv, "make_cities", "Makes the city file Cidades2.dad.", "cities",
                          "the city file", make_lines)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
