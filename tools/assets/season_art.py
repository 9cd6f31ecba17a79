"""Draws the season pass's art (Season/...): its emblem, a star crowned over a gold medallion with a
violet ribbon; the medallions and path of the ladder of steps; the garden and crown cells; the
help popup's five pictures; and the small signs of the screen and its button. Lit from the upper
left like the kit.
    python3 tools/assets/season_art.py OUT_DIR   writes each sprite to OUT_DIR for a look in a viewer.
"""
import sys

from kit import (COLOURS, CREAM, GOLD, GOLD_DARK, GOLD_MID, INK, at, box, document, faceted, ngon, poly,
                 ramp, sparkle, star_points)

VIOLET = ("#a377ff", "#5f34d0", "#35177a")
OUTLINE = f'stroke="{INK}" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"'


def gold_star(x, y, outer):
    return at(x, y, faceted("#d07a00", GOLD, "#fffbd0", star_points(outer, outer * .54)))


def crown(x, y, scale=1.0):
    shape = "M-40 20L-44-18L-20 2L0-30L20 2L44-18L40 20Z"
    out = f'<path d="{shape}" fill="url(#gold)" {OUTLINE}/>'
    out += box(-42, 16, 84, 14, 6, f'fill="url(#gold)" {OUTLINE}')
    for cx, c in ((-22, "#ff2e56"), (0, "#2b8cff"), (22, "#25c95f")):
        out += f'<circle cx="{cx}" cy="23" r="5" fill="{c}" stroke="{INK}" stroke-width="2"/>'
    for cx, cy in ((-44, -20), (0, -32), (44, -20)):
        out += f'<circle cx="{cx}" cy="{cy}" r="6" fill="#fff6c2" stroke="{INK}" stroke-width="2.5"/>'
    return at(x, y, out, scale)


# --- The emblem ------------------------------------------------------------------------------------

def emblem(size=220):
    """A gold medallion on a violet ribbon under a crown, its middle left free for a number."""
    c = size / 2
    ribbon = (f'<path d="M{c - 70} {c + 40}L{c - 92} {c + 104}L{c - 58} {c + 92}L{c - 40} {c + 118}L{c - 20} {c + 56}Z" '
              f'fill="url(#ribbon)" {OUTLINE}/>'
              f'<path d="M{c + 70} {c + 40}L{c + 92} {c + 104}L{c + 58} {c + 92}L{c + 40} {c + 118}L{c + 20} {c + 56}Z" '
              f'fill="url(#ribbon)" {OUTLINE}/>')
    rays = "".join(at(c, c + 6, poly([(0, -88), (9, -60), (-9, -60)], 'fill="#fff3a8" opacity=".55"'), 1, t)
                   for t in range(0, 360, 30))
    medal = (f'<circle cx="{c}" cy="{c + 12}" r="70" fill="#12062e" opacity=".35"/>'
             f'<circle cx="{c}" cy="{c + 6}" r="70" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="6"/>'
             f'<circle cx="{c}" cy="{c + 6}" r="56" fill="url(#well)" stroke="{GOLD_MID}" stroke-width="5"/>'
             f'<path d="M{c - 50} {c - 16}A56 56 0 0 1 {c - 8} {c - 48}" fill="none" stroke="#fff" '
             'stroke-width="6" stroke-linecap="round" opacity=".5"/>')
    out = rays + ribbon + medal + crown(c, c - 78, .95)
    for x, y, s in ((c - 88, c - 30, 16), (c + 90, c - 10, 20), (c + 70, c + 80, 12)):
        out += sparkle(x, y, s, "#fffbd0")
    defs = ramp("ribbon", VIOLET[0], VIOLET[2])
    return document(size, size + 20, out, defs, view_box=f"0 -10 {size} {size + 20}")


# --- The ladder ------------------------------------------------------------------------------------

def node(lit, size=116):
    c = size / 2
    face = "url(#gold)" if lit else "url(#dim)"
    rim = GOLD_DARK if lit else VIOLET[2]
    out = (f'<circle cx="{c}" cy="{c + 4}" r="{c - 6}" fill="#12062e" opacity=".4"/>'
           f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="{face}" stroke="{rim}" stroke-width="6"/>'
           f'<circle cx="{c}" cy="{c}" r="{c - 20}" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="3"/>'
           f'<path d="M{c - 34} {c - 18}A38 38 0 0 1 {c - 12} {c - 38}" fill="none" stroke="#fff" '
           'stroke-width="6" stroke-linecap="round" opacity=".55"/>')
    if lit:
        out += sparkle(c + 30, c - 30, 12, "#fffbd0")
    return document(size, size, out, ramp("dim", VIOLET[0], VIOLET[1]))


def path(lit, w=30, h=200):
    colour = "url(#gold)" if lit else "#1d1250"
    rim = GOLD_DARK if lit else "#35177a"
    out = box(5, -10, w - 10, h + 20, 8, f'fill="{colour}" stroke="{rim}" stroke-width="4"')
    if lit:
        out += box(9, 0, 5, h, 2, 'fill="#fff" opacity=".45"')
    return document(w, h, out)


