#!/usr/bin/env python3
"""Writes the character tables of the platform's text units from Python's own Unicode data.

    platform/system/make_unicode_tables.py [FOLDER]

writes CodePageTables.h, LetterCaseTables.h and NormalizationTables.h into FOLDER (the folder of
this script when none is given). The build uses the committed output and needs no Python; run this
again, and commit what it writes, to move the tables to the Unicode version of another Python.
"""
import os
import sys
import unicodedata

HEADER = """\
// Written by platform/system/make_unicode_tables.py from {source}.
// Do not edit: run the script again.
#pragma once

#include <cstdint>

namespace qp::tables {{
"""

FOOTER = """
}  // namespace qp::tables
"""

# The Windows single-byte code pages, and the two ISO pages that translators' catalogues may name.
SINGLE_BYTE_PAGES = [
    (874, "windows-874", "cp874"),
    (1250, "windows-1250", "cp1250"),
    (1251, "windows-1251", "cp1251"),
    (1252, "windows-1252", "cp1252"),
    (1253, "windows-1253", "cp1253"),
    (1254, "windows-1254", "cp1254"),
    (1255, "windows-1255", "cp1255"),
    (1256, "windows-1256", "cp1256"),
    (1257, "windows-1257", "cp1257"),
    (1258, "windows-1258", "cp1258"),
    (28591, "iso-8859-1", "latin-1"),
    (28605, "iso-8859-15", "iso8859-15"),
]

# Windows gives these bytes a character that Python's codecs leave undefined.
WINDOWS_ADDITIONS = {(1255, 0xCA): 0x05BA}

UNICODE_DATA = f"Unicode {unicodedata.unidata_version} (Python's unicodedata)"
MAX_CODE_POINT = 0x10FFFF
SURROGATES = range(0xD800, 0xE000)


def hex_list(values, per_line):
    items = [f"0x{value:04X}" for value in values]
    lines = [", ".join(items[i:i + per_line]) for i in range(0, len(items), per_line)]
    return ",\n".join("    " + line for line in lines)


def page_characters(number, codec):
    """The characters of bytes 0x80 to 0xFF. A byte that the page leaves undefined stands for the
    character of the same number, as Windows maps it, so that every byte converts there and back."""
    characters = []
    for byte in range(0x80, 0x100):
        try:
            character = ord(bytes([byte]).decode(codec))
        except UnicodeDecodeError:
            character = WINDOWS_ADDITIONS.get((number, byte), byte)
        characters.append(character)
    low_half = [ord(bytes([byte]).decode(codec)) for byte in range(0x80)]
    assert low_half == list(range(0x80)), f"{codec}: the low half is not ASCII"
    assert len(set(characters)) == 128 and min(characters) >= 0x80, f"{codec}: not one to one"
    assert max(characters) <= 0xFFFF, f"{codec}: a character beyond 16 bits"
    return characters


def code_page_tables():
    entries = []
    for number, name, codec in SINGLE_BYTE_PAGES:
        characters = hex_list(page_characters(number, codec), 8)
        entries.append(f"    {{{number}, \"{name}\", {{\n{characters}}}}},")
    return (HEADER.format(source="Python's codecs") + """
// Bytes 0x80 to 0xFF of each single-byte code page; below 0x80 every page is ASCII. The pages'
// undefined bytes stand for the characters of the same numbers, as Windows maps them.
struct TSingleBytePage {
  int Number;
  const char* Name;
  char16_t High[128];
};

// clang-format off
constexpr TSingleBytePage kSingleBytePages[] = {
""" + "\n".join(entries) + """
};
// clang-format on
""" + FOOTER)


# Unicode's simple case mappings, one character to one. Python's str methods give the full
# mappings; where a full mapping is longer than one character, the simple one is derived as below
# (this gives UnicodeData.txt's and CaseFolding.txt's simple mappings for every character).
def simple_upper(c):
    upper = c.upper()
    if len(upper) == 1:
        return upper
    title = c.title()  # "ᾳ": full upper "ΑΙ", simple upper "ᾼ", its title case
    return title if len(title) == 1 else c


def simple_lower(c):
    return c.lower()[0]  # only "İ" lowers to more: "i" and a combining dot


def simple_fold(c):
    folded = c.casefold()
    if len(folded) == 1:
        return folded
    if c == "\u0130":  # "İ" folds only fully, or by the Turkic rule, never simply
        return c
    return simple_lower(c)


