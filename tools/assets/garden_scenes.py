"""Draws the scenes the level map's path climbs through: a ground for each scene (Garden/..., an
atlas of their own, as they are large) and the props, landmarks and small lights that stand on it
(Map/..., with the path and the buttons, so that the map's garden draws from one page).

From the bottom up: the lantern-lit lawn behind a mossy gate, the lily pond, the crystal grove,
the moonlit ruin, the tower on the heath and the starry summit. A ground is one tile that repeats
without a seam (a shape crossing its top or bottom edge is drawn again a tile away) and is soft
all over, so it is stored at half size; the game blends one scene's ground into the next. A prop
stands on its foot: its pivot is the middle of its bottom edge, where the game places it. Lights
(Map/Glow, Map/Firefly, Map/Glint, Map/Twinkle) are white or warm on transparent, to be tinted
and faded by the game as they move.
    python3 tools/assets/garden_scenes.py OUT_DIR   writes each sprite to OUT_DIR for a look.
"""
import math
import random
import sys

import kit
from kit import GOLD, SHADE, at, document, faceted, mix, poly, sparkle, star_points

TILE_W, TILE_H = 1080, 1320
GROUND_SCALE = 0.5
INK = "#1a1040"
STONE = ("#8d86b8", "#5f5890", "#332c62")  # lit, body, shade
MOSS = ("#6fd0a0", "#3f9a7c", "#1f5a5e")
EDGE = f'stroke="{INK}" stroke-width="5" stroke-linecap="round"'  # poly() rounds the joins itself
OUTLINE = EDGE + ' stroke-linejoin="round"'

# name: base, light patches, dark hollows, and a glow of the scene's own
GROUNDS = {
    "Lawn": ("#23225e", "#2c4f72", "#15123f", "#4a9a7a"),
    "Pond": ("#1c2a66", "#24508c", "#141a4c", "#3a86b0"),
    "Grove": ("#2a1b63", "#45308e", "#1a1045", "#2ec4d6"),
    "Ruin": ("#25214f", "#3a3a78", "#171337", "#7f86c8"),
    "Heath": ("#261a58", "#3d2a7a", "#150f3a", "#8a4ab0"),
    "Summit": ("#2e2474", "#4c3f9e", "#1d1652", "#a89cf0"),
}


def wrapped(y, reach, body_at):
    """A shape at y, and again a tile above or below when it reaches over an edge."""
    out = body_at(y)
    if y - reach < 0:
        out += body_at(y + TILE_H)
    if y + reach > TILE_H:
        out += body_at(y - TILE_H)
    return out


def ground(name):
    base, light, dark, glow = GROUNDS[name]
    rng = random.Random(name)
    body = f'<rect width="{TILE_W}" height="{TILE_H}" fill="{base}"/>'
    for _ in range(10):  # soft lighter meadows and darker hollows
        x, y, rx = rng.uniform(0, TILE_W), rng.uniform(0, TILE_H), rng.uniform(160, 330)
        colour = rng.choice((light, dark, dark))
        body += wrapped(y, rx * .6, lambda yy: f'<ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="{rx:.0f}" ry="{rx * .55:.0f}" '
                                                f'fill="{colour}" opacity=".5" filter="url(#haze)"/>')
    for _ in range(4):  # the scene's own light pooled on the ground, mostly at the sides
        x = rng.choice((rng.uniform(0, 260), rng.uniform(TILE_W - 260, TILE_W)))
        y, rx = rng.uniform(0, TILE_H), rng.uniform(120, 220)
        body += wrapped(y, rx * .6, lambda yy: f'<ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="{rx:.0f}" ry="{rx * .5:.0f}" '
                                                f'fill="{glow}" opacity=".22" filter="url(#haze)"/>')
    for _ in range(60):  # specks of the scene's glow, soft at half size
        x, y = rng.uniform(0, TILE_W), rng.uniform(0, TILE_H)
        r = rng.uniform(3, 7)
        body += wrapped(y, r, lambda yy: f'<circle cx="{x:.0f}" cy="{yy:.0f}" r="{r:.1f}" fill="{glow}" opacity=".25"/>')
    haze = '<filter id="haze" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="40"/></filter>'
    return document(TILE_W, TILE_H, body, haze, scale=GROUND_SCALE)


