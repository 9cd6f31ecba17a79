"""Draws the board's two living gems as SVG text: the countdown bomb gems and the scarabs (Game/...).

A bomb gem is its colour's gem set in a dark iron shell with a lit fuse, with a cream disc in the
middle where the game writes the turns left. A scarab is a jewelled beetle seen from above: gold
head, legs and collar, wing cases of its gem's colour and a small gem of its colour's outline on its
back, so the colour never has to be told by hue alone. "Game/Scarab" is the goal panel's scarab, in
plain gold, as it stands for scarabs of every colour.
    python3 tools/assets/gems_extra.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from board import CELL, GEMS, cell_document, halo, radial  # noqa: E402
from kit import CREAM, GOLD, GOLD_DARK, GOLD_MID, INK, SHADE, at, faceted, mix, poly, sparkle  # noqa: E402

IRON, IRON_DARK, IRON_LIGHT = "#3b3366", "#17112f", "#8c84c4"
FUSE, FLAME, FLAME_CORE = "#c9a56a", "#ff7a2e", "#fff3b0"
COUNT_RIM = "#8a5a1e"
COUNT_RADIUS = 22   # the disc behind the count: a one-digit count at the game's label size fits
SHELL_RADIUS = 47
GEM_SCALE = .8      # the gem sits inside the shell, its outline still whole

# The goal panel's scarab stands for every colour: gold shell, no gem mark.
ANY_SCARAB = ("#7a4a00", "#f0b43a", "#fff0b0")


def bomb_gem(colour):
    """The gem inside an iron shell, a fuse with a spark at its upper right, and the count's disc."""
    dark, body, light, outline = GEMS[colour]
    glow, defs = halo(body, strength=.34)
    defs += ('<radialGradient id="shell" cx=".36" cy=".32" r=".75">'
             f'<stop stop-color="{IRON_LIGHT}"/><stop offset=".45" stop-color="{IRON}"/>'
             f'<stop offset="1" stop-color="{IRON_DARK}"/></radialGradient>'
             '<radialGradient id="disc" cx=".4" cy=".35" r=".7">'
             f'<stop stop-color="#ffffff"/><stop offset=".6" stop-color="{CREAM}"/>'
             '<stop offset="1" stop-color="#f1d9a8"/></radialGradient>'
             + radial("flame", FLAME, ((0, .95), (.45, .6), (1, 0))))
    out = glow
    out += f'<circle cy="4" r="{SHELL_RADIUS}" fill="{SHADE}" opacity=".5" filter="url(#soft)"/>'
    # The fuse's cap and cord come out of the shell toward the upper right, away from the light.
    out += f'<path d="M26-30Q36-44 44-42" fill="none" stroke="{IRON_DARK}" stroke-width="9" stroke-linecap="round"/>'
    out += f'<path d="M26-30Q36-44 44-42" fill="none" stroke="{FUSE}" stroke-width="5" stroke-linecap="round"/>'
    out += f'<circle r="{SHELL_RADIUS}" fill="url(#shell)" stroke="{IRON_DARK}" stroke-width="4"/>'
    out += (f'<path d="M-36-22A42 42 0 0 1-4-42" fill="none" stroke="#fff" stroke-opacity=".45" '
            'stroke-width="4" stroke-linecap="round"/>')
    for rx, ry in ((0, -44), (44, 0), (0, 44), (-44, 0)):
        out += f'<circle cx="{rx}" cy="{ry}" r="3" fill="{IRON_LIGHT}" stroke="{IRON_DARK}" stroke-width="1.2"/>'
    out += at(0, 0, faceted(dark, body, light, outline), GEM_SCALE)
    out += (f'<circle cy="2" r="{COUNT_RADIUS + 2}" fill="{SHADE}" opacity=".45" filter="url(#soft)"/>'
            f'<circle r="{COUNT_RADIUS}" fill="url(#disc)" stroke="{COUNT_RIM}" stroke-width="3"/>')
    out += '<circle cx="46" cy="-43" r="12" fill="url(#flame)"/>' + sparkle(46, -43, 9, FLAME_CORE)
    return cell_document(out, defs)


