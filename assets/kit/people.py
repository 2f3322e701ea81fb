"""The cast, and how to pose it. Figures face right unless flipped."""

import math
from dataclasses import dataclass, replace

from svg import at, box, disc, each, line, oval, path, stroke

from .palette import *


@dataclass(frozen=True)
class Who:
    top: str
    legs: str
    hair: str = "short"  # or "bob", "pigtails", "long"
    adult: bool = False
    hat: str = ""  # drawn about the middle of the head
    wears: str = ""  # drawn about the neck, over the clothes

    def wearing(self, hat):
        return replace(self, hat=hat)


@dataclass(frozen=True)
class Pose:
    """Hands count from their shoulder and feet from the hip, in lengths of the limb. The back one comes first."""

    hands: tuple = ((-0.3, 0.92), (0.3, 0.92))
    feet: tuple = ((-0.05, 1), (0.05, 1))
    lean: float = 0
    nod: float = 0
    seated: bool = False  # placed by the seat, not by the ground under the feet

    def but(self, **changes):
        return replace(self, **changes)


def helmet(colour):
    vents = each((-18, 2, 22), lambda x: line(pale(colour), 5, (x, -44), (x, -32)))
    return path("M-47-16A47 40 0 0 1 47-16L54-14Q0-24-47-12Z", colour) + vents


def woolly_hat(colour):
    return (
        disc(0, -58, 12, WHITE, GREY, 2)
        + path("M-43-20A43 34 0 0 1 43-20Z", colour)
        + box(-46, -30, 92, 16, pale(colour, 0.5), 8)
    )


MINA = Who(PINK, PURPLE, "pigtails")
JUN = Who(BLUE, NAVY)
SORA = Who(YELLOW, TEAL, "bob")
HARU = Who(GREEN, BROWN)
MUM = Who(ORANGE, NAVY, "long", adult=True)
DAD = Who(TEAL, NAVY, adult=True)
TEACHER = Who(PURPLE, SLATE, "bob", adult=True)
# A pale coat, not white on the white page, with a stethoscope about the neck and its chest piece hanging in front
STETHOSCOPE = (stroke("M-15 0C-19 34-10 50 2 52M15 0C19 30 14 46 2 52M2 52V66", SLATE, 4)
               + disc(2, 72, 7, GREY, SLATE, 3))
DOCTOR = Who("#DDEBF7", TEAL, "bob", adult=True, wears=stroke("M-13 0 0 26 13 0", pale(BLUE, 0.5), 5) + STETHOSCOPE)

STAND = Pose()
WAVE = (Pose(((-0.3, 0.92), (0.75, -0.65))), Pose(((-0.3, 0.92), (0.95, -0.2))))
CHEER = Pose(((-0.8, -0.6), (0.8, -0.6)), ((-0.2, 1), (0.2, 1)))
POINT = Pose(((-0.3, 0.92), (1, -0.15)))
WALK = (Pose(((-0.55, 0.75), (0.6, 0.7)),
             ((-0.35, 0.93), (0.35, 0.93))), Pose(((-0.2, 0.95), (0.25, 0.9)), ((0.05, 1), (-0.1, 0.85))))
RUN = (
    Pose(((-0.8, 0.35), (0.75, 0.1)), ((-0.7, 0.55), (0.5, 0.85)), lean=12),
    Pose(((-0.4, 0.7), (0.55, 0.55)), ((0.05, 1), (-0.15, 0.6)), lean=9),
)
SLIP = Pose(((-0.9, -0.4), (0.85, -0.5)), ((-0.1, 1), (0.55, 0.75)))
SIT = Pose(((0.2, 0.85), (0.55, 0.7)), ((0.9, 0), (0.95, 0.08)), seated=True)
CHAIR = Pose(((0.3, 0.8), (0.45, 0.75)), ((0.45, 0.6), (0.5, 0.62)), seated=True)
CLUTCH = Pose(((0.3, -0.02), (-0.2, 0.02)))  # both hands at the throat
PHONE = Pose(((-0.3, 0.92), (0.18, -0.42)))

_OPEN_EYES = each((-10, 20), lambda x: oval(x, 4, 4.2, 5.6, INK) + disc(x + 1.4, 2, 1.5, WHITE))
_SHUT_EYES = stroke("M-17 0l9 4-9 4M27 0l-9 4 9 4", INK, 3)
_SAD_BROWS = stroke("M-17-6l11-4M27-6l-11-4", INK, 2.5)
_MOUTH = "#C9404F"
_MOODS = {
    "happy": _OPEN_EYES + path("M-5 18h21a10.5 11 0 0 1-21 0Z", _MOUTH),
    "calm": _OPEN_EYES + stroke("M-3 21q8 7 16 0", INK, 3),
    "worried": _OPEN_EYES + _SAD_BROWS + stroke("M-2 26q7-6 14 0", INK, 3),
    "surprised": _OPEN_EYES + _SAD_BROWS + oval(5, 25, 6, 8, _MOUTH),
    "firm": _OPEN_EYES + stroke("M-17-10l11 4M27-10l-11 4", INK, 3) + oval(5, 25, 9, 7, _MOUTH),
    "cough": _SHUT_EYES + oval(6, 25, 7, 7, _MOUTH),
    "cry": _SHUT_EYES + path("M-4 30a9 10 0 0 1 18 0Z", _MOUTH) + each((-20, 30), lambda x: oval(x, 17, 4, 7, WATER)),
    "blank": _OPEN_EYES + stroke("M-2 24h14", INK, 3),
    "attentive": _OPEN_EYES + stroke("M-16-9q6-4 12 0M14-9q6-4 12 0", INK, 2.5) + stroke("M0 24h10", INK, 3),
    "startled": each((-10, 20), lambda x: oval(x, 4, 5.4, 6.8, WHITE) + oval(x, 4.5, 3.8, 5, INK)
                     + disc(x + 1.2, 2.5, 1.3, WHITE)) + stroke("M-17-10q6-6 13 0M13-12q6-6 13 0", INK, 2.5)
    + oval(5, 25, 5.5, 7.5, _MOUTH),
}
_HAIR = "#4A3238"
_BACK_HAIR = {
    "short": "",
    "bob": path("M-54 30C-66-70 66-70 54 30Q54 44 38 44H-38Q-54 44-54 30Z", _HAIR),
    "long": box(-53, -46, 106, 112, _HAIR, 42),
    "pigtails": each((-49, 49), lambda x: disc(x, -16, 16, _HAIR) + disc(x * 0.86, -24, 6, YELLOW)),
}


