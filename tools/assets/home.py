"""Draws the home screen's art (Home/...): the game's logo, the girl who keeps the garden, the side
buttons' icons, the settings' switches and the tab icons. Lit from the upper left like the kit.
    python3 tools/assets/home.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import sys

from kit import (COLOURS, GOLD, GOLD_DARK, INK, at, box, document, faceted, mix, poly, ramp,
                 round_button, sparkle, star_points)

PURPLE_LIP = "#35177a"
SKIN, SKIN_SHADE = "#ffe2cf", "#f4b9a4"
HAIR = ("#d9b4ff", "#9c6cf0", "#5a2fb8")  # light, body, shade
DRESS = ("#ff9cc8", "#e8267f", "#8f0a4c")
OUTLINE = f'stroke="{INK}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'


# --- The logo --------------------------------------------------------------------------------------

def logo(w=960, h=310):
    """The game's name as a glossy gold sticker with a violet rim, and twinkles on it."""
    words, size, y = "Lumiradel", 164, 214
    font = (f'x="{w / 2}" y="{y}" font-family="Comfortaa" font-weight="700" font-size="{size}" '
            'text-anchor="middle" stroke-linejoin="round"')
    out = f'<text {font} dy="16" fill="#12062e" stroke="#12062e" stroke-width="48" opacity=".45">{words}</text>'
    out += f'<text {font} dy="8" fill="{PURPLE_LIP}" stroke="{PURPLE_LIP}" stroke-width="46">{words}</text>'
    out += f'<text {font} fill="#7a45d8" stroke="#7a45d8" stroke-width="34">{words}</text>'
    out += f'<text {font} fill="#fff6e3" stroke="#fff6e3" stroke-width="14">{words}</text>'
    out += f'<text {font} fill="url(#letters)" stroke="#c46a00" stroke-width="3">{words}</text>'
    # The gloss covers the upper part of every letter, as light from above would.
    out += (f'<clipPath id="top"><rect x="0" y="0" width="{w}" height="{y - 78}"/></clipPath>'
            f'<text {font} fill="#fff" opacity=".5" clip-path="url(#top)">{words}</text>')
    for x, sy, s in ((80, 96, 34), (884, 80, 40), (640, 60, 24), (300, 286, 22), (920, 240, 18)):
        out += sparkle(x, sy, s, "#fffbd0")
    gem = [(0, -30), (26, -10), (16, 26), (-16, 26), (-26, -10)]
    out += at(452, 70, faceted("#0d6a8f", "#3fe0e6", "#e0ffff", gem), .9)
    letters = ('<linearGradient id="letters" x2="0" y2="1"><stop offset=".15" stop-color="#fff3a8"/>'
               f'<stop offset=".55" stop-color="{GOLD}"/><stop offset="1" stop-color="#f08a12"/></linearGradient>')
    return document(w, h, out, letters)


# --- The girl --------------------------------------------------------------------------------------

def flower(x, y, r, petal, heart="#ffe27a"):
    petals = "".join(at(x, y, f'<ellipse cy="{-r * .6:g}" rx="{r * .42:g}" ry="{r * .62:g}" fill="{petal}" '
                              f'stroke="{INK}" stroke-width="2.5"/>', 1, turn) for turn in range(0, 360, 72))
    return petals + f'<circle cx="{x}" cy="{y}" r="{r * .34:g}" fill="{heart}" stroke="{INK}" stroke-width="2.5"/>'


