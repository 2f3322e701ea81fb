"""Backgrounds of 1280 x 800. Their top strip stays light, so that a title is legible on it."""

from svg import at, box, disc, each, icon, line, oval, path, stroke

from .palette import *


def room(wall, floor, horizon):
    stripes = each(range(40, 1280, 160), lambda x: box(x, 0, 80, horizon, pale(wall, 0.3)))
    boards = each(range(horizon + 70, 800, 80), lambda y: line(dark(floor, 0.06), 3, (0, y), (1280, y)))
    skirting = box(0, horizon - 16, 1280, 18, dark(floor, 0.14))
    return box(0, 0, 1280, 800, wall) + stripes + box(0, horizon, 1280, 800, floor) + boards + skirting


def cloud(x, y, scale=1, colour=WHITE):
    return at(x, y, box(-80, -6, 160, 44, colour, 22), disc(-24, -4, 34, colour), disc(22, -14, 42, colour),
              scale=scale)


def outdoors(horizon, sky=SKY, ground=GRASS):
    hills = (
        oval(250, horizon + 40, 520, 120, pale(ground, 0.35))
        + oval(1050, horizon + 40, 480, 100, pale(ground, 0.2))
    )
    return box(0, 0, 1280, 800, sky) + hills + box(0, horizon, 1280, 800, ground)


def trees(size, *feet, kind="deciduous-tree"):
    return each(feet, lambda foot: icon(kind, foot[0], foot[1] - size * 0.44, size))


def flowers(*spots):
    return each(enumerate(spots), lambda spot: icon(("tulip", "blossom")[spot[0] % 2], *spot[1], 44))


def window(x, y, w, h, curtain):
    panes = box(x, y, w, h, SKY, 8, WHITE, 12) + cloud(x + w * 0.4, y + h * 0.35, w / 520)
    bars = stroke(f"M{x + w / 2} {y}v{h}M{x} {y + h / 2}h{w}", WHITE, 8)
    drape = path(f"M0 0H{w * 0.26}Q{w * 0.2} {h * 0.6} {w * 0.08} {h + 24}H0Z", curtain)
    rail = line(BROWN, 9, (x - 30, y - 12), (x + w + 30, y - 12))
    return panes + bars + at(x - 20, y - 10, drape) + at(x + w + 20, y - 10, drape, flip=True) + rail


def rug(x, y, rx, colour):
    return oval(x, y, rx, rx * 0.27, pale(colour, 0.6)) + oval(x, y, rx * 0.86, rx * 0.21, None, WHITE, 5)


def sofa(x, y, colour):
    """360 wide, standing on the point."""
    arms = each((-180, 130), lambda left: box(left, -120, 50, 106, dark(colour, 0.1), 22))
    seat = box(-150, -190, 300, 150, colour, 34) + box(-150, -80, 300, 66, pale(colour, 0.25), 16)
    return at(x, y, stroke("M-140-16V-2M140-16V-2", BROWN, 14), seat, arms)


def dotted(colour):
    spots = [(x + y % 200 // 2, y) for y in range(0, 900, 100) for x in range(0, 1300, 100)]
    return box(0, 0, 1280, 800, pale(colour, 0.82)) + each(spots, lambda spot: disc(*spot, 9, pale(colour, 0.68)))
