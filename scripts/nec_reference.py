#!/usr/bin/env python3
"""Regenerates the moment method's reference table: NEC-2 (nec2c) figures for the examples and
for random Yagis, each beside the decks that produced them.

For every case two decks are written, with segments about 1/40 and 1/80 wavelength long, into
tests/engine/data/nec_reference/, nec2c runs each, and figures.tsv gets one row per case: the
frequency and, for each deck, the feed-point impedance, the forward gain and the front-to-back.
For the examples the E- and H-plane cuts come too: patterns.tsv holds the gain at every degree
from 0 to 180 of each plane for both decks.
Usage: scripts/nec_reference.py [BEAMLAB-CLI]   (default build/src/beamlab-cli)
"""
import math
import pathlib
import random
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tests" / "engine" / "data" / "nec_reference"
LIGHT_SPEED = 299.792458
RANDOM_CASES = 24
SEED = 18


def odd_segments(length, wavelength, fraction):
    count = max(11, math.ceil(length / (wavelength * fraction)))
    return count if count % 2 else count + 1


# Forward and back along the boom, or a whole plane: the E-plane is the azimuth cut through the
# elements, the H-plane the elevation cut through the boom from the forward horizon to the back.
FORWARD_AND_BACK = "RP 0 1 2 1000 90 0 0 180"
PLANE_CUTS = {"E": "RP 0 1 181 1000 90 0 0 1", "H": "RP 0 181 1 1000 90 0 -1 0"}


def deck(name, frequency, elements, fraction, pattern=FORWARD_AND_BACK):
    """elements: (half-length, position, radius) in metres, element 2 driven."""
    wavelength = LIGHT_SPEED / frequency
    lines = [f"CM {name}: elements along y, boom along x, element 2 fed at its centre", "CE"]
    for tag, (h, x, a) in enumerate(elements, start=1):
        segments = odd_segments(2 * h, wavelength, fraction)
        lines.append(f"GW {tag} {segments} {x:.9g} {-h:.9g} 0 {x:.9g} {h:.9g} 0 {a:.9g}")
        if tag == 2:
            source = (segments + 1) // 2
    lines += ["GE 0", f"EX 0 2 {source} 0 1 0", f"FR 0 1 0 0 {frequency:.9g} 0", pattern, "EN"]
    return "\n".join(lines) + "\n"


def nec_output(text):
    with tempfile.TemporaryDirectory() as directory:
        deck_file = pathlib.Path(directory) / "deck.nec"
        output_file = pathlib.Path(directory) / "deck.out"
        deck_file.write_text(text)
        subprocess.run(["nec2c", "-i", str(deck_file), "-o", str(output_file)], check=True)
        return output_file.read_text().splitlines()


def pattern_gains(output):
    """The TOTAL gain of every row of the radiation pattern, in order."""
    start = next(i for i, line in enumerate(output) if "RADIATION PATTERNS" in line) + 5
    gains = []
    for row in output[start:]:
        fields = row.split()
        if len(fields) < 5:
            break
        gains.append(float(fields[4]))
    return gains


def run_nec(text):
    output = nec_output(text)
    impedance = None
    gains = []
    for i, line in enumerate(output):
        if "ANTENNA INPUT PARAMETERS" in line:
            fields = output[i + 3].split()
            impedance = (float(fields[6]), float(fields[7]))
        if "RADIATION PATTERNS" in line:
            for row in output[i + 5:i + 7]:
                gains.append(float(row.split()[4]))
    forward, back = gains
    return impedance[0], impedance[1], forward, forward - back


def geometry_of(deck_text):
    elements = []
    frequency = None
    for line in deck_text.splitlines():
        fields = line.split()
        if fields and fields[0] == "GW":
            x, y2, a = float(fields[3]), float(fields[7]), float(fields[9])
            elements.append((y2, x, a))
        if fields and fields[0] == "FR":
            frequency = float(fields[5])
    return frequency, elements


def example_cases(cli):
    for inp in sorted((ROOT / "examples").glob("*.INP")):
        text = subprocess.run([cli, "nec", str(inp)], check=True, capture_output=True, text=True).stdout
        yield inp.stem, *geometry_of(text)


def random_cases():
    generator = random.Random(SEED)
    for n in range(1, RANDOM_CASES + 1):
        frequency = round(math.exp(generator.uniform(math.log(14), math.log(432))), 3)
        wavelength = LIGHT_SPEED / frequency
        count = generator.randint(3, 16)
        diameter = generator.uniform(0.001, 0.005) * wavelength
        # Reflector, driven element and directors of a plausible Yagi: lengths in wavelengths.
        lengths = [generator.uniform(0.49, 0.52), generator.uniform(0.45, 0.49)]
        lengths += [generator.uniform(0.40, 0.46) for _ in range(count - 2)]
        position = 0.0
        elements = []
        for i, length in enumerate(lengths):
            if i > 0:
                position += generator.uniform(0.1, 0.35) * wavelength
            elements.append((length * wavelength / 2, position, diameter / 2))
        yield f"random{n:02d}", frequency, elements


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else str(ROOT / "build" / "src" / "beamlab-cli")
    DATA.mkdir(parents=True, exist_ok=True)
    rows = ["case\tfrequency\tr40\tx40\tgain40\tfb40\tr80\tx80\tgain80\tfb80"]
    patterns = ["case\tplane\tsegments\t" + "\t".join(str(angle) for angle in range(181))]
    examples = list(example_cases(cli))
    for name, frequency, elements in examples:
        for plane, card in PLANE_CUTS.items():
            for label, fraction in (("40", 1 / 40), ("80", 1 / 80)):
                text = deck(name, frequency, elements, fraction, card)
                (DATA / f"{name}_{plane}_{label}.nec").write_text(text)
                gains = pattern_gains(nec_output(text))
                patterns.append("\t".join([name, plane, label] + [f"{g:.2f}" for g in gains]))
    (DATA / "patterns.tsv").write_text("\n".join(patterns) + "\n")
    for name, frequency, elements in [*examples, *random_cases()]:
        figures = []
        for label, fraction in (("40", 1 / 40), ("80", 1 / 80)):
            text = deck(name, frequency, elements, fraction)
            (DATA / f"{name}_{label}.nec").write_text(text)
            figures += run_nec(text)
        rows.append("\t".join([name, f"{frequency:.9g}"] + [f"{v:.4f}" for v in figures]))
    (DATA / "figures.tsv").write_text("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
