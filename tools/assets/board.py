"""Draws the board's sprites as SVG text: the gems and special pieces (Game/...), the cells, frame,
selection ring, hint glow and conveyor belt (Board/...) and the effects (Fx/...).

Every piece and cell is one cell square, CELL units across, drawn around its centre. The light
comes from the upper left; the board is dark, so each gem carries a faint halo of its own colour.
    python3 tools/assets/board.py OUT_DIR          writes each sprite to OUT_DIR for a look

board_sheet.py puts these sprites and those of the other board generators on one sheet.
"""
import math
import random
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from kit import GOLD, GOLD_DARK, INK, NAVY, at, box, document, faceted, mix, ngon, poly, sparkle, star_points  # noqa: E402

CELL = 112
HALF = CELL // 2

# colour: (shadow, body, light, outline). A gem is known by its outline alone: a heart, a rhombus,
# a step-cut emerald, a round brilliant, a triangle and a hexagon.
GEMS = {
    "Red": ("#8f0a2c", "#ff2e56", "#ffc9cf",
            [(0, -25), (16, -40), (35, -39), (47, -22), (44, 0), (0, 45), (-44, 0), (-47, -22), (-35, -39), (-16, -40)]),
    "Yellow": ("#b57b00", "#ffd91f", "#fffbd0", [(0, -48), (42, 0), (0, 48), (-42, 0)]),
    "Green": ("#076b35", "#25c95f", "#d0ffc2",
              [(-22, -43), (22, -43), (36, -29), (36, 29), (22, 43), (-22, 43), (-36, 29), (-36, -29)]),
    "Blue": ("#0b3fa8", "#2b8cff", "#c4ecff", ngon(10, 45)),
    "Purple": ("#4f14a3", "#b04dff", "#f3d4ff", [(-9, -43), (9, -43), (47, 25), (38, 40), (-38, 40), (-47, 25)]),
    "Orange": ("#b34000", "#ff8a1f", "#ffe3ad", ngon(6, 47)),
}
RAINBOW = ("Red", "Orange", "Yellow", "Green", "Blue", "Purple")
DIRECTIONS = {"Horizontal": 0, "Vertical": 90}  # a striped piece's arrow lies along the line it clears


def cell_document(body, defs="", size=CELL):
    """A sprite one cell (or size) square, drawn around its centre."""
    return document(size, size, body, defs, view_box=f"{-size / 2:g} {-size / 2:g} {size} {size}")


def radial(name, colour, stops):
    """A round fade of one colour: stops are (offset, opacity)."""
    return (f'<radialGradient id="{name}">'
            + "".join(f'<stop offset="{o:g}" stop-color="{colour}" stop-opacity="{a:g}"/>' for o, a in stops)
            + "</radialGradient>")


