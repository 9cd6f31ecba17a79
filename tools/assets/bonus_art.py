"""Draws the pre-level popups' own Ui sprites: the three bonus pictures, the gold ring of a chosen
bonus and the padlock of bonuses not yet offered, the win streak's reward pictures and its
progress scale, and the round info button. Lit from the upper left, like the rest of the kit.
    python3 tools/assets/bonus_art.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import re
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
import board  # noqa: E402
from kit import (COLOURS, GOLD, GOLD_DARK, GOLD_MID, INK, NAVY, SHADE, at, box, document, mix, outlined,  # noqa: E402
                 poly, round_button, sparkle, star_points)

ICON = 150  # a bonus picture's square, drawn around its centre
STREAK_STEPS = 3  # the ladder of the game's configuration; a picture for steps 0 to 3


def icon_document(body, defs="", size=ICON):
    return document(size, size, body, defs, view_box=f"{-size / 2:g} {-size / 2:g} {size} {size}")


def piece(svg, suffix):
    """A board piece's drawing, to be placed in another sprite: its ids get a suffix of their own,
    so that two pieces in one picture keep their own paint."""
    inner = svg[svg.index("<defs>"):svg.rindex("</svg>")]
    inner = re.sub(r'id="(\w+)"', rf'id="\1{suffix}"', inner)
    inner = re.sub(r"url[(]#(\w+)[)]", rf"url(#\1{suffix})", inner)
    return f"<g>{inner}</g>"


def sunburst(colour, rays=12, inner=30, outer=72, opacity=.55):
    """Soft rays of light behind something precious."""
    out = ""
    for i in range(rays):
        turn = 360 * i / rays
        out += at(0, 0, poly([(-7, -inner), (7, -inner), (0, -outer)], f'fill="{colour}" opacity="{opacity}"'), turn=turn)
    return out


# --- The three bonuses ------------------------------------------------------------------------------
# Each shows the piece that it puts on the board, grown to the icon and set in its own light: the
# Line bonus a striped gem throwing its beam, the Bomb bonus a wrapped gem in its gold ring, the
# ColorBomb bonus the orb of six colours in a gold burst.

def line_bonus():
    beam = ('<ellipse rx="74" ry="15" fill="url(#lbeam)" transform="rotate(-24)"/>'
            '<ellipse rx="60" ry="6" fill="#fff" opacity=".8" transform="rotate(-24)"/>')
    defs = ('<radialGradient id="lbeam"><stop stop-color="#fff" stop-opacity=".9"/>'
            '<stop offset=".6" stop-color="#9af04a" stop-opacity=".45"/><stop offset="1" stop-color="#9af04a" stop-opacity="0"/>'
            '</radialGradient>')
    gem = at(0, 0, piece(board.striped("Green", "Horizontal"), "l"), 1.18, -24)
    return icon_document(beam + gem + sparkle(-50, -44, 13) + sparkle(54, 38, 10, "#fff6c2"), defs)


def bomb_bonus():
    glow = sunburst("#ff8aa8", rays=10, inner=40, outer=74, opacity=.45)
    gem = at(0, 2, piece(board.wrapped("Red"), "b"), 1.22)
    return icon_document(glow + gem + sparkle(48, -50, 13) + sparkle(-56, 40, 9, "#fff6c2"))


def colour_bomb_bonus():
    glow = sunburst(GOLD, rays=14, inner=36, outer=74, opacity=.6)
    orb = at(0, 0, piece(board.colour_bomb(), "c"), 1.12)
    crown = at(0, -56, poly(star_points(17, 8), f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"'))
    return icon_document(glow + orb + crown + sparkle(52, 44, 11) + sparkle(-54, -30, 9))


def chosen_ring(size=206, width=11):
    """A gold ring about a chosen bonus's bubble, with a soft glow outside it."""
    r = size / 2 - width - 6
    body = (f'<circle r="{r + 4:g}" fill="none" stroke="{GOLD}" stroke-opacity=".45" stroke-width="{width + 10}" filter="url(#soft)"/>'
            f'<circle r="{r:g}" fill="none" stroke="{GOLD_DARK}" stroke-width="{width + 5}"/>'
            f'<circle r="{r:g}" fill="none" stroke="url(#gold)" stroke-width="{width}"/>'
            f'<path d="M{-r * .7:.1f} {-r * .7:.1f}A{r:g} {r:g} 0 0 1 {r * .2:.1f} {-r * .98:.1f}" fill="none" stroke="#fff" '
            'stroke-opacity=".8" stroke-width="4" stroke-linecap="round"/>')
    body += sparkle(r * .72, -r * .72, 16) + sparkle(-r * .8, r * .6, 11)
    return icon_document(body, size=size)