def prop(w, h, body, defs="", below=0):
    """A prop of w x h units standing on its foot, the origin; `below` units of it reach under."""
    shadow = f'<ellipse cx="0" cy="-4" rx="{w * .38:.0f}" ry="{min(h * .08, 26):.0f}" fill="{SHADE}" opacity=".45" filter="url(#soft)"/>'
    pivot = (0.5, round(below / h, 4))
    return document(w, h, shadow + body, defs, pivot=pivot, view_box=f"{-w / 2:g} {below - h:g} {w:g} {h:g}")


def blob(x, y, r, colour, outline=True):
    stroke = f' stroke="{mix(colour, INK, .55)}" stroke-width="3"' if outline else ""
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{colour}"{stroke}/>'


def leaves(rng, cx, cy, w, h, colours=MOSS, count=9):
    """A soft heap of leaves, lit from the upper left."""
    out = (f'<ellipse cx="{cx:.1f}" cy="{cy + h * .32:.1f}" rx="{w * .5:.1f}" ry="{h * .55:.1f}" fill="{colours[2]}" '
           f'stroke="{mix(colours[2], INK, .55)}" stroke-width="3"/>')
    for i in range(count):
        a = math.pi * (1 + i / (count - 1))
        out += blob(cx + math.cos(a) * w * .42, cy + math.sin(a) * h * .55 + h * .15, rng.uniform(.3, .42) * h,
                    colours[(i + 1) % 3 if i % 2 else 1])
    out += blob(cx - w * .15, cy - h * .25, h * .22, colours[0], False).replace('fill=', 'opacity=".4" fill=')
    return out


def blossoms(rng, cx, cy, w, h, count=4, colours=("#ff7fb8", "#ffc93c", "#c9a0ff")):
    out = ""
    for _ in range(count):
        fx, fy, colour = cx + rng.uniform(-.4, .4) * w, cy + rng.uniform(-.5, .1) * h, rng.choice(colours)
        out += at(fx, fy, "".join(f'<circle cx="{math.cos(k * 1.2566) * 6:.1f}" cy="{math.sin(k * 1.2566) * 6:.1f}" '
                                  f'r="5.5" fill="{colour}"/>' for k in range(5)) + '<circle r="3.5" fill="#fff6c2"/>')
    return out


# --- Shared small things ---------------------------------------------------------------------------

def bush(seed, w=230, h=150, colours=MOSS, flowers=True):
    rng = random.Random(seed)
    body = leaves(rng, 0, -h * .4, w * .9, h * .46, colours)
    if flowers:
        body += blossoms(rng, 0, -h * .5, w * .7, h * .5)
    return prop(w, h, body)


def tuft(seed, colour="#4f5fb0"):
    rng = random.Random(seed)
    blades = "".join(f'<path d="M{x:.0f} 0Q{x * .8:.0f} {-h * .6:.0f} {x * 1.6 + rng.uniform(-6, 6):.0f} {-h:.0f}" '
                     f'fill="none" stroke="{colour}" stroke-width="5" stroke-linecap="round"/>'
                     for x, h in ((-14, 30), (-5, 42), (4, 46), (13, 34)))
    return prop(60, 56, blades)


def flowers(seed):
    rng = random.Random(seed)
    stems = "".join(f'<path d="M{x}0V{-h}" stroke="#2d7a70" stroke-width="4" stroke-linecap="round"/>'
                    for x, h in ((-18, 26), (0, 38), (18, 30)))
    heads = "".join(at(x, -h, "".join(f'<circle cx="{math.cos(k * 1.2566) * 7:.1f}" cy="{math.sin(k * 1.2566) * 7:.1f}" r="6" '
                                      f'fill="{c}" stroke="{mix(c, INK, .5)}" stroke-width="1.5"/>' for k in range(5))
                       + '<circle r="4" fill="#fff6c2"/>')
                    for (x, h), c in zip(((-18, 26), (0, 38), (18, 30)), rng.sample(("#ff7fb8", "#ffc93c", "#c9a0ff", "#7fd8ff"), 3)))
    return prop(80, 56, stems + heads)