def ground():
    out = '<ellipse cx="260" cy="722" rx="250" ry="58" fill="url(#halo)"/>'
    out += f'<ellipse cx="260" cy="716" rx="196" ry="30" fill="#3b2590" {OUTLINE}/>'
    out += '<ellipse cx="236" cy="708" rx="150" ry="14" fill="#5a3cb8"/>'
    for x, lean in ((92, -1), (140, 1), (390, -1), (430, 1)):
        out += (f'<path d="M{x} 720q{6 * lean} -30 {16 * lean} -38q-2 22 4 36z" fill="#2fb36a" '
                f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
    for x, y, r, petal in ((110, 700, 22, "#ff7fb8"), (412, 704, 20, "#9ad8ff"), (168, 722, 15, "#ffd35a"),
                           (360, 724, 16, "#ff9cc8")):
        out += flower(x, y, r, petal)
    return out


def back_hair():
    shape = ("M150 228C120 330 112 460 132 560C150 600 196 604 214 570C206 480 208 400 226 330"
             "L294 330C312 400 314 480 306 570C324 604 370 600 388 560C408 460 400 330 370 228Z")
    return f'<path d="{shape}" fill="url(#hairBack)" {OUTLINE}/>'


def legs():
    out = ""
    for x in (226, 276):
        out += box(x, 590, 22, 96, 10, f'fill="{SKIN}" {OUTLINE}')
        out += (f'<path d="M{x - 8} 676h40q10 0 10 14v6q0 8-10 8h-44q-8 0-8-8v-6q0-14 12-14z" '
                f'fill="#4b2f9a" {OUTLINE}/>')
        out += box(x - 2, 680, 24, 6, 3, 'fill="#fff" opacity=".35"')
    return out


def dress():
    skirt = "M260 392C214 392 204 430 194 470L146 612Q260 668 374 612L326 470C316 430 306 392 260 392Z"
    out = f'<path d="{skirt}" fill="url(#dress)" {OUTLINE}/>'
    out += '<path d="M156 596Q260 648 364 596L374 612Q260 668 146 612Z" fill="url(#trim)"/>'
    out += f'<path d="M146 612Q260 668 374 612" fill="none" {OUTLINE}/>'
    # Folds and the gloss on the light side.
    for d in ("M232 470L206 612", "M288 470L316 616", "M260 472L260 628"):
        out += f'<path d="{d}" stroke="{DRESS[2]}" stroke-width="4" stroke-linecap="round" opacity=".45"/>'
    out += '<path d="M214 430Q200 500 184 560" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".45"/>'
    # The collar: two cream petals and a gold gem between them.
    out += f'<path d="M260 398Q230 396 214 414Q232 436 260 420Q288 436 306 414Q290 396 260 398Z" fill="#fff6e3" {OUTLINE}/>'
    out += at(260, 424, faceted("#d07a00", GOLD, "#fffbd0", [(0, -12), (11, 0), (0, 12), (-11, 0)]))
    return out


def arms():
    # The left hand holds the skirt; the right raises the wand.
    out = f'<path d="M214 420Q184 470 176 520" fill="none" stroke="{INK}" stroke-width="36" stroke-linecap="round"/>'
    out += f'<path d="M214 420Q184 470 176 520" fill="none" stroke="{SKIN}" stroke-width="24" stroke-linecap="round"/>'
    out += f'<path d="M306 420Q352 392 378 340" fill="none" stroke="{INK}" stroke-width="36" stroke-linecap="round"/>'
    out += f'<path d="M306 420Q352 392 378 340" fill="none" stroke="{SKIN}" stroke-width="24" stroke-linecap="round"/>'
    for x, y in ((212, 414), (308, 414)):
        out += f'<circle cx="{x}" cy="{y}" r="26" fill="url(#dress)" {OUTLINE}/>'
        out += f'<ellipse cx="{x - 8}" cy="{y - 10}" rx="9" ry="6" fill="#fff" opacity=".55"/>'
    return out


def wand():
    out = f'<path d="M380 348L432 196" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
    out += '<path d="M380 348L432 196" stroke="#fff1b0" stroke-width="7" stroke-linecap="round"/>'
    out += f'<circle cx="378" cy="342" r="17" fill="{SKIN}" {OUTLINE}/>'
    out += '<circle cx="438" cy="176" r="64" fill="url(#halo)"/>'
    out += at(438, 176, faceted("#d07a00", GOLD, "#fffbd0", star_points(40, 19)), 1, 8)
    return out + sparkle(486, 138, 16, "#fffbd0") + sparkle(398, 128, 11, "#fffbd0")


def head():
    out = box(246, 360, 28, 40, 10, f'fill="{SKIN_SHADE}" {OUTLINE}')
    out += f'<ellipse cx="260" cy="262" rx="122" ry="114" fill="url(#skin)" {OUTLINE}/>'
    for x in (212, 308):
        out += f'<ellipse cx="{x}" cy="276" rx="24" ry="32" fill="url(#eye)" stroke="{INK}" stroke-width="4"/>'
        out += f'<circle cx="{x - 8}" cy="264" r="9" fill="#fff"/><circle cx="{x + 8}" cy="290" r="4.5" fill="#fff"/>'
        out += f'<path d="M{x - 26} 252Q{x} 236 {x + 26} 252" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        out += f'<ellipse cx="{x + (-22 if x < 260 else 22)}" cy="318" rx="22" ry="12" fill="#ff7fa8" opacity=".5"/>'
    out += f'<path d="M244 322Q260 338 276 322" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    return out


def front_hair():
    cap = ("M136 262C124 170 186 112 262 112C342 112 400 168 386 262"
           "Q370 226 352 214Q340 240 306 246Q314 220 300 204Q270 236 226 238Q236 216 226 200"
           "Q196 232 168 226Q154 240 136 262Z")
    out = f'<path d="{cap}" fill="url(#hair)" {OUTLINE}/>'
    out += '<path d="M178 168Q214 132 270 130" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".55"/>'
    # Side locks that frame the face.
    for d in ("M140 252Q130 320 154 372Q160 330 170 300Z", "M382 252Q392 320 368 372Q362 330 352 300Z"):
        out += f'<path d="{d}" fill="url(#hair)" {OUTLINE}/>'
    return out + flower(362, 150, 30, "#ff7fb8")


def girl():
    body = ground() + back_hair() + legs() + dress() + arms() + head() + front_hair() + wand()
    defs = (ramp("hair", HAIR[0], HAIR[1]) + ramp("hairBack", HAIR[1], HAIR[2]) + ramp("dress", DRESS[0], DRESS[1])
            + ramp("trim", "#fff09a", "#ec9412") + ramp("skin", "#fff0e4", SKIN)
            + ramp("eye", "#8a55e8", "#2a1654")
            + '<radialGradient id="halo"><stop stop-color="#ffe27a" stop-opacity=".75"/>'
              '<stop offset="1" stop-color="#ffe27a" stop-opacity="0"/></radialGradient>')
    return document(520, 780, body, defs, pivot=(0.5, 0.04))


# --- Icons -----------------------------------------------------------------------------------------

def gear(colour="#fff"):
    teeth = "".join(at(0, 0, box(-9, -40, 18, 20, 5, f'fill="{colour}"'), 1, t) for t in range(0, 360, 45))
    ring = f'<circle r="28" fill="{colour}"/><circle r="12" fill="{COLOURS["Purple"][2]}"/>'
    outline = "".join(at(0, 0, box(-9, -40, 18, 20, 5, f'fill="{COLOURS["Purple"][2]}" stroke="{COLOURS["Purple"][2]}" stroke-width="10"'), 1, t)
                      for t in range(0, 360, 45))
    return outline + f'<circle r="28" fill="{COLOURS["Purple"][2]}" stroke="{COLOURS["Purple"][2]}" stroke-width="10"/>' + teeth + ring


def speaker(colour, lip):
    body = '<path d="M-30-12h14l20-18v60l-20-18h-14z" transform="translate(0 -6)"/>'
    waves = '<path d="M12-22q14 16 0 32M22-32q24 26 0 52" fill="none"/>'
    return (f'<g fill="{lip}" stroke="{lip}" stroke-width="12" stroke-linejoin="round" stroke-linecap="round">{body}{waves}</g>'
            f'<g fill="{colour}" stroke="{colour}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">{body}</g>'
            f'<g stroke="{colour}" stroke-width="6" stroke-linecap="round">{waves}</g>')


def note(colour, lip):
    shape = ('<path d="M-10 18V-28L26-36V10" fill="none"/><ellipse cx="-20" cy="20" rx="13" ry="10"/>'
             '<ellipse cx="16" cy="12" rx="13" ry="10"/>')
    return (f'<g fill="{lip}" stroke="{lip}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round">{shape}</g>'
            f'<g fill="{colour}" stroke="{colour}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{shape}</g>')


def slash():
    return ('<path d="M-34-34L34 34" stroke="#8f0a4c" stroke-width="18" stroke-linecap="round"/>'
            '<path d="M-34-34L34 34" stroke="#ff5c9a" stroke-width="8" stroke-linecap="round"/>')


def switch(icon, on):
    colours = COLOURS["Green"] if on else COLOURS["Grey"]
    return round_button(colours, 150, icon("#fff", colours[2]) + ("" if on else slash()))


def wheel():
    colours = ("#ff5c9a", "#ffc93c", "#2b8cff", "#25c95f", "#b04dff", "#ff8a1f", "#3fe0e6", "#ff2e56")
    out = f'<circle r="46" fill="{INK}"/>'
    for i, c in enumerate(colours):
        out += at(0, 0, f'<path d="M0 0L0-40A40 40 0 0 1 28.3-28.3Z" fill="{c}"/>', 1, i * 45)
    out += f'<circle r="40" fill="none" stroke="url(#gold)" stroke-width="8"/><circle r="10" fill="url(#gold)" {OUTLINE}/>'
    out += f'<path d="M-10-52h20l-10 22z" fill="#fff6e3" {OUTLINE}/>'
    out += '<path d="M-28-18A32 32 0 0 1-12-32" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7" fill="none"/>'
    return document(110, 110, out, view_box="-55 -58 110 110")


def crown():
    shape = "M-44 26L-48-20L-22 2L0-34L22 2L48-20L44 26Z"
    out = f'<path d="{shape}" fill="url(#gold)" {OUTLINE}/>'
    out += box(-46, 22, 92, 18, 8, f'fill="url(#gold)" {OUTLINE}')
    for x, c in ((-26, "#ff2e56"), (0, "#2b8cff"), (26, "#25c95f")):
        out += f'<circle cx="{x}" cy="31" r="6" fill="{c}" stroke="{INK}" stroke-width="2.5"/>'
    for x, y in ((-48, -22), (0, -36), (48, -22)):
        out += f'<circle cx="{x}" cy="{y}" r="7" fill="#fff6c2" stroke="{INK}" stroke-width="3"/>'
    out += '<path d="M-36 14L-38-6" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>'
    return document(110, 100, out, view_box="-55 -50 110 100")


def rush():
    """The bonus rush counts striped pieces: a striped gem with a bolt of speed."""
    gem = [(-24, -42), (24, -42), (38, -28), (38, 28), (24, 42), (-24, 42), (-38, 28), (-38, -28)]
    out = at(-4, 4, faceted("#076b35", "#25c95f", "#d0ffc2", gem), .9)
    out += '<path d="M-30 0H22M12-12L26 0L12 12" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
    out += f'<path d="M30-46L16-8H32L18 30" fill="none" stroke="{INK}" stroke-width="14" stroke-linejoin="round" stroke-linecap="round"/>'
    out += '<path d="M30-46L16-8H32L18 30" fill="none" stroke="#ffd91f" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>'
    return document(110, 110, out, view_box="-55 -55 110 110")


def house():
    out = f'<path d="M-40 0L0-36L40 0V38H-40Z" fill="url(#paper)" {OUTLINE}/>'
    out += f'<path d="M-50 4L0-42L50 4" fill="none" stroke="{INK}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>'
    out += '<path d="M-50 4L0-42L50 4" fill="none" stroke="#ff5c9a" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
    out += box(-12, 12, 24, 26, 6, f'fill="#7a45d8" stroke="{INK}" stroke-width="4"')
    return document(110, 100, out, view_box="-55 -52 110 100")


def map_icon():
    out = f'<path d="M-44-30L-16-40L16-30L44-40V34L16 44L-16 34L-44 44Z" fill="url(#paper)" {OUTLINE}/>'
    out += '<path d="M-16-40V34M16-30V44" stroke="#d9b98a" stroke-width="4"/>'
    out += '<path d="M-32 24Q-20 0 0 8T30-18" fill="none" stroke="#e8267f" stroke-width="5" stroke-dasharray="8 7" stroke-linecap="round"/>'
    out += f'<path d="M30-38C16-38 12-24 18-16L30 0L42-16C48-24 44-38 30-38Z" fill="#ff2e56" {OUTLINE}/>'
    out += '<circle cx="30" cy="-25" r="6" fill="#fff"/>'
    return document(110, 100, out, view_box="-55 -50 110 100")


def heart():
    shape = "M0 38C-60 0-44-44-14-40C-6-38 0-30 0-24C0-30 6-38 14-40C44-44 60 0 0 38Z"
    out = f'<path d="{shape}" fill="url(#pink)" {OUTLINE}/>'
    out += '<path d="M-30-22Q-24-32-14-30" stroke="#fff" stroke-width="7" stroke-linecap="round" fill="none" opacity=".8"/>'
    return document(120, 100, out, ramp("pink", "#ff9cc8", "#e8267f"), view_box="-60 -50 120 100")


def sprites():
    """Every home-screen sprite by name."""
    out = {"Home/Logo": logo(), "Home/Girl": girl()}
    out["Home/Settings"] = round_button(COLOURS["Purple"], 130, at(0, 0, gear(), 1.05))
    out["Home/SoundOn"], out["Home/SoundOff"] = switch(speaker, True), switch(speaker, False)
    out["Home/MusicOn"], out["Home/MusicOff"] = switch(note, True), switch(note, False)
    out["Home/Wheel"], out["Home/Crown"] = wheel(), crown()
    out["Home/Rush"], out["Home/House"], out["Home/Map"] = rush(), house(), map_icon()
    out["Home/Heart"] = heart()
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
