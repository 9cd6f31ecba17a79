"""Draws level play's own Ui sprites: the five booster icons, the sound and music switches of the
pause popup, and the badges of what leaving a level would lose (the win-streak steps and the
bonus-rush bolt). Each shape is lit from the upper left, like the rest of the kit.
    python3 tools/assets/play_ui.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
import board  # noqa: E402
from kit import (COLOURS, GOLD, GOLD_DARK, INK, SHADE, at, document, faceted, mix, outlined, poly,  # noqa: E402
                 round_button, sparkle, star_points)

ICON = 150  # a booster icon's square, drawn around its centre


def icon_document(body, defs=""):
    return document(ICON, ICON, body, defs, view_box=f"{-ICON / 2:g} {-ICON / 2:g} {ICON} {ICON}")


def drop_shadow(body):
    """The icon's own silhouette, dark and soft, a little below it."""
    return f'<g transform="translate(3 7)" opacity=".45" filter="url(#soft)"><g fill="{SHADE}">{body}</g></g>'


# --- Boosters ---------------------------------------------------------------------------------------

def wand():
    """The Lollipop booster, a magic wand: a striped stick crowned by a faceted gold star."""
    stick = '<rect x="-7" y="-4" width="14" height="78" rx="7"/>'
    stripes = "".join(f'<rect x="-7" y="{y}" width="14" height="8" fill="#e8267f"/>' for y in (8, 28, 48))
    wand_stick = at(-8, 8, f'<rect x="-7" y="-4" width="14" height="78" rx="7" fill="#fff6e3" stroke="{INK}" '
                           f'stroke-width="5"/><clipPath id="stick">{stick}</clipPath>'
                           f'<g clip-path="url(#stick)">{stripes}</g>'
                           '<rect x="-4" y="0" width="4" height="70" rx="2" fill="#fff" opacity=".7"/>', turn=35)
    star = at(18, -22, faceted("#d07a00", GOLD, "#fffbd0", star_points(40, 19)), turn=-8)
    out = drop_shadow(at(-8, 8, stick, turn=35) + at(18, -22, poly(star_points(40, 19), ""), turn=-8))
    out += wand_stick + star
    out += sparkle(-40, -40, 14) + sparkle(52, 20, 11) + sparkle(40, -60, 8, "#fff6c2")
    return icon_document(out)


def bomb():
    """The Bomb booster: a round navy bomb with a gold cap, a curling fuse and its spark."""
    ball = '<circle cx="-6" cy="10" r="46"/>'
    out = drop_shadow(ball)
    out += ('<circle cx="-6" cy="10" r="46" fill="url(#ball)" stroke="#0d0830" stroke-width="5"/>'
            '<ellipse cx="-24" cy="-10" rx="16" ry="10" fill="#fff" opacity=".55" transform="rotate(-35 -24 -10)"/>'
            '<ellipse cx="-30" cy="-16" rx="5" ry="3" fill="#fff" opacity=".9" transform="rotate(-35 -30 -16)"/>')
    cap = at(22, -22, f'<rect x="-14" y="-11" width="28" height="22" rx="5" fill="url(#gold)" stroke="{GOLD_DARK}" '
                      'stroke-width="4"/><rect x="-9" y="-7" width="10" height="5" rx="2" fill="#fff" opacity=".7"/>',
             turn=45)
    fuse = (f'<path d="M30-30Q40-52 56-46" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M30-30Q40-52 56-46" fill="none" stroke="#c9a36a" stroke-width="5" stroke-linecap="round"/>')
    spark = (at(57, -48, poly(star_points(17, 6, 8), 'fill="#ffd91f" stroke="#ff8a1f" stroke-width="3"'))
             + '<circle cx="57" cy="-48" r="5" fill="#fff"/>')
    defs = ('<radialGradient id="ball" cx=".35" cy=".3" r=".8"><stop stop-color="#6a5bb8"/>'
            '<stop offset=".5" stop-color="#2b1d6e"/><stop offset="1" stop-color="#120a3a"/></radialGradient>')
    return icon_document(out + cap + fuse + spark, defs)


