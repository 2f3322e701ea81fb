"""Story mode: the selection, the two interstitials and the pages of stories 1 and 2."""

from kit import *
from kit.noises import bicycle_bell

# The selection
picture(
    "story/e_s_bg.jpg", 1280, 800, outdoors(200), cloud(1130, 70, 0.8), text("어떤 이야기를 볼까요?", 640, 66, 54, NAVY, WHITE),
    stroke("M-20 270H470L660 240 850 250 1070 230Q1290 240 1230 350T1070 430H840L620 460Q520 620 840 610H1300", CREAM,
           64), trees(200, (90, 570), (440, 600)), person(MINA, 190, 740, POINT), person(JUN, 340, 750, CHEER),
    flowers((520, 730), (650, 745), (60, 730), (960, 755), (1200, 745)))
STORIES = [
    (ORANGE, thing("teddy-bear"), "유치원"),
    (YELLOW, thing("bus"), "통학 버스"),
    (GREEN, pair(CROSSWALK, thing("vertical-traffic-light")), "횡단보도"),
    (RED, thing("convenience-store"), "마트 입구"),
    (PINK, thing("shopping-bags"), "마트 복도"),
    (TEAL, thing("shopping-cart"), "마트 카트"),
    (BLUE, thing("automobile"), "자동차"),
    (PURPLE, thing("ferris-wheel"), "놀이공원"),
    (BROWN, thing("houses"), "골목길"),
    (NAVY, thing("toilet"), "화장실"),
]
for number, (colour, art, caption) in enumerate(STORIES, 1):
    tile(f"story/e_s_o{number}.png", f"story/e_s_o{number}.png", 172, 166, colour, art, caption)

# The interstitials
picture("story/s_bg.jpg", 1280, 800, dotted(GREEN), person(MINA, 1020, 720, CHEER, scale=1.7),
        icon("rainbow", 190, 650, 220))
picture("story/s_t.png", 680, 120, banner(0, 0, 680, 120, GREEN, "이렇게 하면 안전해요"), fills=True)
picture("story/s.png", 640, 340, box(5, 5, 630, 330, WHITE, 40, GREEN, 10),
        icon("smiling-face-with-smiling-eyes", 190, 170, 250), tick(470, 170, 200), fills=True)
picture("story/a_bg.jpg", 1280, 800, dotted(RED), person(JUN, 1020, 720, SLIP, "surprised", scale=1.7, flip=True),
        icon("construction", 190, 650, 200))
picture("story/a_t.png", 680, 120, banner(0, 0, 680, 120, RED, "이렇게 하면 위험해요"), fills=True)
picture("story/a.png", 640, 340, box(5, 5, 630, 330, WHITE, 40, RED, 10), icon("warning", 190, 170, 250),
        cross(470, 170, 200), fills=True)

# Story 1: the kindergarten
BUNTING = each(range(16), lambda i: path(f"M{i * 80 + 8} 0h64l-32 52Z", pale((RED, YELLOW, GREEN, BLUE)[i % 4], 0.3)))
SHELF = box(1020, 190, 230, 230, BROWN, 10) + each((202, 310), lambda y: box(1032, y, 206, 98, pale(BROWN, 0.6), 4))
SHELF += (
    icon("books", 1085, 256, 90)
    + icon("teddy-bear", 1185, 256, 90)
    + icon("drum", 1085, 366, 84)
    + icon("locomotive", 1185, 366, 90)
)
picture("story/s1/bg.jpg", 1280, 800, room(pale(YELLOW, 0.7), WOOD, 380), BUNTING, window(110, 130, 260, 180, PINK),
        SHELF, icon("rainbow", 560, 170, 120), at(870, 420, TABLE, scale=1.7), icon("potted-plant", 900, 345, 84),
        rug(330, 680, 250, TEAL))