def rock(w=170, h=100, snow=False):
    outline = [(-w * .46, 0), (-w * .4, -h * .55), (-w * .12, -h * .92), (w * .2, -h * .85), (w * .44, -h * .4), (w * .46, 0)]
    body = poly(outline, f'fill="{STONE[1]}" {EDGE}')
    body += poly([(-w * .36, -h * .5), (-w * .12, -h * .84), (w * .16, -h * .78), (-w * .02, -h * .45)], f'fill="{STONE[0]}" opacity=".8"')
    if snow:
        body += (f'<path d="M{-w * .4:.0f} {-h * .55:.0f}L{-w * .12:.0f} {-h * .92:.0f}L{w * .2:.0f} {-h * .85:.0f}L{w * .3:.0f} {-h * .62:.0f}'
                 f'Q{w * .1:.0f} {-h * .55:.0f} 0 {-h * .66:.0f}Q{-w * .2:.0f} {-h * .5:.0f} {-w * .4:.0f} {-h * .55:.0f}Z" fill="#eef0ff"/>')
    else:
        body += blob(-w * .2, -h * .1, h * .2, MOSS[1]) + blob(-w * .05, -h * .05, h * .16, MOSS[2])
    return prop(w, h, body)


def glow():
    body = ('<radialGradient id="g"><stop stop-color="#fff" stop-opacity=".9"/><stop offset=".35" stop-color="#fff" stop-opacity=".35"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><circle r="64" fill="url(#g)"/>')
    return document(128, 128, body, view_box="-64 -64 128 128")


def firefly():
    body = ('<radialGradient id="f"><stop stop-color="#fffbd0"/><stop offset=".18" stop-color="#ffe27a"/>'
            '<stop offset=".45" stop-color="#ffc93c" stop-opacity=".35"/><stop offset="1" stop-color="#ffc93c" stop-opacity="0"/>'
            '</radialGradient><circle r="24" fill="url(#f)"/>')
    return document(48, 48, body, view_box="-24 -24 48 48")


def glint():
    body = (sparkle(0, 0, 22) + '<circle r="5" fill="#fff"/>'
            + '<circle r="14" fill="#fff" opacity=".25" filter="url(#soft)"/>')
    return document(48, 48, body, view_box="-24 -24 48 48")


def twinkle():
    return document(40, 40, sparkle(0, 0, 18, "#fffbd0") + '<circle r="3" fill="#fff"/>', view_box="-20 -20 40 40")


# --- The lawn --------------------------------------------------------------------------------------

def gate():
    """The mossy stone gate the path starts from: two pillars under a round arch, hung with moss."""
    w, h = 680, 420
    rng = random.Random(3)
    body = ""
    arch = 'M-250-300A250 250 0 0 1 250-300'
    body += f'<path d="{arch}" fill="none" stroke="{INK}" stroke-width="72"/>'
    body += f'<path d="{arch}" fill="none" stroke="{STONE[1]}" stroke-width="62"/>'
    body += f'<path d="M-236-318A236 236 0 0 1 180-440" fill="none" stroke="{STONE[0]}" stroke-width="14" opacity=".7" transform="translate(0 48)"/>'
    for i in range(9):  # the arch's voussoirs
        a = math.pi * (1 + (i + .5) / 9)
        x0, y0 = math.cos(a) * 220, -300 + math.sin(a) * 220
        x1, y1 = math.cos(a) * 280, -300 + math.sin(a) * 280
        body += f'<path d="M{x0:.0f} {y0:.0f}L{x1:.0f} {y1:.0f}" stroke="{STONE[2]}" stroke-width="3"/>'
    for side in (-1, 1):
        x = side * 250
        body += f'<rect x="{x - 46}" y="-330" width="92" height="330" rx="10" fill="{STONE[1]}" {OUTLINE}/>'
        body += f'<rect x="{x - 38}" y="-322" width="26" height="314" rx="8" fill="{STONE[0]}" opacity=".6"/>'
        body += f'<rect x="{x - 58}" y="-356" width="116" height="34" rx="10" fill="{STONE[0]}" {OUTLINE}/>'
        body += f'<rect x="{x - 60}" y="-26" width="120" height="26" rx="8" fill="{STONE[2]}" {OUTLINE}/>'
        for row in range(1, 6):
            body += f'<path d="M{x - 44} {-row * 55}H{x + 44}" stroke="{STONE[2]}" stroke-width="3"/>'
        body += leaves(rng, x, -40, 150, 60, count=7)  # moss at the foot
        body += leaves(rng, x + side * 10, -350, 130, 50, count=6)  # and on the cap
        body += f'<path d="M{x} -330q{side * 22} 60 {side * 4} 140" fill="none" stroke="{MOSS[1]}" stroke-width="9" stroke-linecap="round"/>'
        body += blossoms(rng, x, -60, 120, 60, 3)
    for x in range(-210, 230, 46):  # moss hanging from the arch
        a = math.acos(max(-1, min(1, x / 250)))
        y = -300 - math.sin(a) * 250
        body += f'<path d="M{x} {y:.0f}q{rng.uniform(-8, 8):.0f} {rng.uniform(30, 60):.0f} 0 {rng.uniform(50, 90):.0f}" fill="none" stroke="{MOSS[1]}" stroke-width="8" stroke-linecap="round" opacity=".9"/>'
        body += blob(x, y, 17, MOSS[rng.randrange(3)])
    return prop(w, h + 200, body)


