"""Draws the chargeable generators and the lamp candies as SVG text (Game/...).

A lamp is a brass lantern on a little stand. Its glass is dark at the first stage and burns brighter
at each stage after; three charge pips under it light one a stage, and once charged the flame
blazes white-gold with rays round the lantern. A bonus generator is a crystal on a gold pedestal
with the emblem of what it makes (an arrow for striped gems, a knot for wrapped ones, both for the
double one), its own silhouette and rim colour a family; its three pips and the crystal's glow tell
its stage in the same way. A lamp candy is its colour's gem with a small golden lantern badge.
    python3 tools/assets/generators.py OUT_DIR   writes each sprite to OUT_DIR for a look
"""
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
from board import GEMS, cell_document, halo, radial  # noqa: E402
from kit import INK, at, box, faceted, mix, ngon, poly, sparkle, star_points  # noqa: E402

BRASS, BRASS_DARK, BRASS_LIGHT = "#d9a23a", "#6e4210", "#ffe49a"
GLASS_DARK = "#2a2156"
FLAME = ("#ff9a2e", "#ffd25a", "#fff6c8")
PIP_LIT, PIP_OFF = "#ffe27a", "#3a2f6e"

# The bonus families: rim colour, glow colour, crystal outline.
FAMILIES = {
    "BonusGenerator": ("#1d6fb0", "#7ad8ff", ngon(6, 30)),
    "BonusBombGenerator": ("#a8206a", "#ff8ad0", ngon(8, 30, turn=-67.5)),
    "BonusDoubleGenerator": ("#5a2ea8", "#c9a0ff", [(0, -34), (28, 0), (0, 34), (-28, 0)]),
}
STAGES = ("", "Activated", "Activated2")


def charge_pips(lit, y=44, charged=False):
    """Three pips in a row under the block, one lit a stage reached; all blazing once charged."""
    out = ""
    for i in range(3):
        x = (i - 1) * 20
        on = i < lit
        fill = "#ffffff" if charged else (PIP_LIT if on else PIP_OFF)
        out += f'<circle cx="{x}" cy="{y}" r="8" fill="{INK}"/><circle cx="{x}" cy="{y}" r="6" fill="{fill}"/>'
        if on:
            out += f'<circle cx="{x - 2}" cy="{y - 2}" r="2" fill="#fff" opacity=".8"/>'
    return out


def rays(colour, reach=54, count=12):
    out = ""
    for i in range(count):
        out += at(0, -6, f'<path d="M-4 -30L0 -{reach}L4 -30Z" fill="{colour}" opacity=".8"/>', turn=i * 360 / count)
    return out


def lamp(stage, charged=False):
    """The lantern: a cap with a ring, a glass body on posts, a base, and the flame inside."""
    lit = (0, .45, .75)[stage] if not charged else 1
    glow_colour = mix(FLAME[1], "#ffffff", .5) if charged else FLAME[1]
    glow, defs = halo(glow_colour, strength=.15 + .45 * lit)
    defs += radial("flame", FLAME[1], ((0, 1), (.5, .8), (1, 0)))
    defs += (f'<linearGradient id="glass" x2="0" y2="1"><stop stop-color="{mix(GLASS_DARK, FLAME[2], lit)}"/>'
             f'<stop offset="1" stop-color="{mix(GLASS_DARK, FLAME[0], lit)}"/></linearGradient>')
    out = glow if stage or charged else ""
    if charged:
        out += rays("#fff3b0")
    out += box(-30, -28, 60, 58, 12, f'fill="url(#glass)" stroke="{BRASS_DARK}" stroke-width="4"')
    if lit:
        out += f'<ellipse cy="4" rx="{10 + 12 * lit:g}" ry="{14 + 14 * lit:g}" fill="url(#flame)"/>'
        out += f'<path d="M0 -12Q10 2 0 16Q-10 2 0 -12Z" fill="{FLAME[2] if charged else FLAME[1]}" stroke="{FLAME[0]}" stroke-width="2"/>'
    else:
        out += f'<path d="M0 16V2" stroke="{BRASS_DARK}" stroke-width="3" stroke-linecap="round"/>'
    for x in (-30, 30):
        out += f'<path d="M{x} -28V30" stroke="{BRASS}" stroke-width="6" stroke-linecap="round"/>'
    out += '<path d="M-22 -22L-22 18" stroke="#fff" stroke-opacity=".35" stroke-width="4" stroke-linecap="round"/>'
    out += poly([(-36, -28), (36, -28), (20, -42), (-20, -42)], f'fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"')
    out += f'<circle cy="-48" r="7" fill="none" stroke="{BRASS_DARK}" stroke-width="4"/>'
    out += box(-38, 28, 76, 10, 5, f'fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"')
    out += f'<path d="M-30 -34H10" stroke="{BRASS_LIGHT}" stroke-width="3" stroke-linecap="round"/>'
    out += charge_pips(3 if charged else stage + 1, charged=charged)
    if charged:
        out += sparkle(-38, -40, 10) + sparkle(40, -30, 8) + sparkle(36, 20, 7)
    return cell_document(out, defs)


