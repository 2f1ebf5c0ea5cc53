#!/usr/bin/env python3
"""Writes src/graphics/plot_font_data.cpp: the 8 x 16 and 8 x 8 glyphs of the plot font in
CP437 order, converted from two console fonts of Debian's console-setup-linux package (set up
by scripts/setup.sh): Uni2-VGA16 for the 16-row glyphs and Uni2-VGA8, drawn for 8 rows, for the
8-row ones. Their licence texts, as the package's copyright files give them, go into the output.
The few CP437 symbols the 8-row font lacks or draws wrongly are drawn here (ROW_ART)."""
import gzip
import sys

FONT_DIRECTORY = "/usr/share/consolefonts/"
TALL_SOURCE = FONT_DIRECTORY + "Uni2-VGA16.psf.gz"
SHORT_SOURCE = FONT_DIRECTORY + "Uni2-VGA8.psf.gz"

# CP437 codes 0..31 and 127 as the symbols the PC shows for them.
LOW = "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"

# 8-row glyphs drawn here, '#' a set pixel: the CP437 symbols the 8-row font has in no form,
# and those it draws as other symbols (most of its Greek letters, e.g. omega as a box corner).
ROW_ART = {
    "►": ["#.......", "###.....", "#####...", "#######.", "#####...", "###.....", "#.......", "........"],
    "◄": ["......#.", "....###.", "..#####.", "#######.", "..#####.", "....###.", "......#.", "........"],
    "α": ["........", "........", ".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.", "........"],
    "Γ": ["#######.", "##...##.", "##......", "##......", "##......", "##......", "##......", "........"],
    "π": ["........", "#######.", ".##.##..", ".##.##..", ".##.##..", ".##.##..", ".##.##..", "........"],
    "Σ": ["#######.", "##...##.", ".##.....", "..##....", ".##.....", "##...##.", "#######.", "........"],
    "σ": ["........", "........", ".######.", "##.##...", "##.##...", "##.##...", ".###....", "........"],
    "τ": ["........", ".######.", "##.##...", "...##...", "...##...", "...##...", "...###..", "........"],
    "Φ": ["######..", "..##....", ".####...", "##..##..", "##..##..", ".####...", "..##....", "######.."],
    "Θ": ["..###...", ".##.##..", "##...##.", "#######.", "##...##.", ".##.##..", "..###...", "........"],
    "Ω": ["..###...", ".##.##..", "##...##.", "##...##.", ".##.##..", ".##.##..", "###.###.", "........"],
    "δ": ["...###..", "..##....", "...##...", ".#####..", "##..##..", "##..##..", ".####...", "........"],
    "∞": ["........", "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..", "........", "........"],
    "φ": [".....##.", "....##..", ".######.", "##.##.##", "##.##.##", ".######.", ".##.....", "##......"],
    "∩": ["........", "..###...", ".##.##..", "##...##.", "##...##.", "##...##.", "##...##.", "........"],
    "≡": ["........", "#######.", "........", "#######.", "........", "#######.", "........", "........"],
    "⌐": ["........", "........", "#######.", "##......", "##......", "........", "........", "........"],
    "₧": ["####....", "##.##...", "##.##.#.", "####.###", "##....#.", "##....#.", "##.....#", "........"],
}


def cp437_char(code):
    if code < 32:
        return LOW[code]
    if code == 127:
        return "⌂"
    return bytes([code]).decode("cp437")


def read_psf1(path):
    """The glyphs of a PSF1 font and, from its Unicode table, the glyph index of each character."""
    data = gzip.open(path).read()
    assert data[0:2] == b"\x36\x04", "not a PSF1 font"
    mode, height = data[2], data[3]
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * height:4 + (i + 1) * height] for i in range(count)]
    table = {}
    pos = 4 + count * height
    index = 0
    while index < count and pos + 1 < len(data):
        value = data[pos] | data[pos + 1] << 8
        pos += 2
        if value == 0xFFFF:
            index += 1
        elif value != 0xFFFE:
            table.setdefault(chr(value), index)
    return glyphs, table, height


def glyph_of_art(rows):
    return bytes(int(row.replace(".", "0").replace("#", "1"), 2) for row in rows)


def cp437_glyphs(path, rows, art=None):
    """256 glyphs of `rows` rows in CP437 order: code 0 blank, a character in `art` as drawn
    there, else the font's glyph of the character, else blank."""
    glyphs, table, height = read_psf1(path)
    assert height == rows, f"{path} has {height} rows"
    result = []
    for code in range(256):
        ch = cp437_char(code)
        if code == 0:
            glyph = bytes(rows)
        elif art and ch in art:
            glyph = glyph_of_art(art[ch])
        elif ch in table:
            glyph = glyphs[table[ch]]
        else:
            glyph = bytes(rows)
        result.append(glyph)
    return result


def table_text(name, rows, glyph_list):
    lines = [f"const std::array<std::uint8_t, 256 * {rows}> {name} = {{"]
    for code, glyph in enumerate(glyph_list):
        lines.append("    " + ", ".join(f"0x{b:02x}" for b in glyph) + f",  // {code}")
    lines.append("};")
    return "\n".join(lines)


def main(out_path):
    tall = cp437_glyphs(TALL_SOURCE, 16)
    short = cp437_glyphs(SHORT_SOURCE, 8, ROW_ART)
    with open(out_path, "w", encoding="utf-8") as out:
        out.write("// Generated by scripts/make_plot_font.py from the console fonts Uni2-VGA16 (8 x 16)\n")
        out.write("// and Uni2-VGA8 (8 x 8) of Debian's console-setup-linux; do not edit.\n//\n")
        out.write(LICENCE)
        out.write('\n#include "graphics/plot_font.hpp"\n\nnamespace beamlab {\n\n')
        out.write(table_text("kPlotFont8x16", 16, tall) + "\n\n")
        out.write(table_text("kPlotFont8x8", 8, short) + "\n\n")
        out.write("}  // namespace beamlab\n")


# From the package's copyright file: "All console fonts are public domain by nature." The
# sources of the two fonts, from its copyright.fonts: Uni2-VGA16 from u_vga16.bdf, Uni2-VGA8
# from the legacy8*.bdf fonts.
LICENCE = """// Licence (Debian's console-setup copyright files): "All console fonts are public domain
// by nature." Their source fonts:
//
// == u_vga16.bdf (the 8 x 16 glyphs)
//
// Copyright © 2000, 2001 by Dmitry Bolkhovityanov.  All Rights Reserved.
//
// Permission is hereby granted, free of charge, to any person obtaining a copy
// of this software and associated documentation files (the "Software"), to deal
// in the Software without restriction, including without limitation the rights
// to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
// copies of the Software, and to permit persons to whom the Software is fur-
// nished to do so, subject to the following conditions:
//
// The above copyright notice and this permission notice shall be included in
// all copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
// IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FIT-
// NESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.  IN NO EVENT SHALL THE
// XFREE86 PROJECT BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER
// IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CON-
// NECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.
//
// Except as contained in this notice, the name of Dmitry Bolkhovityanov
// shall not be used in advertising or otherwise to promote the sale, use
// or other dealings in this Software without prior written authorization
// from the Dmitry Bolkhovityanov.
//
// == legacy8a.bdf ... legacy8i.bdf (the 8 x 8 glyphs)
//
// These fonts were automatically generated from console fonts.  Because
// of that they are public domain.
//
"""

if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "src/graphics/plot_font_data.cpp")
