# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether a printed PDF holds a text: a line of its text reads as the text's words, letter for
letter under one consistent substitution of characters. A print pipeline may re-encode a font so that
its text comes out as other glyphs, one for each character (the identity when the text survives).

    python3 e2e/lib/pdf_holds.py PDF TEXT     (exit 0 when it does)
"""
import subprocess
import sys


def reads_as(line, expected):
    glyph_of, character_of = {}, {}
    if len(line) != len(expected) or any(len(a) != len(b) for a, b in zip(line, expected)):
        return False
    for got, want in zip("".join(line), "".join(expected)):
        if glyph_of.setdefault(want, got) != got or character_of.setdefault(got, want) != want:
            return False
    return True


def main():
    pdf, text = sys.argv[1], sys.argv[2].split()
    lines = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
    return 0 if any(reads_as(line.split(), text) for line in lines.splitlines()) else 1


if __name__ == "__main__":
    sys.exit(main())
