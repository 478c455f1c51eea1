#!/usr/bin/env python3
"""Writes the program's button, tree and program pictures as SVG files.

Every picture is line art on a 16 x 16 grid (the program icon on 32 x 32):
one-pixel dark strokes laid on half-pixel coordinates so that they stay sharp
at 1x and 2x, a few flat fills from one palette, a transparent ground.
Run it from any folder; it rewrites resources/pictures/*.svg beside it.
"""

import math
import os

INK = "#27323f"
PAPER = "#ffffff"
YELLOW = "#fbe7a1"
NOTE = "#fff4c2"
BLUE = "#4a86c8"
LBLUE = "#cfe0f4"
GREEN = "#4f9d3a"
LGREEN = "#d5ecc9"
RED = "#cc3d2e"
GREY = "#8d99a6"
LGREY = "#e3e7eb"
ORANGE = "#e8983a"
BROWN = "#b98548"
GOLD = "#f5c518"


def _pts(points):
    return " ".join(f"{x:g},{y:g}" for x, y in points)


def rect(x, y, w, h, fill=PAPER, stroke=INK, rx=0, dash=False, width=1):
    extra = f' rx="{rx:g}"' if rx else ""
    extra += ' stroke-dasharray="2,1"' if dash else ""
    extra += f' stroke-width="{width:g}"' if width != 1 else ""
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}" '
            f'stroke="{stroke}"{extra}/>')


def block(x, y, w, h, fill=INK):
    """A filled area without outline, covering whole pixels."""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'


def line(*points, stroke=INK, dash=False, width=1):
    extra = ' stroke-dasharray="2,1"' if dash else ""
    extra += f' stroke-width="{width:g}"' if width != 1 else ""
    return (f'<polyline points="{_pts(points)}" fill="none" stroke="{stroke}"'
            f' stroke-linecap="square"{extra}/>')


def poly(*points, fill=PAPER, stroke=INK, width=1):
    extra = f' stroke-width="{width:g}"' if width != 1 else ""
    return (f'<polygon points="{_pts(points)}" fill="{fill}" stroke="{stroke}"'
            f' stroke-linejoin="round"{extra}/>')


def ellipse(cx, cy, rx, ry, fill=PAPER, stroke=INK, width=1):
    extra = f' stroke-width="{width:g}"' if width != 1 else ""
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"'
            f' stroke="{stroke}"{extra}/>')


def path(d, fill="none", stroke=INK, width=1):
    extra = f' stroke-width="{width:g}"' if width != 1 else ""
    return f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-linecap="round"{extra}/>'


def halo(*parts):
    """Parts drawn over a white rim, so that a badge reads over what it covers."""
    rim = [p.replace(f'stroke="{INK}"', f'stroke="{PAPER}"') for p in parts]
    rim = [p.replace("/>", ' stroke-width="3"/>') if "stroke-width" not in p else p for p in rim]
    rim = [p.replace('fill="none"', f'fill="{PAPER}"') for p in rim]
    return "".join(rim) + "".join(parts)


def star_points(cx, cy, outer, inner, count=5):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = -math.pi / 2 + i * math.pi / count
        points.append((round(cx + radius * math.cos(angle), 2), round(cy + radius * math.sin(angle), 2)))
    return points


def gear(cx, cy, outer, inner, hole, teeth=8, fill=LGREY):
    points = []
    for i in range(teeth * 4):
        radius = outer if i % 4 in (1, 2) else inner
        angle = i * 2 * math.pi / (teeth * 4)
        points.append((round(cx + radius * math.cos(angle), 2), round(cy + radius * math.sin(angle), 2)))
    return poly(*points, fill=fill) + ellipse(cx, cy, hole, hole, fill=PAPER)


# ---- recurring pieces -------------------------------------------------------

def sheet(x0=1.5, y0=0.5, x1=13.5, y1=15.5, fold=4, fill=PAPER):
    return (poly((x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1), fill=fill)
            + line((x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)))


def text_lines(x, ys, lengths, colour=GREY):
    return "".join(block(x, y, n, 1, colour) for y, n in zip(ys, lengths))


def disk(x=1.5, y=1.5, size=13, fill=BLUE):
    s = size
    return (poly((x, y), (x + s - 2, y), (x + s, y + 2), (x + s, y + s), (x, y + s), fill=fill)
            + rect(x + 3, y, s - 6, round(s * 0.38), PAPER)
            + rect(x + 3, y + s - round(s * 0.32), s - 6, round(s * 0.32), LGREY))


def small_disk():
    return halo(poly((9.5, 9.5), (14.5, 9.5), (15.5, 10.5), (15.5, 15.5), (9.5, 15.5), fill=BLUE)) + \
        block(11, 10, 3, 2, PAPER)


def model_glyph(scale_big=False):
    if scale_big:
        return (line((7.5, 5.5), (7.5, 8.5)) + line((3.5, 10.5), (3.5, 8.5), (12.5, 8.5), (12.5, 10.5))
                + rect(4.5, 1.5, 7, 4, YELLOW) + rect(0.5, 10.5, 6, 4, LBLUE) + rect(9.5, 10.5, 6, 4, LBLUE))
    return (line((5.5, 3.5), (5.5, 5.5)) + line((2.5, 7.5), (2.5, 5.5), (9.5, 5.5), (9.5, 7.5))
            + rect(3.5, 0.5, 5, 3, YELLOW) + rect(0.5, 7.5, 4, 3, LBLUE) + rect(7.5, 7.5, 4, 3, LBLUE))