def head(who, mood):
    """84 across, about its middle."""
    ears = each((-41, 41), lambda x: disc(x, 8, 7, dark(SKIN, 0.05)))
    cheeks = each((-21, 30), lambda x: oval(x, 18, 7, 5, "#FFB3A7"))
    fringe = path("M-43 4C-52-58 52-58 43 4Q38-14 24-23Q2-9-28-17Q-39-9-43 4Z", _HAIR)
    nose = stroke("M4 12q2 2 4 0", dark(SKIN, 0.3), 2)
    return ears + oval(0, 0, 42, 40, SKIN) + cheeks + nose + fringe + _MOODS[mood] + who.hat


def _limb(start, reach, length, prefer):
    """Start, joint and end of two equal bones; of the two ways to bend, the one towards `prefer`."""
    dx, dy = reach[0] * length, reach[1] * length
    span = math.hypot(dx, dy)
    bulge = math.sqrt(max(0, length**2 - span**2)) / 2 / span
    side = 1 if -dy * prefer[0] + dx * prefer[1] >= 0 else -1
    joint = (start[0] + dx / 2 - dy * bulge * side, start[1] + dy / 2 + dx * bulge * side)
    return start, joint, (start[0] + dx, start[1] + dy)


def _skeleton(who, pose):
    """Torso length, head scale, legs about the hip, arms about the hip before the lean, and the hip's height."""
    torso, leg, arm, head_scale = (108, 116, 92, 0.95) if who.adult else (62, 60, 56, 1)
    legs = [_limb((side * 12, 0), reach, leg, (1, -0.4)) for side, reach in zip((-1, 1), pose.feet)]
    arms = [_limb((side * 23, 13 - torso), reach, arm, (side * 0.6, 1)) for side, reach in zip((-1, 1), pose.hands)]
    hip_height = 11 if pose.seated else max(points[2][1] for points in legs) + 14
    return torso, head_scale, legs, arms, hip_height


def front_hand(who, x, y, pose=STAND, scale=1):
    """Where the person drawn with these values has the front hand, about which `holds` is drawn."""
    _, _, _, arms, hip_height = _skeleton(who, pose)
    hand_x, hand_y = arms[1][2]
    lean = math.radians(pose.lean)
    turned = (hand_x * math.cos(lean) - hand_y * math.sin(lean), hand_x * math.sin(lean) + hand_y * math.cos(lean))
    return x + scale * turned[0], y + scale * (turned[1] - hip_height)


def person(who, x, y, pose=STAND, mood="happy", holds="", on_face="", hugs="", holds_up="", **placement):
    """A child is 215 high and an adult 310. `holds` is drawn about the front hand, `on_face` about the head.

    `hugs`, drawn where the figure is placed, comes in front of its body and back arm and behind its front arm;
    `holds_up` comes in front of its body and front arm and behind its back arm."""
    torso, head_scale, legs, arms, hip_height = _skeleton(who, pose)

    def draw_leg(points):
        foot = points[2]
        return line(who.legs, 22, *points) + oval(foot[0] + 5, foot[1] + 5, 16, 9, dark(who.top, 0.45))

    def draw_arm(points):
        outline = line(dark(SKIN, 0.12), 16, *points) + disc(*points[2], 10.5, dark(SKIN, 0.12))
        return outline + line(SKIN, 13, *points) + line(dark(who.top, 0.1), 19, *points[:2]) + disc(*points[2], 9, SKIN)

    def about_head(shapes):
        return at(0, -torso, at(0, -35, shapes), turn=pose.nod, scale=head_scale)

    body = (
        about_head(_BACK_HAIR[who.hair])
        + box(-28, -torso, 56, torso + 8, who.top, 18)
        + (at(0, -torso, who.wears) if who.wears else "")
        + about_head(head(who, mood) + on_face)
    )
    back_arm = draw_arm(arms[0])
    front_arm = draw_arm(arms[1]) + at(*arms[1][2], holds)

    def placed(*shapes):
        return at(x, y, at(0, -hip_height, *shapes), **placement)

    if hugs or holds_up:
        behind, before = (body + back_arm, front_arm) if hugs else (body + front_arm, back_arm)
        return (placed(each(legs, draw_leg), at(0, 0, behind, turn=pose.lean)) + hugs + holds_up
                + placed(at(0, 0, before, turn=pose.lean)))
    return placed(each(legs, draw_leg), at(0, 0, body + back_arm + front_arm, turn=pose.lean))
