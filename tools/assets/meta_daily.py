"""Draws the daily gift's and the lucky wheel's art (Daily/..., Wheel/...): the gift emblem, the
day cards and their golden "reached" glow, a heap of the game's gold coin for each coin tier, the
lives heart and the swap arrows, and the wheel's eight-colour disc, gold rim with bulbs, hub and
pointer. Lit from the upper left like the kit.
    python3 tools/assets/meta_daily.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import math
import sys

import kit
from kit import GOLD_DARK, INK, at, box, document, ramp, sparkle

OUTLINE = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'
# The wheel's segments clockwise from the top, in the order of the animator's triggers.
SEGMENTS = (("#3d63e0", "#1d3596"), ("#3fd46c", "#16873a"), ("#ffd84a", "#d99a0a"), ("#ff9b3d", "#c8560a"),
            ("#ff77b0", "#c42a6e"), ("#ff4a5e", "#b3142b"), ("#a566ff", "#5a24b8"), ("#5fd6ff", "#1a8fc4"))


# --- The daily gift ---------------------------------------------------------------------------------

def gift(size=230):
    """The daily gift's emblem: a ribboned box with its lid lifting and light spilling out."""
    out = f'<ellipse cx="0" cy="86" rx="80" ry="12" fill="{INK}" opacity=".25"/>'
    out += '<path d="M-40-30L-70-96M0-36L0-104M40-30L70-96" stroke="#fff3a6" stroke-width="14" stroke-linecap="round" opacity=".55"/>'
    out += box(-72, -10, 144, 96, 14, f'fill="url(#box)" {OUTLINE}')
    out += box(-16, -10, 32, 96, 4, f'fill="url(#gold)" stroke="{INK}" stroke-width="4"')
    out += box(-72, -10, 144, 18, 6, 'fill="#8f0a4c" opacity=".35"')
    lid = box(-82, -46, 164, 40, 12, f'fill="url(#box)" {OUTLINE}') + box(-18, -46, 36, 40, 4, f'fill="url(#gold)" stroke="{INK}" stroke-width="4"')
    lid += '<path d="M0-46C-44-98-84-52-22-46M0-46C44-98 84-52 22-46" fill="url(#gold)" ' + OUTLINE + '/>'
    lid += '<path d="M-66-36h40" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".6"/>'
    out += at(0, -6, lid, 1, -6)
    out += '<path d="M-58 4v60" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".45"/>'
    out += sparkle(-78, -84, 14, "#fff7c0") + sparkle(84, -64, 10, "#fff") + sparkle(60, -104, 8, "#fff7c0")
    return document(size, size, out, ramp("box", "#ff86a6", "#e8265a"), view_box="-115 -125 230 230")


def card(size=120, r=30):
    """A day's card: a violet glass tile with a soft gold rim, sliced to any width."""
    body = box(2, 2, size - 4, size - 4, r, f'fill="url(#tile)" stroke="{GOLD_DARK}" stroke-width="4"')
    body += box(7, 7, size - 14, size - 14, r - 5, 'fill="none" stroke="#ffe7a0" stroke-opacity=".7" stroke-width="3"')
    body += box(10, 8, size - 20, 30, 14, 'fill="#fff" opacity=".14"')
    tile = ('<linearGradient id="tile" x2="0" y2="1"><stop stop-color="#7d56d9"/>'
            '<stop offset="1" stop-color="#3b1f8f"/></linearGradient>')
    return document(size, size, body, tile, border=(r + 10, r + 10, r + 10, r + 10))


def reached(size=120, r=30):
    """Laid over a day already reached: a warm golden wash with a bright rim."""
    body = box(2, 2, size - 4, size - 4, r, 'fill="url(#wash)"')
    body += box(4, 4, size - 8, size - 8, r - 2, 'fill="none" stroke="#ffe45c" stroke-width="8"')
    wash = ('<radialGradient id="wash" cx=".5" cy=".45" r=".7"><stop stop-color="#ffd84a" stop-opacity=".55"/>'
            '<stop offset="1" stop-color="#ff9b3d" stop-opacity=".25"/></radialGradient>')
    return document(size, size, body, wash, border=(r + 10, r + 10, r + 10, r + 10))


