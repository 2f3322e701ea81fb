"""Shapes as SVG text, in pixels with y running down. Shapes are joined with +, back to front."""

import json
from functools import cache
from pathlib import Path
from xml.sax.saxutils import escape

ICONS = Path(__file__).resolve().parents[2] / "node_modules/@iconify-json/fluent-emoji-flat/icons.json"
ICON_GRID = 32


def _paint(fill, edge, width):
    outline = f' stroke="{edge}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"' if edge else ""
    return f'fill="{fill or "none"}"{outline}'


def box(x, y, w, h, fill, radius=0, edge=None, width=4):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}" {_paint(fill, edge, width)}/>'


def oval(x, y, rx, ry, fill, edge=None, width=4):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {_paint(fill, edge, width)}/>'


def disc(x, y, radius, fill, edge=None, width=4):
    return oval(x, y, radius, radius, fill, edge, width)


def path(outline, fill, edge=None, width=4):
    return f'<path d="{outline}" {_paint(fill, edge, width)}/>'


def stroke(outline, colour, width):
    return path(outline, None, colour, width)


def line(colour, width, *points):
    return stroke("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points), colour, width)


def text(words, x, y, size, colour, halo=None):
    """Centred on the point; a newline starts another line."""
    lines = words.split("\n")
    first = y + size * (0.35 - 0.62 * (len(lines) - 1))
    style = f'font-family="NanumSquareRound" font-weight="bold" font-size="{size}" text-anchor="middle"'
    paints = ([_paint(halo, halo, size / 4)] if halo else []) + [_paint(colour, None, 0)]
    return "".join(f'<text x="{x}" y="{first + 1.24 * size * row}" {style} {paint}>{escape(content)}</text>'
                   for paint in paints for row, content in enumerate(lines))


def fitting(words, width, largest):
    """The largest text size, up to a limit, at which the words fit a width."""
    ems = max(sum(0.94 if ord(c) > 127 else 0.3 if c == " " else 0.55 for c in row) for row in words.split("\n"))
    return min(largest, width / ems)


def at(x, y, *shapes, scale=1, turn=0, flip=False, opacity=1):
    """Moves the shapes' origin to a point, mirroring, scaling and turning them (clockwise) about it."""
    transform = f"translate({x} {y}) rotate({turn}) scale({-scale if flip else scale} {scale})"
    return f'<g transform="{transform}" opacity="{opacity}">{"".join(shapes)}</g>'


def cropped(x, y, w, h, *shapes):
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">{"".join(shapes)}</svg>'


def each(items, draw):
    return "".join(draw(item) for item in items)


@cache
def _icons():
    return json.loads(ICONS.read_text())["icons"]


def icon(name, x, y, size, **placement):
    """An icon of the installed set, centred on the point."""
    body = at(-ICON_GRID / 2, -ICON_GRID / 2, _icons()[name]["body"])
    return at(x, y, body, scale=size / ICON_GRID, **placement)