def lantern():
    """A lantern on a crooked post; the game lights its glow."""
    body = ('<path d="M0 0V-190Q0-214 24-214H34" fill="none" stroke="#1a1040" stroke-width="14" stroke-linecap="round"/>'
            '<path d="M0 0V-190Q0-214 24-214H34" fill="none" stroke="#4a3a78" stroke-width="7" stroke-linecap="round"/>'
            '<path d="M34-214V-200" stroke="#1a1040" stroke-width="4"/>'
            '<path d="M20-200H48L44-196V-162H24V-196Z" fill="#ffe9a0" stroke="#6e3510" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M22-200L34-212L46-200Z" fill="url(#gold)" stroke="#6e3510" stroke-width="4" stroke-linejoin="round"/>'
            '<rect x="22" y="-164" width="24" height="7" rx="2" fill="url(#gold)" stroke="#6e3510" stroke-width="3"/>'
            '<ellipse cx="34" cy="-180" rx="6" ry="10" fill="#fff6c2"/>')
    return prop(110, 230, body + leaves(random.Random(8), 0, -10, 60, 26, count=5))


# --- The pond --------------------------------------------------------------------------------------

# The water of Map/Pond, as fractions of its size from its foot: centre and radii. The game puts
# its glints there.
POND_WATER = (0.0, 0.46, 0.40, 0.30)


def pond():
    w, h = 560, 340
    cx, cy, rx, ry = POND_WATER[0] * w, -POND_WATER[1] * h, POND_WATER[2] * w, POND_WATER[3] * h
    rng = random.Random(5)
    water = ('<radialGradient id="water" cx=".4" cy=".35"><stop stop-color="#4fc3e8"/><stop offset=".55" stop-color="#2478c0"/>'
             '<stop offset="1" stop-color="#123a80"/></radialGradient>')
    body = f'<ellipse cx="{cx}" cy="{cy + 10}" rx="{rx + 36}" ry="{ry + 30}" fill="{MOSS[2]}" {OUTLINE}/>'
    body += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx + 10}" ry="{ry + 8}" fill="#3a3470"/>'
    body += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#water)" stroke="#0d2a60" stroke-width="4"/>'
    body += f'<ellipse cx="{cx - rx * .3}" cy="{cy - ry * .45}" rx="{rx * .4}" ry="{ry * .14}" fill="#bff0ff" opacity=".35"/>'
    for x, y, r, flower in ((-150, -150, 34, True), (120, -110, 28, False), (60, -200, 22, False), (-40, -90, 26, True)):
        body += lily_pad(x, y, r, flower)
    for x in (-268, -244, 250, 272):  # reeds at both ends
        body += reed(x, -60 - rng.uniform(0, 40), rng.uniform(.8, 1.1))
    body += leaves(rng, -190, -40, 160, 50, count=6) + leaves(rng, 200, -30, 150, 46, count=6)
    return prop(w, h, body, water)


