#!/usr/bin/env python3
"""Builds the character-width tables of the 14 standard PDF fonts.

The widths come from the AFM files of the URW base 35 fonts (Debian package fonts-urw-base35),
which are metric compatible with Adobe's standard fonts. Text fonts are tabled by the Windows
code page 1252 (PDF WinAnsiEncoding); Symbol and ZapfDingbats by their built-in encodings.

Usage: tools/afm2widths.py [AFM folder] > src/core/pdf/SchriftBreiten.cpp
"""

import os
import sys

AFM_DIR = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/type1/urw-base35"

# Glyph names of code page 1252, codes 32 to 255; None where the code page has no character.
# A tuple lists names to try in turn (the URW files name some glyphs by their Unicode value).
CP1252 = {
    32: "space", 33: "exclam", 34: "quotedbl", 35: "numbersign", 36: "dollar", 37: "percent",
    38: "ampersand", 39: "quotesingle", 40: "parenleft", 41: "parenright", 42: "asterisk",
    43: "plus", 44: "comma", 45: "hyphen", 46: "period", 47: "slash", 48: "zero", 49: "one",
    50: "two", 51: "three", 52: "four", 53: "five", 54: "six", 55: "seven", 56: "eight",
    57: "nine", 58: "colon", 59: "semicolon", 60: "less", 61: "equal", 62: "greater",
    63: "question", 64: "at", 91: "bracketleft", 92: "backslash", 93: "bracketright",
    94: "asciicircum", 95: "underscore", 96: "grave", 123: "braceleft", 124: "bar",
    125: "braceright", 126: "asciitilde", 127: None,
    128: "Euro", 129: None, 130: "quotesinglbase", 131: "florin", 132: "quotedblbase",
    133: "ellipsis", 134: "dagger", 135: "daggerdbl", 136: "circumflex", 137: "perthousand",
    138: "Scaron", 139: "guilsinglleft", 140: "OE", 141: None, 142: "Zcaron", 143: None,
    144: None, 145: "quoteleft", 146: "quoteright", 147: "quotedblleft", 148: "quotedblright",
    149: "bullet", 150: "endash", 151: "emdash", 152: "tilde", 153: "trademark", 154: "scaron",
    155: "guilsinglright", 156: "oe", 157: None, 158: "zcaron", 159: "Ydieresis",
    160: ("uni00A0", "space"), 161: "exclamdown", 162: "cent", 163: "sterling",
    164: "currency", 165: "yen", 166: "brokenbar", 167: "section", 168: "dieresis",
    169: "copyright", 170: "ordfeminine", 171: "guillemotleft", 172: "logicalnot",
    173: ("uni00AD", "hyphen"), 174: "registered", 175: "macron", 176: "degree",
    177: "plusminus", 178: "twosuperior", 179: "threesuperior", 180: "acute",
    181: ("mu", "uni00B5"), 182: "paragraph", 183: "periodcentered", 184: "cedilla",
    185: "onesuperior", 186: "ordmasculine", 187: "guillemotright", 188: "onequarter",
    189: "onehalf", 190: "threequarters", 191: "questiondown",
}
for c in range(65, 91):
    CP1252[c] = chr(c)
for c in range(97, 123):
    CP1252[c] = chr(c)
for c, name in zip(range(192, 256), (
        "Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla Egrave Eacute Ecircumflex "
        "Edieresis Igrave Iacute Icircumflex Idieresis Eth Ntilde Ograve Oacute Ocircumflex "
        "Otilde Odieresis multiply Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn "
        "germandbls agrave aacute acircumflex atilde adieresis aring ae ccedilla egrave eacute "
        "ecircumflex edieresis igrave iacute icircumflex idieresis eth ntilde ograve oacute "
        "ocircumflex otilde odieresis divide oslash ugrave uacute ucircumflex udieresis yacute "
        "thorn ydieresis").split()):
    CP1252[c] = name
for c in range(48, 58):
    CP1252[c] = "zero one two three four five six seven eight nine".split()[c - 48]

