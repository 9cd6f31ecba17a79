"""Packs SVG sprites into atlas pages and rasterises each page with one rsvg-convert call.

A sprite is a whole SVG document. Its root element says how big it is in output pixels
(width/height, times an optional data-scale), where its nine-slice borders are
(data-border="l t r b", output pixels) and where its pivot is (data-pivot="x y", 0..1, y from the
bottom as in the game's y-up world).
"""
import dataclasses
import re
import subprocess
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

PAGE_LIMIT = 2048
PADDING = 4
SVG_NS = "http://www.w3.org/2000/svg"

# Root attributes that the page sets itself or that only this pipeline reads.
_OWN_ATTRIBUTES = {"width", "height", "x", "y", "version", "viewBox", "id"}


@dataclasses.dataclass
class Sprite:
    name: str
    svg: str
    w: int
    h: int
    border: list
    pivot: list
    view_box: str
    root_attributes: dict
    x: int = 0
    y: int = 0

    def manifest(self):
        return {"x": self.x, "y": self.y, "w": self.w, "h": self.h,
                "border": self.border, "pivot": self.pivot}


def _length(value, what, name):
    if value is None:
        raise ValueError(f"{name}: the root <svg> needs a {what} attribute")
    match = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", value)
    if not match:
        raise ValueError(f"{name}: {what}={value!r} must be a plain pixel length")
    return float(match.group(1))


def _numbers(text, count, kind, what, name):
    parts = text.split()
    if len(parts) != count:
        raise ValueError(f"{name}: {what} needs {count} numbers, got {text!r}")
    return [kind(float(p)) for p in parts]


def parse_sprite(name, svg):
    """Reads a sprite's size and metadata from its root element."""
    root = ET.fromstring(svg.encode())
    if root.tag not in (f"{{{SVG_NS}}}svg", "svg"):
        raise ValueError(f"{name}: the root element must be <svg>")
    scale = float(root.get("data-scale", "1"))
    width = _length(root.get("width"), "width", name)
    height = _length(root.get("height"), "height", name)
    w, h = round(width * scale), round(height * scale)
    border = _numbers(root.get("data-border", "0 0 0 0"), 4, int, "data-border", name)
    pivot = _numbers(root.get("data-pivot", "0.5 0.5"), 2, float, "data-pivot", name)
    if border[0] + border[2] > w or border[1] + border[3] > h or min(border) < 0:
        raise ValueError(f"{name}: data-border {border} does not fit in {w}x{h}")
    view_box = root.get("viewBox") or f"0 0 {width:g} {height:g}"
    kept = {k: v for k, v in root.attrib.items()
            if k not in _OWN_ATTRIBUTES and not k.startswith(("data-", "{"))}
    return Sprite(name, svg, w, h, border, pivot, view_box, kept)


_ID = re.compile(r"""(\sid\s*=\s*["'])([^"']+)""")
_URL_REF = re.compile(r"""(url\(\s*["']?#)([^"')\s]+)""")
_HREF_REF = re.compile(r"""(href\s*=\s*["']#)([^"']+)""")


def prefix_ids(svg, prefix):
    """Renames every id and every reference to one, so sprites on one page never share an id."""
    for pattern in (_ID, _URL_REF, _HREF_REF):
        svg = pattern.sub(lambda m: m.group(1) + prefix + m.group(2), svg)
    return svg


_ROOT_OPEN = re.compile(r"<svg\b[^>]*>", re.S)
_NAMESPACE = re.compile(r"""\sxmlns:([A-Za-z_][\w.-]*)\s*=\s*(["'][^"']*["'])""")


def _inner(svg):
    """The text between the root element's tags (the root is the first <svg> and last </svg>)."""
    opening = _ROOT_OPEN.search(svg)
    return svg[opening.end():svg.rindex("</svg>")]