def legs(gold, rim):
    """Three legs a side, bent at the knee, drawn under the shell."""
    out = ""
    for side in (-1, 1):
        for (x0, y0), (x1, y1), (x2, y2) in (((14, -14), (34, -22), (42, -38)),
                                             ((18, 4), (40, 6), (48, -6)),
                                             ((16, 24), (36, 34), (42, 48))):
            d = f"M{side * x0} {y0}L{side * x1} {y1}L{side * x2} {y2}"
            out += f'<path d="{d}" fill="none" stroke="{rim}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
            out += f'<path d="{d}" fill="none" stroke="{gold}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
    return out


def scarab_body(shell, mark=None):
    """A beetle from above; shell = (shadow, body, light) of its wing cases, mark an outline or None."""
    dark, body, light = shell
    rim = mix(dark, "#000000", .35)
    out = poly([(0, -44), (30, -20), (34, 22), (0, 50), (-34, 22), (-30, -20)], f'fill="{SHADE}" opacity=".45" filter="url(#soft)"')
    out += legs(GOLD, GOLD_DARK)
    # Antennae fanning out into small clubs, the head and the collar.
    for side in (-1, 1):
        out += (f'<path d="M{side * 6}-38Q{side * 12}-50 {side * 20}-50" fill="none" stroke="{GOLD_DARK}" '
                'stroke-width="4" stroke-linecap="round"/>'
                f'<circle cx="{side * 21}" cy="-50" r="4" fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="2"/>')
    out += f'<ellipse cy="-36" rx="13" ry="9" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"/>'
    out += f'<path d="M-24-18Q-24-32 0-32Q24-32 24-18L20-12H-20Z" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3" stroke-linejoin="round"/>'
    out += f'<path d="M-16-26Q-8-30 2-30" fill="none" stroke="#fff" stroke-opacity=".7" stroke-width="2.5" stroke-linecap="round"/>'
    # The two wing cases, each lit from the upper left, meeting along the back.
    for side in (-1, 1):
        d = (f"M0-12C{side * 20}-14 {side * 33}-8 {side * 33} 12"
             f"C{side * 33} 34 {side * 16} 46 0 48Z")
        out += f'<path d="{d}" fill="url(#case{"L" if side < 0 else "R"})" stroke="{rim}" stroke-width="4" stroke-linejoin="round"/>'
    out += f'<path d="M0-12V48" stroke="{rim}" stroke-width="3"/>'
    out += (f'<path d="M-24 0Q-22-8-12-9" fill="none" stroke="{light}" stroke-opacity=".9" '
            'stroke-width="4" stroke-linecap="round"/>')
    if mark:
        out += at(0, 18, faceted(mix(dark, "#000000", .1), mix(body, light, .35), light, mark), .3)
    defs = ''.join(
        f'<linearGradient id="case{name}" x1="{x1}" y1="0" x2="{x2}" y2="1">'
        f'<stop stop-color="{mix(body, light, .45)}"/><stop offset=".45" stop-color="{body}"/>'
        f'<stop offset="1" stop-color="{dark}"/></linearGradient>'
        for name, x1, x2 in (("L", 0, .8), ("R", .2, 1)))
    return out + sparkle(-18, -4, 7), defs


def scarab(colour):
    dark, body, light, outline = GEMS[colour]
    glow, defs = halo(body, strength=.3)
    out, shell_defs = scarab_body((dark, body, light), outline)
    return cell_document(glow + out, defs + shell_defs)


def any_scarab():
    glow, defs = halo(GOLD_MID, strength=.25)
    out, shell_defs = scarab_body(ANY_SCARAB)
    return cell_document(glow + out, defs + shell_defs)


def sprites():
    """Every bomb-gem and scarab sprite by name."""
    out = {}
    for colour in GEMS:
        out[f"Game/{colour}BombGem"] = bomb_gem(colour)
        out[f"Game/{colour}Scarab"] = scarab(colour)
    out["Game/Scarab"] = any_scarab()
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