def lily_pad(x, y, r, flower):
    notch = f'M{x} {y}L{x + r * .9:.1f} {y - r * .35:.1f}A{r} {r * .6} 0 1 0 {x + r * .9:.1f} {y + r * .2:.1f}Z'
    out = f'<path d="{notch}" fill="#3fae6a" stroke="#0f4a3a" stroke-width="3"/>'
    out += f'<ellipse cx="{x - r * .3:.1f}" cy="{y - r * .2:.1f}" rx="{r * .35:.1f}" ry="{r * .14:.1f}" fill="#9af0a8" opacity=".5"/>'
    if flower:
        out += at(x - r * .15, y - r * .25, "".join(
            f'<ellipse cx="0" cy="-9" rx="6" ry="12" fill="#ff9cc8" stroke="#b0306e" stroke-width="2" transform="rotate({a})"/>'
            for a in (-60, -20, 20, 60)) + '<circle r="5" fill="#ffe27a"/>')
    return out


def reed(x, y, size):
    return at(x, y, '<path d="M0 60Q-4 10 2-40" fill="none" stroke="#2d7a70" stroke-width="5" stroke-linecap="round"/>'
                    '<rect x="-6" y="-62" width="12" height="34" rx="6" fill="#8a4a2a" stroke="#3a1a10" stroke-width="3"/>'
                    '<path d="M0 60Q14 20 22-10" fill="none" stroke="#3f9a7c" stroke-width="4" stroke-linecap="round"/>', size)


def pads():
    body = (f'<ellipse cx="0" cy="-30" rx="80" ry="30" fill="#2478c0" stroke="#0d2a60" stroke-width="4"/>'
            '<ellipse cx="-24" cy="-40" rx="26" ry="6" fill="#bff0ff" opacity=".35"/>'
            + lily_pad(-30, -28, 22, True) + lily_pad(34, -34, 18, False))
    return prop(180, 70, body)


def reeds():
    rng = random.Random(6)
    body = "".join(reed(x, -60 - rng.uniform(0, 30), rng.uniform(.8, 1.05)) for x in (-26, -6, 14, 30))
    return prop(100, 150, body + leaves(rng, 0, -10, 80, 24, count=5))


# --- The crystal grove -----------------------------------------------------------------------------

CRYSTAL_TINTS = {
    "Cyan": kit.CRYSTAL_COLOURS,
    "Violet": ("#4a1c9a", "#a377ff", "#f0e0ff"),
    "Pink": ("#8f0a4c", "#ff7fb8", "#ffe0f0"),
}


def cluster(tint, big=False):
    dark, body_colour, light = CRYSTAL_TINTS[tint]
    stones = ""
    parts = ((-44, .7, -18), (46, .75, 20), (-14, .55, -34), (0, 1.05, 2)) if big else ((-34, .65, -16), (36, .7, 18), (0, .95, 0))
    for dx, s, turn in parts:
        stones += at(dx, -40 * s, faceted(dark, body_colour, light, kit.CRYSTAL), s, turn)
    halo = f'<ellipse cx="0" cy="-20" rx="120" ry="36" fill="{body_colour}" opacity=".25" filter="url(#blur)"/>'
    w, h = (240, 190) if not big else (260, 220)
    return prop(w, h, halo + stones + leaves(random.Random(tint), 0, -6, 150, 30, ("#5a4fa8", "#3f2a86", "#2a1d70"), 6))