def padlock():
    """A gold padlock with a steel shackle and a dark keyhole."""
    shackle = ('<path d="M-24 -6V-26A24 24 0 0 1 24 -26V-6" fill="none" stroke="#3b3360" stroke-width="17" stroke-linecap="round"/>'
               '<path d="M-24 -6V-26A24 24 0 0 1 24 -26V-6" fill="none" stroke="url(#steel)" stroke-width="10" stroke-linecap="round"/>')
    body = box(-40, -10, 80, 64, 14, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="5"')
    body += box(-33, -4, 66, 12, 6, 'fill="#fff" opacity=".45"')
    body += f'<circle cy="18" r="9" fill="{INK}"/><path d="M-4 20H4L6 38H-6Z" fill="{INK}"/>'
    defs = ('<linearGradient id="steel" x2="1" y2=".6"><stop stop-color="#f4f2ff"/>'
            '<stop offset="1" stop-color="#8d87ad"/></linearGradient>')
    shadow = box(-40, -4, 80, 64, 14, f'fill="{SHADE}" opacity=".45" filter="url(#soft)"')
    return document(96, 110, shadow + shackle + body, defs, view_box="-48 -58 96 110")


def info_button():
    blue = COLOURS["Blue"]
    icon = outlined("M0-2V18", blue[2], 12) + f'<circle cy="-20" r="8" fill="#fff" stroke="{blue[2]}" stroke-width="4"/>'
    return round_button(blue, 96, icon)


# --- The win streak ---------------------------------------------------------------------------------
# Step s > 0 of the ladder puts these pieces on the board at the next level start: the rewards of
# the configuration's rows, a striped gem, then a wrapped gem, then the orb.

STREAK_PIECES = (lambda: board.striped("Green", "Horizontal"), lambda: board.wrapped("Red"), board.colour_bomb)
FLAME = "M0-58C22-34 40-18 36 12C34 40 14 56 0 56C-14 56-34 40-36 12C-38-10-18-22-12-46C-4-30 4-32 0-58Z"


def streak_reward(step):
    """The streak's reward at a step: a flame-lit disc holding the pieces it grants; at step 0 an
    unlit disc with a grey flame, as nothing is granted yet."""
    lit = step > 0
    face_top, face_bottom = ("#ffb347", "#e8267f") if lit else ("#a29dba", "#6b6689")
    disc = (f'<circle cy="5" r="62" fill="{SHADE}" opacity=".45" filter="url(#soft)"/>'
            f'<circle r="62" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="5"/>'
            f'<circle r="50" fill="url(#face)" stroke="{mix(face_bottom, "#000000", .35)}" stroke-width="4"/>')
    defs = (f'<linearGradient id="face" x2="0" y2="1"><stop stop-color="{face_top}"/>'
            f'<stop offset="1" stop-color="{face_bottom}"/></linearGradient>')
    flame_colour = "#fff1b0" if lit else "#cfcae0"
    flame = at(0, 0, f'<path d="{FLAME}" fill="{flame_colour}" opacity="{.55 if lit else .8}"/>', .78)
    places = {0: [], 1: [(0, 2, .8)], 2: [(-21, 4, .54), (21, 4, .54)],
              3: [(-24, 14, .46), (24, 14, .46), (0, -20, .46)]}[step]
    pieces = "".join(at(x, y, piece(STREAK_PIECES[i](), f"s{i}"), scale) for i, (x, y, scale) in enumerate(places))
    gloss = '<ellipse cx="-20" cy="-32" rx="20" ry="9" fill="#fff" opacity=".4" transform="rotate(-30 -20 -32)"/>'
    extra = sparkle(46, -46, 12) if lit else ""
    return icon_document(disc + flame + pieces + gloss + extra, defs)


def streak_scale(step, w=380, h=64):
    """The streak's progress: a dark track of three flame cells, the first `step` of them lit."""
    cell_w, gap, pad = (w - 2 * 8 - 2 * 6) / STREAK_STEPS, 6, 8
    out = box(3, 6, w - 6, h - 6, (h - 6) / 2, f'fill="{SHADE}" opacity=".4"')
    out += box(3, 3, w - 6, h - 6, (h - 6) / 2, f'fill="{NAVY}" stroke="{GOLD_MID}" stroke-width="5"')
    for i in range(STREAK_STEPS):
        x = pad + i * (cell_w + gap)
        r = (h - 2 * pad) / 2
        if i < step:
            out += box(x, pad, cell_w, h - 2 * pad, r, 'fill="url(#lit)" stroke="#8f0a4c" stroke-width="3"')
            out += box(x + 10, pad + 4, cell_w - 20, (h - 2 * pad) * .32, 6, 'fill="#fff" opacity=".45"')
            out += at(x + cell_w / 2, h / 2 + 2, f'<path d="{FLAME}" fill="#fff6c2"/>', .27)
        else:
            out += box(x, pad, cell_w, h - 2 * pad, r, 'fill="#2b1d6e" stroke="#3d2c8a" stroke-width="3"')
            out += at(x + cell_w / 2, h / 2 + 2, f'<path d="{FLAME}" fill="#4a3a8f"/>', .27)
    defs = ('<linearGradient id="lit" x2="0" y2="1"><stop stop-color="#ffd35a"/>'
            '<stop offset="1" stop-color="#ff5e3a"/></linearGradient>')
    return document(w, h, out, defs)


def sprites():
    """Every sprite of this file by name."""
    out = {
        "Ui/BonusLine": line_bonus(),
        "Ui/BonusBomb": bomb_bonus(),
        "Ui/BonusColorBomb": colour_bomb_bonus(),
        "Ui/BonusRing": chosen_ring(),
        "Ui/Lock": padlock(),
        "Ui/Info": info_button(),
    }
    for step in range(STREAK_STEPS + 1):
        out[f"Ui/StreakReward{step}"] = streak_reward(step)
        out[f"Ui/StreakScale{step}"] = streak_scale(step)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