def library_glyph(big=False):
    if big:
        return (rect(1.5, 2.5, 3, 12, GREEN) + rect(4.5, 1.5, 3, 13, BLUE) + rect(7.5, 3.5, 3, 11, ORANGE)
                + poly((10.5, 5.5), (13, 4.8), (15.5, 13.8), (13, 14.5), fill=LGREEN))
    return rect(0.5, 1.5, 3, 10, GREEN) + rect(3.5, 0.5, 3, 11, BLUE) + rect(6.5, 2.5, 3, 9, ORANGE)


def package_glyph(big=True, fill=YELLOW):
    if big:
        return rect(1.5, 2.5, 6, 2, fill) + rect(1.5, 4.5, 13, 10, fill)
    return rect(0.5, 1.5, 5, 2, fill) + rect(0.5, 3.5, 11, 8, fill)


def briefcase(big=False):
    if big:
        return rect(5.5, 1.5, 5, 3, "none") + rect(0.5, 4.5, 15, 10, BROWN) + line((0.5, 8.5), (15.5, 8.5)) + \
            block(7, 8, 2, 2, GOLD)
    return rect(3.5, 0.5, 4, 2, "none") + rect(0.5, 2.5, 11, 8, BROWN) + line((0.5, 5.5), (11.5, 5.5))


def window_frame(x, y, w, h, title=BLUE):
    return rect(x, y, w, h, PAPER) + block(x + 0.5, y + 0.5, w, 2, title)


def magnifier(inside=""):
    return (line((10.5, 10.5), (14, 14), width=2.2) + ellipse(6.5, 6.5, 5, 5, LBLUE) + inside)


def printer():
    return (rect(4.5, 1.5, 7, 5, PAPER) + rect(1.5, 5.5, 13, 6, LGREY) + rect(4.5, 9.5, 7, 5, PAPER)
            + text_lines(6, [11, 13], [4, 3]) + block(12, 7, 1, 1, GREEN))


def block_arrow(x, y, colour=GREEN):
    """A right-pointing arrow 7 x 7 whose tip is at x + 7."""
    return poly((x, y + 2), (x + 3.5, y + 2), (x + 3.5, y), (x + 7, y + 3.5), (x + 3.5, y + 7), (x + 3.5, y + 5),
                (x, y + 5), fill=colour)


def lifeline(x, top=1, bottom=15):
    return line((x, top), (x, bottom), stroke=GREY, dash=True)


def stick_actor(cx, top, size=1.0, fill=YELLOW):
    s = size
    return (line((cx, top + 4 * s), (cx, top + 8.5 * s)) + line((cx - 3.5 * s, top + 6 * s), (cx + 3.5 * s, top + 6 * s))
            + line((cx - 3 * s, top + 13 * s), (cx, top + 8.5 * s), (cx + 3 * s, top + 13 * s))
            + ellipse(cx, top + 2 * s, 2 * s, 2 * s, fill))


# ---- badges (lower right corner) -------------------------------------------

BADGES = {
    "new": lambda: halo(poly(*star_points(12, 12, 4, 1.8), fill=GOLD)),
    "open": lambda: halo(poly((8.5, 15.5), (8.5, 9.5), (11.5, 9.5), (12.5, 10.5), (15.5, 10.5), (15.5, 15.5),
                              fill=YELLOW)) + line((8.5, 15.5), (10.5, 12.5), (15.5, 12.5)),
    "close": lambda: halo(ellipse(12, 12, 3.5, 3.5, RED)) + line((10.5, 10.5), (13.5, 13.5), stroke=PAPER)
    + line((13.5, 10.5), (10.5, 13.5), stroke=PAPER),
    "save": small_disk,
    "pencil": lambda: halo(poly((8.5, 15.5), (9, 13), (13.5, 8.5), (15.5, 10.5), (11, 15), fill=ORANGE))
    + line((9, 13), (11, 15)),
    "link": lambda: halo(rect(8.5, 10.5, 5, 3, "none", rx=1.5), rect(11.5, 12.5, 4, 3, "none", rx=1.5)),
    "books": lambda: halo(rect(9.5, 9.5, 2, 6, GREEN), rect(11.5, 8.5, 2, 7, BLUE), rect(13.5, 10.5, 2, 5, ORANGE)),
    "package": lambda: halo(rect(9.5, 8.5, 3, 1, YELLOW), rect(9.5, 9.5, 6, 6, YELLOW)),
    "model": lambda: halo(rect(10.5, 8.5, 3, 2, YELLOW), rect(8.5, 13.5, 3, 2, LBLUE), rect(12.5, 13.5, 3, 2, LBLUE))
    + line((12, 11), (12, 12)) + line((10, 13), (10, 12), (14, 12), (14, 13)),
    "convert": lambda: halo(poly((8.5, 10.5), (11.5, 10.5), (11.5, 8.5), (15.5, 12), (11.5, 15.5), (11.5, 13.5),
                                 (8.5, 13.5), fill=GREEN)),
    "gear": lambda: halo(ellipse(12, 12, 3.5, 3.5, LGREY)) + gear(12, 12, 4, 3, 1.2),
    "plus": lambda: line((12.5, 0.5), (12.5, 5.5), stroke=GREEN, width=2) + line((10, 3), (15, 3), stroke=GREEN,
                                                                                   width=2),
    "minus": lambda: line((10, 3), (15, 3), stroke=RED, width=2),
}