def nested(sprite, prefix):
    """The sprite as a nested <svg> placed at its spot on the page."""
    attributes = "".join(f" {k}={quoteattr(v)}" for k, v in sprite.root_attributes.items())
    return (f'<svg x="{sprite.x}" y="{sprite.y}" width="{sprite.w}" height="{sprite.h}" '
            f'viewBox={quoteattr(sprite.view_box)}{attributes}>'
            f"{_inner(prefix_ids(sprite.svg, prefix))}</svg>")


def page_svg(sprites, width, height):
    """One SVG document holding every sprite of a page."""
    namespaces = {"xlink": '"http://www.w3.org/1999/xlink"'}
    for sprite in sprites:
        opening = _ROOT_OPEN.search(sprite.svg).group(0)
        namespaces.update(_NAMESPACE.findall(opening))
    declared = "".join(f" xmlns:{k}={v}" for k, v in sorted(namespaces.items()))
    body = "".join(nested(s, f"s{i}-") for i, s in enumerate(sprites))
    return (f'<svg xmlns="{SVG_NS}"{declared} width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>')


def rasterise(svg, png_path):
    subprocess.run(["rsvg-convert", "-f", "png", "-o", str(png_path)], input=svg.encode(), check=True)


# --- Packing -------------------------------------------------------------------------------------
# A skyline packer: each page keeps the top outline of what is placed as segments (x, y, width),
# and a rectangle goes where its top edge is highest, then leftmost. Rectangles are packed with
# the padding added to their right and bottom, inside a page shrunk by the padding on the left
# and top, so every sprite is PADDING away from its neighbours and from the page edges.

def _fit(sky, w, h, size):
    best = None
    for i, (x, _, _) in enumerate(sky):
        if x + w > size:
            break
        top, j = 0, i
        while j < len(sky) and sky[j][0] < x + w:
            top = max(top, sky[j][1])
            j += 1
        if top + h <= size and (best is None or (top, x) < best):
            best = (top, x)
    return None if best is None else (best[1], best[0])


def _raise_skyline(sky, x, y, w, h):
    kept = []
    for sx, sy, sw in sky:
        if sx < x:
            kept.append((sx, sy, min(sw, x - sx)))
        if sx + sw > x + w:
            start = max(sx, x + w)
            kept.append((start, sy, sx + sw - start))
    kept.append((x, y + h, w))
    kept.sort()
    merged = [kept[0]]
    for segment in kept[1:]:
        last = merged[-1]
        if last[1] == segment[1]:
            merged[-1] = (last[0], last[1], last[2] + segment[2])
        else:
            merged.append(segment)
    sky[:] = merged


def pack(sizes, limit=PAGE_LIMIT, padding=PADDING):
    """Places (w, h) rectangles on as few pages as it can; returns (page, x, y) in input order."""
    room = limit - padding
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    skies, placed = [], [None] * len(sizes)
    for i in order:
        w, h = sizes[i][0] + padding, sizes[i][1] + padding
        if w > room or h > room:
            raise ValueError(f"a {sizes[i][0]}x{sizes[i][1]} sprite does not fit on a {limit} page")
        for page, sky in enumerate(skies):
            spot = _fit(sky, w, h, room)
            if spot:
                break
        else:
            skies.append([(0, 0, room)])
            page, sky = len(skies) - 1, skies[-1]
            spot = _fit(sky, w, h, room)
        _raise_skyline(sky, spot[0], spot[1], w, h)
        placed[i] = (page, spot[0] + padding, spot[1] + padding)
    return placed


def paginate(sprites, limit=PAGE_LIMIT, padding=PADDING):
    """Packs sprites, sets their x and y, and returns pages as (sprites, width, height)."""
    spots = pack([(s.w, s.h) for s in sprites], limit, padding)
    pages = {}
    for sprite, (page, x, y) in zip(sprites, spots):
        sprite.x, sprite.y = x, y
        pages.setdefault(page, []).append(sprite)
    result = []
    for page in sorted(pages):
        members = sorted(pages[page], key=lambda s: s.name)
        width = max(s.x + s.w for s in members) + padding
        height = max(s.y + s.h for s in members) + padding
        result.append((members, width, height))
    return result
