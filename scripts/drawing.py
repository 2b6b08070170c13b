"""What the drawing scripts (draw-about-banner, draw-button-glyphs,
draw-icons) share: the distance helpers their shapes are made of and the
PNG writer. Standard library only, so the scripts still run anywhere.
"""

import math
import struct
import zlib


def segment(px, py, ax, ay, bx, by):
    """Distance from (px, py) to the segment from a to b."""
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def polygon(px, py, points):
    """Signed distance to the polygon's outline: negative inside."""
    d = min(segment(px, py, *points[i], *points[(i + 1) % len(points)])
            for i in range(len(points)))
    inside = False
    j = len(points) - 1
    for i, (xi, yi) in enumerate(points):
        xj, yj = points[j]
        if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return -d if inside else d


def png(width, height, raw, alpha=True):
    """An 8-bit PNG of `raw`: rows each led by filter byte 0 (none), then
    RGBA pixels, or RGB ones when `alpha` is false."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