def border(w=840, h=20):
    """The gold seam that frames the step in progress; it glows a little past its edges."""
    out = box(2, 4, w - 4, h - 8, (h - 8) / 2, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="2"')
    out += box(10, 6, w - 20, 3, 1.5, 'fill="#fff" opacity=".7"')
    return document(w, h, out)


def border_dim(w=60, h=12):
    out = box(1, 2, w - 2, h - 4, (h - 4) / 2, 'fill="#c9ad84" opacity=".7"')
    return document(w, h, out, border=(8, 0, 8, 0))


def cell(pass_track, w=250, h=172):
    """A reward card: cream with a leafy rim on the garden track, violet and gold on the crown."""
    r = 30
    if pass_track:
        face, rim, inner = "url(#royal)", GOLD_DARK, "#ffd98a"
        defs = ramp("royal", "#8c5cf2", "#4a22a8")
    else:
        face, rim, inner = "url(#leaf)", "#0c6b22", "#bff59a"
        defs = ramp("leaf", "#fffbe8", "#dff3c4")
    out = box(4, 10, w - 8, h - 14, r, 'fill="#12062e" opacity=".35"')
    out += box(4, 4, w - 8, h - 14, r, f'fill="{face}" stroke="{rim}" stroke-width="6"')
    out += box(14, 14, w - 28, h - 34, r - 10, f'fill="none" stroke="{inner}" stroke-width="3" opacity=".8"')
    out += box(26, 12, w - 90, 14, 7, 'fill="#fff" opacity=".35"')
    if pass_track:
        out += crown(w - 34, 30, .32)
    else:
        out += leaf(w - 30, 28, .8)
    return document(w, h, out, defs)


def leaf(x, y, scale=1.0):
    body = (f'<path d="M0 22C-26 8-22-22 0-30C22-22 26 8 0 22Z" fill="#2fb36a" {OUTLINE}/>'
            '<path d="M0 18V-22" stroke="#0c6b22" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M-10-16Q-4-24 2-26" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6" fill="none"/>')
    return at(x, y, body, scale)


def flower_icon():
    petals = "".join(at(0, 0, f'<ellipse cy="-17" rx="11" ry="16" fill="#ff9cc8" stroke="{INK}" stroke-width="3"/>', 1, t)
                     for t in range(0, 360, 72))
    out = leaf(-20, 18, .7) + leaf(20, 18, .7) + petals
    out += f'<circle r="9" fill="#ffe27a" stroke="{INK}" stroke-width="3"/>'
    return document(64, 60, out, view_box="-32 -34 64 60")


# --- Small signs -----------------------------------------------------------------------------------

def arrow():
    """Points down; the screen turns it toward what it shows."""
    shape = "M-18-48H18V0H40L0 48L-40 0H-18Z"
    out = f'<path d="{shape}" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="6" stroke-linejoin="round"/>'
    out += '<path d="M-8-40V-4" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6"/>'
    return document(96, 110, out, view_box="-48 -54 96 110")


def lock():
    out = (f'<path d="M-20-8V-22A20 20 0 0 1 20-22V-8" fill="none" stroke="#9d98b3" stroke-width="10"/>'
           f'<path d="M-20-8V-22A20 20 0 0 1 20-22V-8" fill="none" stroke="{INK}" stroke-width="3" opacity=".6"/>')
    out += box(-32, -10, 64, 52, 12, f'fill="url(#gold)" {OUTLINE}')
    out += f'<circle cy="10" r="7" fill="{INK}"/><path d="M0 12V26" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    return document(84, 96, out, view_box="-42 -50 84 96")


def help_sign():
    blue = COLOURS["Blue"]
    out = (f'<circle cy="3" r="34" fill="{blue[2]}"/><circle r="34" fill="url(#face)" stroke="{blue[2]}" stroke-width="4"/>'
           '<ellipse cy="-18" rx="20" ry="8" fill="url(#gloss)"/>'
           f'<text y="16" font-family="Comfortaa" font-weight="700" font-size="50" text-anchor="middle" '
           f'fill="#fff" stroke="{blue[2]}" stroke-width="3" paint-order="stroke">?</text>')
    return document(78, 78, out, ramp("face", blue[0], blue[1]), view_box="-39 -38 78 78")


def clock():
    out = (f'<circle r="24" fill="{CREAM}" stroke="{GOLD_MID}" stroke-width="6"/>'
           f'<path d="M0-14V0L10 8" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<circle r="3" fill="{INK}"/>')
    return document(58, 58, out, view_box="-29 -29 58 58")


def claim_mark():
    """A green bead with a bright star: something here is ready to take."""
    green = COLOURS["Green"]
    out = (f'<circle cy="3" r="28" fill="{green[2]}"/><circle r="28" fill="url(#face)" stroke="{green[2]}" stroke-width="4"/>'
           + poly(star_points(17, 8), f'fill="#fff6c2" stroke="{green[2]}" stroke-width="2"'))
    return document(64, 64, out, ramp("face", green[0], green[1]), view_box="-32 -31 64 64")


# --- The help popup's pictures ---------------------------------------------------------------------

def card(w, h):
    return box(4, 4, w - 8, h - 8, 26, f'fill="url(#paper)" stroke="{GOLD_MID}" stroke-width="5"')


def help_stars(w=160, h=138):
    out = card(w, h)
    out += gold_star(44, 76, 26) + gold_star(w / 2, 58, 34) + gold_star(w - 44, 76, 26)
    out += sparkle(30, 30, 10, GOLD) + sparkle(w - 26, 34, 12, GOLD)
    return document(w, h, out)


def help_bar(w=160, h=138):
    out = card(w, h)
    out += box(22, 70, w - 44, 30, 15, 'fill="#1d1250" stroke="#35177a" stroke-width="4"')
    out += box(27, 75, (w - 54) * .62, 20, 10, f'fill="url(#fill)"')
    out += gold_star(34, 84, 22)
    out += at(w * .72, 44, '<path d="M-16 0H12M2-12L16 0L2 12" fill="none" stroke="#27b133" stroke-width="8" '
                           'stroke-linecap="round" stroke-linejoin="round"/>')
    return document(w, h, out, ramp("fill", "#9af04a", "#27b133"))


def gift(x, y, scale, colour):
    body = (box(-28, -6, 56, 40, 6, f'fill="{colour}" {OUTLINE}')
            + box(-32, -20, 64, 18, 6, f'fill="{colour}" {OUTLINE}')
            + box(-6, -20, 12, 54, 3, f'fill="url(#gold)" stroke="{INK}" stroke-width="3"')
            + f'<path d="M0-20C-22-44-34-22-8-20M0-20C22-44 34-22 8-20" fill="{GOLD}" {OUTLINE}/>')
    return at(x, y, body, scale)


def help_steps(w=160, h=138):
    out = card(w, h)
    out += box(w / 2 - 7, 20, 14, h - 40, 6, f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"')
    out += f'<circle cx="{w / 2}" cy="{h / 2}" r="20" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="4"/>'
    out += gift(36, h / 2 + 4, .8, "#2fb36a") + gift(w - 36, h / 2 + 4, .8, "#8c5cf2")
    return document(w, h, out)


def help_claim(w=160, h=138):
    out = card(w, h) + gift(62, 64, 1.1, "#ff5c9a")
    out += sparkle(28, 28, 12, GOLD) + sparkle(104, 26, 10, GOLD)
    finger = (f'<path d="M0 0V-34A8 8 0 0 1 16-34V-6L30-4Q42-2 40 12L36 34H2L-12 12Q-16 4-8 2Z" '
              f'fill="#ffe2cf" {OUTLINE}/>')
    out += at(108, 88, finger, .9, -20)
    out += f'<circle cx="90" cy="56" r="14" fill="none" stroke="#fff" stroke-width="4" opacity=".9"/>'
    return document(w, h, out)


def help_end(w=160, h=138):
    out = card(w, h)
    out += box(22, 26, 76, 82, 12, f'fill="#fff" {OUTLINE}')
    out += box(22, 26, 76, 24, 10, f'fill="#ff5c9a" {OUTLINE}')
    out += f'<text x="60" y="94" font-family="Comfortaa" font-weight="700" font-size="40" text-anchor="middle" fill="{INK}">1</text>'
    for x, y in ((116, 96), (132, 78), (110, 66)):
        out += at(x, y, f'<circle r="17" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="3"/>'
                        + poly(star_points(8, 4), 'fill="#fff6c2"'))
    return document(w, h, out)


def sprites():
    """Every season-pass sprite by name."""
    out = {"Season/Emblem": emblem()}
    out["Season/Node"], out["Season/NodeLit"] = node(False), node(True)
    out["Season/Path"], out["Season/PathLit"] = path(False), path(True)
    out["Season/Border"], out["Season/BorderDim"] = border(), border_dim()
    out["Season/CellFree"], out["Season/CellPass"] = cell(False), cell(True)
    out["Season/TrackFree"] = flower_icon()
    out["Season/Arrow"], out["Season/Lock"], out["Season/Help"] = arrow(), lock(), help_sign()
    out["Season/Clock"], out["Season/ClaimMark"] = clock(), claim_mark()
    out["Season/HelpStars"], out["Season/HelpBar"] = help_stars(), help_bar()
    out["Season/HelpSteps"], out["Season/HelpClaim"] = help_steps(), help_claim()
    out["Season/HelpEnd"] = help_end()
    return out


if __name__ == "__main__":
    from kit import write_sprites  # noqa: E402
    write_sprites(sprites(), sys.argv[1])