def with_badge(base, badge):
    return base + BADGES[badge]()


# ---- the pictures -----------------------------------------------------------

P = {}

# Files, models, libraries, packages, workspaces
P["file_new"] = with_badge(sheet() + text_lines(4, [5, 7], [5, 4]), "new")
P["open"] = (poly((0.5, 13.5), (0.5, 2.5), (5.5, 2.5), (6.5, 3.5), (12.5, 3.5), (12.5, 6.5), fill=YELLOW)
             + poly((0.5, 13.5), (3.5, 6.5), (15.5, 6.5), (12.5, 13.5), fill=ORANGE))
P["save"] = disk()
P["save_as"] = with_badge(disk(0.5, 0.5, 12), "pencil")
P["save_all"] = disk(4.5, 0.5, 11) + disk(0.5, 4.5, 11)
P["model_new"] = with_badge(model_glyph(), "new")
P["model_open"] = with_badge(model_glyph(), "open")
P["model_close"] = with_badge(model_glyph(), "close")
P["library_new"] = with_badge(library_glyph(), "new")
P["library_open"] = with_badge(library_glyph(), "open")
P["library_close"] = with_badge(library_glyph(), "close")
P["workspace_open"] = with_badge(briefcase(), "open")
P["workspace_close"] = with_badge(briefcase(), "close")
P["save_as_library"] = with_badge(disk(0.5, 0.5, 12), "books")
P["save_as_model"] = with_badge(disk(0.5, 0.5, 12), "model")
P["to_library"] = with_badge(package_glyph(False), "books")
P["to_package"] = with_badge(library_glyph(), "package")
P["using_library"] = with_badge(library_glyph(), "link")
P["xmi_import"] = (sheet(5.5, 0.5, 15.5, 15.5) + line((9.5, 5.5), (7.5, 7.5), (9.5, 9.5))
                   + line((11.5, 5.5), (13.5, 7.5), (11.5, 9.5)) + block_arrow(0.5, 8.5))
P["xmi_export"] = (sheet(0.5, 0.5, 10.5, 15.5) + line((4.5, 4.5), (2.5, 6.5), (4.5, 8.5))
                   + line((6.5, 4.5), (8.5, 6.5), (6.5, 8.5)) + block_arrow(8.5, 8.5))
P["reverse_engineer"] = (sheet(0.5, 0.5, 8.5, 11.5, 3) + text_lines(2, [4, 6, 8], [4, 3, 4])
                         + line((4.5, 11.5), (4.5, 13.5), (7.5, 13.5)) + poly((7.5, 11.5), (9.5, 13.5), (7.5, 15.5),
                                                                             fill=INK)
                         + rect(9.5, 5.5, 6, 9, YELLOW) + line((9.5, 8.5), (15.5, 8.5)))
P["exit"] = (rect(1.5, 0.5, 8, 15, BROWN) + block(7, 8, 1, 1, GOLD) + block_arrow(8.5, 4.5))
P["print"] = printer()
P["print_preview"] = (sheet(0.5, 0.5, 10.5, 14.5, 3) + text_lines(2, [4, 6, 8], [5, 4, 5])
                      + line((12.5, 12.5), (15, 15), width=2) + ellipse(10, 10, 3.5, 3.5, LBLUE))
P["print_setup"] = with_badge(printer(), "gear")
P["save_bmp"] = with_badge(rect(0.5, 1.5, 12, 10, LBLUE) + poly((0.5, 11.5), (4.5, 6.5), (7, 9), (9, 7),
                                                                (12.5, 11.5), fill=GREEN)
                           + ellipse(9, 4.5, 1.5, 1.5, GOLD), "save")

# Edit
P["cut"] = (line((5.5, 10), (11.5, 0.5)) + line((10.5, 10), (4.5, 0.5))
            + ellipse(4, 12.5, 2.5, 2.5, "none", RED, 1.2) + ellipse(12, 12.5, 2.5, 2.5, "none", RED, 1.2))
P["copy"] = (sheet(0.5, 0.5, 9.5, 11.5, 3) + text_lines(2, [4, 6], [4, 5])
             + sheet(5.5, 4.5, 14.5, 15.5, 3) + text_lines(7, [8, 10, 12], [4, 5, 3]))
P["paste"] = (rect(1.5, 2.5, 10, 12, BROWN) + rect(4.5, 1.5, 4, 3, LGREY)
              + sheet(6.5, 6.5, 15.5, 15.5, 3) + text_lines(8, [10, 12], [4, 5]))
P["delete"] = line((3, 3), (13, 13), stroke=RED, width=2.5) + line((13, 3), (3, 13), stroke=RED, width=2.5)
P["screenshot"] = (rect(0.5, 0.5, 11, 9, "none", GREY, dash=True) + rect(2.5, 2.5, 5, 4, YELLOW)
                   + halo(rect(8.5, 7.5, 7, 8, BROWN)) + rect(10.5, 6.5, 3, 2, LGREY) + block(10, 10, 3, 4, PAPER))