def spire():
    """The grove's great crystal, taller than two levels."""
    dark, body_colour, light = CRYSTAL_TINTS["Cyan"]
    halo = f'<ellipse cx="0" cy="-60" rx="160" ry="70" fill="{body_colour}" opacity=".3" filter="url(#blur)"/>'
    stones = at(-70, -40, faceted(*CRYSTAL_TINTS["Violet"], kit.CRYSTAL), 1.2, -22)
    stones += at(80, -40, faceted(*CRYSTAL_TINTS["Pink"], kit.CRYSTAL), 1.1, 24)
    stones += at(0, -150, faceted(dark, body_colour, light, kit.CRYSTAL), 2.9, 0)
    stones += at(-36, -30, faceted(dark, body_colour, light, kit.CRYSTAL), .8, -40)
    stones += at(44, -24, faceted(dark, body_colour, light, kit.CRYSTAL), .7, 36)
    return prop(340, 560, halo + stones + sparkle(-30, -420, 16) + sparkle(40, -300, 11))


def mushrooms():
    body = ""
    for x, h, r, cap in ((-30, 40, 26, "#3fe0e6"), (14, 58, 32, "#ff7fb8"), (44, 30, 18, "#a377ff")):
        body += f'<rect x="{x - 6}" y="{-h}" width="12" height="{h}" rx="5" fill="#eee6ff" stroke="{INK}" stroke-width="3"/>'
        body += f'<path d="M{x - r} {-h + 4}Q{x - r} {-h - r * .9} {x} {-h - r * .9}Q{x + r} {-h - r * .9} {x + r} {-h + 4}Z" fill="{cap}" {OUTLINE}/>'
        body += f'<circle cx="{x - r * .35:.0f}" cy="{-h - r * .45:.0f}" r="{r * .15:.1f}" fill="#fff" opacity=".7"/>'
    return prop(130, 110, body)


# --- The moonlit ruin ------------------------------------------------------------------------------

def column(seed):
    rng = random.Random(seed)
    top = -rng.uniform(200, 260)
    body = f'<rect x="-60" y="-30" width="120" height="30" rx="6" fill="{STONE[2]}" {OUTLINE}/>'
    body += (f'<path d="M-40-30V{top + 20:.0f}L-20{top:.0f}L0{top + 26:.0f}L18{top + 6:.0f}L40{top + 30:.0f}V-30Z" '
             f'fill="{STONE[1]}" {OUTLINE}/>')
    for x in (-22, 0, 22):
        body += f'<path d="M{x}-36V{top + 40:.0f}" stroke="{STONE[2]}" stroke-width="4"/>'
    body += f'<path d="M-32-36V{top + 26:.0f}" stroke="{STONE[0]}" stroke-width="6" opacity=".7"/>'
    body += f'<path d="M30-40Q-10{top * .4:.0f} 24{top * .7:.0f}" fill="none" stroke="{MOSS[1]}" stroke-width="7" stroke-linecap="round"/>'
    body += leaves(rng, 0, -16, 130, 30, count=6)
    return prop(150, 300, body)


