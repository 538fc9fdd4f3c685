#!/usr/bin/python3
"""Builds the tutor's embedded fonts and the resource lines that carry them.

  make_fonts.py OUT_DIR FONTS_RC

QB9999 (symbol font): one glyph for every byte 0x20..0xFF of the alphabet, placed at the code
point the byte-to-UTF-16 table gives that byte (Windows-1252; tutor/engine/charset.cpp), so the
text the painter hands to GDI shows:
  - the logic signs at 0xC0..0xCE and 0xE0, their bold forms at 0xF0..0xFF;
  - the same signs at the typed key characters ! # & \\ ; < > [ | ~ (what the student types
    already looks like the finished formula);
  - box drawing at 0xD3..0xDE whose strokes run to the cell edges, so they join;
  - plain letters, digits and punctuation elsewhere.
QB0000 (logo font): the letters, in a bold serif.
Glyphs come from DejaVu (its licence allows renamed derivatives); outlines are copied
decomposed into fonts of our own name. Bitstream Vera Serif (regular and bold) is embedded
unchanged as "Vera" and "Vera2".
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
VERA = "/usr/share/fonts/truetype/ttf-bitstream-vera/"

# Windows-1252 for 0x80..0x9F (undefined ones stay C1 controls); every other byte is its own
# code point. Must agree with tutor/engine/charset.cpp.
HIGH = [0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178]


def byte_to_code(b):
    return HIGH[b - 0x80] if 0x80 <= b <= 0x9F else b


# Logic signs of the internal bytes 0xC0..0xCF and 0xE0 (source code points in DejaVu Sans).
SIGNS = {
    0xC0: 0x223C,  # not: tilde
    0xC1: 0x2234,  # therefore
    0xC2: 0x22C5,  # and: centred dot
    0xC3: 0x2228,  # or: wedge
    0xC4: 0x2283,  # if-then: horseshoe
    0xC5: 0x2261,  # if and only if: triple bar
    0xC6: 0x2203,  # existential quantifier
    0xC7: 0x25C7,  # possibly: diamond
    0xC8: 0x25A1,  # necessarily: square
    0xC9: 0x25A0,  # filled square
    0xCA: 0x25C8,  # diamond with a small mark inside
    0xCB: 0x22A1,  # square with a small mark inside
    0xCC: 0x2237,  # four dots in a square
    0xCD: 0x25AE,  # solid upright bar
    0xCE: 0x2234,  # therefore, as the program writes it
    0xD0: 0x2502,  # tall thin upright bar
    0xD3: 0x2502,  # box: vertical
    0xD4: 0x251C,  # box: tee to the right
    0xD5: 0x252C,  # box: tee down
    0xD6: 0x2524,  # box: tee to the left
    0xD7: 0x250C,  # box: top-left corner
    0xD8: 0x253C,  # box: cross
    0xD9: 0x2510,  # box: top-right corner
    0xDA: 0x2514,  # box: bottom-left corner
    0xDB: 0x2534,  # box: tee up
    0xDC: 0x2518,  # box: bottom-right corner
    0xDD: 0x2500,  # box: horizontal
    0xDE: 0x2550,  # box: double horizontal
    0xE0: 0x2260,  # not identical
    0xE1: 0x2501,  # long horizontal bar (arrow shaft)
    0xE2: 0x25BA,  # triangle pointing right (arrow head)
    0xE3: 0x25C4,  # triangle pointing left (arrow head)
}
# Typed key characters drawn as the sign they stand for.
TYPED = {ord("~"): 0xC0, ord(";"): 0xC1, ord("&"): 0xC2, ord("|"): 0xC3, ord(">"): 0xC4,
         ord("#"): 0xC5, ord("!"): 0xC6, ord("<"): 0xC7, ord("["): 0xC8, ord("\\"): 0xE0}


class Source:
    def __init__(self, path):
        from fontTools.ttLib import TTFont
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.glyphs = self.font.getGlyphSet()
        self.hmtx = self.font["hmtx"]

    def glyph(self, code):
        name = self.cmap.get(code)
        if name is None:
            return None
        # Components are drawn out, so each glyph stands alone in the new font.
        recording = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(recording)
        pen = TTGlyphPen(None)
        recording.replay(pen)
        return pen.glyph(), self.hmtx[name][0]


def build(family, style, entries, ascent, descent, out_path):
    """entries: list of (code point, glyph, advance)."""
    fb = FontBuilder(2048, isTTF=True)
    names = [".notdef"]
    glyphs = {".notdef": TTGlyphPen(None).glyph()}
    metrics = {".notdef": (1233, 0)}
    cmap = {}
    for code, glyph, advance in entries:
        name = "g%04X" % code
        if name in glyphs:
            continue
        names.append(name)
        glyphs[name] = glyph
        metrics[name] = (advance, 0)
        cmap[code] = name
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    for name in names:
        g = fb.font["glyf"][name]
        lsb = getattr(g, "xMin", 0) if g.numberOfContours else 0
        metrics[name] = (metrics[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=descent)
    fb.setupNameTable({"familyName": family, "styleName": style,
                       "uniqueFontIdentifier": family + " " + style,
                       "fullName": family, "psName": family,
                       "version": "Version 1.0",
                       "copyright": "Glyphs derived from DejaVu fonts (Bitstream Vera licence)"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=descent, sTypoLineGap=0,
                usWinAscent=ascent, usWinDescent=-descent,
                ulCodePageRange1=1, fsSelection=0x40, achVendID="QBBT", usWeightClass=400)
    fb.setupPost()
    fb.save(out_path)


def make_symbol_font(out_path):
    regular = Source(DEJAVU + "DejaVuSans.ttf")
    bold = Source(DEJAVU + "DejaVuSans-Bold.ttf")
    entries = []
    for b in range(0x20, 0x100):
        code = byte_to_code(b)
        if code < 0x20 or 0x7F <= code <= 0x9F:
            continue  # control positions: nothing to draw
        src, sign = regular, code
        if b in TYPED:
            sign = SIGNS[TYPED[b]]
        elif b in SIGNS:
            sign = SIGNS[b]
        elif 0xF0 <= b <= 0xFF and (b - 0x30) in SIGNS:
            src, sign = bold, SIGNS[b - 0x30]
        got = src.glyph(sign) or regular.glyph(code)
        if got is None:
            continue
        entries.append((code, got[0], got[1]))
    build("QB9999", "Regular", entries, 1901, -483, out_path)


def make_logo_font(out_path):
    serif = Source(DEJAVU + "DejaVuSerif-Bold.ttf")
    entries = []
    for code in list(range(ord("A"), ord("Z") + 1)) + list(range(ord("a"), ord("z") + 1)) + [0x20]:
        got = serif.glyph(code)
        if got:
            entries.append((code, got[0], got[1]))
    build("QB0000", "Regular", entries, 1923, -483, out_path)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_fonts.py OUT_DIR FONTS_RC")
    out_dir, rc_path = sys.argv[1], sys.argv[2]
    os.makedirs(out_dir, exist_ok=True)
    symbol = os.path.join(out_dir, "QB9999.ttf")
    logo = os.path.join(out_dir, "QB0000.ttf")
    make_symbol_font(symbol)
    make_logo_font(logo)
    lines = ["// Generated by tools/fonts/make_fonts.py. Do not edit.\n"]
    for name, path in (("QB9999", symbol), ("QB0000", logo),
                       ("Vera", VERA + "VeraSe.ttf"), ("Vera2", VERA + "VeraSeBd.ttf")):
        lines.append('%s TTF "%s"\n' % (name, os.path.abspath(path).replace("\\", "/")))
    with open(rc_path, "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
