"""The game's desktop icon: a trolley full of shopping on a floor cell, drawn from flat polygons.

The same polygons give the scalable SVG and, through a small supersampling rasteriser, the PNG
sizes a desktop's icon theme asks for, so the icon needs nothing beyond the standard library.

    python3 tools/art/generate.py icon     # writes dist/icons/hicolor/*/apps/<APP_ID>.{png,svg}
                                           # and the window's own icon, content/icon/Plenkor.bmp

The window's icon is a BMP because SDL reads that format itself: the picture libraries are still
being opened while the window comes up.
"""

import math
import os
import struct
import zlib

import svgkit

APP_ID = "org.plenkor.Plenkor"
SIZES = (16, 24, 32, 48, 64, 128, 256)
WINDOW_ICON_SIZE = 64
GRID = 256.0  # the drawing's own coordinate space
SUPERSAMPLE = 4  # samples per pixel along each axis


def rounded_square(x0, y0, x1, y1, r, steps=8):
    pts = []
    corners = ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180))
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def top_band(square, bottom, steps=8):
    """The upper part of a rounded square (its upper-left and upper-right corners) down to bottom."""
    per_corner = steps + 1
    left, right = square[3 * per_corner :], square[:per_corner]
    return left + right + [(right[-1][0], bottom), (left[0][0], bottom)]


def shapes():
    """(points, colour) in painting order, on a 256 x 256 grid."""
    ink = svgkit.INK
    basket = "#e9eef6"
    return [
        (rounded_square(12, 12, 244, 244, 44), "#4f7cd9"),
        (top_band(rounded_square(12, 12, 244, 244, 44), 132), "#5c8ae3"),
        ([(24, 152), (128, 204), (232, 152), (232, 166), (128, 218), (24, 166)], "#2f8f83"),
        ([(128, 100), (232, 152), (128, 204), (24, 152)], "#7fd6c2"),
        ([(72, 92), (128, 64), (184, 92), (128, 120)], "#58607a"),
        (svgkit.ngon(108, 90, 17, 17), "#e2574c"),
        ([(108, 74), (118, 62), (124, 66), (112, 76)], "#4caf50"),
        (svgkit.ngon(146, 86, 15, 15), "#ffb03a"),
        (svgkit.ngon(128, 102, 12, 12), "#ffe066"),
        ([(72, 92), (128, 120), (128, 174), (80, 150)], basket),
        ([(128, 120), (184, 92), (176, 150), (128, 174)], svgkit.mix(basket, ink, 0.3)),
        ([(178, 96), (188, 92), (206, 56), (196, 60)], svgkit.mix(basket, ink, 0.45)),
        ([(192, 62), (212, 52), (216, 60), (196, 70)], "#e2574c"),
        (svgkit.ngon(86, 160, 10, 10), ink),
        (svgkit.ngon(128, 184, 10, 10), ink),
        (svgkit.ngon(170, 160, 10, 10), ink),
    ]


def svg_text():
    svg = svgkit.Svg(GRID, GRID)
    for pts, colour in shapes():
        svg.poly(pts, colour)
    return svg.text()


def fill_polygon(canvas, samples, pts, index):
    """Even-odd scanline fill of one polygon into a square canvas of palette indices."""
    scale = samples / GRID
    edges = list(zip(pts, pts[1:] + pts[:1]))
    for sy in range(samples):
        gy = (sy + 0.5) / scale
        xs = []
        for (x0, y0), (x1, y1) in edges:
            if (y0 <= gy < y1) or (y1 <= gy < y0):
                xs.append(x0 + (gy - y0) * (x1 - x0) / (y1 - y0))
        xs.sort()
        row = canvas[sy]
        for a, b in zip(xs[::2], xs[1::2]):
            start = max(0, math.ceil(a * scale - 0.5))
            end = min(samples, math.ceil(b * scale - 0.5))
            if end > start:
                row[start:end] = bytes([index]) * (end - start)


def raster(size):
    """RGBA rows of the icon at size x size pixels."""
    samples = size * SUPERSAMPLE
    canvas = [bytearray(samples) for _ in range(samples)]
    palette = [(0, 0, 0, 0)]
    for pts, colour in shapes():
        palette.append(svgkit.rgb(colour) + (255,))
        fill_polygon(canvas, samples, pts, len(palette) - 1)
    rows = []
    n = SUPERSAMPLE * SUPERSAMPLE
    for y in range(size):
        band = canvas[y * SUPERSAMPLE : (y + 1) * SUPERSAMPLE]
        row = bytearray()
        for x in range(size):
            r = g = b = a = 0
            for line in band:
                for index in line[x * SUPERSAMPLE : (x + 1) * SUPERSAMPLE]:
                    pr, pg, pb, pa = palette[index]
                    r, g, b, a = r + pr * pa, g + pg * pa, b + pb * pa, a + pa
            # Average with alpha weighting, so edges against nothing keep their colour.
            row += bytes((r // a, g // a, b // a, a // n) if a else (0, 0, 0, 0))
        rows.append(bytes(row))
    return rows


def png_bytes(rows, size):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp_bytes(rows, size):
    """A top-down 32-bit BMP with an alpha channel (a version 4 header carries its masks)."""
    pixels = b"".join(bytes(px) for row in rows for px in zip(row[2::4], row[1::4], row[0::4], row[3::4]))
    header_size = 108
    offset = 14 + header_size
    file_header = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info = struct.pack("<IiiHHIIiiII", header_size, size, -size, 1, 32, 3, len(pixels), 2835, 2835, 0, 0)
    colour_space = b"BGRs" + bytes(36) + bytes(12)  # sRGB: no end points, no gamma
    return file_header + info + masks + colour_space + pixels


def generate_window_icon(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(bmp_bytes(raster(WINDOW_ICON_SIZE), WINDOW_ICON_SIZE))


def generate(root):
    """Writes the hicolor tree under root (dist/icons/hicolor)."""
    for size in SIZES:
        folder = os.path.join(root, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, APP_ID + ".png"), "wb") as f:
            f.write(png_bytes(raster(size), size))
    folder = os.path.join(root, "scalable", "apps")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, APP_ID + ".svg"), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg_text())