P["undo"] = (path("M13.5,13.5 C13.5,7 10,5.5 5,5.5", stroke=BLUE, width=2)
             + poly((1.5, 5.5), (5.5, 2), (5.5, 9), fill=BLUE, stroke=BLUE))
P["redo"] = (path("M2.5,13.5 C2.5,7 6,5.5 11,5.5", stroke=BLUE, width=2)
             + poly((14.5, 5.5), (10.5, 2), (10.5, 9), fill=BLUE, stroke=BLUE))
P["pin"] = (line((8, 9), (8, 15.5), stroke=INK, width=1.5)
            + rect(4.5, 7.5, 7, 2, RED) + rect(5.5, 1.5, 5, 6, RED) + block(6.5, 2.5, 1, 4, PAPER))
P["about"] = ellipse(8, 8, 6.5, 6.5, BLUE) + block(7, 4, 2, 2, PAPER) + block(7, 7, 2, 5, PAPER)
P["properties"] = (rect(1.5, 1.5, 13, 13, PAPER) + block(2, 2, 12, 2, BLUE)
                   + "".join(block(4, y, 2, 2, GREY) + block(7, y + 0.5, 5, 1, GREY) for y in (6, 9, 12)))

# Palette: tools
P["select"] = poly((3.5, 1.5), (3.5, 13.5), (6.5, 10.5), (8.5, 14.5), (10.5, 13.5), (8.5, 9.5), (12.5, 9.5))
P["zoom_in"] = magnifier(line((4.5, 6.5), (8.5, 6.5)) + line((6.5, 4.5), (6.5, 8.5)))
P["zoom_out"] = magnifier(line((4.5, 6.5), (8.5, 6.5)))
P["zoom_reset"] = magnifier(block(4, 4, 1, 6) + block(6, 5, 1, 1) + block(6, 8, 1, 1) + block(8, 4, 1, 6))

# Palette: elements
P["package"] = package_glyph()
P["note"] = (poly((2.5, 1.5), (10.5, 1.5), (13.5, 4.5), (13.5, 14.5), (2.5, 14.5), fill=NOTE)
             + line((10.5, 1.5), (10.5, 4.5), (13.5, 4.5)) + text_lines(5, [7, 9, 11], [6, 5, 6]))
P["note_anchor"] = (line((7.5, 7.5), (12.5, 12.5), dash=True)
                    + poly((0.5, 0.5), (5.5, 0.5), (7.5, 2.5), (7.5, 8.5), (0.5, 8.5), fill=NOTE)
                    + line((5.5, 0.5), (5.5, 2.5), (7.5, 2.5)) + rect(11.5, 10.5, 4, 5, YELLOW))
P["class"] = rect(1.5, 1.5, 13, 13, YELLOW) + line((1.5, 5.5), (14.5, 5.5)) + line((1.5, 9.5), (14.5, 9.5))
P["interface"] = (line((8.5, 8.5), (8.5, 14.5)) + line((4.5, 14.5), (12.5, 14.5))
                  + ellipse(8.5, 5, 3.5, 3.5, LBLUE))
P["role"] = stick_actor(8, 1)
P["use_case"] = ellipse(8, 8, 7, 4.5, YELLOW)
P["object"] = (rect(1.5, 3.5, 13, 9, YELLOW) + block(4, 6, 8, 1, INK) + block(4, 8, 8, 1, INK))
P["state"] = rect(1.5, 2.5, 13, 11, LBLUE, rx=3) + line((1.5, 6.5), (14.5, 6.5))
P["activity"] = rect(0.5, 3.5, 15, 9, LGREEN, rx=4.5)
P["decision"] = poly((8, 1.5), (14.5, 8), (8, 14.5), (1.5, 8), fill=YELLOW)
P["swimlane"] = (rect(0.5, 0.5, 14, 15, PAPER) + block(1, 1, 14, 3, LGREY) + line((0.5, 3.5), (14.5, 3.5))
                 + line((7.5, 0.5), (7.5, 15.5)) + rect(2.5, 6.5, 3, 2, LGREEN, rx=1) + rect(10.5, 10.5, 3, 2, LGREEN,
                                                                                              rx=1))
P["component"] = rect(3.5, 1.5, 11, 13, YELLOW) + rect(1.5, 4.5, 4, 2, PAPER) + rect(1.5, 9.5, 4, 2, PAPER)
P["node"] = (poly((0.5, 5.5), (4.5, 1.5), (15.5, 1.5), (11.5, 5.5), fill=LGREY)
             + poly((11.5, 5.5), (15.5, 1.5), (15.5, 10.5), (11.5, 14.5), fill=GREY)
             + rect(0.5, 5.5, 11, 9, YELLOW))
P["device"] = (rect(0.5, 1.5, 15, 10, LGREY) + rect(2.5, 3.5, 11, 6, LBLUE) + block(7, 12, 2, 2, INK)
               + line((4.5, 14.5), (11.5, 14.5)))
