"""The command line that the data-file converters of tools/ share.

  TOOL [--raw DIR] [--out FILE]   write the file (default: stdout)
  TOOL [--raw DIR] --check FILE   exit 0 when FILE is exactly what would be
                                  written, 1 when it differs (the first line
                                  that differs is shown), 77 when the sources
                                  are missing

The raw data folder defaults to the one beside the source tree
(../shared/data/raw); the sources of a converter are in its sub-folder.
"""

import argparse
import os
import sys

DEFAULT_RAW = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "..", "..", "shared", "data", "raw"))


def converter_main(argv, tool, description, subfolder, what, make_text):
    """Runs a converter: make_text(raw folder) gives the whole file as text."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--raw", default=DEFAULT_RAW,
                        help="the raw data folder (holding %s/)" % subfolder)
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--out", help="write %s here" % what)
    group.add_argument("--check", help="compare this file with what would be written")
    args = parser.parse_args(argv)

    if not os.path.isdir(os.path.join(args.raw, subfolder)):
        print("%s: no sources in %s" % (tool, os.path.join(args.raw, subfolder)), file=sys.stderr)
        return 77 if args.check else 2
    text = make_text(args.raw).encode("ascii")

    if args.check:
        with open(args.check, "rb") as f:
            old = f.read()
        if old == text:
            return 0
        old_lines, new_lines = old.split(b"\n"), text.split(b"\n")
        for i, (a, b) in enumerate(zip(old_lines, new_lines)):
            if a != b:
                print("%s differs at line %d:\n  file: %r\n  made: %r"
                      % (args.check, i + 1, a, b), file=sys.stderr)
                break
        else:
            print("%s differs in length (%d lines, made %d)"
                  % (args.check, len(old_lines), len(new_lines)), file=sys.stderr)
        return 1
    if args.out:
        with open(args.out, "wb") as f:
            f.write(text)
    else:
        sys.stdout.buffer.write(text)
    return 0
