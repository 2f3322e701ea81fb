"""Buttons, cards, bubbles and marks."""

from edges import picture
from svg import at, box, disc, fitting, icon, line, path, stroke, text

from .palette import *


def button(normal, pressed, w, h, colour, face, radius=None):
    """Declares both pictures of a button. Pressed, it sinks into its base and darkens."""
    radius = radius or min(w, h) * 0.22
    depth, rim = max(5, h * 0.045), max(3, min(w, h) * 0.03)

    def draw(down):
        fill = pale(colour, 0.45) if down else pale(colour, 0.88)
        top = box(rim / 2, rim / 2, w - rim, h - depth - rim, fill, radius, dark(colour) if down else colour, rim)
        base = "" if down else box(0, depth, w, h - depth, dark(colour), radius + rim / 2)
        return base + at(0, depth * down, top, face)

    for down, name in enumerate([normal] if pressed == normal else [normal, pressed]):
        picture(name, w, h, draw(down), fills=True)


def tile(normal, pressed, w, h, colour, art, caption):
    """A button with a picture, 100 across about its middle, over a caption."""
    size = fitting(caption, w * 0.86, max(17, h * 0.14))
    caption_height = size * 1.24 * (caption.count("\n") + 1)
    room = h * 0.9 - caption_height
    face = at(w / 2, h * 0.02 + room / 2 + 2, art, scale=min(room - 6, w * 0.8) / 100)
    button(normal, pressed, w, h, colour, face + text(caption, w / 2, room + caption_height / 2, size, INK))


def tick(x, y, size):
    return at(x, y, disc(0, 0, 46, GREEN, WHITE, 7), line(WHITE, 13, (-22, 2), (-6, 19), (23, -17)), scale=size / 100)


def cross(x, y, size):
    return at(x, y, disc(0, 0, 46, RED, WHITE, 7), stroke("M-19-19 19 19M19-19-19 19", WHITE, 13), scale=size / 100)


def forbidden(art):
    """Strikes through a picture that is 100 across."""
    return at(0, 0, art, scale=0.8) + disc(0, 0, 47, None, RED, 7) + line(RED, 7, (-33, -33), (33, 33))


def card(x, y, w, h, colour, art, caption):
    """A picture, 100 across about its middle, with a caption: below it, or beside it on a wide card."""
    frame = box(x + 3, y + 3, w - 6, h - 6, WHITE, min(26, h / 3), colour, 6)
    if w > 1.8 * h:
        side = min(h, w * 0.42)
        size = fitting(caption, w - side - 30, 32)
        words = text(caption, x + (side + w) / 2 - 6, y + h / 2, size, INK)
        return frame + at(x + side / 2 + 8, y + h / 2, art, scale=side * 0.0074) + words
    size = fitting(caption, w - 30, max(26, h * 0.09))
    room = h - 1.24 * size * (caption.count("\n") + 1) - 18
    words = text(caption, x + w / 2, y + (room + h) / 2 - 7, size, INK)
    return frame + at(x + w / 2, y + room / 2 + 6, art, scale=min(room - 22, w - 36) / 100) + words


def bubble(x, y, w, h, words, colour=ORANGE, tail=0.25):
    """Speech, with a tail that hangs 26 below the box at a fraction of its width."""
    root, foot = x + w * tail, y + h - 3
    tip = root + (22 if tail > 0.5 else -22)
    return (
        box(x + 3, y + 3, w - 6, h - 6, WHITE, min(30, h / 2.6), colour, 5)
        + path(f"M{root - 13} {foot}L{tip} {foot + 25}L{root + 13} {foot}", WHITE, colour, 5)
        + line(WHITE, 7, (root - 8, foot - 1), (root + 8, foot - 1))
        + text(words, x + w / 2, y + h / 2, fitting(words, w - 36, h * 0.5 / (1 + 0.6 * words.count("\n"))), INK)
    )


def banner(x, y, w, h, colour, words):
    lettering = text(words, x + w / 2, y + h / 2, fitting(words, w - h * 0.6, h * 0.54), WHITE)
    return box(x + 3, y + 3, w - 6, h - 6, dark(colour, 0.12), h / 2 - 3, WHITE, 5) + lettering


def arrow(x, y, size, colour, turn=0):
    """Points right until turned."""
    return at(x, y, path("M-42-14H2V-38L44 0 2 38V14H-42Z", colour, colour, 10), scale=size / 100, turn=turn)


def swipe_hint(x, y):
    """A finger that pushes upwards, 130 high about its middle."""
    finger = disc(x, y - 4, 34, WHITE) + icon("backhand-index-pointing-up-medium-light", x, y - 4, 54)
    return arrow(x, y - 54, 36, ORANGE, -90) + finger + text("위로 밀어요", x, y + 48, 23, INK, WHITE)