def outline_path(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


# --- Gems and special pieces -----------------------------------------------------------------------

def halo(colour, radius=HALF, strength=.42):
    """The glow a gem throws on the dark cell around it; it fades out before the cell's edge."""
    return (f'<circle r="{radius}" fill="url(#halo)"/>',
            radial("halo", colour, ((0, strength), (.62, strength), (1, 0))))


def gem_body(colour):
    dark, body, light, outline = GEMS[colour]
    return faceted(dark, body, light, outline)


def gem(colour):
    glow, defs = halo(GEMS[colour][1])
    return cell_document(glow + gem_body(colour), defs)


def striped(colour, direction):
    """A gem crossed by two light stripes and a double arrow along the line that it clears; a beam
    of light sticks out of both sides of the gem, so the direction reads around the silhouette."""
    dark, body, light, outline = GEMS[colour]
    turn = DIRECTIONS[direction]
    glow, defs = halo(body, strength=.3)
    beam = at(0, 0, '<ellipse rx="55" ry="17" fill="url(#beam)"/>', turn=turn)
    defs += ('<radialGradient id="beam"><stop stop-color="#fff" stop-opacity=".95"/>'
             '<stop offset=".55" stop-color="#fff" stop-opacity=".6"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
             f'</radialGradient><clipPath id="cut"><path d="{outline_path(outline)}"/></clipPath>')
    stripes = at(0, 0, '<path d="M-60-23H60M-60 23H60" stroke="#fff" stroke-opacity=".55" stroke-width="7"/>', turn=turn)
    arrow = ("M12-17L36 0L12 17V7H-12V17L-36 0L-12-17V-7H12Z")
    arrow = at(0, 0, f'<path d="{arrow}" fill="{mix(dark, "#000000", .35)}" opacity=".55" transform="translate(1.5 3)"/>'
               f'<path d="{arrow}" fill="#fff" stroke="{mix(dark, "#000000", .2)}" stroke-width="3.5" stroke-linejoin="round"/>',
               turn=turn)
    return cell_document(glow + beam + gem_body(colour) + f'<g clip-path="url(#cut)">{stripes}</g>' + arrow, defs)


def wrapped(colour):
    """A smaller gem inside a ring of gold points, glowing in its own light colour."""
    dark, body, light, outline = GEMS[colour]
    glow, defs = halo(light, strength=.7)
    ring = star_points(55, 43, 12)
    out = glow + poly([(x, y + 3) for x, y in ring], f'fill="{mix(dark, "#000000", .4)}" opacity=".6"')
    out += poly(ring, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"')
    out += '<circle r="41" fill="url(#core)" stroke="#fff8c8" stroke-opacity=".8" stroke-width="2"/>'
    defs += (f'<radialGradient id="core" cx=".42" cy=".4"><stop stop-color="{light}"/><stop offset=".55" stop-color="{mix(light, body, .45)}"/>'
             f'<stop offset="1" stop-color="{mix(body, dark, .35)}"/></radialGradient>')
    return cell_document(out + at(0, 1, gem_body(colour), .74), defs)


def colour_bomb():
    """A round orb of the six colours under a glassy sheen: the one piece with no colour of its own."""
    rim = ngon(6, 46)
    defs = (radial("halo", "#ffffff", ((0, .55), (.7, .4), (1, 0)))
            + '<clipPath id="orb"><circle r="43"/></clipPath>')
    out = '<circle r="56" fill="url(#halo)"/><circle cy="5" r="45" fill="#12062e" opacity=".5" filter="url(#soft)"/>'
    out += '<g clip-path="url(#orb)">' + "".join(
        poly([(0, 0), (rim[i][0] * 2, rim[i][1] * 2), (rim[i - 1][0] * 2, rim[i - 1][1] * 2)], f'fill="{GEMS[c][1]}"')
        for i, c in enumerate(RAINBOW))
    out += '<circle r="43" fill="url(#shade)"/></g>'
    defs += ('<radialGradient id="shade" cx=".38" cy=".34" r=".75"><stop offset=".45" stop-color="#000" stop-opacity="0"/>'
             '<stop offset="1" stop-color="#1a0838" stop-opacity=".55"/></radialGradient>')
    out += f'<circle r="43" fill="url(#sheen)" stroke="{INK}" stroke-width="5"/>'
    out += '<ellipse cx="-15" cy="-22" rx="14" ry="7" fill="#fff" opacity=".75" transform="rotate(-35 -15 -22)"/>'
    return cell_document(out + '<circle r="15" fill="#fff" opacity=".5" filter="url(#soft)"/>' + sparkle(0, 0, 30), defs)


# --- Cells, frame, selection and hint --------------------------------------------------------------

CELLS = {"CellDark": "#2e2072", "CellLight": "#3a2a86"}  # dark where x + y is even

# The frame is four flat layers, each one rounded square a cell, drawn at every cell that is part of
# the board: all of one layer before any of the next. Where the squares of neighbours overlap they
# merge, so any shape of board, holes and ragged edges included, gets one outline. Each layer is
# grown past the cell by `grow` and shifted by (dx, dy): the shifts make a bevel lit from the
# upper left (a light line on top, a deeper lip below) that holds on every edge.
FRAME = (  # name, colour, grow, dx, dy
    ("FrameLip", GOLD_DARK, 18, 0, 2),
    ("FrameShine", "#fff3b0", 13, 0, -1),
    ("FrameGold", GOLD, 12, .5, 1.5),
    ("FrameWell", NAVY, 5, 0, 0),
)


def cell(colour):
    """A board cell: a shallow well, shaded along its top edge and catching light along its foot."""
    body = (box(-55, -55, 110, 110, 12, f'fill="{colour}"')
            + box(-55, -55, 110, 110, 12, 'fill="url(#hollow)"'))
    hollow = ('<linearGradient id="hollow" x2="0" y2="1"><stop stop-color="#0c0628" stop-opacity=".45"/>'
              '<stop offset=".1" stop-color="#0c0628" stop-opacity="0"/><stop offset=".92" stop-color="#8e7ad8" stop-opacity="0"/>'
              '<stop offset="1" stop-color="#8e7ad8" stop-opacity=".28"/></linearGradient>')
    return cell_document(body, hollow)


def frame_layer(colour, grow, dx, dy):
    """One layer of the frame, a sprite exactly as large as its square; its pivot is the cell's
    centre, so the board puts it where it puts the cell."""
    size = CELL + 2 * grow
    w, h = math.ceil(size + abs(dx)), math.ceil(size + abs(dy))
    left, top = -size / 2 + min(dx, 0), -size / 2 + min(dy, 0)
    pivot = (round(-left / w, 4), round((top + h) / h, 4))
    # Corners barely rounder than the grow: rounder ones would dent the outline at every joint.
    body = box(-size / 2 + dx, -size / 2 + dy, size, size, grow + 2, f'fill="{colour}"')
    return document(w, h, body, pivot=pivot, view_box=f"{left:g} {top:g} {w} {h}")


def select_ring():
    """The ring around the touched cell: a gold line with a soft light on both sides."""
    body = (box(-52, -52, 104, 104, 16, 'fill="none" stroke="#fff6c2" stroke-opacity=".35" stroke-width="10" filter="url(#soft)"')
            + box(-52, -52, 104, 104, 16, f'fill="none" stroke="{GOLD_DARK}" stroke-width="7"')
            + box(-52, -52, 104, 104, 16, 'fill="none" stroke="#fff0a0" stroke-width="4"'))
    return cell_document(body)


def hint_glow():
    """A warm light that fills a cell; the hint pulses it under the two pieces to swap."""
    fade = radial("fade", "#fff6c8", ((0, .5), (.7, .2), (1, 0)))
    body = (box(-56, -56, 112, 112, 28, 'fill="url(#fade)"')
            + box(-48, -48, 96, 96, 20, 'fill="none" stroke="#ffe27a" stroke-opacity=".8" stroke-width="9" filter="url(#soft)"')
            + box(-48, -48, 96, 96, 20, 'fill="none" stroke="#fffbe6" stroke-width="2.5"'))
    return cell_document(body, fade)


# --- Conveyor belt -------------------------------------------------------------------------------
# A belt piece is drawn as strokes along its centre line, so the straights, corners and ends are one
# drawing. Each centre line runs a little past the cell and is cut by the sprite's edge, so pieces
# meet without a seam. The arrows that show the belt's way are separate frames laid over the piece:
# big ones down the middle, which show between the gems that ride it, and small ones along both
# rails, which a gem never covers.

BELT = 108         # the belt's width, rails included: nearly the cell, so the rails frame each gem
TREAD = 76         # the moving surface between the rails
RAIL_MARK = 48     # how far a rail's arrows run from the centre line, beyond a gem's reach
RIDGE = 4          # the width of a ridge across the band
TURN = HALF        # the radius of a corner's centre line: a quarter circle from side to side
STUB = 20          # how far a centre line runs past the cell
FLOW_FRAMES = 8    # frames of the arrows' scroll; two arrows a cell
RAIL_DARK, RAIL, RAIL_LIGHT = "#3a4270", "#9aa6cf", "#eef2ff"
BAND_DARK, BAND, BAND_RIDGE = "#0d2233", "#1c4256", "#2b5a70"
ARROW, ARROW_RIM = "#ffe27a", "#6a3a00"       # on the rails
PRINT, PRINT_RIM = "#62c3d6", "#06131f"       # printed on the band, calm where it shows by a gem

# Where a piece's centre line touches the cell's edge: the middle of a side.
SIDE = {"L": (-HALF, 0), "R": (HALF, 0), "U": (0, -HALF), "D": (0, HALF)}
OUTWARD = {"L": (-1, 0), "R": (1, 0), "U": (0, -1), "D": (0, 1)}

# name: the sides the piece joins (one side for an end), in the order the centre line runs.
BELTS = {
    "BeltStraightH": "LR", "BeltStraightV": "UD",
    "BeltCornerTopLeft": "RD", "BeltCornerTopRight": "LD",
    "BeltCornerBottomRight": "LU", "BeltCornerBottomLeft": "RU",
    "BeltEndLeft": "R", "BeltEndRight": "L", "BeltEndTop": "D", "BeltEndBottom": "U",
}
END_CAP = 8  # how far an end's rounded cap stays inside the cell


def centre_line(sides, stub=STUB):
    """The centre line of a piece as SVG path text."""
    a = sides[0]
    ax, ay = SIDE[a]
    ox, oy = OUTWARD[a]
    start = f"M{ax + ox * stub:g} {ay + oy * stub:g}L{ax:g} {ay:g}"
    if len(sides) == 1:  # an end: from its side to where the cap begins
        cap = HALF - BELT / 2 - END_CAP
        return f"M{ax + ox * stub:g} {ay + oy * stub:g}L{-ox * cap:g} {-oy * cap:g}"
    b = sides[1]
    bx, by = SIDE[b]
    px, py = OUTWARD[b]
    finish = f"L{bx + px * stub:g} {by + py * stub:g}"
    if OUTWARD[a][0] == -OUTWARD[b][0] and OUTWARD[a][1] == -OUTWARD[b][1]:
        return start + f"L{bx:g} {by:g}" + finish
    # A corner: in from side a toward the centre, round a bend of radius TURN, out to side b.
    ix, iy = ox * TURN, oy * TURN            # where the bend starts, TURN short of the centre
    jx, jy = px * TURN, py * TURN            # where it ends, TURN out toward side b
    sweep = 1 if (ox * py - oy * px) < 0 else 0
    return start + f"L{ix:g} {iy:g}A{TURN} {TURN} 0 0 {sweep} {jx:g} {jy:g}L{bx:g} {by:g}" + finish


def stroke(d, colour, width, dx=0, dy=0, extra="", cap="round"):
    shift = f' transform="translate({dx:g} {dy:g})"' if dx or dy else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{shift} {extra}/>')


def belt(sides):
    """A belt piece: steel rails lit from the upper left around a dark band with cross ridges."""
    d = centre_line(sides)
    # About a ridge every 14 units, a whole number of them a piece, and each side it joins midway
    # between two: so the ridges run on across a joint whichever pieces meet there, and none of a
    # corner's fanned ridges reaches its side.
    inside = CELL if len(sides) == 1 or "A" not in d else math.pi / 2 * TURN
    gap = inside / round(inside / 14)
    ridges = (f'stroke-dasharray="{RIDGE:g} {gap - RIDGE:.3f}" '
              f'stroke-dashoffset="{(RIDGE / 2 - gap / 2 - STUB) % gap:.3f}"')
    body = (stroke(d, "#0a0620", BELT + 2, 0, 3, 'opacity=".55"')
            + stroke(d, RAIL_DARK, BELT, 0, 1) + stroke(d, RAIL_LIGHT, BELT - 2, -1, -1.5) + stroke(d, RAIL, BELT - 4, .5, .5)
            + stroke(d, "#070f1c", TREAD + 2, -.5, -1) + stroke(d, BAND_DARK, TREAD)
            + stroke(d, BAND_RIDGE, TREAD - 8, extra=ridges, cap="butt"))
    return cell_document(body)


def flow_path(kind):
    """The arrows' way across a cell, in the cell's own frame, for a belt running rightwards:
    (points along the line, every unit, as (x, y, heading in degrees))."""
    samples = []
    if kind in ("Straight", "Start", "End"):
        for i in range(-STUB, CELL + STUB + 1):
            samples.append((-HALF + i, 0, 0))
        return samples
    turn = 1 if kind == "TurnRight" else -1  # right is clockwise on screen, y pointing down
    for i in range(-STUB, HALF - TURN):
        samples.append((-HALF + i, 0, 0))
    steps = round(math.pi / 2 * TURN)
    for i in range(steps):
        a = math.pi / 2 * i / steps
        samples.append((-TURN + TURN * math.sin(a), turn * (TURN - TURN * math.cos(a)), turn * math.degrees(a)))
    for i in range(HALF - TURN + STUB + 1):
        samples.append((0, turn * (TURN + i), turn * 90))
    return samples


def chevron(x, y, heading, fade):
    shape = "M-9-25L9 0L-9 25"
    return at(x, y, f'<g opacity="{fade:.2f}">'
              f'<path d="{shape}" fill="none" stroke="{PRINT_RIM}" stroke-width="14" stroke-linecap="round" stroke-linejoin="round" opacity=".6"/>'
              f'<path d="{shape}" fill="none" stroke="{PRINT}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
              '</g>', turn=heading)


def rail_chevron(x, y, heading, fade):
    shape = "M-4-4L4 0L-4 4"
    return at(x, y, f'<g opacity="{fade:.2f}">'
              f'<path d="{shape}" fill="none" stroke="{ARROW_RIM}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round" opacity=".85"/>'
              f'<path d="{shape}" fill="none" stroke="{ARROW}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>'
              '</g>', turn=heading)


def flow_fade(kind, x):
    if kind == "Start":   # the arrows come out of the cap at the left
        return min(1, max(0, (x + HALF - 20) / 24))
    if kind == "End":     # and sink into the cap at the right
        return min(1, max(0, (HALF - 20 - x) / 24))
    return 1.0


def belt_flow(kind, frame):
    """Two arrows a cell along the belt's way, and between them one on each rail, moved on by a
    quarter of their spacing a frame. An arrow that crosses the cell's edge is drawn in both
    cells, so the pieces pass it on."""
    samples = flow_path(kind)
    inside = len(samples) - 2 * STUB - 1     # the line's length within the cell
    out = ""
    for k in range(-1, 3):
        for mark, offset in ((chevron, 0), (rail_chevron, .5)):
            s = round((k + offset + frame / FLOW_FRAMES) * inside / 2) + STUB
            if not 0 <= s < len(samples):
                continue
            x, y, heading = samples[s]
            if mark is chevron:
                fade = flow_fade(kind, x)
                if fade > 0:
                    out += chevron(x, y, heading, fade)
                continue
            # the rails lie either side of the line, across the way it heads; a turn's inner rail
            # is too tight a curve for arrows
            nx, ny = -math.sin(math.radians(heading)), math.cos(math.radians(heading))
            inner = {"TurnRight": 1, "TurnLeft": -1}.get(kind, 0)
            for side in (-1, 1):
                if side == inner:
                    continue
                rx, ry = x + side * RAIL_MARK * nx, y + side * RAIL_MARK * ny
                fade = flow_fade(kind, rx)
                if fade > 0 and max(abs(rx), abs(ry)) < HALF + STUB:
                    out += rail_chevron(rx, ry, heading, fade)
    return cell_document(out)


# --- Effects -------------------------------------------------------------------------------------

def shard(colour):
    """A chip of a gem, two facets and its dark edge; the burst throws a handful and spins them."""
    dark, body, light, _ = GEMS[colour]
    points = [(0, -21), (16, 5), (4, 20), (-15, 8)]
    out = poly(points, f'fill="{body}" stroke="{mix(dark, "#000000", .2)}" stroke-width="3"')
    out += poly([(0, -21), (-15, 8), (1, 3)], f'fill="{mix(body, light, .6)}"')
    out += poly([(16, 5), (4, 20), (1, 3)], f'fill="{mix(body, dark, .45)}"')
    return document(48, 48, out + sparkle(-4, -7, 6), view_box="-24 -24 48 48")


def beam(turn):
    """One cell of a stripe's beam: a white core in a soft glow, the same all along its length,
    so a beam laid over every cell of a line reads as one. Tint it to taste."""
    w, h = (CELL, 72) if turn == 0 else (72, CELL)
    fade = ('<linearGradient id="fade" x2="{}" y2="{}">'.format(*((0, 1) if turn == 0 else (1, 0)))
            + "".join(f'<stop offset="{o}" stop-color="#fff" stop-opacity="{a}"/>'
                      for o, a in ((0, 0), (.22, .12), (.36, .4), (.44, .9), (.5, 1), (.56, .9), (.64, .4), (.78, .12), (1, 0)))
            + "</linearGradient>")
    return document(w, h, box(0, 0, w, h, 0, 'fill="url(#fade)"'), fade)


def shock_ring():
    """A bright ring with soft sides, for the wrapped piece's blast: grow it and fade it out."""
    ring = ('<radialGradient id="ring"><stop offset=".55" stop-color="#fff" stop-opacity="0"/>'
            '<stop offset=".78" stop-color="#fff" stop-opacity=".55"/><stop offset=".86" stop-color="#fff" stop-opacity="1"/>'
            '<stop offset=".92" stop-color="#fff" stop-opacity=".5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</radialGradient>')
    return cell_document('<circle r="128" fill="url(#ring)"/>', ring, size=256)


def ray():
    """A crackling ray from the colour bomb to a piece: it starts at the bottom centre (its pivot)
    and points up; stretch it to the distance and turn it toward the target."""
    draw = random.Random(7)
    points = [(0, 256)]
    for y in range(232, 0, -24):
        points.append((draw.uniform(-11, 11), y))
    points.append((0, 0))
    d = "M" + "L".join(f"{24 + x:.1f} {y:g}" for x, y in points)
    body = (f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="16" stroke-linejoin="round" filter="url(#soft)"/>'
            f'<path d="{d}" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>')
    return document(48, 256, body, pivot=(0.5, 0))


def glow():
    fade = radial("fade", "#ffffff", ((0, 1), (.3, .65), (.65, .2), (1, 0)))
    return cell_document('<circle r="64" fill="url(#fade)"/>', fade, size=128)


def fx_sparkle():
    halo_paint = radial("halo", "#ffffff", ((0, .55), (1, 0)))
    return cell_document('<circle r="18" fill="url(#halo)"/><path d="M0-31Q3-3 31 0Q3 3 0 31Q-3 3-31 0Q-3-3 0-31Z" fill="#fff"/>',
                         halo_paint, size=64)


def puff():
    """A soft round cloud, lit on its upper left: dust where a piece pops."""
    blobs = ((-13, 5, 26), (13, 7, 25), (0, -9, 28), (-3, 13, 24), (16, -7, 20))
    fade = radial("fade", "#ffffff", ((0, .75), (.55, .45), (1, 0)))
    body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#fade)"/>' for x, y, r in blobs)
    body += '<circle cx="-8" cy="-12" r="16" fill="url(#fade)"/>'
    return cell_document(body, fade, size=96)


def sprites():
    """Every board sprite by name."""
    out = {}
    for colour in GEMS:
        out[f"Game/{colour}"] = gem(colour)
        for direction in DIRECTIONS:
            out[f"Game/{colour}{direction}Striped"] = striped(colour, direction)
        out[f"Game/{colour}Wrapped"] = wrapped(colour)
        out[f"Fx/Shard{colour}"] = shard(colour)
    out["Game/ColorBomb"] = colour_bomb()
    for name, colour in CELLS.items():
        out[f"Board/{name}"] = cell(colour)
    for name, colour, grow, dx, dy in FRAME:
        out[f"Board/{name}"] = frame_layer(colour, grow, dx, dy)
    out["Board/Selected"] = select_ring()
    out["Board/Hint"] = hint_glow()
    for name, sides in BELTS.items():
        out[f"Board/{name}"] = belt(sides)
    for kind in ("Straight", "TurnRight", "TurnLeft", "Start", "End"):
        for frame in range(FLOW_FRAMES):
            out[f"Board/BeltFlow{kind}{frame}"] = belt_flow(kind, frame)
    out["Fx/BeamH"], out["Fx/BeamV"] = beam(0), beam(90)
    out["Fx/ShockRing"] = shock_ring()
    out["Fx/Ray"] = ray()
    out["Fx/Glow"] = glow()
    out["Fx/Sparkle"] = fx_sparkle()
    out["Fx/Puff"] = puff()
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
