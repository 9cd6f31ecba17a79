"""Draws the full-screen dusk garden (Bg/Dusk) that lies behind every screen.

A deep violet sky over a warm horizon, far stars, three rows of hills and crystals in the lower
corners. The scattering comes from a fixed seed, so every build draws the same picture.
"""
import random

from kit import CRYSTAL, CRYSTAL_COLOURS, at, box, document, faceted, sparkle

WIDTH, HEIGHT = 1080, 1920
SKY = ("#160d4a", "#33208c", "#7a3cb5", "#f58aa6", "#ffd08a")
HILLS = ((1530, "#7a45b5", 1), (1640, "#4b2f9a", -1), (1760, "#2a1d70", 1))  # top, colour, lean
CRYSTALS = ((40, 1850, 1.5, -12), (110, 1900, 1.1, 14), (1030, 1860, 1.6, 10), (965, 1910, 1, -18))
DEFS = (f'<linearGradient id="sky" x2="0" y2="1">'
        + "".join(f'<stop offset="{i / (len(SKY) - 1)}" stop-color="{c}"/>' for i, c in enumerate(SKY))
        + '</linearGradient><radialGradient id="halo"><stop stop-color="#ffe27a" stop-opacity=".9"/>'
        '<stop offset="1" stop-color="#ffe27a" stop-opacity="0"/></radialGradient>')


def scenery():
    draw = random.Random(4)
    out = box(0, 0, WIDTH, HEIGHT, 0, 'fill="url(#sky)"') + '<circle cx="540" cy="1560" r="560" fill="url(#halo)"/>'
    # Stars thin out toward the horizon, where the sky is too bright for them.
    for _ in range(90):
        y = draw.uniform(0, 1300)
        out += at(draw.uniform(0, WIDTH), y, f'<g opacity="{1 - y / 1800:.2f}">{sparkle(0, 0, 10)}</g>', draw.uniform(.3, 1))
    for top, fill, lean in HILLS:
        out += f'<path d="M0 {top}Q270 {top - 110 * lean} 540 {top}T{WIDTH} {top}V{HEIGHT}H0Z" fill="{fill}"/>'
    for x, y, size, turn in CRYSTALS:
        out += at(x, y, faceted(*CRYSTAL_COLOURS, CRYSTAL), size, turn)
    return out


def sprites():
    return {"Bg/Dusk": document(WIDTH, HEIGHT, scenery(), DEFS)}