def emblem(family):
    """What the generator makes, on the crystal's face."""
    arrow = ('<path d="M-14 0H14M-14 0L-7 -7M-14 0L-7 7M14 0L7 -7M14 0L7 7" fill="none" stroke="#fff" '
             'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    knot = poly(star_points(13, 7, 8), f'fill="#fff" stroke="{INK}" stroke-width="2"')
    if family == "BonusGenerator":
        return arrow
    if family == "BonusBombGenerator":
        return knot
    return at(-8, -8, knot, .7) + at(8, 9, arrow, .7)


def bonus_generator(family, stage, charged=False):
    rim, light, outline = FAMILIES[family]
    lit = (0, .45, .75)[stage] if not charged else 1
    glow, defs = halo(light, strength=.12 + .5 * lit)
    out = glow if stage or charged else ""
    if charged:
        out += rays(mix(light, "#ffffff", .5), reach=52, count=10)
    # The gold pedestal, its front lip a little darker.
    out += poly([(-34, 26), (34, 26), (26, 12), (-26, 12)], f'fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="4"')
    out += box(-38, 26, 76, 10, 5, f'fill="{mix(BRASS, BRASS_DARK, .3)}" stroke="{BRASS_DARK}" stroke-width="4"')
    body = mix(mix(rim, "#160d4a", .55), light, lit * .8)
    out += at(0, -14, faceted(mix(rim, "#000000", .3), body, mix(light, "#ffffff", .5), outline))
    out += at(0, -14, emblem(family))
    out += charge_pips(3 if charged else stage + 1, charged=charged)
    if charged:
        out += sparkle(-36, -38, 10) + sparkle(38, -34, 8)
    return cell_document(out, defs)


def lantern_badge():
    """A small golden lantern on a cream disc, in the gem's lower right."""
    out = f'<circle r="17" fill="#fff6c2" stroke="{BRASS_DARK}" stroke-width="3"/>'
    out += box(-7, -7, 14, 15, 3, f'fill="{FLAME[1]}" stroke="{BRASS_DARK}" stroke-width="2"')
    out += poly([(-9, -7), (9, -7), (5, -12), (-5, -12)], f'fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"')
    out += box(-9, 8, 18, 4, 2, f'fill="{BRASS}" stroke="{BRASS_DARK}" stroke-width="2"')
    out += '<path d="M0 -3Q3 1 0 5Q-3 1 0 -3Z" fill="#fff"/>'
    return at(30, 30, out)


def lamp_candy(colour):
    dark, body, light, outline = GEMS[colour]
    glow, defs = halo(FLAME[1], strength=.5)
    out = glow + f'<circle r="50" fill="none" stroke="{FLAME[1]}" stroke-opacity=".55" stroke-width="3"/>'
    out += faceted(dark, body, light, outline) + lantern_badge() + sparkle(-34, -36, 8)
    return cell_document(out, defs)


def sprites():
    """Every generator and lamp-candy sprite by name; a goal's icon is the same picture."""
    out = {}
    for stage, suffix in enumerate(("", "Active", "Active2")):
        out[f"Game/Lamp{suffix}"] = lamp(stage)
    out["Game/LampActive2Charged"] = lamp(2, charged=True)
    for family in FAMILIES:
        for stage, suffix in enumerate(STAGES):
            out[f"Game/{family}{suffix}"] = bonus_generator(family, stage)
        out[f"Game/{family}Activated2Charged"] = bonus_generator(family, 2, charged=True)
    for colour in GEMS:
        out[f"Game/{colour}LampCandy"] = lamp_candy(colour)
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
