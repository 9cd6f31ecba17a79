"""Draws the widget kit's sprites (Ui/...) as SVG text: one function a shape, one table a family.

Every shape is lit from the upper left: a glossy band on top, a darker lip below. Sizes are in
units of the 1080x1920 canvas, which the atlases store one pixel a unit.
    python3 tools/assets/kit.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import math
import pathlib
import re
import sys

INK, CREAM, GOLD, NAVY, SHADE = "#2a1654", "#fff6e3", "#ffc93c", "#1d1250", "#12062e"
GOLD_DARK, GOLD_MID, TAN = "#8a4a00", "#d98c0a", "#ecd2a4"
LIP = 10  # how far a button's darker underside shows below its face

# name: (top of the face, bottom of the face, lip and outline)
COLOURS = {
    "Green": ("#9af04a", "#27b133", "#0c6b22"),
    "Blue": ("#6cd0ff", "#2277ee", "#0b3fa8"),
    "Pink": ("#ff7fb8", "#e8267f", "#8f0a4c"),
    "Purple": ("#a377ff", "#5f34d0", "#35177a"),
    "Grey": ("#dcd8e8", "#9d98b3", "#5c5873"),
}

# Shared paint, included in a sprite only when it refers to it.
DEFS = {
    "gold": '<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff09a"/>'
            f'<stop offset=".5" stop-color="{GOLD}"/><stop offset="1" stop-color="#ec9412"/></linearGradient>',
    "paper": f'<linearGradient id="paper" x2="0" y2="1"><stop stop-color="{CREAM}"/>'
             '<stop offset="1" stop-color="#fbe3b8"/></linearGradient>',
    "well": '<linearGradient id="well" x2="0" y2="1"><stop stop-color="#0d0830"/>'
            f'<stop offset=".45" stop-color="{NAVY}"/><stop offset="1" stop-color="#2b1d6e"/></linearGradient>',
    "gloss": '<linearGradient id="gloss" x2="1" y2=".35"><stop stop-color="#fff" stop-opacity=".6"/>'
             '<stop offset="1" stop-color="#fff" stop-opacity=".22"/></linearGradient>',
    "sheen": '<linearGradient id="sheen" x2=".7" y2="1"><stop stop-color="#fff" stop-opacity=".75"/>'
             '<stop offset=".6" stop-color="#fff" stop-opacity="0"/></linearGradient>',
    "soft": '<filter id="soft" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="3"/></filter>',
    "blur": '<filter id="blur" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="12"/></filter>',
}


def ramp(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def document(w, h, body, defs="", border=None, pivot=None, view_box=None, scale=None):
    """A sprite's SVG: size, metadata and the shared paint its body uses."""
    used = "".join(DEFS[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", body))) if name in DEFS)
    meta = f' data-border="{" ".join(str(b) for b in border)}"' if border else ""
    meta += f' data-pivot="{pivot[0]} {pivot[1]}"' if pivot else ""
    meta += f' data-scale="{scale}"' if scale else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="{view_box or f"0 0 {w} {h}"}"{meta}><defs>{used}{defs}</defs>{body}</svg>')


def box(x, y, w, h, r, extra):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {extra}/>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:g},{y:g}) rotate({turn:g}) scale({scale:g})">{body}</g>'


def mix(a, b, t):
    return "#" + "".join(f"{round(int(a[i:i + 2], 16) * (1 - t) + int(b[i:i + 2], 16) * t):02x}" for i in (1, 3, 5))


def poly(points, extra):
    return f'<polygon points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in points)}" stroke-linejoin="round" {extra}/>'


def ngon(sides, radius, turn=-90):
    return [(radius * math.cos(math.radians(turn + 360 * i / sides)),
             radius * math.sin(math.radians(turn + 360 * i / sides))) for i in range(sides)]


def star_points(outer, inner, tips=5):
    return [p for pair in zip(ngon(tips, outer), ngon(tips, inner, -90 + 180 / tips)) for p in pair]


def sparkle(x, y, size, fill="#fff"):
    return at(x, y, f'<path d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10" fill="{fill}"/>', size / 10)