def swap_arrow(flip):
    """A curved arrow over (or, flipped, under) the two gems, pointing the way they trade."""
    path = "M-38-22Q0-58 34-26"
    head = "M22-34L40-20L18-14"
    body = (f'<path d="{path}" fill="none" stroke="{INK}" stroke-width="15" stroke-linecap="round"/>'
            f'<path d="{head}" fill="none" stroke="{INK}" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="{head}" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
    return at(0, 0, body, turn=180 if flip else 0)


def switch():
    """The Switch booster: a red and a blue gem side by side, two arrows trading their places."""
    gems = at(-30, 4, board.gem_body("Red"), .62) + at(30, 4, board.gem_body("Blue"), .62)
    return icon_document(gems + swap_arrow(False) + swap_arrow(True))


def colour_orb():
    """The ColorBomb booster: the board's orb of six colours, grown to the icon."""
    svg = board.colour_bomb()
    inner = svg[svg.index("<defs>"):svg.rindex("</svg>")]
    return icon_document(at(0, 0, f"<g>{inner}</g>", ICON / board.CELL * .98))


def cross():
    """The Cross booster: an orange four-pointed star throwing its beams along a row and a column."""
    beams = ('<rect x="-72" y="-9" width="144" height="18" rx="9" fill="url(#beam)"/>'
             '<rect x="-9" y="-72" width="18" height="144" rx="9" fill="url(#beamv)"/>')
    defs = ('<linearGradient id="beam"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".5" stop-color="#fff6c2"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="beamv" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/>'
            '<stop offset=".5" stop-color="#fff6c2"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    star = faceted("#b34000", "#ff8a1f", "#ffe3ad", star_points(58, 17, 4))
    return icon_document(beams + star + sparkle(38, -38, 14) + sparkle(-40, 40, 10), defs)


# --- Pause popup switches ---------------------------------------------------------------------------

SWITCH_SIZE = 150


def speaker(lip):
    body = (f'<path d="M-30-10H-16L0-26V26L-16 10H-30Z" fill="#fff" stroke="{lip}" stroke-width="6" stroke-linejoin="round"/>')
    return body + outlined("M10-14Q18 0 10 14M18-24Q32 0 18 24", lip, 7)


def note(lip):
    stem = outlined("M-8 18V-22L24-30V10", lip, 8)
    heads = (f'<ellipse cx="-16" cy="18" rx="11" ry="9" fill="#fff" stroke="{lip}" stroke-width="5"/>'
             f'<ellipse cx="16" cy="10" rx="11" ry="9" fill="#fff" stroke="{lip}" stroke-width="5"/>')
    return stem + heads


def muted(icon, lip):
    """The same picture, struck through: the switch is off."""
    return icon + outlined("M-30 30L30-30", lip, 9)


def switch_buttons():
    green, grey = COLOURS["Green"], COLOURS["Grey"]
    out = {}
    for name, icon in (("Sound", speaker), ("Music", note)):
        out[f"Ui/{name}On"] = round_button(green, SWITCH_SIZE, at(0, -2, icon(green[2]), 1.35))
        out[f"Ui/{name}Off"] = round_button(grey, SWITCH_SIZE, at(0, -2, muted(icon(grey[2]), grey[2]), 1.35))
    return out


# --- What leaving would lose ------------------------------------------------------------------------

def streak_step(step):
    """A win-streak step: a purple medal on a pink ribbon, with one gold star for every step."""
    purple, pink = COLOURS["Purple"], COLOURS["Pink"]
    ribbon = (f'<path d="M-26 18L-40 66L-22 58L-12 72L0 26Z" fill="{pink[1]}" stroke="{pink[2]}" stroke-width="4" stroke-linejoin="round"/>'
              f'<path d="M26 18L40 66L22 58L12 72L0 26Z" fill="{pink[1]}" stroke="{pink[2]}" stroke-width="4" stroke-linejoin="round"/>')
    medal = ('<circle r="50" fill="url(#gold)" stroke="#8a4a00" stroke-width="5"/>'
             f'<circle r="38" fill="url(#face)" stroke="{purple[2]}" stroke-width="4"/>'
             '<ellipse cx="-14" cy="-22" rx="16" ry="8" fill="#fff" opacity=".45" transform="rotate(-30 -14 -22)"/>')
    places = {1: [(0, 0)], 2: [(-15, 2), (15, 2)], 3: [(-19, 8), (19, 8), (0, -14)]}[step]
    size = {1: 1.0, 2: .72, 3: .62}[step]
    stars = "".join(at(x, y, faceted("#d07a00", GOLD, "#fffbd0", star_points(26, 12)), size) for x, y in places)
    defs = (f'<linearGradient id="face" x2="0" y2="1"><stop stop-color="{purple[0]}"/>'
            f'<stop offset="1" stop-color="{purple[1]}"/></linearGradient>')
    return icon_document(drop_shadow('<circle r="50"/>') + ribbon + at(0, -10, medal + stars), defs)


def rush_bolt():
    """The bonus rush: a gold lightning bolt on a blue disc."""
    blue = COLOURS["Blue"]
    bolt = [(10, -52), (-26, 6), (-2, 6), (-12, 52), (26, -8), (2, -8)]
    disc = (f'<circle r="56" fill="url(#disc)" stroke="{blue[2]}" stroke-width="6"/>'
            '<ellipse cx="-18" cy="-30" rx="22" ry="10" fill="#fff" opacity=".4" transform="rotate(-30 -18 -30)"/>')
    defs = (f'<linearGradient id="disc" x2="0" y2="1"><stop stop-color="{blue[0]}"/>'
            f'<stop offset="1" stop-color="{blue[1]}"/></linearGradient>')
    body = poly(bolt, f'fill="url(#gold)" stroke="{mix(GOLD_DARK, "#000000", .2)}" stroke-width="5"')
    return icon_document(drop_shadow('<circle r="56"/>') + disc + body + sparkle(30, -34, 12), defs)


def sprites():
    """Every sprite of this file by name."""
    out = {
        "Ui/BoosterLollipop": wand(),
        "Ui/BoosterBomb": bomb(),
        "Ui/BoosterSwitch": switch(),
        "Ui/BoosterColorBomb": colour_orb(),
        "Ui/BoosterCross": cross(),
        "Ui/RushBolt": rush_bolt(),
    }
    out.update(switch_buttons())
    for step in (1, 2, 3):
        out[f"Ui/StreakStep{step}"] = streak_step(step)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
