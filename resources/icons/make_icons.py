#!/usr/bin/env python3
"""Draws Quietpane's icons, a night-blue pane with a crescent moon on a stand.

tray16.ico and about32.ico are the 16-colour icons that the form descriptions carry (the tray icon
and the about box's picture; resources/forms/embed_icons.py copies them in). Quietpane.ico is the
program's icon, the one Explorer and shortcuts show: anti-aliased 32-bit images at every size
the shell asks for, the largest as PNG.

Run it in this folder after changing a drawing; the output depends on nothing but this script.
"""
import math
import struct
import zlib

# The 16 colours of the standard palette, as (blue, green, red).
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
    (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
]
TRANSPARENT, BLACK, NAVY, SILVER, GRAY, YELLOW, BLUE, WHITE = None, 0, 4, 7, 8, 11, 12, 15

PROGRAM_ICON_SIZES = [16, 20, 24, 32, 48, 256]
# Images of this size and larger are stored as PNG, as the shell expects of the largest one.
PNG_FROM = 256


def draw(size):
    pixels = [[TRANSPARENT] * size for _ in range(size)]
    s = size / 16
    frame_bottom = round(12.5 * s)
    for y in range(round(s), frame_bottom):
        for x in range(round(s), size - round(s)):
            edge = y in (round(s), frame_bottom - 1) or x in (round(s), size - round(s) - 1)
            pixels[y][x] = GRAY if edge else NAVY
    # The stand below the pane.
    for y in range(frame_bottom, round(15 * s)):
        half = round(2 * s) if y < round(14 * s) else round(4 * s)
        for x in range(size // 2 - half, size // 2 + half):
            pixels[y][x] = SILVER if y >= round(14 * s) else GRAY
    # A crescent: a disc minus a disc moved to the right.
    cx, cy, r = 6.5 * s, 6.5 * s, 3.6 * s
    for y in range(size):
        for x in range(size):
            inside = (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r
            cut = (x + 0.5 - cx - 1.6 * s) ** 2 + (y + 0.5 - cy + 0.6 * s) ** 2 <= r * r
            if inside and not cut and pixels[y][x] == NAVY:
                pixels[y][x] = YELLOW
    for sx, sy in [(11, 3.5), (12.5, 7.5), (9.5, 9.5)]:
        pixels[int(sy * s)][int(sx * s)] = WHITE
    if size >= 32:
        pixels[int(4 * s)][int(10 * s)] = BLUE
    return pixels


def ico(pixels):
    size = len(pixels)
    xor = bytearray()
    for row in reversed(pixels):
        nibbles = [c or 0 for c in row]
        xor += bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2))
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, c in enumerate(row):
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for b, g, r in PALETTE)
    image = header + palette + xor + mask
    directory = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 22)
    return struct.pack("<HHH", 0, 1, 1) + directory + image


# The program icon: shapes in a 16-unit square, painted back to front with anti-aliased edges.
# Colours are (red, green, blue); a gradient runs from its first colour at the shape's top to its
# second at the bottom.
def rounded_rectangle(left, top, right, bottom, radius):
    def inside(x, y):
        dx = max(left + radius - x, 0, x - (right - radius))
        dy = max(top + radius - y, 0, y - (bottom - radius))
        return left <= x <= right and top <= y <= bottom and dx * dx + dy * dy <= radius * radius
    return inside, (left, top, right, bottom)


def disc(cx, cy, r):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r), (cx - r, cy - r, cx + r, cy + r)


def crescent(cx, cy, r, cut_dx, cut_dy, cut_r):
    whole, bounds = disc(cx, cy, r)
    cut, _ = disc(cx + cut_dx, cy + cut_dy, cut_r)
    return (lambda x, y: whole(x, y) and not cut(x, y)), bounds


PROGRAM_ICON = [
    # Stand: neck and foot.
    (rounded_rectangle(6.5, 12, 9.5, 14.2, 0), ((92, 99, 112), (70, 76, 88))),
    (rounded_rectangle(3.5, 13.8, 12.5, 15.3, 0.7), ((176, 182, 192), (120, 127, 140))),
    # Bezel and the night sky inside it.
    (rounded_rectangle(0.5, 1, 15.5, 12.8, 1.3), ((84, 92, 108), (46, 52, 64))),
    (rounded_rectangle(1.5, 2, 14.5, 11.8, 0.4), ((10, 20, 72), (36, 70, 160))),
    (crescent(6.3, 6.9, 3.4, 1.6, -0.9, 3.0), ((255, 236, 140), (250, 196, 40))),
    (disc(11.2, 4.2, 0.55), ((255, 255, 255), (255, 255, 255))),
    (disc(12.6, 7.8, 0.45), ((230, 236, 255), (230, 236, 255))),
    (disc(10.2, 9.9, 0.4), ((210, 220, 255), (210, 220, 255))),
]


def snap(value, scale):
    """Edges of whole units fall on pixel edges at every size, so that the small images stay sharp."""
    return round(value * scale) / scale


def render(size):
    """The program icon at size × size pixels: rows of (red, green, blue, alpha), top row first."""
    scale = size / 16
    samples = 4 if size >= 64 else 8
    offsets = [(i + 0.5) / samples for i in range(samples)]
    image = [[(0.0, 0.0, 0.0, 0.0)] * size for _ in range(size)]
    for (inside, bounds), (top_colour, bottom_colour) in PROGRAM_ICON:
        left, top, right, bottom = (snap(v, scale) for v in bounds)
        x0, y0 = max(math.floor(left * scale), 0), max(math.floor(top * scale), 0)
        x1, y1 = min(math.ceil(right * scale), size), min(math.ceil(bottom * scale), size)
        for py in range(y0, y1):
            t = min(max(((py + 0.5) / scale - top) / max(bottom - top, 1e-9), 0), 1)
            colour = [a + (b - a) * t for a, b in zip(top_colour, bottom_colour)]
            for px in range(x0, x1):
                hits = sum(inside((px + ox) / scale, (py + oy) / scale)
                           for oy in offsets for ox in offsets)
                if hits == 0:
                    continue
                coverage = hits / (samples * samples)
                r, g, b, a = image[py][px]
                # Straight colours, blended "over" what is painted already.
                alpha = coverage + a * (1 - coverage)
                mix = [(c * coverage + old * a * (1 - coverage)) / alpha
                       for c, old in zip(colour, (r, g, b))]
                image[py][px] = (*mix, alpha)
    def byte(value):
        return min(max(round(value), 0), 255)
    return [[(byte(r), byte(g), byte(b), byte(a * 255)) for r, g, b, a in row] for row in image]


def bmp_image(pixels):
    size = len(pixels)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for r, g, b, a in row)
    mask_row = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_row)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(colour) + len(mask),
                        0, 0, 0, 0)
    return header + colour + mask


def png_image(pixels):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    size = len(pixels)
    # Filter type 0 before every row.
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def icon_set(sizes):
    images = [(size, png_image(render(size)) if size >= PNG_FROM else bmp_image(render(size)))
              for size in sizes]
    offset = 6 + 16 * len(images)
    directory = b""
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return struct.pack("<HHH", 0, 1, len(images)) + directory + b"".join(d for _, d in images)


if __name__ == "__main__":
    for name, size in [("tray16.ico", 16), ("about32.ico", 32)]:
        with open(name, "wb") as f:
            f.write(ico(draw(size)))
    with open("Quietpane.ico", "wb") as f:
        f.write(icon_set(PROGRAM_ICON_SIZES))