def case_runs(mapping):
    """Runs of characters that map by the same difference, each character (stride 1) or every
    other one (stride 2), as upper and lower case letters alternate in many blocks."""
    runs = []
    for code in sorted(mapping):
        delta = mapping[code] - code
        if runs:
            run = runs[-1]
            last = run["first"] + (run["count"] - 1) * run["stride"]
            if run["delta"] == delta:
                if run["count"] == 1 and code - run["first"] in (1, 2):
                    run.update(count=2, stride=code - run["first"])
                    continue
                if code == last + run["stride"]:
                    run["count"] += 1
                    continue
        runs.append({"first": code, "count": 1, "stride": 1, "delta": delta})
    return runs


def letter_case_tables():
    mappings = {"Upper": {}, "Lower": {}, "Fold": {}}
    for code in range(MAX_CODE_POINT + 1):
        if code in SURROGATES:
            continue
        c = chr(code)
        for name, simple in zip(mappings, (simple_upper, simple_lower, simple_fold)):
            mapped = ord(simple(c))
            if mapped != code:
                mappings[name][code] = mapped
    tables = []
    for name, mapping in mappings.items():
        runs = case_runs(mapping)
        assert all(run["count"] < 1024 for run in runs)
        rows = [f"    {{0x{r['first']:05X}, {r['stride'] - 1}, {r['count']}, {r['delta']}}},"
                for r in runs]
        tables.append(f"constexpr TCaseRun k{name}Runs[] = {{\n" + "\n".join(rows) + "\n};")
    return (HEADER.format(source=UNICODE_DATA) + """
// A run of characters whose simple case mapping adds Delta: Count characters from First on, each
// one or every other one. Runs are sorted by First and do not overlap.
struct TCaseRun {
  std::uint32_t First : 21;
  std::uint32_t EveryOther : 1;
  std::uint32_t Count : 10;
  std::int32_t Delta;
};

// clang-format off
""" + "\n\n".join(tables) + """
// clang-format on
""" + FOOTER)


def code_point_rows(rows):
    return "\n".join("    {" + ", ".join(f"0x{value:05X}" for value in row) + "}," for row in rows)


def canonical_decomposition(code):
    fields = unicodedata.decomposition(chr(code)).split()
    if not fields or fields[0].startswith("<"):
        return None
    return [int(field, 16) for field in fields]


def normalization_tables():
    decompositions = []
    compositions = []
    for code in range(MAX_CODE_POINT + 1):
        if code in SURROGATES:
            continue
        parts = canonical_decomposition(code)
        if parts is None:
            continue
        assert len(parts) in (1, 2)
        # A pair recomposes unless the character is excluded from composition, which shows as
        # normalisation form C taking it apart.
        composes = len(parts) == 2 and unicodedata.normalize("NFC", chr(code)) == chr(code)
        decompositions.append((code, parts[0], parts[1] if len(parts) == 2 else 0))
        if composes:
            compositions.append((parts[0], parts[1], code))
    compositions.sort()
    classes = []
    for code in range(MAX_CODE_POINT + 1):
        combining = unicodedata.combining(chr(code)) if code not in SURROGATES else 0
        if not combining:
            continue
        if classes and classes[-1][1] == code - 1 and classes[-1][2] == combining:
            classes[-1][1] = code
        else:
            classes.append([code, code, combining])
    class_rows = "\n".join(f"    {{0x{first:05X}, 0x{last:05X}, {combining}}},"
                           for first, last, combining in classes)
    return (HEADER.format(source=UNICODE_DATA) + """
// A character's canonical decomposition, one level deep: one or two characters (Second is 0 for
// one). Sorted by Character.
struct TDecomposition {
  char32_t Character;
  char32_t First;
  char32_t Second;
};

// A pair that canonical composition joins. Sorted by First, then Second.
struct TComposition {
  char32_t First;
  char32_t Second;
  char32_t Composite;
};

// Characters from First to Last have the canonical combining class Class; all others have 0.
struct TCombiningClassRange {
  char32_t First;
  char32_t Last;
  std::uint8_t Class;
};

// clang-format off
constexpr TDecomposition kDecompositions[] = {
""" + code_point_rows(decompositions) + """
};

constexpr TComposition kCompositions[] = {
""" + code_point_rows(compositions) + """
};

constexpr TCombiningClassRange kCombiningClasses[] = {
""" + class_rows + """
};
// clang-format on
""" + FOOTER)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, text in (("CodePageTables.h", code_page_tables()),
                       ("LetterCaseTables.h", letter_case_tables()),
                       ("NormalizationTables.h", normalization_tables())):
        with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as out:
            out.write(text)


if __name__ == "__main__":
    main()
