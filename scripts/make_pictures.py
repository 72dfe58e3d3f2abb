#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Renders the sample pictures of content/immagini from Noto Color Emoji.

Run by hand when the list changes; the JPEG files are committed, so nothing is
generated at build time. Needs Debian's python3-pil and fonts-noto-color-emoji.
Each file is named by the picture-name grammar: syllables, each closed by [n].
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
NATIVE_SIZE = 109  # the only size the colour bitmaps are drawn at

# (picture name without ".jpg", emoji, picture size)
# Small pictures fit the game's frame and are drawn as they are; large ones are
# stretched over its picture area (319 x 316), so they have its shape.
SMALL = (300, 300)
LARGE = (800, 792)
PICTURES = [
    ("ca[1]sa[2]", "\U0001F3E0", SMALL),
    ("so[1]le[2]", "\u2600\ufe0f", SMALL),
    ("lu[1]na[2]", "\U0001F319", SMALL),
    ("stel[1]la[2]", "\u2B50", SMALL),
    ("pe[1]sce[2]", "\U0001F41F", SMALL),
    ("me[1]la[2]", "\U0001F34E", SMALL),
    ("pe[1]ra[2]", "\U0001F350", SMALL),
    ("u[1]va[2]", "\U0001F347", SMALL),
    ("ba[1]na[2]na[3]", "\U0001F34C", SMALL),
    ("fra[1]go[2]la[3]", "\U0001F353", SMALL),
    ("ca[1]rot[2]ta[3]", "\U0001F955", SMALL),
    ("al[1]be[2]ro[3]", "\U0001F333", LARGE),
    ("fio[1]re[2]", "\U0001F33C", SMALL),
    ("gat[1]to[2]", "\U0001F408", SMALL),
    ("ca[1]ne[2]", "\U0001F415", SMALL),
    ("to[1]po[2]", "\U0001F401", SMALL),
    ("a[1]pe[2]", "\U0001F41D", SMALL),
    ("ra[1]na[2]", "\U0001F438", SMALL),
    ("far[1]fal[2]la[3]", "\U0001F98B", SMALL),
    ("lu[1]ma[2]ca[3]", "\U0001F40C", SMALL),
    ("tar[1]ta[2]ru[3]ga[4]", "\U0001F422", SMALL),
    ("ca[1]val[2]lo[3]", "\U0001F40E", SMALL),
    ("e[1]le[2]fan[3]te[4]", "\U0001F418", LARGE),
    ("pin[1]gui[2]no[3]", "\U0001F427", SMALL),
    ("del[1]fi[2]no[3]", "\U0001F42C", SMALL),
    ("pal[1]lo[2]ne[3]", "\u26BD", SMALL),
    ("cuo[1]re[2]", "\u2764\ufe0f", SMALL),
    ("chia[1]ve[2]", "\U0001F511", SMALL),
    ("li[1]bro[2]", "\U0001F4D6", SMALL),
    ("mac[1]chi[2]na[3]", "\U0001F697", SMALL),
    ("tre[1]no[2]", "\U0001F682", LARGE),
    ("na[1]ve[2]", "\U0001F6A2", LARGE),
    ("raz[1]zo[2]", "\U0001F680", SMALL),
    ("om[1]brel[2]lo[3]", "\u2602\ufe0f", SMALL),
    ("chi[1]tar[2]ra[3]", "\U0001F3B8", SMALL),
    ("can[1]de[2]la[3]", "\U0001F56F\ufe0f", SMALL),
    ("ge[1]la[2]to[3]", "\U0001F366", SMALL),
    ("piz[1]za[2]", "\U0001F355", SMALL),
    ("zuc[1]ca[2]", "\U0001F383", SMALL),
    ("ar[1]co[2]ba[3]le[4]no[5]", "\U0001F308", LARGE),
    ("co[1]ni[2]glio[3]", "\U0001F407", SMALL),
    ("caf[1]f\u00e8[2]", "\u2615", SMALL),
]


def render(emoji, size):
    font = ImageFont.truetype(FONT, NATIVE_SIZE)
    glyph = Image.new("RGBA", (160, 160), (255, 255, 255, 0))
    ImageDraw.Draw(glyph).text((10, 10), emoji, font=font, embedded_color=True)
    glyph = glyph.crop(glyph.getbbox())
    width, height = size
    scale = min(width * 0.8 / glyph.width, height * 0.8 / glyph.height)
    glyph = glyph.resize((round(glyph.width * scale), round(glyph.height * scale)), Image.LANCZOS)
    picture = Image.new("RGB", size, (255, 255, 255))
    picture.paste(glyph, ((width - glyph.width) // 2, (height - glyph.height) // 2), glyph)
    return picture


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "content", "immagini")
    os.makedirs(folder, exist_ok=True)
    for name, emoji, size in PICTURES:
        render(emoji, size).save(os.path.join(folder, name + ".jpg"), quality=85, optimize=True)
    print(f"{len(PICTURES)} pictures in {folder}")


if __name__ == "__main__":
    main()
