"""Draws the level map's garden (Map/...) and the prize pictures of the reward popup (Ui/Prize...).

The garden is one tile that repeats down the map without a seam: every shape that crosses its top
or bottom edge is drawn again one tile away, so the edges match. The path's stepping stones and
the level buttons lie over it, placed by the game.
    python3 tools/assets/garden.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import math
import random
import sys

import kit
from kit import COLOURS, GOLD, GOLD_DARK, at, document, faceted, mix, poly, ramp, sparkle, star_points

TILE_W, TILE_H = 1080, 1320
GROUND, GROUND_LIGHT, GROUND_DEEP = "#2b1b63", "#3f2a86", "#1c1045"


def wrapped(y, reach, body_at):
    """A shape at y, and again a tile above or below when it reaches over an edge."""
    out = body_at(y)
    if y - reach < 0:
        out += body_at(y + TILE_H)
    if y + reach > TILE_H:
        out += body_at(y - TILE_H)
    return out


def bush(rng, x, y, size):
    leaves = ("#1f5a5e", "#2d7a70", "#3f9a7c")
    out = f'<ellipse cx="0" cy="{size * .35:.0f}" rx="{size * 1.1:.0f}" ry="{size * .35:.0f}" fill="{GROUND_DEEP}" opacity=".6"/>'
    for i in range(7):
        a = math.radians(200 + i * 20)
        r = size * rng.uniform(.45, .7)
        out += (f'<circle cx="{math.cos(a) * size * .6:.0f}" cy="{math.sin(a) * size * .45 + size * .1:.0f}" r="{r:.0f}" '
                f'fill="{leaves[i % 3]}" stroke="#123a40" stroke-width="3"/>')
    out += f'<circle cx="{-size * .25:.0f}" cy="{-size * .3:.0f}" r="{size * .28:.0f}" fill="#6fd0a0" opacity=".35"/>'
    for _ in range(4):  # blossoms in the garden's pink and gold
        fx, fy = rng.uniform(-.8, .8) * size, rng.uniform(-.55, .2) * size
        colour = rng.choice(("#ff7fb8", "#ffc93c", "#c9a0ff"))
        out += (f'<g transform="translate({fx:.0f},{fy:.0f})">'
                + "".join(f'<circle cx="{math.cos(k * 1.2566) * 7:.1f}" cy="{math.sin(k * 1.2566) * 7:.1f}" r="6" fill="{colour}"/>'
                          for k in range(5))
                + '<circle r="4" fill="#fff6c2"/></g>')
    return at(x, y, out)


def crystals(x, y, scale):
    stones = ""
    for dx, s, turn in ((-38, .7, -16), (38, .75, 18), (0, 1, 0)):
        stones += at(dx, 0, faceted(*kit.CRYSTAL_COLOURS, kit.CRYSTAL), s, turn)
    glow = '<ellipse cx="0" cy="30" rx="110" ry="34" fill="#3fe0e6" opacity=".18" filter="url(#blur)"/>'
    return at(x, y, glow + stones, scale)


def tuft(x, y, colour="#4c3a9a"):
    return at(x, y, f'<path d="M-12 0Q-10-18-16-26M0 0Q0-22 2-34M12 0Q10-18 18-24" fill="none" stroke="{colour}" '
                    'stroke-width="5" stroke-linecap="round"/>')


def firefly(x, y, size):
    return (f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{size * 3:.0f}" fill="#ffe27a" opacity=".22" filter="url(#soft)"/>'
            f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{size:.1f}" fill="#fff6c2"/>')


def garden():
    rng = random.Random(11)
    body = f'<rect width="{TILE_W}" height="{TILE_H}" fill="{GROUND}"/>'
    for _ in range(9):  # soft lighter meadows and darker hollows
        x, y, rx = rng.uniform(0, TILE_W), rng.uniform(0, TILE_H), rng.uniform(160, 320)
        colour = rng.choice((GROUND_LIGHT, GROUND_DEEP))
        body += wrapped(y, rx * .6, lambda yy: f'<ellipse cx="{x:.0f}" cy="{yy:.0f}" rx="{rx:.0f}" ry="{rx * .55:.0f}" '
                                                f'fill="{colour}" opacity=".55" filter="url(#blur)"/>')
    for _ in range(26):
        x, y = rng.uniform(20, TILE_W - 20), rng.uniform(0, TILE_H)
        colour = rng.choice(("#4c3a9a", "#3a6e8a"))
        body += wrapped(y, 40, lambda yy: tuft(x, yy, colour))
    # The scenery keeps to the sides, clear of the path in the middle.
    things = [(60 + rng.uniform(-20, 40), y) for y in (120, 560, 1000)] + \
             [(TILE_W - 60 - rng.uniform(-20, 40), y) for y in (340, 780, 1220)]
    # A shape drawn twice across an edge must come out the same twice: each draws from its own seed.
    for i, (x, y) in enumerate(things):
        size, seed = rng.uniform(.9, 1.15), rng.random()
        if i % 2 == 0:
            body += wrapped(y, 140, lambda yy: crystals(x, yy, size))
        else:
            body += wrapped(y, 90, lambda yy: bush(random.Random(seed), x, yy, size * 78))
    for x, y in ((150, 300), (TILE_W - 150, 120), (170, 820), (TILE_W - 170, 1020), (120, 1180), (TILE_W - 120, 620)):
        size, seed = rng.uniform(48, 60), rng.random()
        body += wrapped(y, 90, lambda yy: bush(random.Random(seed), x, yy, size))
    for _ in range(22):
        x, y = rng.uniform(10, TILE_W - 10), rng.uniform(0, TILE_H)
        size = rng.uniform(2.5, 4.5)
        body += wrapped(y, 20, lambda yy: firefly(x, yy, size))
    return document(TILE_W, TILE_H, body)


def stone():
    """A pale stepping stone of the path, lit from the upper left."""
    body = ('<ellipse cx="0" cy="6" rx="30" ry="16" fill="#12062e" opacity=".55" filter="url(#soft)"/>'
            '<ellipse cx="0" cy="0" rx="28" ry="17" fill="url(#stone)" stroke="#5f4aa8" stroke-width="3"/>'
            '<ellipse cx="-8" cy="-6" rx="11" ry="5" fill="#fff" opacity=".5"/>')
    return document(64, 44, body, ramp("stone", "#e8dcff", "#a68fe0"), view_box="-32 -20 64 44")


def lock():
    body = ('<path d="M-16-4V-16A16 16 0 0 1 16-16V-4" fill="none" stroke="#5c5873" stroke-width="12"/>'
            '<path d="M-16-4V-16A16 16 0 0 1 16-16V-4" fill="none" stroke="#e8e4f2" stroke-width="6"/>'
            '<rect x="-24" y="-6" width="48" height="38" rx="9" fill="url(#gold)" stroke="#8a4a00" stroke-width="4"/>'
            '<circle cy="9" r="5" fill="#8a4a00"/><rect x="-2.5" y="10" width="5" height="12" rx="2" fill="#8a4a00"/>')
    return document(60, 72, body, view_box="-30 -36 60 72")


def prize(body, defs=""):
    """A prize picture: 180 units square, a soft shadow under it."""
    shadow = '<ellipse cx="0" cy="70" rx="58" ry="12" fill="#12062e" opacity=".45" filter="url(#soft)"/>'
    return document(180, 180, shadow + body, defs, view_box="-90 -90 180 180")


def coins():
    one = kit.coin().split("<defs>", 1)[1].split("</defs>", 1)[1].rsplit("</svg>", 1)[0]
    return prize(at(-30, 26, one, 1.25) + at(32, 30, one, 1.15) + at(0, -14, one, 1.35))


def wand():
    stick = ('<path d="M-52 62L18-8" stroke="#4a2a10" stroke-width="20" stroke-linecap="round"/>'
             '<path d="M-52 62L18-8" stroke="#f3e6ff" stroke-width="12" stroke-linecap="round"/>'
             '<path d="M-44 54L-30 40M-22 32L-8 18" stroke="#ff7fb8" stroke-width="12"/>')
    head = at(30, -22, faceted("#d07a00", GOLD, "#fffbd0", star_points(42, 20)), 1, 12)
    return prize(stick + head + sparkle(-30, -44, 16) + sparkle(62, 30, 12))


def bomb():
    body = ('<path d="M20-40Q30-66 52-62" fill="none" stroke="#6e3510" stroke-width="9" stroke-linecap="round"/>'
            '<circle cy="10" r="54" fill="url(#ball)" stroke="#0d0830" stroke-width="5"/>'
            '<rect x="4" y="-52" width="30" height="22" rx="5" fill="#6f5fa3" stroke="#0d0830" stroke-width="4" transform="rotate(30 19 -41)"/>'
            '<ellipse cx="-20" cy="-14" rx="18" ry="11" fill="#fff" opacity=".45" transform="rotate(-35 -20 -14)"/>')
    spark = at(56, -64, poly(star_points(20, 8, 8), 'fill="#ffc93c" stroke="#ff7a1a" stroke-width="3"'))
    return prize(body + spark + sparkle(56, -64, 8), ramp("ball", "#5a4f86", "#1d1250"))


def cross():
    arms = faceted("#b84a00", "#ff9a2a", "#ffe0a0", star_points(76, 16, 4))
    return prize(arms + sparkle(-44, -46, 14) + sparkle(48, 40, 10))


def colour_orb():
    petals = "".join(f'<path d="M0 0L{math.cos(math.radians(a)) * 56:.1f} {math.sin(math.radians(a)) * 56:.1f}A56 56 0 0 1 '
                     f'{math.cos(math.radians(a + 60)) * 56:.1f} {math.sin(math.radians(a + 60)) * 56:.1f}Z" fill="{c}"/>'
                     for a, c in zip(range(-90, 270, 60), ("#ff4d6d", "#ff9a2a", "#ffd93c", "#4ccf4c", "#3aa0ff", "#a05cff")))
    body = ('<circle r="60" fill="#1d1250" stroke="#0d0830" stroke-width="5"/>' + petals
            + '<circle r="60" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="4"/>'
            + '<circle r="24" fill="#fff" opacity=".9"/>'
            + '<ellipse cx="-22" cy="-30" rx="18" ry="9" fill="#fff" opacity=".55" transform="rotate(-35 -22 -30)"/>')
    return prize(body + sparkle(52, -52, 16) + sparkle(-58, 44, 11))


def level_button(colours):
    """A round level button: the kit's glossy face, 150 units across."""
    return kit.round_button(colours, 150)


def sprites():
    out = {
        "Map/Garden": garden(),
        "Map/Stone": stone(),
        "Map/Lock": lock(),
        "Map/LevelCurrent": level_button(COLOURS["Green"]),
        "Map/LevelPlayed": level_button(COLOURS["Purple"]),
        "Map/LevelLocked": level_button(COLOURS["Grey"]),
        "Ui/PrizeCoins": coins(),
        "Ui/PrizeWand": wand(),
        "Ui/PrizeBomb": bomb(),
        "Ui/PrizeCross": cross(),
        "Ui/PrizeColorBomb": colour_orb(),
    }
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
