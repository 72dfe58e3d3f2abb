#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes pictures/emoji/names.tsv: the names and keywords of the emoji in Italian,
English, French, German and Spanish, from the Unicode CLDR annotations.

Run by hand when CLDR changes; the small output is committed, so neither the build
nor the program needs Debian's unicode-cldr-core (230 MB), which this script reads.
One line per emoji: the emoji, then for each language (it, en, fr, de, es) a field
"name|keyword|keyword…". Skin-tone variants are left out: the picture search shows
each emoji once.
"""
import os
import sys
import xml.etree.ElementTree as ET

CLDR = "/usr/share/unicode/cldr/common"
LANGUAGES = ["it", "en", "fr", "de", "es"]
SKIN_TONES = {chr(c) for c in range(0x1F3FB, 0x1F400)}


def read(language):
    names, keywords = {}, {}
    for folder in ("annotations", "annotationsDerived"):
        root = ET.parse(os.path.join(CLDR, folder, language + ".xml")).getroot()
        for a in root.iter("annotation"):
            cp = a.get("cp")
            if a.get("type") == "tts":
                names[cp] = a.text.strip()
            else:
                keywords[cp] = [k.strip() for k in a.text.split("|")]
    return names, keywords


def is_emoji(cp):
    # Pictographs and their sequences; not letters, digits or punctuation.
    return any(ord(c) >= 0x2190 for c in cp) and not (set(cp) & SKIN_TONES)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "pictures", "emoji", "names.tsv")
    tables = {language: read(language) for language in LANGUAGES}
    english_names = tables["en"][0]
    lines = []
    for cp in sorted(english_names, key=lambda c: [ord(x) for x in c]):
        if not is_emoji(cp):
            continue
        fields = [cp]
        for language in LANGUAGES:
            names, keywords = tables[language]
            name = names.get(cp, "")
            words = [k for k in keywords.get(cp, []) if k and k != name]
            fields.append("|".join([name] + words).replace("\t", " "))
        lines.append("\t".join(fields))
    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print(f"{len(lines)} emoji in {out}")


if __name__ == "__main__":
    main()