P["start"] = ellipse(8, 8, 5, 5, INK)
P["end"] = ellipse(8, 8, 6, 6, PAPER) + ellipse(8, 8, 3.5, 3.5, INK, INK)
P["synchronization"] = (line((8.5, 0.5), (8.5, 5)) + line((3.5, 11), (3.5, 15.5)) + line((12.5, 11), (12.5, 15.5))
                        + block(1, 6, 15, 4, INK))
P["activation"] = lifeline(8.5, 0.5, 15.5) + rect(6.5, 3.5, 4, 9, LBLUE)
P["message"] = (lifeline(1.5) + lifeline(14.5) + line((1.5, 7.5), (11.5, 7.5))
                + poly((14.5, 7.5), (10.5, 5), (10.5, 10), fill=INK))
P["self_message"] = (lifeline(3.5) + line((3.5, 3.5), (12.5, 3.5), (12.5, 10.5), (7.5, 10.5))
                     + poly((3.5, 10.5), (7.5, 8), (7.5, 13), fill=INK))
P["destruction"] = (lifeline(8.5, 0.5, 7) + line((3.5, 6.5), (13.5, 15.5), stroke=RED, width=2)
                    + line((13.5, 6.5), (3.5, 15.5), stroke=RED, width=2))

# Palette: relations run left to right, from a small box to their head.
END_BOX = rect(0.5, 4.5, 3, 6, YELLOW)
P["association"] = line((3.5, 7.5), (12.5, 7.5)) + END_BOX + rect(12.5, 4.5, 3, 6, YELLOW)
P["generalization"] = END_BOX + line((3.5, 7.5), (10.5, 7.5)) + poly((10.5, 3.5), (15.5, 7.5), (10.5, 11.5))
P["realization"] = (END_BOX + line((3.5, 7.5), (10.5, 7.5), dash=True)
                    + poly((10.5, 3.5), (15.5, 7.5), (10.5, 11.5)))
P["dependency"] = (END_BOX + line((3.5, 7.5), (14.5, 7.5), dash=True)
                   + line((10.5, 3.5), (14.5, 7.5), (10.5, 11.5)))
P["aggregation"] = END_BOX + line((3.5, 7.5), (8.5, 7.5)) + poly((8.5, 7.5), (12, 4.5), (15.5, 7.5), (12, 10.5))
P["composition"] = (END_BOX + line((3.5, 7.5), (8.5, 7.5))
                    + poly((8.5, 7.5), (12, 4.5), (15.5, 7.5), (12, 10.5), fill=INK))
P["transition"] = (rect(0.5, 4.5, 5, 6, LBLUE, rx=2) + line((5.5, 7.5), (14.5, 7.5))
                   + line((11.5, 4.5), (14.5, 7.5), (11.5, 10.5)))
P["actor_use_case"] = (stick_actor(3, 2, 0.85) + line((6.5, 8.5), (9.5, 8.5)) + ellipse(12.5, 8.5, 3, 2.5, YELLOW))
P["object_link"] = (line((5.5, 3.5), (12.5, 3.5), (12.5, 10.5)) + rect(0.5, 1.5, 5, 5, YELLOW)
                    + block(1.5, 4, 3, 1, INK) + rect(9.5, 10.5, 6, 5, YELLOW) + block(10.5, 13, 4, 1, INK))
SMALL_NODE_A = (poly((0.5, 8.5), (2.5, 6.5), (7.5, 6.5), (5.5, 8.5), fill=LGREY)
                + poly((5.5, 8.5), (7.5, 6.5), (7.5, 11.5), (5.5, 13.5), fill=GREY) + rect(0.5, 8.5, 5, 5, YELLOW))
SMALL_NODE_B = (poly((8.5, 3.5), (10.5, 1.5), (15.5, 1.5), (13.5, 3.5), fill=LGREY)
                + poly((13.5, 3.5), (15.5, 1.5), (15.5, 6.5), (13.5, 8.5), fill=GREY) + rect(8.5, 3.5, 5, 5, YELLOW))
P["node_connection"] = line((5.5, 10.5), (8.5, 6.5)) + SMALL_NODE_A + SMALL_NODE_B

# Free shapes
HANDLES = lambda *points: "".join(block(x - 1, y - 1, 2, 2, BLUE) for x, y in points)
P["shape_text"] = (line((2.5, 14.5), (8, 1.5), (13.5, 14.5), width=1.4) + line((5, 9.5), (11, 9.5)))
P["shape_line"] = line((2.5, 13.5), (13.5, 2.5)) + HANDLES((2.5, 13.5), (13.5, 2.5))
P["shape_arc"] = path("M2.5,13.5 A11,11 0 0 1 13.5,2.5") + HANDLES((2.5, 13.5), (13.5, 2.5))
P["shape_rectangle"] = rect(1.5, 3.5, 13, 9, LBLUE)
P["shape_ellipse"] = ellipse(8, 8, 7, 5, LBLUE)
P["shape_rounded_rectangle"] = rect(1.5, 3.5, 13, 9, LBLUE, rx=3.5)
P["shape_polyline"] = (line((1.5, 12.5), (5.5, 3.5), (10.5, 11.5), (14.5, 3.5))
                       + HANDLES((1.5, 12.5), (5.5, 3.5), (10.5, 11.5), (14.5, 3.5)))
