#!/usr/bin/env python3
"""How far NEC-2 itself is from converged: nec2c's feed-point impedance of reference cases with
segments of 1/20 to 1/320 wavelength, and how far it moves each time the segments halve.

Reads the decks scripts/nec_reference.py stored (tests/engine/data/nec_reference/NAME_40.nec)
and writes the table in Markdown to standard output.
Usage: scripts/nec_creep.py NAME [NAME ...]   (for example 3EL20M 12EL2M random02)
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import nec_reference as reference  # noqa: E402  (the script beside this one)

FRACTIONS = (20, 40, 80, 160, 320)


def main():
    names = sys.argv[1:]
    if not names:
        sys.exit(__doc__.strip().splitlines()[-1])
    print("| case | " + " | ".join(f"1/{n} wavelength" for n in FRACTIONS) + " |")
    print("|---" * (len(FRACTIONS) + 1) + "|")
    for name in names:
        frequency, elements = reference.geometry_of((reference.DATA / f"{name}_40.nec").read_text())
        cells = []
        last = None
        for n in FRACTIONS:
            r, x, _, _ = reference.run_nec(reference.deck(name, frequency, elements, 1 / n))
            moved = f" (moved {math.hypot(r - last[0], x - last[1]):.2f})" if last else ""
            cells.append(f"{r:.2f}{'+' if x >= 0 else '-'}j{abs(x):.2f}{moved}")
            last = (r, x)
        print(f"| {name} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