def faceted(dark, body, light, outline):
    """A cut stone: each facet is shaded by how far it faces the light from the upper left."""
    table = [(x * .56, y * .56 - 2) for x, y in outline]
    out = poly([(x, y + 5) for x, y in outline], f'fill="{SHADE}" opacity=".5" filter="url(#soft)"')
    out += poly(outline, f'fill="{body}" stroke="{mix(dark, "#000000", .25)}" stroke-width="6"')
    for i, a in enumerate(outline):
        b = outline[(i + 1) % len(outline)]
        lit = math.cos(math.atan2(a[0] - b[0], b[1] - a[1]) - math.radians(-120))
        shade = mix(body, light, lit * .85) if lit > 0 else mix(body, dark, -lit * .8)
        j = (i + 1) % len(outline)
        out += poly([a, b, table[j], table[i]], f'fill="{shade}" stroke="{mix(shade, light, .35)}" stroke-width="1"')
    out += poly(table, f'fill="{body}"')
    out += poly(table, f'fill="url(#sheen)" stroke="{light}" stroke-opacity=".7" stroke-width="1.5"')
    return out + sparkle(table[-1][0] * .8, table[-1][1] * .8 - 4, 10)


# --- Pills and rounds: the glossy button family ----------------------------------------------------

def glossy_face(w, h, colours, name):
    """A face of w x h above its lip, with the glossy band on top brighter toward the left."""
    top, bottom, lip = colours
    stroke, r = 5, (h - 5) / 2
    out = box(stroke / 2, LIP + stroke / 2, w - stroke, h - stroke, r, f'fill="{lip}"')
    out += box(stroke / 2, stroke / 2, w - stroke, h - stroke, r, f'fill="url(#{name})" stroke="{lip}" stroke-width="{stroke}"')
    out += box(h * .2, h * .08, w - h * .4, h * .32, h * .16, 'fill="url(#gloss)"')
    out += f'<ellipse cx="{h * .3:g}" cy="{h * .22:g}" rx="{h * .09:g}" ry="{h * .055:g}" fill="#fff" opacity=".7"/>'
    return out, ramp(name, top, bottom)


def pill(colours, w=300, h=140, ribbon=False):
    """A nine-slice pill button; the stretchable middle row sits below the glossy band."""
    body, defs = glossy_face(w, h, colours, "face")
    if ribbon:  # a title wears a thin light inner rim, so it never reads as a button
        body += box(10, 10, w - 20, h - 20, (h - 20) / 2, 'fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="3"')
    side, top = math.ceil(h / 2) + 2, math.ceil(h * .42)
    return document(w, h + LIP, body, defs, border=(side, top, side, h + LIP - top - 8))


def round_button(colours, size, icon=""):
    """A round button of the given face diameter, its icon centred on the face."""
    body, defs = glossy_face(size, size, colours, "face")
    return document(size, size + LIP, body + at(size / 2, size / 2, icon), defs)