P["shape_polygon"] = poly((2.5, 13.5), (1.5, 6.5), (7.5, 1.5), (14.5, 5.5), (12.5, 13.5), fill=LBLUE)

# Order: the blue square is the one that moves.
P["order_front"] = rect(5.5, 5.5, 9, 9, LGREY) + rect(1.5, 1.5, 9, 9, BLUE)
P["order_back"] = rect(1.5, 1.5, 9, 9, BLUE) + rect(5.5, 5.5, 9, 9, LGREY)
UP = line((13.5, 3), (13.5, 14.5), width=1.2) + poly((13.5, 0.5), (11, 4), (16, 4), fill=INK)
DOWN = line((13.5, 1.5), (13.5, 13), width=1.2) + poly((13.5, 15.5), (11, 12), (16, 12), fill=INK)
P["order_forward"] = rect(4.5, 4.5, 6, 6, LGREY) + rect(0.5, 0.5, 6, 6, BLUE) + UP
P["order_backward"] = rect(0.5, 0.5, 6, 6, BLUE) + rect(4.5, 4.5, 6, 6, LGREY) + DOWN

# Layout
P["align_left"] = line((1.5, 0.5), (1.5, 15.5)) + rect(2.5, 2.5, 11, 4, BLUE) + rect(2.5, 9.5, 6, 4, BLUE)
P["align_right"] = line((14.5, 0.5), (14.5, 15.5)) + rect(2.5, 2.5, 11, 4, BLUE) + rect(7.5, 9.5, 6, 4, BLUE)
P["align_top"] = line((0.5, 1.5), (15.5, 1.5)) + rect(2.5, 2.5, 4, 11, BLUE) + rect(9.5, 2.5, 4, 6, BLUE)
P["align_bottom"] = line((0.5, 14.5), (15.5, 14.5)) + rect(2.5, 2.5, 4, 11, BLUE) + rect(9.5, 7.5, 4, 6, BLUE)
P["space_horizontal"] = (rect(0.5, 1.5, 3, 9, BLUE) + rect(6.5, 1.5, 3, 9, BLUE) + rect(12.5, 1.5, 3, 9, BLUE)
                         + line((3.5, 13.5), (6.5, 13.5)) + line((9.5, 13.5), (12.5, 13.5))
                         + line((3.5, 12.5), (3.5, 14.5)) + line((6.5, 12.5), (6.5, 14.5))
                         + line((9.5, 12.5), (9.5, 14.5)) + line((12.5, 12.5), (12.5, 14.5)))
P["space_vertical"] = (rect(1.5, 0.5, 9, 3, BLUE) + rect(1.5, 6.5, 9, 3, BLUE) + rect(1.5, 12.5, 9, 3, BLUE)
                       + line((13.5, 3.5), (13.5, 6.5)) + line((13.5, 9.5), (13.5, 12.5))
                       + line((12.5, 3.5), (14.5, 3.5)) + line((12.5, 6.5), (14.5, 6.5))
                       + line((12.5, 9.5), (14.5, 9.5)) + line((12.5, 12.5), (14.5, 12.5)))
H_ARROW = line((2.5, 13.5), (13.5, 13.5)) + line((4.5, 11.5), (2.5, 13.5), (4.5, 15.5)) + \
    line((11.5, 11.5), (13.5, 13.5), (11.5, 15.5))
V_ARROW = line((13.5, 2.5), (13.5, 13.5)) + line((11.5, 4.5), (13.5, 2.5), (15.5, 4.5)) + \
    line((11.5, 11.5), (13.5, 13.5), (15.5, 11.5))
P["same_width"] = rect(2.5, 0.5, 11, 3, BLUE) + rect(2.5, 5.5, 11, 5, BLUE) + H_ARROW
P["same_height"] = rect(0.5, 2.5, 3, 11, BLUE) + rect(5.5, 2.5, 5, 11, BLUE) + V_ARROW
P["same_size"] = rect(1.5, 1.5, 6, 6, BLUE) + rect(8.5, 8.5, 6, 6, BLUE) + line((8.5, 1.5), (14.5, 1.5), dash=True) \
    + line((1.5, 14.5), (1.5, 8.5), dash=True)
P["center_vertical"] = (rect(2.5, 2.5, 10, 4, BLUE) + rect(4.5, 9.5, 6, 4, BLUE)
                        + line((7.5, 0.5), (7.5, 15.5), stroke=RED))
P["center_horizontal"] = (rect(2.5, 2.5, 4, 10, BLUE) + rect(9.5, 4.5, 4, 6, BLUE)
                          + line((0.5, 7.5), (15.5, 7.5), stroke=RED))
P["auto_size"] = (rect(0.5, 0.5, 15, 15, "none", GREY, dash=True) + rect(4.5, 4.5, 7, 7, YELLOW)
                  + line((1.5, 1.5), (3.5, 3.5)) + line((14.5, 14.5), (12.5, 12.5))
                  + line((1.5, 4.5), (1.5, 1.5), (4.5, 1.5)) + line((14.5, 11.5), (14.5, 14.5), (11.5, 14.5)))
