#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes pictures/emoji/artwork/: Noto Emoji's own vector artwork of each emoji named in
pictures/emoji/names.tsv, one gzipped SVG (.svgz) each, so that a found picture is drawn
sharp at any size instead of enlarged from the font's 109-pixel bitmaps.

Run by hand when names.tsv or the artwork changes; the output is committed, so neither the
build nor the program needs npm. The artwork is Noto Emoji's SVG (Apache-2.0, Google) as
the npm package @iconify-json/noto carries it: icons.json (each picture's SVG body, 128
units square) and chars.json (code points to the picture's name). That package follows
Noto Emoji's current design, the one of Debian's fonts-noto-color-emoji that the results
list shows; @svgmoji/noto 3.2.0 holds an older design (a grey car, another wave) and
would give the teacher a picture other than the one picked.

    scripts/make_emoji_artwork.py [iconify-json-noto-VERSION.tgz]

Without a tarball, `npm pack @iconify-json/noto` fetches one into a temporary folder.

Each file is named by the emoji's code points in hexadecimal, joined by "-", without the
variation selector U+FE0F: 1f408.svgz, 1f3f3-200d-1f308.svgz. The SVG bodies are kept as
drawn (paths and numbers untouched); `href` is written as SVG 1.1's `xlink:href`, which
Qt Svg reads. Artwork that needs an element Qt Svg 6.4 does not draw (clipPath, mask,
pattern, filter: it draws the clipped shapes whole, a house black) is left out, so the
program draws those emoji from the font.
"""
import gzip
import json
import os
import subprocess
import sys
import tarfile
import tempfile
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
HERE = os.path.dirname(os.path.abspath(__file__))
EMOJI = os.path.join(HERE, "..", "pictures", "emoji")
NOT_DRAWN_BY_QT_SVG = ("clipPath", "mask", "pattern", "filter")
# The Apache License asks that changed files say so.
NOTICE = b"<!-- Noto Emoji, Google Inc., Apache-2.0; changed by scripts/make_emoji_artwork.py -->"


def key_of(code_points):
    return "-".join(f"{c:x}" for c in code_points if c != 0xFE0F)


def read_package(tarball):
    with tarfile.open(tarball) as archive:

        def read(name):
            try:
                member = archive.extractfile("package/" + name)
            except KeyError:
                member = None
            if member is None:
                sys.exit(f"{tarball} holds no package/{name}")
            return json.load(member)

        return read("icons.json"), read("chars.json")


def fetch_tarball(folder):
    subprocess.run(["npm", "pack", "--silent", "@iconify-json/noto"], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    packed = [f for f in os.listdir(folder) if f.endswith(".tgz")]
    if len(packed) != 1:
        sys.exit("npm pack @iconify-json/noto gave no single tarball")
    return os.path.join(folder, packed[0])


def svg_of(icons, name):
    """The picture called `name` as a whole SVG document, or None if Qt Svg cannot draw it."""
    while name in icons["aliases"]:
        name = icons["aliases"][name]["parent"]
    icon = icons["icons"][name]
    width = icon.get("width", icons.get("width", 16))
    height = icon.get("height", icons.get("height", 16))
    text = f'<svg xmlns="{SVG}" xmlns:xlink="{XLINK}" viewBox="0 0 {width} {height}">{icon["body"]}</svg>'
    picture = ET.fromstring(text)
    for element in picture.iter():
        if element.tag.split("}")[-1] in NOT_DRAWN_BY_QT_SVG:
            return None
        if "href" in element.attrib:
            element.set(f"{{{XLINK}}}href", element.attrib.pop("href"))
        if element.get("stop-color", "").startswith("rgb"):
            write_stop_colour(element)
    inherit_gradients(picture)
    return NOTICE + ET.tostring(picture, encoding="utf-8")


def write_stop_colour(stop):
    """rgba(69, 178, 235, .19) as #45b2eb, its alpha multiplied into stop-opacity, as CSS
    says: Qt Svg 6.4 reads no alpha in a colour and paints such a stop black."""
    parts = [p.strip() for p in stop.get("stop-color").split("(", 1)[1].rstrip(")").split(",")]
    red, green, blue = (max(0, min(255, round(float(p)))) for p in parts[:3])
    alpha = float(parts[3]) if len(parts) > 3 else 1.0
    stop.set("stop-color", f"#{red:02x}{green:02x}{blue:02x}")
    opacity = alpha * float(stop.get("stop-opacity", "1"))
    if opacity != 1.0:
        stop.set("stop-opacity", f"{opacity:.4g}")


GRADIENTS = (f"{{{SVG}}}linearGradient", f"{{{SVG}}}radialGradient")
SHARED = ("gradientUnits", "gradientTransform", "spreadMethod")


def inherit_gradients(picture):
    """Writes out what a gradient takes from the one it names by href (its stops and the
    attributes it leaves unset), as SVG says: Qt Svg 6.4 refuses a radial gradient that
    names another ("Could not parse node") and leaves its shapes unpainted."""
    by_id = {e.get("id"): e for e in picture.iter() if e.tag in GRADIENTS}
    href = f"{{{XLINK}}}href"

    def resolve(gradient, seen):
        target = by_id.get(gradient.get(href, "").lstrip("#"))
        if target is None or id(target) in seen:
            gradient.attrib.pop(href, None)
            return
        resolve(target, seen | {id(gradient)})
        gradient.attrib.pop(href)
        names = [a for a in target.attrib if a != "id"] if target.tag == gradient.tag else SHARED
        for name in names:
            if name in target.attrib and name not in gradient.attrib:
                gradient.set(name, target.get(name))
        if len(gradient) == 0:
            for stop in target:
                gradient.append(ET.fromstring(ET.tostring(stop)))

    for gradient in by_id.values():
        if href in gradient.attrib:
            resolve(gradient, set())


def main():
    ET.register_namespace("", SVG)
    ET.register_namespace("xlink", XLINK)
    with tempfile.TemporaryDirectory() as temporary:
        tarball = sys.argv[1] if len(sys.argv) > 1 else fetch_tarball(temporary)
        icons, chars = read_package(tarball)
    names = {}
    for code_points, name in chars.items():
        names.setdefault(key_of(int(part, 16) for part in code_points.split("-")), name)
    with open(os.path.join(EMOJI, "names.tsv"), encoding="utf-8") as f:
        named = [line.split("\t", 1)[0] for line in f if line.strip()]

    out = os.path.join(EMOJI, "artwork")
    os.makedirs(out, exist_ok=True)
    for old in os.listdir(out):
        if old.endswith(".svgz"):
            os.remove(os.path.join(out, old))
    written, total, without, undrawable = 0, 0, [], []
    for emoji in named:
        key = key_of(ord(c) for c in emoji)
        if key not in names:
            without.append(emoji)
            continue
        svg = svg_of(icons, names[key])
        if svg is None:
            undrawable.append(emoji)
            continue
        # mtime 0: the same artwork gives the same bytes at every run.
        data = gzip.compress(svg, compresslevel=9, mtime=0)
        with open(os.path.join(out, key + ".svgz"), "wb") as f:
            f.write(data)
        written += 1
        total += len(data)
    print(f"{written} of {len(named)} emoji have artwork, {total / 1e6:.2f} MB in {os.path.normpath(out)}")
    print(f"{len(undrawable)} left out, needing what Qt Svg 6.4 does not draw: {''.join(undrawable)}")
    print(f"{len(without)} without artwork: {''.join(without)}")


if __name__ == "__main__":
    main()
