"""The first-aid menu and its five books."""

import math

from kit import *

NOSEBLEED = oval(8, 17, 2, 3.4, RED)


def calling(x, y, phase, who=MUM, scale=1.5, pose=PHONE, flip=False):
    """An adult on the telephone to 119, concerned in both frames, with the badge on the side they face."""
    badge = at(x + (-105 if flip else 105) * scale, y - 295 * scale, CALL_119, scale=scale * (0.8 + 0.12 * phase))
    return person(who, x, y, pose, "worried", holds=at(0, -8, HANDSET), flip=flip, scale=scale) + badge


# An ambulance on its way, as a sign beside the call to 119, rather than a toy at the caller's feet
AMBULANCE_COMING = disc(0, 0, 66, WHITE, RED, 6) + icon("ambulance", 0, 2, 96) + stroke("M80-16h12M80 4h18M80 24h12",
                                                                                         pale(RED, 0.3), 6)


def hospital(x, y, w, h):
    """A hospital w wide and h high that stands on the point: a red cross over rows of windows, and double doors whole
    in their frame, on a step under a canopy. It keeps the paints of the icon set's, whose foot cuts its doors off."""
    corner = min(16, w / 12)
    wall = path(f"M{-w / 2} 0V{corner - h}Q{-w / 2} {-h} {corner - w / 2} {-h}H{w / 2 - corner}Q{w / 2} {-h} {w / 2} "
                f"{corner - h}V0Z", "#998EA4")
    side = 0.38 * w  # of the sign, under the roof
    sign = at(0, 0.08 * w + side / 2 - h, box(-side / 2, -side / 2, side, side, "#F3EEF8", side / 6),
              box(-0.11 * side, -0.3 * side, 0.22 * side, 0.6 * side, "#F8312F", 2),
              box(-0.3 * side, -0.11 * side, 0.6 * side, 0.22 * side, "#F8312F", 2))
    door, step, canopy = 0.24 * h, 0.03 * h, 0.05 * h
    top, bottom = 0.16 * w + side - h, -door - canopy - 0.04 * h  # of the windows
    rows = max(1, int((bottom - top) // (0.26 * w)))
    pane = min(0.2 * w, (bottom - top) / rows - 0.06 * w)
    windows = each([(across * w, top + (row + 0.5) * (bottom - top) / rows)
                    for row in range(rows) for across in (-0.22, 0.22)],
                   lambda middle: box(middle[0] - 0.6 * pane, middle[1] - pane / 2, 1.2 * pane, pane, SKY, 4, WHITE, 4))
    leaves = each((-1, 1), lambda side: box(min(0, side) * 0.22 * w + max(0, side) * 0.02 * w, 0.05 * w - door, 0.2 * w,
                                            door - step - 0.05 * w, "#BB1D80", 2)
                  + disc(side * 0.05 * w, -door / 2, max(2, 0.02 * w), "#F3EEF8"))  # and their handles
    entrance = (box(-0.44 * w, -door - canopy, 0.88 * w, canopy, "#D4C1EE", canopy / 3)
                + box(-0.26 * w, -door, 0.52 * w, door - step, "#F3EEF8", 3) + leaves
                + box(-0.32 * w, -step, 0.64 * w, step, GREY, 2))
    return at(x, y, wall, sign, windows, entrance)


def bust(who, x, y, scale, pose=STAND, mood="calm", **details):
    """The upper half of a child, cut off at the point."""
    return cropped(0, 0, 1280, y, person(who, x, y + 76 * scale, pose, mood, scale=scale, **details))


picture("aid/e_bg.jpg", 1280, 800, dotted(GREEN), text("다쳤을 때는 이렇게 해요", 660, 100, 60, dark(GREEN, 0.4), WHITE),
        person(DOCTOR, 150, 450, WAVE[0], scale=0.85), icon("ambulance", 1140, 340, 190))
picture("aid/p_bg.jpg", 1280, 800, dotted(GREEN), box(60, 24, 1160, 644, WHITE, 44))
tile("aid/e_1.png", "aid/e_2.png", 320, 236, ORANGE, pair(thing("teapot"), thing("fire")), "화상")
tile("aid/e_3.png", "aid/e_4.png", 320, 236, RED, at(0, 4, head(HARU, "worried"), NOSEBLEED), "지혈(코피)")
tile("aid/e_5.png", "aid/e_6.png", 320, 236, BLUE, at(-8, 4, head(JUN, "cough")) + puffs(42, 22, scale=0.8), "질식")
tile("aid/e_7.png", "aid/e_8.png", 320, 236, PURPLE, pair(thing("bone"), thing("crutch")), "골절")
tile("aid/e_9.png", "aid/e_10.png", 320, 236, YELLOW, pair(thing("electric-plug"), thing("high-voltage")), "감전")

# Burns
# Grown by 4 above and below, so that the table's legs end inside and the scene stays where it was about its middle
picture("aid/aid1/p_2.png", 480, 428,
        at(0, 4, at(370, 356, TABLE, scale=1.4), icon("teapot", 375, 272, 130),
           stroke("M335 190q-14-20 0-40t0-40M375 180q-14-20 0-40t0-40", GREY, 8),
           person(SORA, 140, 414, WAVE[1], "cry", holds=disc(0, 0, 7, pale(RED, 0.4)), scale=1.8)))
BLISTER = disc(6, -2, 13, "#FFF1E6", pale(RED, 0.35), 3) + oval(2, -7, 4, 3, WHITE)
picture("aid/aid1/p_7.png", 700, 260, at(210, 130, forearm(YELLOW), oval(-4, 0, 36, 28, pale(RED, 0.55)), BLISTER))
picture("aid/aid1/p_4.png", 280, 640, at(0, 0, box(112, 190, 44, 440, WATER, 22), opacity=0.75),
        cropped(14, 0, 266, 640, at(74, 170, FAUCET, scale=2)), box(6, 118, 26, 64, SLATE, 9),  # from the wall
        stroke("M126 240v70M142 340v70", WHITE, 5), icon("sweat-droplets", 210, 410, 64),
        icon("sweat-droplets", 56, 410, 64, flip=True))
picture("aid/aid1/p_6.png", 750, 336, icon("stopwatch", 250, 52, 92), text("20분", 350, 58, 48, INK),
        card(470, 0, 280, 150, RED, forbidden(thing("ice")), "얼음은\n안 돼요"),
        card(470, 176, 280, 150, RED, forbidden(thing("pinching-hand-light")), "물집은\n그대로"), fills=True)
GAUZE = box(-24, -20, 48, 40, WHITE, 4, GREY, 2) + stroke("M-8-20v40M8-20v40M-24 0h48", pale(GREY, 0.4), 2)
picture("aid/aid1/p_9.png", 720, 460, box(5, 5, 710, 450, pale(GREEN, 0.9), 44, GREEN, 10),
        at(300, 250, forearm(YELLOW), oval(-4, 0, 36, 28, pale(RED, 0.55)), scale=0.5),
        person(MUM, 150, 432, POINT.but(hands=((-0.3, 0.9), (0.9, 0.55))), "worried",
               holds=at(10, 16, GAUZE, scale=1.5), scale=1.28),
        at(610, 130, CALL_119, scale=1.9), fills=True)
speech("bgm/aid/t1.mp3", "화상")
speech("bgm/aid/a1_1.mp3", "데었을 때는 바로 흐르는 시원한 물에 식혀요.")
speech("bgm/aid/a1_2.mp3", "물에 이십 분쯤 식히고, 얼음은 대지 않아요.")
speech("bgm/aid/a1_3.mp3", "물집은 터뜨리지 말고 그대로 두어요.")
speech("bgm/aid/a1_4.mp3", "어른을 부르면, 깨끗한 천으로 살짝 덮어 줘요.")
speech("bgm/aid/a1_5.mp3", "많이 데었으면 바로 일일구에 전화해요.")

# Choking
picture("aid/aid2/p_1.png", 620, 370, person(JUN, 130, 366, CLUTCH, "surprised", scale=1.25),
        icon("candy", 222, 110, 56),
        person(DAD, 420, 366, WALK[0].but(hands=((-0.55, 0.75), (0.95, 0.3)), lean=8), "worried", flip=True,
               scale=1.14))
picture("aid/aid2/p_1_1.png", 310, 90, banner(0, 0, 310, 90, RED, "목에 걸렸어요!"), fills=True)


@two_frames("aid/aid2/p_6.png", "aid/aid2/p_7.png", 520, 620)
def coughing(i):
    yield person(JUN, 170, 610, CLUTCH.but(lean=8 + 10 * i), "cough", scale=2.1)
    yield puffs(320 + 26 * i, 340 + 14 * i, i, scale=1.8)
    yield bubble(270, 80, 240, 96, "콜록콜록!", BLUE)


# Wider than the pair needs: the page places its top-left corner, and Mum stands in the room to its right
@two_frames("aid/aid2/p_2.png", "aid/aid2/p_3.png", 820, 620)
def back_blows(i):
    """Kneeling back on his heels beside Jun, who is bent forward with his head low, Dad holds up his chest from the
    front with one hand, that arm behind him, and swings the other up high and down onto his upper back, between the
    shoulder blades and below the shoulder; the arrow shows where the blows land. Mum calls 119 at once. Jun cannot
    cough, and nothing comes out yet: the page goes on to the thrusts."""
    strike = ((-0.54, -0.64), (0.87, -0.07))[i]  # up behind his head, then on his back just below the shoulder
    jun = person(JUN, 300, 610, Pose(((1, -0.15), (0.98, 0)), lean=62), "cough", scale=1.4)
    kneels = ((-0.03, 0.13), (-0.03, 0.13))
    yield person(DAD, 195, 610, Pose((strike, (0.82, 0.52)), kneels, 15), "worried", holds_up=jun, scale=1.5)
    yield "" if i else arrow(312, 433, 50, ORANGE, 62)
    yield calling(720, 610, i, flip=True, scale=1.3)


@two_frames("aid/aid2/p_5.png", "aid/aid2/p_4.png", 740, 650)
def abdominal_thrusts(i):
    """Kneeling close behind Jun, Dad has his arms round Jun's waist and his fists on the belly, above the navel and
    well below the breastbone, and pulls them in and up; Mum is still on the telephone to 119, and the ambulance is
    coming."""
    fists = (((0.9, 0.5), (0.69, 0.42)), ((0.88, 0.46), (0.64, 0.4)))[i]
    jun = person(JUN, 265, 640, CLUTCH.but(lean=15 + 4 * i), "cough", scale=1.5)
    yield at(620 - 8 * i, 150, AMBULANCE_COMING)
    yield calling(510, 640, i, flip=True, scale=1.25)
    yield person(DAD, 150, 640, Pose(fists, ((-0.6, 0.45), (-0.3, 0.5)), 22), "worried", hugs=jun, scale=1.5)
    yield arrow(350, 528, 40, ORANGE, -120) + puffs(360, 440, i, turn=-10) if i else ""


speech("bgm/aid/t2.mp3", "질식")
speech("bgm/aid/2_1.mp3", "음식이 목에 걸리면 숨쉬기가 힘들어요.")
speech("bgm/aid/2_2.mp3", "곧바로 어른에게 알려요.")
speech("bgm/aid/2_3.mp3", "기침을 할 수 있으면 계속 세게 기침해요.")
speech("bgm/aid/2_4.mp3", "기침도 말도 숨쉬기도 못 하면, 바로 일일구에 전화해요.")
speech("bgm/aid/2_5.mp3", "어른은 등을 세게 여러 번 두드려요.")
speech("bgm/aid/2_6.mp3", "등 두드리기와 배 밀어 올리기를 번갈아 해요.")
speech("bgm/aid/2_7.mp3", "걸린 것이 나오거나 구급대원이 올 때까지 계속해요.")

# Nosebleed
HAIR = "#4A3238"
BLUSH = "#FFB3A7"


def turned(point, degrees):
    """A point turned clockwise about the origin, as `at(turn=...)` turns it."""
    a = math.radians(degrees)
    return point[0] * math.cos(a) - point[1] * math.sin(a), point[0] * math.sin(a) + point[1] * math.cos(a)


def plus(*points):
    return sum(p[0] for p in points), sum(p[1] for p in points)


def side_head(mood="blank", breath=None, pinch=False):
    """A child's head seen from the side, facing right, 84 across about its middle.

    `breath` (0 or 1) opens the mouth, a little or more; `pinch` puts finger and thumb on the soft part of the nose."""
    brows = {"worried": stroke("M12-12l14-4", INK, 3), "blank": ""}[mood]
    mouth = oval(31, 25, 4 + breath, 5 + breath, "#C9404F") if breath is not None else stroke("M26 26h9", INK, 3)
    hair = path("M-40 16C-54-36-20-50 6-46C30-44 44-30 42-12Q22-22 4-18Q-4-4-14 14Z", HAIR)
    face = (
        oval(0, 0, 41, 40, SKIN) + path("M36-6Q58 9 38 16Z", SKIN, dark(SKIN, 0.3), 2) + oval(16, 16, 8, 5, BLUSH)
        + hair + disc(-10, 6, 8, dark(SKIN, 0.05)) + oval(23, 0, 4, 5.6, INK) + disc(24.4, -2, 1.5, WHITE)
        + brows + mouth
    )
    if pinch:  # finger over and thumb under the nose, the hand in front of it
        def skin(colour, width):
            return stroke("M66 12Q64-4 46 0M66 12Q62 26 44 16", colour, width)

        fist = disc(70, 16, 11, dark(SKIN, 0.12)) + disc(70, 16, 9.5, SKIN)
        face += skin(dark(SKIN, 0.16), 12) + skin(SKIN, 8) + fist
    return face


def side_child(who, x, y, lean=0, nod=0, mood="blank", pinch=False, breath=None, seated=True, scale=1):
    """A child seen from the side, facing right, on a stool or standing; its origin is the floor under the hip.

    `lean` tips the body forwards and `nod` the head further; `pinch` puts the front hand's fingers on the nose."""
    hip = (0, -70) if seated else (0, -80)
    shoulder, neck = plus(hip, turned((2, -52), lean)), plus(hip, turned((0, -60), lean))
    middle = plus(neck, turned((0, -35), lean + nod))
    hand = plus(middle, turned((72, 18), lean + nod)) if pinch else plus(hip, (38, -6))

    def arm(end, width):
        reach = math.hypot(end[0] - shoulder[0], end[1] - shoulder[1])
        bone = max(30, reach / 2 + 2)
        bend = math.sqrt(max(0, bone**2 - (reach / 2) ** 2))
        mid = ((shoulder[0] + end[0]) / 2, (shoulder[1] + end[1]) / 2)
        elbow = (mid[0] - (end[1] - shoulder[1]) / reach * bend, mid[1] + (end[0] - shoulder[0]) / reach * bend)
        return (line(dark(SKIN, 0.12), width + 3, shoulder, elbow, end) + line(SKIN, width, shoulder, elbow, end)
                + line(dark(who.top, 0.1), width + 6, shoulder, elbow))

    if seated:
        legs = line(who.legs, 22, hip, plus(hip, (46, 0)), (48, -8)) + oval(56, -4, 17, 9, dark(who.top, 0.45))
        seat = box(-34, -60, 62, 13, BROWN, 6) + stroke("M-26-48V0M20-48V0", dark(BROWN, 0.1), 8)
    else:
        legs = line(who.legs, 22, hip, (-4, -8)) + line(who.legs, 22, hip, (8, -8)) + each(
            (-4, 8), lambda fx: oval(fx + 6, -4, 17, 9, dark(who.top, 0.45)))
        seat = ""
    fist = "" if pinch else disc(*hand, 10, dark(SKIN, 0.12)) + disc(*hand, 8.5, SKIN)
    torso = at(*hip, box(-23, -64, 46, 72, who.top, 18), turn=lean)
    head = at(*middle, side_head(mood, breath, pinch), turn=lean + nod)
    return at(x, y, seat, legs, torso, arm(hand, 13), head, fist, scale=scale)


DRIP = path("M0 0C-5 8-6 12-6 15A6 6 0 0 0 6 15C6 12 5 8 0 0Z", RED)
# A white mount with a rounded window, on the white page, so that the two half figures read as a framed picture
FRAMED = path("M0 0H760V420H0ZM40 6A34 34 0 0 0 6 40V380A34 34 0 0 0 40 414H720A34 34 0 0 0 754 380V40A34 34 0 0 0 "
              "720 6Z", WHITE) + box(6, 6, 748, 408, None, 34, GREEN, 6)


def child_with_a_nosebleed(i):
    """Haru, bleeding a little from the nose, tells Mum."""
    child = bust(HARU, 170, 420, 2.8, mood=("worried", "cry")[i], on_face=at(7, 13, DRIP, scale=0.6 + 0.1 * i))
    mum = cropped(0, 0, 760, 420, person(MUM, 600, 490 + 76 * 2.1, Pose(((-0.2, 0.9), (0.5, 0.3)), lean=-8),
                                         "worried", flip=True, scale=2.1))
    return mum + child + FRAMED + bubble(268, 20, 190, 86, "코피 나요!", RED, 0.15)


for index, name in enumerate(["aid/aid3/p_1.png", "aid/aid3/p_2.png"]):
    picture(name, 760, 420, child_with_a_nosebleed(index), fills=True)
LEANING = side_child(HARU, -14, 50, 16, 12, "blank", pinch=True, scale=0.4)
TIPPED_BACK = side_child(HARU, -4, 50, -12, -38, "worried", pinch=True, scale=0.4)
picture("aid/aid3/p_3.png", 780, 420,
        card(0, 0, 370, 420, GREEN, LEANING, "앞으로 숙여요"), tick(316, 56, 84),
        card(410, 0, 370, 420, RED, TIPPED_BACK, "뒤로 젖히지 않아요"),
        cross(726, 56, 84), fills=True)


@two_frames("aid/aid3/p_4.png", "aid/aid3/p_5.png", 560, 420)
def pinching(i):
    yield side_child(HARU, 150, 410, 16, 12, "blank", pinch=True, breath=i, scale=1.5)
    yield icon("stopwatch", 460, 130, 150, turn=20 * i - 10)
    yield text("10분", 460, 250, 54, INK)


picture("aid/aid3/p_7.png", 740, 610, hospital(630, 600, 200, 560),
        person(MUM, 170, 600, WALK[0].but(hands=((-0.55, 0.75), (0.9, 0.45))), "worried", scale=1.65),
        side_child(HARU, 350, 600, 16, 12, "blank", pinch=True, seated=False, scale=1.55))
picture("aid/aid3/p_6.png", 160, 160, at(80, 80, CALL_119, scale=1.58))
speech("bgm/aid/t3.mp3", "지혈, 코피")
speech("bgm/aid/a3_1.mp3", "코피가 나면 어른에게 알려요.")
speech("bgm/aid/a3_2_1.mp3", "앉아서 고개를 앞으로 숙여요.")
speech("bgm/aid/a3_2_2.mp3", "고개를 뒤로 젖히면 안 돼요.")
speech("bgm/aid/a3_3.mp3", "코의 말랑한 곳을 손가락으로 꼭 잡아요.")
speech("bgm/aid/a3_4.mp3", "입으로 숨을 쉬면서 십 분 동안 기다려요.")
speech("bgm/aid/a3_5.mp3", "그래도 안 멈추면 어른과 병원에 가요.")
speech("bgm/aid/a3_6.mp3", "피가 많이 나거나 어지러우면 일일구에 전화해요.")

# Fracture
HOLD_ARM = ((0.75, 0.5), (0.05, 0.5))
picture("aid/aid4/p_1.png", 400, 460, person(MINA, 160, 430, SIT.but(hands=HOLD_ARM), "cry", scale=2.3),
        icon("dizzy", 330, 270, 70))
picture("aid/aid4/p_2.png", 960, 620, card(0, 0, 270, 250, GREEN, thing("raised-hand-light"), "움직이지 않아요"), fills=True)
picture("aid/aid4/p_3.png", 1100, 620, card(820, 80, 280, 290, GREEN, TELL_AN_ADULT, "어른을 불러요"), fills=True)
picture("aid/aid4/p_4.png", 960, 620, card(0, 276, 270, 250, RED, forbidden(thing("flexed-biceps-light")),
                                           "억지로 펴지 않아요"), fills=True)
def supporting_hand(x, y, turn, watch=False):
    """An adult's hand from below, holding up an arm whose lower edge runs at y; the fingers lie over its side.
    Its forearm slants away (turned clockwise) into Mum's sleeve, which goes on out of the picture's frame."""
    def skin(colour, extra):
        fingers = each((-24, -8, 8, 24), lambda dx: line(colour, 14 + extra, (dx, 0), (dx * 1.1, -30)))
        palm = oval(0, 4, 36 + extra / 2, 22 + extra / 2, colour)
        return at(0, 0, line(colour, 46 + extra, (0, 10), (0, 100)), turn=turn) + palm + fingers

    strap = box(-26, 50, 52, 16, NAVY, 5) + box(-10, 46, 20, 24, WHITE, 6, NAVY, 3) if watch else ""
    sleeve = box(-35, 84, 70, 160, ORANGE, 24) + line(dark(ORANGE, 0.15), 8, (-27, 96), (27, 96))
    return at(x, y, skin(dark(SKIN, 0.25), 5), skin(SKIN, 0), at(0, 0, strap, sleeve, turn=turn), scale=1.6)


# A close-up in a white frame, so that the sleeves of both come in from beyond it, and so that the next scene, which
# fades in beneath it before it goes, does not show through. The canvas was grown by 150 above and below for the
# adult's arms, and the picture stays where it was about its middle.
HURT_ARM = at(200, 280, forearm(PINK), box(340, -56, 200, 128, PINK), oval(170, 4, 50, 34, pale(RED, 0.62)))
HOLDING = supporting_hand(255, 334, 28, watch=True) + supporting_hand(470, 336, -28)
picture("aid/aid4/p_5.png", 700, 560, box(6, 110, 688, 444, WHITE, 34), cropped(9, 113, 682, 438, HURT_ARM, HOLDING),
        box(6, 110, 688, 444, None, 34, GREEN, 6))
# Laid over the close-up, whose top left corner its page places 160 to its right and 210 above its own: the board
# lies along the arm, and the straps go round it beneath the hands, which are drawn again over them.
picture("aid/aid4/p_6.png", 720, 240, box(220, 130, 490, 70, pale(BLUE, 0.5), 34, BLUE, 5),
        each((393, 608), lambda x: box(x, 16, 44, 188, WHITE, 12, GREY, 4)),
        cropped(4, 0, 712, 236, at(160, -210, HOLDING)))


@two_frames("aid/aid4/p_7.png", "aid/aid4/p_8.png", 900, 570)
def waiting_with_a_hurt_arm(i):
    yield person(MINA, 96, 545, SIT.but(hands=HOLD_ARM), "worried", scale=1.4)
    yield calling(310, 560, i)
    yield hospital(800, 560, 150, 330)
    yield at(600 - 8 * i, 140, AMBULANCE_COMING)


picture(
    "aid/aid4/p_9.png", 660, 610, hospital(540, 600, 210, 540),
    person(DOCTOR, 380, 600, WAVE[1], flip=True, scale=1.6),
    person(MINA, 130, 600, Pose(((-0.3, 0.9), (-0.5, 0.5))),
           holds=box(-2, -12, 46, 26, WHITE, 12, GREY, 2) + stroke("M6-10 2-40M38-10 22-40", WHITE, 6), scale=1.6))
speech("bgm/aid/t4.mp3", "골절")
speech("bgm/aid/4_1.mp3", "넘어져서 팔이 많이 아파요.")
speech("bgm/aid/4_2.mp3", "다친 곳을 움직이지 말고 어른을 불러요.")
speech("bgm/aid/4_3.mp3", "억지로 펴거나 주무르면 안 돼요.")
speech("bgm/aid/4_4.mp3", "어른이 다친 곳을 움직이지 않게 받쳐 줘요.")
speech("bgm/aid/4_5.mp3", "많이 다쳤으면 일일구에 전화해요.")
speech("bgm/aid/4_6.mp3", "병원에서 의사 선생님께 치료를 받아요.")
speech("bgm/aid/4_7.mp3", "다 나을 때까지 조심조심 지내요.")


# Electric shock
def shocked(x, y, phase, scale):
    sparks = (
        icon("high-voltage", 112, -150 + 8 * phase, 36 + 10 * phase)
        + icon("high-voltage", 60, -50, 36 - 8 * phase)
    )
    return at(x, y, socket(108, -105, 0.6), person(JUN, 0, 0, POINT.but(lean=4 * phase), ("surprised", "cough")[phase]),
              sparks, scale=scale)


def breaker(x, y, on):
    lever = box(-22, -50, 44, 100, SLATE, 8) + box(-30, -46 if on else 10, 60, 36, RED if on else GREEN, 8)
    return at(x, y, box(-70, -90, 140, 180, pale(GREY, 0.5), 14, SLATE, 5), lever,
              text("켜짐" if on else "꺼짐", 0, 128, 36, INK))


frames(["aid/aid5/p_1.png", "aid/aid5/p_2.png"], 560, 380, lambda i: shocked(250, 374, i, 1.7))


CUPPED_HAND = oval(3, -4, 8, 14, dark(SKIN, 0.12)) + oval(3, -4, 6.5, 12.5, SKIN)  # its palm turned to the mouth


@two_frames("aid/aid5/p_3.png", "aid/aid5/p_4.png", 780, 630)
def keeping_clear(i):
    """Turned away from Jun, Sora calls out with a hand cupped beside her open mouth, the other hand waving."""
    calls = Pose(((-0.5 - 0.2 * i, -0.85 + 0.3 * i), (-0.02, -0.34)))
    yield person(SORA, 110, 620, calls, "surprised", holds=CUPPED_HAND, flip=True, scale=1.5)
    yield at(50, 406, stroke("M0-16q-10 16 0 32M-14-28q-18 28 0 56", ORANGE, 5), scale=1 + 0.15 * i)
    yield bubble(0, 150, 260, 100, "도와주세요!", ORANGE, 0.45)
    yield at(345, 450, forbidden(thing("raised-hand-light")), scale=1.5 + 0.15 * i)
    yield shocked(550, 620, i, 1.45)


@two_frames("aid/aid5/p_5.png", "aid/aid5/p_6.png", 800, 620)
def cutting_the_power(i):
    """The switch stays off in both frames; the hand holds it down and an arrow pushes."""
    pose = POINT.but(hands=((-0.3, 0.9), (1, 0.2)))
    yield breaker(520, 250, False)
    yield person(DAD, 290, 614, pose, "worried", scale=1.65)
    yield arrow(650, 250 + 14 * i, 70, GREEN, 90)


@two_frames("aid/aid5/p_7.png", "aid/aid5/p_8.png", 1015, 590)
def waiting_after_the_shock(i):
    yield person(JUN, 150, 566, SIT, "worried", scale=1.4)
    yield calling(390, 584, i, DAD)
    yield hospital(915, 584, 150, 330)
    yield at(690 - 8 * i, 160, AMBULANCE_COMING)


speech("bgm/aid/t5.mp3", "감전")
speech("bgm/aid/5_1.mp3", "콘센트를 만지면 몸에 전기가 흐를 수 있어요.")
speech("bgm/aid/5_2.mp3", "감전된 사람을 절대로 만지지 않아요.")
speech("bgm/aid/5_3.mp3", "멀리 떨어져서 큰 소리로 어른을 불러요.")
speech("bgm/aid/5_4.mp3", "어른이 먼저 전기를 꺼요.")
speech("bgm/aid/5_5.mp3", "그리고 바로 일일구에 전화해요.")
speech("bgm/aid/5_6.mp3", "괜찮아 보여도 꼭 병원에 가요.")