P["show_grid"] = "".join(block(x, y, 1, 1, INK) for x in range(1, 16, 3) for y in range(1, 16, 3)) + \
    rect(4.5, 4.5, 6, 6, YELLOW)
P["show_ruler"] = rect(0.5, 4.5, 15, 7, YELLOW) + "".join(
    line((x + 0.5, 4.5), (x + 0.5, 7.5 if x % 4 else 9.5)) for x in range(2, 15, 2))
P["refresh"] = (path("M13.5,8 A5.5,5.5 0 1 1 11.2,3.5", stroke=GREEN, width=2)
                + poly((14.5, 1), (14.5, 6), (9.5, 5.5), fill=GREEN, stroke=GREEN))

# Code, tools, window and help
CODE_PAGE = sheet(0.5, 0.5, 12.5, 15.5, 3) + line((5.5, 4.5), (3.5, 6.5), (3.5, 8), (2.5, 8.5), (3.5, 9),
                                                   (3.5, 10.5), (5.5, 12.5)) + text_lines(6, [7, 9], [4, 3])
P["code_generate"] = (rect(0.5, 0.5, 7, 7, YELLOW) + line((0.5, 3.5), (7.5, 3.5))
                      + sheet(7.5, 5.5, 15.5, 15.5, 3) + text_lines(9, [9, 11, 13], [4, 5, 3])
                      + line((3.5, 8.5), (3.5, 11.5), (5.5, 11.5)) + poly((5.5, 9.5), (7.5, 11.5), (5.5, 13.5), fill=INK))
P["code_settings"] = with_badge(CODE_PAGE, "gear")
P["code_language_change"] = with_badge(CODE_PAGE, "convert")
P["code_language_edit"] = with_badge(CODE_PAGE, "pencil")
P["options"] = gear(8, 8, 7.5, 5.5, 2.5)
P["window_new"] = with_badge(window_frame(0.5, 1.5, 13, 11), "new")
P["window_cascade"] = window_frame(0.5, 0.5, 10, 9) + window_frame(3.5, 3.5, 10, 9) + window_frame(5.5, 6.5, 10, 9)
P["window_tile"] = window_frame(0.5, 0.5, 14, 7) + window_frame(0.5, 8.5, 14, 7)
P["window_arrange"] = (rect(0.5, 0.5, 14, 14, LGREY) + window_frame(1.5, 10.5, 5, 3) + window_frame(7.5, 10.5, 5, 3))
P["help_content"] = (rect(2.5, 0.5, 11, 15, BLUE) + line((4.5, 0.5), (4.5, 15.5), stroke=PAPER)
                     + path("M7,5.5 A2,2 0 1 1 9.5,7.5 L9,8.5 L9,9.5", stroke=PAPER, width=1.5)
                     + block(8, 11, 2, 2, PAPER))
P["home_page"] = (ellipse(8, 8, 7, 7, LBLUE) + ellipse(8, 8, 3, 7, "none") + line((1, 8), (15, 8))
                  + path("M2.5,4.5 Q8,6.5 13.5,4.5") + path("M2.5,11.5 Q8,9.5 13.5,11.5"))

# Diagram view context menus
P["anchor_insert"] = (line((1.5, 14.5), (6.5, 6.5), (11.5, 14.5)) + rect(5.5, 5.5, 2, 2, PAPER)
                      + BADGES["plus"]())
P["anchor_remove"] = (line((1.5, 14.5), (6.5, 6.5), (11.5, 14.5)) + rect(5.5, 5.5, 2, 2, PAPER)
                      + BADGES["minus"]())
P["adjust_to_text"] = (rect(0.5, 2.5, 15, 11, "none", GREY, dash=True) + rect(3.5, 5.5, 9, 5, YELLOW)
                       + block(5, 8, 6, 1, INK) + line((0.5, 8), (2, 8)) + line((14, 8), (15.5, 8)))
P["format"] = (rect(1.5, 1.5, 6, 6, RED) + rect(8.5, 1.5, 6, 6, BLUE) + rect(1.5, 8.5, 6, 6, GREEN)
               + rect(8.5, 8.5, 6, 6, GOLD))

# Diagrams: a sheet with the kind's own figure.
def diagram(figure):
    return sheet(0.5, 0.5, 15.5, 15.5, 4) + figure


P["diagram"] = diagram(text_lines(3, [6, 9, 12], [8, 6, 8], LGREY))
P["diagram_use_case"] = diagram(stick_actor(4, 4, 0.7) + line((7, 9.5), (8.5, 9.5)) + ellipse(11, 9.5, 3, 2, YELLOW))
P["diagram_class"] = diagram(line((8.5, 6.5), (8.5, 9.5)) + line((4.5, 11.5), (4.5, 9.5), (11.5, 9.5), (11.5, 11.5))
                             + rect(5.5, 3.5, 5, 3, YELLOW) + rect(2.5, 11.5, 4, 3, YELLOW)
                             + rect(9.5, 11.5, 4, 3, YELLOW))
P["diagram_object"] = diagram(line((4.5, 6.5), (4.5, 11.5), (8.5, 11.5)) + rect(2.5, 3.5, 5, 3, YELLOW)
                              + rect(8.5, 9.5, 5, 4, YELLOW) + block(9.5, 11.5, 3, 1, INK))
