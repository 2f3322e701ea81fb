"""Things that the icon set lacks. Those named in capitals are 100 across, about their middle."""

from svg import at, box, cropped, disc, each, icon, line, path, stroke, text

from .palette import *
from .people import MINA, MUM, POINT, STAND, WAVE, Pose, helmet, person


def thing(name, **placement):
    """An icon, 100 across."""
    return icon(name, 0, 0, 100, **placement)


def pair(left, right):
    return at(-27, 0, left, scale=0.62) + at(27, 0, right, scale=0.62)


def figure(who, pose=STAND, mood="happy", x=0, **details):
    """A whole person, 100 high."""
    return person(who, x, 50, pose, mood, scale=0.32 if who.adult else 0.45, **details)


def puffs(x, y, phase=0, **placement):
    """Coughs, flying off to the right."""
    marks = each((-1, 0, 1), lambda i: line(BLUE, 5, (12 * phase, 13 * i), (24 + 22 * phase, (21 + 8 * phase) * i)))
    return at(x, y, marks, **placement)


def bicycle(colour, spin=0):
    """190 long, standing on its origin and facing right."""
    spokes = each((0, 60, 120), lambda angle: at(0, 0, line(GREY, 2, (-30, 0), (30, 0)), turn=angle + 30 * spin))
    wheels = each((-58, 58), lambda x: at(x, -36, spokes, disc(0, 0, 33, None, INK, 7)))
    frame = stroke("M-58-36H-6L38-84H-24ZM-6-36-27-92M58-36 33-104", colour, 7)
    return wheels + frame + stroke("M-40-94h24M33-104l-8-10h14", INK, 8)


def cyclist(who, x, y, colour, phase, mood="happy", nod=0, **placement):
    feet = (((0.45, 0.85), (0.3, 0.6)), ((0.55, 0.55), (0.05, 0.97)))[phase]
    rider = person(who, -26, -92, Pose(((1.05, 0.45), (0.5, 0.62)), feet, 14, nod, True), mood, scale=0.85)
    return at(x, y, bicycle(colour, phase), rider, **placement)


def sled(colour):
    """140 long, lying on its origin and heading left."""
    return path("M-72-30Q-66 0-40 0H56Q68 0 68-22H-46Q-58-22-62-32Z", colour, dark(colour), 4)


def cord(x, length):
    """The looped cord of a blind, hanging from y = 0."""
    loop = f"M{x} 0V{length - 110}C{x - 18} {length + 8} {x + 58} {length + 8} {x + 8} {length - 110}V0"
    faint_top = stroke(loop, pale(RED, 0.6), 4)  # a title lies across it
    strong = cropped(-50, min(100, length - 170), 200, length, stroke(loop, WHITE, 9), stroke(loop, RED, 5))
    return faint_top + strong + disc(x + 4, length - 110, 9, YELLOW, ORANGE, 2)


def blind(x, y, w, h):
    slats = each(range(0, int(h * 0.62), 24), lambda down: box(x - 6, y + down, w + 12, 19, WHITE, 5, GREY, 2))
    return box(x, y, w, h, SKY, 6, BROWN, 10) + slats + box(x - 14, y - 16, w + 28, 22, BROWN, 8)


def socket(x, y, scale=1):
    holes = disc(0, 0, 27, pale(GREY, 0.5), GREY, 3) + each((-11, 11), lambda dx: disc(dx, 0, 5, INK))
    return at(x, y, box(-40, -44, 80, 88, WHITE, 12, GREY, 4), holes, scale=scale)


def forearm(sleeve):
    """An open hand at the origin, its arm reaching 480 to the right."""
    digits = ((-128, -48, -30), (-146, -15, -10), (-140, 18, 10), (-114, 50, 30), (-40, -100, -20))

    def skin(colour, extra):
        fingers = each(digits, lambda d: line(colour, 31 + extra, (d[0], d[1]), (-10, d[2])))
        return fingers + disc(-8, 0, 60 + extra / 2, colour) + line(colour, 88 + extra, (30, 2), (340, 8))

    return skin(dark(SKIN, 0.18), 7) + skin(SKIN, 0) + box(300, -56, 180, 128, sleeve, 26)


CUP = path("M-38-48H38L29 48H-29Z", pale(BLUE), BLUE, 6) + path("M-31-20H31L25 43H-25Z", WATER)
HANDSET = box(-11, -24, 22, 42, NAVY, 5) + box(-8, -20, 16, 31, WATER, 2)
CALL_119 = disc(0, 0, 47, RED, WHITE, 5) + stroke("M-17-16v-7q17-11 34 0v7", WHITE, 10) + text("119", 0, 14, 36, WHITE)
AID_KIT = (
    stroke("M-18-26v-14h36v14", SLATE, 8)
    + box(-48, -28, 96, 72, GREEN, 12)
    + stroke("M0-12v40M-20 8h40", WHITE, 13)
)
HELMET = stroke("M-36 14Q0 70 36 14", INK, 4) + at(0, 32, helmet(BLUE))
CROSSWALK = box(-50, -40, 100, 80, SLATE, 8) + each(range(-42, 40, 23), lambda x: box(x, -30, 14, 60, WHITE, 2))
STAIRS = (
    path("M-46 44V-34H-22V-10H2V14H26V44Z", pale(GREEN, 0.4), GREEN, 4)
    + stroke("M6-42 42-6M42-26V-6H22", GREEN, 7)
)
BLIND = at(-46, -42, blind(0, 0, 200, 220), at(216, -10, cord(0, 250)), scale=0.38)
FAUCET = stroke("M-44-10H10Q30-10 30 14", GREY, 22) + stroke("M-6-20V-38M-22-40H10", SLATE, 9)
HOT_FAUCET = FAUCET + disc(-6, -10, 9, RED) + stroke("M20 30q-8 8 0 18M32 30q-8 8 0 18M44 30q-8 8 0 18", RED, 4)
GAS_VALVE = line(YELLOW, 18, (0, -44), (0, 44)) + disc(0, 0, 24, GREY, SLATE, 3) + box(-40, -9, 80, 18, RED, 9)
WASHER = (
    box(-40, -48, 80, 96, WHITE, 9, GREY, 3)
    + disc(0, 10, 27, WATER, SLATE, 6)
    + disc(24, -35, 5, RED)
    + box(-30, -39, 30, 8, GREY, 3)
)
FRIDGE = box(-30, -49, 60, 98, pale(BLUE), 8, BLUE, 3) + stroke("M-30-14H30M-20-36v12M-20-2v20", BLUE, 3)
ESCALATOR = (
    path("M-48 46V34H-30V20H-16V6H-2V-8H12V-22H48V46Z", GREY)
    + stroke("M-46 26Q-56 8-36 8L10-40H40Q54-40 46-26", INK, 6)
)
SLIDING_DOORS = (
    box(-48, -46, 96, 92, GREY, 5)
    + each((-42, 2), lambda x: box(x, -34, 40, 80, SKY, 3) + box(x, 8, 40, 9, YELLOW))
)
SEAT_BELT = icon("seat", 0, 0, 100) + stroke("M20-26-8 22H22", INK, 6) + box(-15, 15, 15, 13, RED, 3)
TABLE = stroke("M-36-8V42M36-8V42", dark(BROWN, 0.1), 9) + box(-50, -20, 100, 14, BROWN, 6)
TELL_AN_ADULT = figure(MUM, WAVE[0], x=18, flip=True) + person(MINA, -22, 50, POINT, scale=0.3)