def outlined(path, lip, width):
    """A white stroke-drawn icon with a dark outline, readable on any face."""
    return (f'<path d="{path}" fill="none" stroke="{lip}" stroke-width="{width + 8}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{path}" fill="none" stroke="#fff" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def close_icon(lip):
    return outlined("M-20-20L20 20M20-20L-20 20", lip, 15)


def pause_icon(lip):
    return outlined("M-13-20V20M13-20V20", lip, 16)


def plus_icon(lip):
    return outlined("M-12 0H12M0-12V12", lip, 9)


def badge(colours):
    """A small round count badge (no lip depth worth a touch: it only shows a number)."""
    top, bottom, lip = colours
    body = (f'<circle cx="38" cy="42" r="34" fill="{lip}"/>'
            f'<circle cx="38" cy="37" r="34" fill="url(#face)" stroke="{lip}" stroke-width="5"/>'
            '<ellipse cx="38" cy="20" rx="20" ry="9" fill="url(#gloss)"/>'
            '<ellipse cx="26" cy="19" rx="5" ry="3" fill="#fff" opacity=".7"/>')
    return body, ramp("face", top, bottom)


# --- Panels and wells ------------------------------------------------------------------------------

def panel(size=160, r=44, rim=12):
    """The cream card with its gold rim; a light edge on top says the light comes from above."""
    body = (box(2, 2, size - 4, size - 4, r, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4"')
            + box(6, 5, size - 12, size - 12, r - 4, 'fill="none" stroke="#fff8c8" stroke-opacity=".8" stroke-width="2.5"')
            + f'<ellipse cx="{r * .55:g}" cy="{r * .45:g}" rx="9" ry="5" fill="#fff" opacity=".75" transform="rotate(-40 {r * .55:g} {r * .45:g})"/>'
            + box(rim, rim, size - 2 * rim, size - 2 * rim, r - rim, f'fill="url(#paper)" stroke="{GOLD_MID}" stroke-width="3"'))
    edge = r + rim
    return document(size, size, body, border=(edge, edge, edge, edge))


def inset(size=120, r=36):
    """The tan well that groups a popup's contents: shaded on top, as a hollow is."""
    body = (box(0, 0, size, size, r, f'fill="{TAN}"')
            + box(0, 0, size, size, r, 'fill="url(#hollow)"')
            + box(1.5, 1.5, size - 3, size - 3, r - 1.5, 'fill="none" stroke="#d4b07a" stroke-opacity=".6" stroke-width="3"'))
    hollow = ('<linearGradient id="hollow" x2="0" y2="1"><stop stop-color="#b98f55" stop-opacity=".45"/>'
              '<stop offset=".3" stop-color="#b98f55" stop-opacity="0"/><stop offset=".85" stop-color="#fff" stop-opacity="0"/>'
              '<stop offset="1" stop-color="#fff" stop-opacity=".35"/></linearGradient>')
    return document(size, size, body, hollow, border=(r + 4, r + 4, r + 4, r + 4))


def shadow(size=200, r=44, blur=28):
    """A soft drop shadow to lay under a panel, offset down by the caller."""
    body = box(blur + 4, blur + 4, size - 2 * blur - 8, size - 2 * blur - 8, r, f'fill="{SHADE}" opacity=".6" filter="url(#blur)"')
    edge = blur + r + 8
    return document(size, size, body, border=(edge, edge, edge, edge))


def dark_pill(w, h, rim=5, r=None):
    """A navy well with a gold rim: the track of a bar, the coin counter's back."""
    r = h / 2 if r is None else r
    body = (box(rim / 2, rim / 2, w - rim, h - rim, r - rim / 2, f'fill="url(#well)" stroke="{GOLD}" stroke-width="{rim}"')
            + box(rim + 2, h - rim - 5, w - 2 * rim - 4, 3, 1.5, 'fill="#8e7ad8" opacity=".35"'))
    side = math.ceil(r) + 1
    return document(w, h, body, border=(side, h // 2 - 1, side, h // 2 - 1))


def glossy_fill(colours, w, h):
    """A glossy fill that sits inside a dark track."""
    top, bottom, lip = colours
    body = (box(0, 0, w, h, h / 2, f'fill="url(#fill)" stroke="{lip}" stroke-width="2"')
            + box(h * .35, h * .12, w - h * .7, h * .34, h * .17, 'fill="#fff" opacity=".45"'))
    side = math.ceil(h / 2)
    return document(w, h, body, ramp("fill", top, bottom), border=(side, h // 2 - 1, side, h // 2 - 1))


# --- Icons -----------------------------------------------------------------------------------------

def star(lit):
    colours = ("#d07a00", GOLD, "#fffbd0") if lit else ("#4a3a78", "#6f5fa3", "#a79bd1")
    return document(120, 120, faceted(*colours, star_points(50, 27)), view_box="-60 -58 120 120")


# The garden's crystals, the same stone that grows in the corners of the dusk background.
CRYSTAL = [(0, -110), (26, -70), (22, 40), (-22, 40), (-26, -70)]
CRYSTAL_COLOURS = ("#0d6a8f", "#3fe0e6", "#e0ffff")


def crystal():
    return document(64, 162, faceted(*CRYSTAL_COLOURS, CRYSTAL), view_box="-32 -114 64 162", scale=2)


def coin():
    body = ('<circle cy="4" r="30" fill="#a85a00"/><circle r="30" fill="url(#gold)" stroke="#a85a00" stroke-width="3"/>'
            f'<circle r="20" fill="none" stroke="{GOLD_MID}" stroke-width="3"/>' + poly(star_points(14, 7), 'fill="#fff6c2"')
            + '<path d="M-22-12A24 24 0 0 1-6-24" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".8"/>')
    return document(68, 72, body, view_box="-34 -33 68 72", scale=1.5)


def tick():
    path = "M-22 0L-6 18L26-20"
    return document(72, 60, outlined(path, "#0c6b22", 13).replace('stroke="#fff"', 'stroke="#6cf05a"'),
                    view_box="-36 -28 72 60")


def cross():
    """A missed goal's mark: a pink cross with the tick's outline."""
    path = "M-18-18L18 18M18-18L-18 18"
    return document(64, 64, outlined(path, "#8f0a4c", 13).replace('stroke="#fff"', 'stroke="#ff5c9a"'),
                    view_box="-32 -32 64 64")


def compliment(colours, w=600, h=190):
    """The banner that praises a long cascade: a gold starburst behind a glossy ribbon, with
    sparkles; its word is a label on top, so it speaks every language."""
    cx, cy = w / 2, h / 2 + 4
    burst = poly([(cx + x * 2.1, cy - 4 + y * .74) for x, y in star_points(h * .62, h * .44, 14)],
                 f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="5"')
    face, defs = glossy_face(w - 60, h - 70, colours, "face")
    ribbon = at(30, 30, face + box(10, 10, w - 80, h - 90, (h - 90) / 2,
                                   'fill="none" stroke="#fff" stroke-opacity=".4" stroke-width="3"'))
    twinkles = "".join(sparkle(x, y, s) for x, y, s in ((48, 36, 26), (w - 56, 40, 22), (w - 90, h - 24, 18),
                                                         (86, h - 20, 16), (cx, 14, 20)))
    return document(w, h + LIP, burst + ribbon + twinkles, defs)


def checkbox(size=96, r=22):
    """An empty box for a tick: a small panel, so it matches the cards it sits on."""
    body = (box(2, 2, size - 4, size - 4, r, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4"')
            + box(10, 10, size - 20, size - 20, r - 8, f'fill="url(#paper)" stroke="{GOLD_MID}" stroke-width="3"')
            + box(12, 12, size - 24, 10, 5, 'fill="#b98f55" opacity=".25"'))
    return document(size, size, body)


def tab(active, w=200, h=130, r=36):
    """A tab: rounded on top, square below where it joins the bar."""
    face, rim = ("url(#paper)", GOLD) if active else ("url(#idle)", "#35177a")
    outline = f"M2 {h}V{r + 2}Q2 2 {r + 2} 2H{w - r - 2}Q{w - 2} 2 {w - 2} {r + 2}V{h}Z"
    body = (f'<path d="{outline}" fill="{face}" stroke="{rim}" stroke-width="4"/>'
            + box(r * .6, 10, w - r * 1.2, 16, 8, f'fill="#fff" opacity="{".7" if active else ".22"}"'))
    idle = ramp("idle", "#7a55d8", "#4a2aa8")
    return document(w, h, body, idle, border=(r + 4, r + 4, r + 4, 8))


def tab_bar(w=160, h=150, r=40):
    body = (f'<path d="M0 {h}V{r}Q0 0 {r} 0H{w - r}Q{w} 0 {w} {r}V{h}Z" fill="url(#bar)"/>'
            f'<path d="M2 {h}V{r}Q2 3 {r} 3H{w - r}Q{w - 2} 3 {w - 2} {r}V{h}" fill="none" stroke="{GOLD}" stroke-width="5"/>')
    return document(w, h, body, ramp("bar", "#4b2f9a", NAVY), border=(r + 4, r + 4, r + 4, 8))


def sprites():
    """Every generated Ui sprite by name."""
    out = {f"Ui/Button{name}": pill(colours) for name, colours in COLOURS.items()}
    blue, pink, green, purple = COLOURS["Blue"], COLOURS["Pink"], COLOURS["Green"], COLOURS["Purple"]
    out["Ui/Ribbon"] = pill(pink, w=320, h=150, ribbon=True)
    out["Ui/Close"] = round_button(blue, 116, close_icon(blue[2]))
    out["Ui/Pause"] = round_button(blue, 120, pause_icon(blue[2]))
    out["Ui/Bubble"] = round_button(purple, 170)
    for name, colours, icon in (("Count", pink, ""), ("Plus", green, plus_icon(green[2]))):
        body, defs = badge(colours)
        out[f"Ui/Badge{name}"] = document(76, 80, body + at(38, 37, icon), defs)
    out["Ui/Panel"] = panel()
    out["Ui/Inset"] = inset()
    out["Ui/Shadow"] = shadow()
    out["Ui/BarTrack"] = dark_pill(120, 44)
    out["Ui/BarFill"] = glossy_fill(green, 80, 32)
    out["Ui/CoinBar"] = dark_pill(200, 84)
    out["Ui/Coin"] = coin()
    out["Ui/Crystal"] = crystal()
    out["Ui/Star"], out["Ui/StarEmpty"] = star(True), star(False)
    out["Ui/Tick"] = tick()
    out["Ui/Cross"] = cross()
    for name, colours in (("Good", green), ("Super", blue), ("Yummy", pink)):
        out[f"Ui/Compliment{name}"] = compliment(colours)
    out["Ui/CheckBox"] = checkbox()
    out["Ui/TabBar"] = tab_bar()
    out["Ui/Tab"], out["Ui/TabIdle"] = tab(True), tab(False)
    return out


def write_sprites(sprites, folder):
    """Writes each sprite of a name -> SVG table to the folder ("Game/Ice" as Game-Ice.svg), for
    a look at a generator's drawings on their own."""
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for sprite_name, svg in sprites.items():
        (folder / f"{sprite_name.replace('/', '-')}.svg").write_text(svg)


if __name__ == "__main__":
    write_sprites(sprites(), sys.argv[1])