P["diagram_statechart"] = diagram(ellipse(4, 5, 1.5, 1.5, INK, INK) + line((4, 6.5), (4, 8.5))
                                  + rect(2.5, 8.5, 5, 4, LBLUE, rx=1.5) + line((7.5, 10.5), (9.5, 10.5))
                                  + rect(9.5, 8.5, 4, 4, LBLUE, rx=1.5))
P["diagram_activity"] = diagram(ellipse(8, 4.5, 1.5, 1.5, INK, INK) + line((8, 6), (8, 7.5))
                                + rect(4.5, 7.5, 7, 3, LGREEN, rx=1.5) + line((8, 10.5), (8, 11.5))
                                + poly((8, 11.5), (10, 13), (8, 14.5), (6, 13), fill=YELLOW))
P["diagram_sequence"] = diagram(rect(1.5, 3.5, 4, 2, YELLOW) + rect(9.5, 3.5, 4, 2, YELLOW) + lifeline(3.5, 6, 15)
                                + lifeline(11.5, 6, 15) + line((3.5, 9.5), (9.5, 9.5))
                                + poly((11.5, 9.5), (9, 8), (9, 11), fill=INK))
P["diagram_collaboration"] = diagram(line((4.5, 5.5), (11.5, 5.5)) + line((4.5, 5.5), (7.5, 12.5))
                                     + rect(2.5, 4.5, 4, 3, YELLOW) + rect(9.5, 4.5, 4, 3, YELLOW)
                                     + rect(5.5, 11.5, 4, 3, YELLOW) + poly((12, 10.5), (9.5, 9), (9.5, 12), fill=INK))
P["diagram_component"] = diagram(rect(4.5, 4.5, 8, 8, YELLOW) + rect(2.5, 6.5, 4, 1, PAPER)
                                 + rect(2.5, 9.5, 4, 1, PAPER))
P["diagram_deployment"] = diagram(poly((2.5, 7.5), (5.5, 4.5), (13.5, 4.5), (10.5, 7.5), fill=LGREY)
                                  + poly((10.5, 7.5), (13.5, 4.5), (13.5, 11.5), (10.5, 14.5), fill=GREY)
                                  + rect(2.5, 7.5, 8, 7, YELLOW))

# The model tree's context menus
P["rename"] = (rect(0.5, 4.5, 14, 7, PAPER) + block(2, 7, 6, 2, GREY) + line((10.5, 2.5), (10.5, 13.5))
               + line((9.5, 2.5), (11.5, 2.5)) + line((9.5, 13.5), (11.5, 13.5)))
P["diagram_open"] = with_badge(P["diagram"], "open")
P["new_item"] = with_badge(rect(0.5, 0.5, 11, 11, YELLOW) + line((0.5, 3.5), (11.5, 3.5))
                           + line((0.5, 6.5), (11.5, 6.5)), "new")

# Tree only
P["workspace"] = briefcase(True)
P["model"] = model_glyph(True)
P["package_open"] = (rect(1.5, 2.5, 6, 2, NOTE) + poly((1.5, 4.5), (14.5, 4.5), (14.5, 14.5), (1.5, 14.5), fill=NOTE)
                     + poly((1.5, 4.5), (4.5, 8.5), (15.5, 8.5), (14.5, 4.5), fill=YELLOW))
P["folder"] = (poly((0.5, 13.5), (0.5, 2.5), (5.5, 2.5), (6.5, 3.5), (15.5, 3.5), (15.5, 13.5), fill=YELLOW)
               + line((0.5, 5.5), (15.5, 5.5)))
P["folder_open"] = P["open"]
P["library"] = library_glyph(True)
P["library_open"] = library_glyph(True) + rect(0.5, 0.5, 15, 15, "none", BLUE, dash=True)
P["linked_library"] = with_badge(library_glyph(True), "link")
P["linked_library_open"] = with_badge(library_glyph(True) + rect(0.5, 0.5, 15, 15, "none", BLUE, dash=True), "link")

# The program icon: a class generalizing another on a rounded blue tile.
PROGRAM = ('<rect x="0.5" y="0.5" width="31" height="31" rx="6" fill="#2f6db0" stroke="#1d4e89"/>'
           + line((16.5, 16.5), (16.5, 19.5)) + rect(9.5, 2.5, 14, 9, YELLOW)
           + line((9.5, 5.5), (23.5, 5.5)) + line((9.5, 8.5), (23.5, 8.5))
           + poly((16.5, 11.5), (12.5, 16.5), (20.5, 16.5), fill=PAPER)
           + line((7.5, 22.5), (7.5, 19.5), (25.5, 19.5), (25.5, 22.5))
           + rect(3.5, 22.5, 9, 6, YELLOW) + rect(20.5, 22.5, 9, 6, YELLOW)
           + line((3.5, 25.5), (12.5, 25.5)) + line((20.5, 25.5), (29.5, 25.5)))


def write(folder, name, body, size=16):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}\n</svg>\n')
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as out:
        out.write(text.replace("><", ">\n<"))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "pictures")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".svg"):
            os.remove(os.path.join(folder, old))
    for name, body in sorted(P.items()):
        write(folder, name, body)
    write(folder, "zyvane", PROGRAM, 32)


if __name__ == "__main__":
    main()