def ruin_arch():
    """Two broken piers of a fallen hall, the arch between them half gone; moonlight on the stone."""
    rng = random.Random(9)
    body = ""
    for side, height in ((-1, 400), (1, 300)):
        x = side * 170
        body += f'<rect x="{x - 50}" y="{-height}" width="100" height="{height}" rx="8" fill="{STONE[1]}" {OUTLINE}/>'
        body += f'<rect x="{x - 42}" y="{-height + 8}" width="22" height="{height - 16}" rx="6" fill="{STONE[0]}" opacity=".65"/>'
        for row in range(1, height // 60):
            body += f'<path d="M{x - 48} {-row * 60}H{x + 48}" stroke="{STONE[2]}" stroke-width="3"/>'
        body += f'<rect x="{x - 62}" y="-24" width="124" height="24" rx="6" fill="{STONE[2]}" {OUTLINE}/>'
    # What is left of the arch springs from the taller pier and breaks off in mid-air.
    body += f'<path d="M-220-400A190 190 0 0 1-10-500L-24-470L2-452A160 160 0 0 0-120-400Z" fill="{STONE[1]}" {OUTLINE}/>'
    body += f'<path d="M-204-410A176 176 0 0 1-40-490" fill="none" stroke="{STONE[0]}" stroke-width="8" opacity=".7"/>'
    body += poly([(20, 0), (34, -50), (96, -58), (120, 0)], f'fill="{STONE[1]}" {EDGE}')
    for x, y in ((-170, -400), (170, -300)):
        body += f'<path d="M{x + 30} {y}q-20 80 10 160" fill="none" stroke="{MOSS[1]}" stroke-width="8" stroke-linecap="round"/>'
        body += leaves(rng, x, y + 6, 110, 34, count=6)
    body += leaves(rng, -170, -20, 150, 40, count=6) + leaves(rng, 170, -20, 150, 40, count=6)
    return prop(460, 540, body)


def rubble():
    body = (poly([(-70, 0), (-62, -34), (-20, -44), (0, 0)], f'fill="{STONE[1]}" {EDGE}')
            + poly([(-10, 0), (4, -52), (50, -48), (66, 0)], f'fill="{STONE[1]}" {EDGE}')
            + poly([(10, -46), (46, -44), (40, -30), (14, -34)], f'fill="{STONE[0]}" opacity=".8"')
            + blob(-40, -6, 12, MOSS[1]) + blob(30, -4, 10, MOSS[2]))
    return prop(160, 80, body)


# --- The tower on the heath ------------------------------------------------------------------------

# Where Map/Tower's lit window is, in units from its foot; the game lights a glow there.
TOWER_WINDOW = (0, -430)


def tower():
    body = '<path d="M-100 0L-84-380H84L100 0Z" fill="#5f5890" ' + OUTLINE + '/>'
    body += '<path d="M-92-10L-78-370H-40L-46-10Z" fill="#8d86b8" opacity=".6"/>'
    for row in range(1, 7):
        y = -row * 58
        body += f'<path d="M{-100 + row * 2.5:.0f} {y}H{100 - row * 2.5:.0f}" stroke="#332c62" stroke-width="3"/>'
    body += '<rect x="-104" y="-400" width="208" height="30" rx="6" fill="#8d86b8" ' + OUTLINE + '/>'
    body += '<path d="M-78-400L-70-470H70L78-400Z" fill="#5f5890" ' + OUTLINE + '/>'
    body += '<path d="M-96-466L0-640L96-466Z" fill="#6a3cc0" ' + OUTLINE + '/>'
    body += '<path d="M-70-466L0-620L-20-466Z" fill="#a377ff" opacity=".6"/>'
    body += '<path d="M0-640V-690" stroke="#1a1040" stroke-width="6"/><path d="M0-690L44-676L0-662Z" fill="#ff7fb8" stroke="#1a1040" stroke-width="4" stroke-linejoin="round"/>'
    wx, wy = TOWER_WINDOW
    body += f'<path d="M{wx - 20} {wy + 24}V{wy - 6}Q{wx - 20} {wy - 28} {wx} {wy - 28}Q{wx + 20} {wy - 28} {wx + 20} {wy - 6}V{wy + 24}Z" fill="#ffd27a" stroke="#1a1040" stroke-width="5"/>'
    body += f'<path d="M{wx} {wy - 26}V{wy + 22}M{wx - 18} {wy}H{wx + 18}" stroke="#8a4a00" stroke-width="3"/>'
    body += '<path d="M-16-160V-200Q-16-222 0-222Q16-222 16-200V-160Z" fill="#1a1040"/>'
    body += '<path d="M-24 0V-60Q-24-92 0-92Q24-92 24-60V0Z" fill="#2a1d4a" stroke="#1a1040" stroke-width="4"/>'
    body += '<path d="M70-40Q40-160 80-300" fill="none" stroke="#3f9a7c" stroke-width="9" stroke-linecap="round"/>'
    body += leaves(random.Random(12), 0, -14, 240, 40, count=8)
    return prop(300, 700, body)


def pine(seed):
    rng = random.Random(seed)
    body = '<rect x="-10" y="-40" width="20" height="40" rx="4" fill="#3a2210" stroke="#1a1040" stroke-width="4"/>'
    shades = ("#1d4a5a", "#245e66", "#2f7470")
    for i, (y, w) in enumerate(((-40, 190), (-110, 150), (-170, 110), (-222, 70))):
        tip = y - 110 + i * 10
        body += f'<path d="M{-w / 2:.0f} {y}Q0 {y + 16} {w / 2:.0f} {y}L{rng.uniform(-4, 4):.0f} {tip}Z" fill="{shades[i % 3]}" {OUTLINE}/>'
        body += f'<path d="M{-w / 2 + 14:.0f} {y - 6}L0 {tip + 16}" stroke="#6fd0a0" stroke-width="5" opacity=".35" stroke-linecap="round"/>'
    return prop(210, 340, body)


def heather(seed):
    rng = random.Random(seed)
    body = leaves(rng, 0, -30, 150, 50, ("#6a4aa8", "#4a2f8a", "#2e1d6a"), 7)
    body += "".join(f'<circle cx="{rng.uniform(-60, 60):.0f}" cy="{rng.uniform(-70, -20):.0f}" r="4" fill="#e0a0ff"/>' for _ in range(14))
    return prop(170, 100, body)


# --- The starry summit -----------------------------------------------------------------------------

def shrine():
    """The summit's shrine: a stepped plinth under a great gold star."""
    body = ""
    for i, (w, h) in enumerate(((300, 40), (240, 40), (170, 120))):
        y = -sum(hh for _, hh in ((300, 40), (240, 40), (170, 120))[:i + 1])
        body += f'<rect x="{-w / 2}" y="{y}" width="{w}" height="{h}" rx="8" fill="#c9c2e8" {OUTLINE}/>'
        body += f'<rect x="{-w / 2 + 8}" y="{y + 6}" width="{w * .3:.0f}" height="{h - 12}" rx="5" fill="#fff" opacity=".45"/>'
    body += '<circle cx="0" cy="-300" r="110" fill="#ffe27a" opacity=".3" filter="url(#blur)"/>'
    body += at(0, -300, faceted("#d07a00", GOLD, "#fffbd0", star_points(96, 44)))
    body += sparkle(-120, -390, 18) + sparkle(110, -230, 12) + sparkle(90, -400, 9)
    return prop(320, 420, body)


def snow_rock(seed):
    rng = random.Random(seed)
    return rock(int(rng.uniform(160, 200)), int(rng.uniform(90, 120)), True)


def cloud():
    body = ('<g opacity=".55" filter="url(#soft)"><ellipse cx="0" cy="-40" rx="150" ry="34" fill="#c9c2ff"/>'
            '<circle cx="-60" cy="-60" r="40" fill="#d9d2ff"/><circle cx="10" cy="-74" r="52" fill="#e3ddff"/>'
            '<circle cx="80" cy="-56" r="34" fill="#d9d2ff"/></g>')
    return document(340, 140, body, pivot=(0.5, 0), view_box="-170 -140 340 140")


def sprites():
    out = {f"Garden/{name}": ground(name) for name in GROUNDS}
    out.update({
        "Map/Gate": gate(), "Map/Lantern": lantern(),
        "Map/Bush1": bush(1), "Map/Bush2": bush(2, 200, 130), "Map/Bush3": bush(3, 170, 110, flowers=False),
        "Map/Tuft": tuft(1), "Map/TuftBlue": tuft(2, "#3a7e9a"), "Map/Flowers": flowers(4),
        "Map/Pond": pond(), "Map/Pads": pads(), "Map/Reeds": reeds(),
        "Map/CrystalCyan": cluster("Cyan"), "Map/CrystalViolet": cluster("Violet"),
        "Map/CrystalPink": cluster("Pink", True), "Map/Spire": spire(), "Map/Mushrooms": mushrooms(),
        "Map/Column1": column(1), "Map/Column2": column(2), "Map/RuinArch": ruin_arch(), "Map/Rubble": rubble(),
        "Map/Rock": rock(),
        "Map/Tower": tower(), "Map/Pine1": pine(1), "Map/Pine2": pine(2), "Map/Heather": heather(3),
        "Map/Shrine": shrine(), "Map/SnowRock1": snow_rock(1), "Map/SnowRock2": snow_rock(2), "Map/Cloud": cloud(),
        "Map/Glow": glow(), "Map/Firefly": firefly(), "Map/Glint": glint(), "Map/Twinkle": twinkle(),
    })
    return out


if __name__ == "__main__":
    kit.write_sprites(sprites(), sys.argv[1])
