"""Draws the level map's path and buttons (Map/...) and the prize pictures of the reward popup
(Ui/Prize...). The scenes the path climbs through are garden_scenes.py's; the game places the
stepping stones and the level buttons over them.
    python3 tools/assets/garden.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import math
import sys

import kit
from kit import COLOURS, GOLD, at, document, faceted, poly, ramp, sparkle, star_points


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