picture("story/s1/sa_5.png", 52, 62, at(26, 31, CUP, scale=0.56))
picture("story/s1/sa_4.png", 290, 122,
        path("M36 14C80-6 120 26 180 24S300 50 280 82 190 122 120 114 10 90 30 62 6 30 36 14Z", WATER),
        stroke("M70 44q30-8 56 4M170 88q40 6 70-10", WHITE, 6))


@two_frames("story/s1/sa_1_1.png", "story/s1/sa_1_2.png", 220, 184)
def playing(i):
    pose = SIT.but(hands=((-0.5, 0.7), ((0.7, -0.65), (1, 0.25))[i]), lean=8 * i)
    yield person(SORA, 96, 166, pose, holds=icon("small-airplane", 6, -10, 50, flip=True))


frames(["story/s1/sa_2_2.png", "story/s1/sa_2_1.png"], 180, 226, lambda i: person(JUN, 85, 222, RUN[i]))
picture("story/s1/ss_2.png", 166, 226, person(JUN, 82, 222, SLIP, "cry", flip=True, scale=0.96))
# She carries the cup at arm's length, at the height of the table top, which it reaches where her hops end.
picture("story/s1/ss1.png", 240, 226,
        person(SORA, 115, 222, WALK[0].but(hands=((-0.4, 0.85), (1, 0.1))), holds=at(8, -16, CUP, scale=0.5)))
picture("story/s1/ss1_2.png", 150, 226, person(JUN, 96, 222, WALK[0].but(hands=WAVE[0].hands), flip=True))


@two_frames("story/s1/sa_5_1.png", "story/s1/sa_5_2.png", 116, 130)
def robot(i):
    yield stroke(f"M44 100v24M72 100v24M36 74 10 {96 - 42 * i}M80 74 106 {54 + 42 * i}", SLATE, 11)
    yield box(32, 60, 52, 48, RED, 10)
    yield disc(58, 84, 10, (YELLOW, WATER)[i])
    yield icon("robot", 58, 34, 68)


speech("bgm/s1/t1.mp3", "친구들과 유치원에서 놀아요")
speech("bgm/s1/s01_04.mp3", "물컵을 바닥에 두고 놀아요.")
speech("bgm/s1/s01_05.mp3", "앗, 물이 쏟아졌어요!")
speech("bgm/s1/s01_06.mp3", "뛰다가 미끄러졌어요.")
speech("bgm/s1/s01_07.mp3", "젖은 바닥에서 뛰면 위험해요.")
speech("bgm/s1/s01_08.mp3", "물컵은 책상 위에 올려놓아요.")
speech("bgm/s1/s01_09.mp3", "바닥이 젖지 않아서 친구도 안전해요.")

# Story 2: the school bus. It stops by the kerb; its door opens onto a bicycle path that runs along the pavement.
# The street is drawn in its own frame, u along the kerb (rising to the right) and w across it, towards the viewer:
# the road lies at w < 0, the kerb stone at 0..20, the bicycle path at 20..135 and the pavement beyond.
SLOPE = -31.4  # the line that a passing rider follows in the safe story
KERB_AT = (565, 606)  # where the bus door meets the kerb
ROAD = box(-1600, -330, 3200, 330, pale(SLATE, 0.3)) + box(-1600, -345, 3200, 18, pale(GREY, 0.3))
ROAD += each(range(-1600, 1600, 130), lambda u: box(u, -168, 70, 9, WHITE, 4))
KERB = box(-1600, 0, 3200, 20, pale(GREY, 0.2)) + box(-1600, 0, 3200, 6, WHITE)
PAINTED_BICYCLE = at(0, 0, stroke("M-58-36H-6L38-84H-24ZM-6-36-27-92M58-36 33-104", WHITE, 9),
                     each((-58, 58), lambda x: disc(x, -36, 33, None, WHITE, 9)), scale=0.42)
