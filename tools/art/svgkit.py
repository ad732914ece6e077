"""Small SVG writer, colour helpers and the isometric projection shared by every drawing.

The game rasterises SVG through nanosvg, so everything written here stays inside what nanosvg
reads well: paths, polygons, rects, circles, ellipses, lines, plain fill/stroke attributes,
opacity, group transforms and linear gradients in user space. No text, filters, masks, clip
paths or CSS classes.
"""

import math

INK = "#3b3355"  # the outline colour every shade leans towards: a soft deep violet
WHITE = "#ffffff"


def num(v):
    """Compact, deterministic number text (two decimals at most)."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i : i + 2], 16) for i in (0, 2, 4))


def hexc(t):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in t)


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def light(c, t=0.25):
    return mix(c, WHITE, t)


def dark(c, t=0.25):
    return mix(c, INK, t)


def edge(c):
    """Soft outline colour for a fill: the fill pulled well towards the ink."""
    return mix(c, INK, 0.55)


class Svg:
    """One SVG document. Sizes are the sprite's size in pixels at 64 pixels per world unit;
    an optional view box lets a drawing be made on a finer grid and shown smaller."""

    def __init__(self, width, height, view=None):
        self.width, self.height = width, height
        self.view = view or (width, height)
        self.defs = []
        self.body = []
        self._grad = 0

    # -- primitives -------------------------------------------------------------------------
    def _paint(self, fill, stroke, sw, opacity, extra=""):
        a = ' fill="%s"' % (fill or "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                stroke,
                num(sw),
            )
        if opacity is not None and opacity < 1:
            a += ' opacity="%s"' % num(opacity)
        return a + extra

    def poly(self, pts, fill, stroke=None, sw=1.0, opacity=None):
        p = " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)
        self.body.append('<polygon points="%s"%s/>' % (p, self._paint(fill, stroke, sw, opacity)))

    def polyline(self, pts, stroke, sw=1.0, opacity=None):
        p = " ".join("%s,%s" % (num(x), num(y)) for x, y in pts)
        self.body.append('<polyline points="%s"%s/>' % (p, self._paint(None, stroke, sw, opacity)))

    def line(self, a, b, stroke, sw=1.0, opacity=None):
        self.polyline([a, b], stroke, sw, opacity)

    def path(self, d, fill, stroke=None, sw=1.0, opacity=None):
        self.body.append('<path d="%s"%s/>' % (d, self._paint(fill, stroke, sw, opacity)))

    def rect(self, x, y, w, h, fill, stroke=None, sw=1.0, r=0, opacity=None):
        ra = ' rx="%s" ry="%s"' % (num(r), num(r)) if r else ""
        self.body.append(
            '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>'
            % (num(x), num(y), num(w), num(h), ra, self._paint(fill, stroke, sw, opacity))
        )

    def circle(self, cx, cy, r, fill, stroke=None, sw=1.0, opacity=None):
        self.body.append(
            '<circle cx="%s" cy="%s" r="%s"%s/>'
            % (num(cx), num(cy), num(r), self._paint(fill, stroke, sw, opacity))
        )

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=1.0, opacity=None):
        self.body.append(
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>'
            % (num(cx), num(cy), num(rx), num(ry), self._paint(fill, stroke, sw, opacity))
        )

    def begin(self, transform=None, opacity=None):
        a = ' transform="%s"' % transform if transform else ""
        if opacity is not None:
            a += ' opacity="%s"' % num(opacity)
        self.body.append("<g%s>" % a)

    def end(self):
        self.body.append("</g>")

    def gradient(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns the fill reference."""
        self._grad += 1
        gid = "g%d" % self._grad
        s = "".join(
            '<stop offset="%s%%" stop-color="%s"%s/>'
            % (num(o * 100), c, (' stop-opacity="%s"' % num(a)) if a < 1 else "")
            for o, c, a in ((st + (1.0,))[:3] for st in stops)
        )
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, num(x1), num(y1), num(x2), num(y2), s)
        )
        return "url(#%s)" % gid

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (
            num(self.width),
            num(self.height),
            num(self.view[0]),
            num(self.view[1]),
        )
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + "\n" + defs + "\n".join(self.body) + "\n</svg>\n"


# -- shapes on a flat plane ---------------------------------------------------------------------


def ngon(cx, cy, rx, ry, n=16, start=0.0):
    return [
        (cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
        for i in range(n)
    ]


def rounded_rect_path(x, y, w, h, r):
    """A rounded rectangle as a path (used where a 9-slice panel needs its own outline)."""
    r = min(r, w / 2, h / 2)
    return (
        "M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s Z"
        % tuple(
            num(v)
            for v in (
                x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r, x + w - r, y + h,
                x + r, r, r, x, y + h - r, y + r, r, r, x + r, y,
            )
        )
    )


def star_points(cx, cy, r_out, r_in, n=5, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# -- isometric projection -----------------------------------------------------------------------


class Iso:
    """2:1 isometric projection of a cell of 64x32 pixels.

    Cell coordinates: x runs towards the screen's lower right (the south-east edge), y towards the
    lower left (south-west), both 0..1 across one cell; z is height in pixels. (ox, oy) is the
    screen position of the cell's top (north) corner at z = 0.
    """

    HALF_W = 32.0
    HALF_H = 16.0

    def __init__(self, ox, oy):
        self.ox, self.oy = ox, oy

    def p(self, x, y, z=0.0):
        return (self.ox + self.HALF_W * (x - y), self.oy + self.HALF_H * (x + y) - z)

    def pts(self, seq):
        return [self.p(*q) for q in seq]


class Face:
    """A vertical face of a box, with local coordinates u (0..1 left to right as seen on screen)
    and v (height in pixels from the face's bottom)."""

    def __init__(self, iso, a, b, z0):
        self.iso, self.a, self.b, self.z0 = iso, a, b, z0

    def p(self, u, v):
        x = self.a[0] + (self.b[0] - self.a[0]) * u
        y = self.a[1] + (self.b[1] - self.a[1]) * u
        return self.iso.p(x, y, self.z0 + v)

    def quad(self, u0, v0, u1, v1):
        return [self.p(u0, v0), self.p(u1, v0), self.p(u1, v1), self.p(u0, v1)]

    def shape(self, pts):
        return [self.p(u, v) for u, v in pts]


def box_faces(iso, x0, x1, y0, y1, z0, z1):
    """The three visible faces of a box: top, south-west (left) and south-east (right)."""
    top = iso.pts([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)])
    sw = Face(iso, (x0, y1), (x1, y1), z0)
    se = Face(iso, (x1, y1), (x1, y0), z0)
    return top, sw, se


def draw_box(svg, iso, x0, x1, y0, y1, z0, z1, base, sw_line=1.0, top=None, left=None, right=None):
    """A solid shaded box: light top, base-coloured south-west face, darker south-east face."""
    t, fsw, fse = box_faces(iso, x0, x1, y0, y1, z0, z1)
    h = z1 - z0
    svg.poly(fsw.quad(0, 0, 1, h), left or base, edge(base), sw_line)
    svg.poly(fse.quad(0, 0, 1, h), right or dark(base, 0.22), edge(base), sw_line)
    svg.poly(t, top or light(base, 0.3), edge(base), sw_line)
    return t, fsw, fse