# Where the URW encoding departs from Adobe's built-in one: URW puts the apple at 128, Adobe at 240.
BUILTIN_FIXES = {"StandardSymbolsPS": {128: None, 240: "apple"}}

# Width-table key, AFM file, encoding, width of codes 0-31, width of the undefined codes.
TABLES = [
    ("courier", "NimbusMonoPS-Regular", "cp1252", 600, 600),
    ("helvetica", "NimbusSans-Regular", "cp1252", 278, 350),
    ("helveticab", "NimbusSans-Bold", "cp1252", 278, 350),
    ("symbol", "StandardSymbolsPS", "builtin", 250, 0),
    ("times", "NimbusRoman-Regular", "cp1252", 250, 350),
    ("timesb", "NimbusRoman-Bold", "cp1252", 250, 350),
    ("timesbi", "NimbusRoman-BoldItalic", "cp1252", 250, 350),
    ("timesi", "NimbusRoman-Italic", "cp1252", 250, 350),
    ("zapfdingbats", "D050000L", "builtin", 0, 0),
]


def read_afm(path):
    by_name, by_code = {}, {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if not line.startswith("C "):
                continue
            fields = {}
            for part in line.split(";"):
                words = part.split()
                if len(words) >= 2:
                    fields[words[0]] = words[1]
            width = int(round(float(fields["WX"])))
            code = int(fields["C"])
            name = fields.get("N")
            if name:
                by_name.setdefault(name, width)
            if code >= 0:
                by_code.setdefault(code, width)
    return by_name, by_code


def widths(afm, encoding, low, undefined):
    by_name, by_code = read_afm(os.path.join(AFM_DIR, afm + ".afm"))
    result = []
    for code in range(256):
        if code < 32:
            result.append(low)
        elif encoding == "builtin":
            fixes = BUILTIN_FIXES.get(afm, {})
            if code in fixes:
                name = fixes[code]
                result.append(by_name[name] if name else undefined)
            else:
                result.append(by_code.get(code, undefined))
        else:
            names = CP1252[code]
            if names is None:
                result.append(undefined)
                continue
            if isinstance(names, str):
                names = (names,)
            for name in names:
                if name in by_name:
                    result.append(by_name[name])
                    break
            else:
                sys.exit(f"{afm}: no glyph {names} for code {code}")
    return result


def main():
    tables = {key: widths(afm, enc, low, undef) for key, afm, enc, low, undef in TABLES}
    out = sys.stdout
    out.write("// Generated by tools/afm2widths.py from the URW base 35 metrics; do not edit.\n")
    out.write('#include "core/pdf/SchriftBreiten.h"\n\n')
    out.write("namespace SchriftBreiten {\n\nnamespace {\n\n")
    for key, _afm, _enc, _low, _undef in TABLES:
        text = "".join(f"{code};{w}:" for code, w in enumerate(tables[key]))
        out.write(f"const char {key}[] =\n")
        for start in range(0, len(text), 90):
            out.write(f'    "{text[start:start + 90]}"\n')
        out.write("    ;\n\n")
    out.write("} // namespace\n\n")
    out.write("const QList<Tabelle> &Alle()\n{\n")
    out.write("    static const QList<Tabelle> tabellen{\n")
    # Helvetica Oblique and Bold Oblique share the upright widths.
    order = [("courier", "courier"), ("helvetica", "helvetica"), ("helveticab", "helveticab"),
             ("helveticabi", "helveticab"), ("helveticai", "helvetica"), ("symbol", "symbol"),
             ("times", "times"), ("timesb", "timesb"), ("timesbi", "timesbi"),
             ("timesi", "timesi"), ("zapfdingbats", "zapfdingbats")]
    for key, source in order:
        out.write(f'        {{QStringLiteral("{key}"),\n'
                  f"         QByteArray::fromRawData({source}, sizeof({source}) - 1)}},\n")
    out.write("    };\n    return tabellen;\n}\n\n} // namespace SchriftBreiten\n")


if __name__ == "__main__":
    main()