BICYCLE_PATH = box(-1600, 20, 3200, 115, blend(RED, WHITE, 0.5)) + box(-1600, 26, 3200, 5, WHITE)
BICYCLE_PATH += box(-1600, 124, 3200, 5, WHITE)
BICYCLE_PATH += each((-330, 340, 760), lambda u: at(u, 100, PAINTED_BICYCLE) + arrow(u + 80, 82, 30, WHITE, 180))
PAVEMENT = box(-1600, 135, 3200, 700, pale(WOOD, 0.35)) + box(-1600, 135, 3200, 8, pale(BROWN, 0.5))
PAVEMENT += each(range(215, 700, 80), lambda w: box(-1600, w, 3200, 3, pale(BROWN, 0.6)))
PAVEMENT += each(range(-1600, 1600, 110), lambda u: box(u, 143, 3, 560, pale(BROWN, 0.6)))
DOORWAY = (
    box(-46, -170, 92, 160, NAVY, 8)
    + box(-38, -160, 76, 120, pale(SKY, 0.3), 6)
    + box(-44, -40, 88, 16, dark(GREY, 0.3), 4)
    + box(-36, -22, 72, 12, GREY, 3)
    + box(46, -168, 16, 156, dark(NAVY, 0.2), 5)  # the leaf, folded back
)
SCHOOL_BUS = (
    box(-370, -196, 540, 176, YELLOW, 30)
    + box(-370, -70, 540, 12, ORANGE)
    + each((-360, -280, -200, -120), lambda u: box(u, -176, 72, 62, SKY, 10))
    + path("M84-176H132Q160-176 162-130V-112H84Z", SKY)
    + disc(154, -48, 11, CREAM, ORANGE, 3)
    + text("어린이 보호", -222, -92, 28, INK)
    + DOORWAY
    + each((-280, 108), lambda u: disc(u, -22, 30, INK) + disc(u, -22, 13, GREY))
)
STREET = at(*KERB_AT, ROAD, PAVEMENT, BICYCLE_PATH, KERB, at(0, -6, SCHOOL_BUS), turn=SLOPE)
picture("story/s2/s_bg.jpg", 1280, 800, outdoors(250), cloud(180, 130, 0.8), cloud(1040, 150, 0.6),
        icon("houses", 150, 330, 190), trees(140, (330, 335), (50, 490)),
        STREET, flowers((1190, 760), (1240, 700)))
# The rider goes down the slope to the left; in the safe story at mid-path, in the other one swerving to the door.
picture("story/s2/sa_2.png", 290, 250,
        at(120, 202, cyclist(HARU.wearing(helmet(GREEN)), 0, 0, BLUE, 0, "blank", flip=True, scale=0.85), turn=SLOPE))
# Shared by the careful walk and the fall, she looks startled, wide-eyed, but not frightened: she stops short as the
# bicycle passes, or falls in fright of it as she spins
frames(["story/s2/sa_3_1.png", "story/s2/sa_3_2.png"], 120, 152,
       lambda i: person(MINA, 60, 150, WALK[i], "startled", scale=0.68))


@two_frames("story/s2/sa_1_2.png", "story/s2/sa_1_1.png", 220, 300)
def warning_teacher(i):
    pose = (POINT, CHEER)[i]
    yield person(TEACHER, 116, 296, pose, ("firm", "surprised")[i], flip=True, scale=0.92)


picture("story/s2/ss_1.png", 220, 300, person(TEACHER, 116, 296, WAVE[0], flip=True, scale=0.92))

speech("bgm/s2/t2.mp3", "통학 버스에서 내려요")
speech("bgm/s2/s2_1.mp3", "다 왔다!", pace=175)
speech("bgm/s2/s2_3.mp3", "살피지 않고 뛰어내려요.", over=bicycle_bell())
speech("bgm/s2/s2_2.mp3", "자전거에 깜짝 놀라 넘어졌어요.")
speech("bgm/s2/s2_4.mp3", "버스에서 갑자기 뛰어나가면 위험해요.")
speech("bgm/s2/s2_5.mp3", "멈춰 서서 자전거가 오는지 살펴요.")
speech("bgm/s2/s2_6.mp3", "자전거가 지나간 뒤에 선생님에게 가요.")