# The coin of the HUD and the reward popups, from the kit, so a prize is paid in the coin the
# player counts. Each tier is a heap of it, rows from the back, and a bigger prize is a bigger heap.
COIN = kit.coin().split("<defs>", 1)[1].split("</defs>", 1)[1].rsplit("</svg>", 1)[0]
HEAPS = (  # per tier: the coins' scale and the number of coins in each row, from the top
    (.95, (1,)), (.9, (2,)), (.88, (1, 2)), (.82, (2, 3)), (.8, (1, 2, 3)), (.72, (1, 2, 3, 4)))
COIN_RADIUS = 30  # the kit coin's, at scale 1
FOOT = 40  # where the heap's front row stands, below the sprite's middle


def coins(tier):
    """The tier's heap of gold coins, from one coin for the first to a pyramid of ten for the sixth."""
    scale, rows = HEAPS[tier]
    r = COIN_RADIUS * scale
    step_x, step_y = r * 1.1, r * .85
    width = (max(rows) - 1) * step_x + 2 * r
    out = f'<ellipse cx="0" cy="{FOOT + 8}" rx="{width * .5:.0f}" ry="8" fill="{INK}" opacity=".25"/>'
    for depth, count in enumerate(rows):
        y = FOOT - r - (len(rows) - 1 - depth) * step_y
        for k in range(count):
            out += at((k - (count - 1) / 2) * step_x, y, COIN, scale)
    if tier >= 3:
        out += sparkle(-width * .42, max(-48, FOOT - 2 * r - len(rows) * step_y * .7), 9, "#fff")
        out += sparkle(width * .45, FOOT - r * 2.2, 7, "#fff7c0")
    return document(118, 118, out, view_box="-59 -59 118 118")


def lives():
    shape = "M0 44C-70 0-52-50-16-46C-7-44 0-35 0-28C0-35 7-44 16-46C52-50 70 0 0 44Z"
    out = f'<path d="{shape}" fill="url(#life)" {OUTLINE}/>'
    out += '<path d="M-34-26Q-28-38-16-35" stroke="#fff" stroke-width="8" stroke-linecap="round" fill="none" opacity=".85"/>'
    out += sparkle(38, -36, 9, "#fff")
    return document(118, 118, out, ramp("life", "#ff8aa8", "#e8193f"), view_box="-59 -59 118 118")


