#!/usr/bin/env python3
"""Makes feast_reference.txt: the feast table of a few years, line by line as
Rorezavi shows and prints it, from an independent Easter computation
(python-dateutil's Gregorian Easter) and Python's own calendar.

Run once with python3-dateutil installed (Debian: apt-get install python3-dateutil):
    python3 make_feast_reference.py > feast_reference.txt

Each year is a line "=== YEAR" followed by the table's 22 lines (the lines end
with LF here; the test compares the lines themselves).
"""
import datetime

from dateutil.easter import EASTER_WESTERN, easter

YEARS = [1583, 1954, 1981, 1995, 2000, 2025, 2499]

MONTHS = ["Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"]
# Monday first, as date.weekday() counts.
WEEKDAYS = ["Segunda-feira", "Terca-feira", "Quarta-feira", "Quinta-feira", "Sexta-feira", "Sabado", "Domingo"]

# label, (month, day) of a fixed feast or days from Easter, empty line after it
FEASTS = [
    ("Dia do Ano Novo        = ", (1, 1), True),
    ("Septuagesima           = ", -63, False),
    ("Domingo de Carnaval    = ", -49, False),
    ("Quarta-feira de Cinzas = ", -46, False),
    ("Domingo de Ramos       = ", -7, False),
    ("Sexta-feira da Paixao  = ", -2, True),
    ("Pascoa                 = ", 0, True),
    ("Rogation Sunday        = ", 35, False),
    ("Ascensao               = ", 39, False),
    ("Espirito Santo (Pentec)= ", 49, False),
    ("Santissima Trindade    = ", 56, False),
    ("Corpus Christi         = ", 60, True),
    ("Dia do Natal           = ", (12, 25), True),
    ("Vespera do Ano Novo    = ", (12, 31), True),
]


def table(year):
    sunday = easter(year, EASTER_WESTERN)
    lines = ["", " " * 27 + "Ano Mes Dia", ""]
    for label, when, empty_after in FEASTS:
        if isinstance(when, tuple):
            day = datetime.date(year, when[0], when[1])
        else:
            day = sunday + datetime.timedelta(days=when)
        lines.append("%s%5d %3s%4d   %14s" % (label, day.year, MONTHS[day.month - 1], day.day,
                                             WEEKDAYS[day.weekday()].ljust(13)))
        if empty_after:
            lines.append("")
    return lines


def main():
    for year in YEARS:
        print("=== %d" % year)
        for line in table(year):
            print(line)


if __name__ == "__main__":
    main()