def switch():
    """The swap booster: two arrows chasing each other around a gem."""
    arrow = ('<path d="M-34-8A36 36 0 0 1 26-22" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>'
             '<path d="M16-36L34-20L12-10" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
    one = arrow.format(c=INK, w=18) + arrow.format(c="#3fd46c", w=9)
    other = arrow.format(c=INK, w=18) + arrow.format(c="#5fd6ff", w=9)
    out = one + at(0, 0, other, 1, 180)
    out += f'<path d="M0-14L12 0L0 14L-12 0Z" fill="#ff77b0" stroke="{INK}" stroke-width="4"/>'
    return document(118, 118, out, view_box="-59 -59 118 118")


# --- The lucky wheel --------------------------------------------------------------------------------

def point(radius, degrees):
    """A point at a clockwise angle from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def disc(size=620):
    r = size / 2 - 4
    half = 180 / len(SEGMENTS)
    defs, out = "", f'<circle r="{r + 2}" fill="{INK}"/>'
    for i, (light, dark) in enumerate(SEGMENTS):
        centre = i * 360 / len(SEGMENTS)
        (x1, y1), (x2, y2) = point(r, centre - half), point(r, centre + half)
        gx, gy = point(1, centre)
        defs += (f'<linearGradient id="s{i}" x1="{.5 - gx / 2:.3f}" y1="{.5 - gy / 2:.3f}" x2="{.5 + gx / 2:.3f}" '
                 f'y2="{.5 + gy / 2:.3f}"><stop stop-color="{dark}"/><stop offset=".7" stop-color="{light}"/>'
                 f'<stop offset="1" stop-color="{dark}"/></linearGradient>')
        out += f'<path d="M0 0L{x1:.1f} {y1:.1f}A{r} {r} 0 0 1 {x2:.1f} {y2:.1f}Z" fill="url(#s{i})" stroke="{INK}" stroke-width="5"/>'
    out += f'<circle r="{r * .34:.0f}" fill="#fff" opacity=".12"/>'
    out += f'<path d="M{-r * .8:.0f} {-r * .3:.0f}A{r * .86:.0f} {r * .86:.0f} 0 0 1 {-r * .3:.0f} {-r * .8:.0f}" stroke="#fff" stroke-width="14" stroke-linecap="round" fill="none" opacity=".25"/>'
    return document(size, size, out, defs, view_box=f"{-size / 2} {-size / 2} {size} {size}")


def rim(size=700):
    r = size / 2 - 30
    out = f'<circle r="{r + 22}" fill="{INK}" opacity=".35" transform="translate(6 10)"/>'
    out += f'<circle r="{r}" fill="none" stroke="{INK}" stroke-width="58"/>'
    out += f'<circle r="{r}" fill="none" stroke="url(#gold)" stroke-width="44"/>'
    out += f'<circle r="{r - 20}" fill="none" stroke="#8a4a00" stroke-width="4"/>'
    out += f'<circle r="{r + 20}" fill="none" stroke="#fff3a6" stroke-width="3" opacity=".8"/>'
    for i in range(24):
        x, y = point(r, i * 15 + 7.5)
        lit = "#fffbe0" if i % 2 else "#ffe45c"
        out += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="10" fill="{lit}" stroke="#b86a00" stroke-width="3"/>'
        out += f'<circle cx="{x - 3:.1f}" cy="{y - 3:.1f}" r="3.5" fill="#fff"/>'
    return document(size, size, out, view_box=f"{-size / 2} {-size / 2} {size} {size}")


def hub(size=150):
    out = f'<circle r="64" fill="url(#gold)" {OUTLINE}/>'
    out += f'<circle r="44" fill="url(#hubface)" stroke="#8a4a00" stroke-width="4"/>'
    out += at(0, 2, '<path d="M0-24L7-8L24-7L11 4L15 22L0 12L-15 22L-11 4L-24-7L-7-8Z" fill="#fff6c2" stroke="#8a4a00" stroke-width="3" stroke-linejoin="round"/>')
    out += '<path d="M-40-22A46 46 0 0 1-18-42" stroke="#fff" stroke-width="7" stroke-linecap="round" fill="none" opacity=".7"/>'
    return document(size, size, out, ramp("hubface", "#ff77b0", "#c42a6e"), view_box=f"{-size / 2} {-size / 2} {size} {size}")


def pointer(w=120, h=150):
    shape = "M0 66L-40-20A42 42 0 1 1 40-20Z"
    out = at(4, 6, f'<path d="{shape}" fill="{INK}" opacity=".35"/>')
    out += f'<path d="{shape}" fill="url(#pin)" {OUTLINE}/>'
    out += f'<circle cx="0" cy="-38" r="16" fill="url(#gold)" stroke="{INK}" stroke-width="4"/>'
    out += '<path d="M-26-44A30 30 0 0 1-6-66" stroke="#fff" stroke-width="6" stroke-linecap="round" fill="none" opacity=".7"/>'
    return document(w, h, out, ramp("pin", "#ff86a6", "#d3153f"), view_box=f"{-w / 2} {-h / 2 - 8} {w} {h}")


def sprites():
    """Every daily-gift and wheel sprite by name."""
    out = {"Daily/Gift": gift(), "Daily/Card": card(), "Daily/Reached": reached(),
           "Daily/Lives": lives(), "Daily/Switch": switch()}
    for tier in range(6):
        out[f"Daily/Coins{tier + 1}"] = coins(tier)
    out.update({"Wheel/Disc": disc(), "Wheel/Rim": rim(), "Wheel/Hub": hub(), "Wheel/Pointer": pointer()})
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
