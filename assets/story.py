"""Story mode: the selection, the two interstitials and the pages of stories 1 and 2."""

from kit import *
from kit.noises import engine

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
picture("story/s_t.png", 680, 120, banner(0, 0, 680, 120, GREEN, "이렇게 하면 안전해요"))
picture("story/s.png", 640, 340, box(5, 5, 630, 330, WHITE, 40, GREEN, 10),
        icon("smiling-face-with-smiling-eyes", 190, 170, 250), tick(470, 170, 200))
picture("story/a_bg.jpg", 1280, 800, dotted(RED), person(JUN, 1020, 720, SLIP, "surprised", scale=1.7, flip=True),
        icon("construction", 190, 650, 200))
picture("story/a_t.png", 680, 120, banner(0, 0, 680, 120, RED, "이렇게 하면 위험해요"))
picture("story/a.png", 640, 340, box(5, 5, 630, 330, WHITE, 40, RED, 10), icon("warning", 190, 170, 250),
        cross(470, 170, 200))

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
picture("story/s1/sa_5.png", 52, 62, at(26, 31, CUP, scale=0.61))
picture("story/s1/sa_4.png", 290, 122,
        path("M36 14C80-6 120 26 180 24S300 50 280 82 190 122 120 114 10 90 30 62 6 30 36 14Z", WATER),
        stroke("M70 44q30-8 56 4M170 88q40 6 70-10", WHITE, 6))


@two_frames("story/s1/sa_1_1.png", "story/s1/sa_1_2.png", 220, 184)
def playing(i):
    pose = SIT.but(hands=((-0.5, 0.7), ((0.7, -0.65), (1, 0.25))[i]), lean=8 * i)
    yield person(SORA, 96, 166, pose, holds=icon("small-airplane", 6, -10, 50, flip=True))


frames(["story/s1/sa_2_2.png", "story/s1/sa_2_1.png"], 180, 226, lambda i: person(JUN, 85, 222, RUN[i]))
picture("story/s1/ss_2.png", 166, 226, person(JUN, 84, 222, SLIP, "cry", flip=True))
picture("story/s1/ss1.png", 180, 226,
        person(SORA, 70, 222, WALK[0].but(hands=((-0.4, 0.85), (0.85, 0.2))), holds=at(8, -16, CUP, scale=0.5)))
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
speech("bgm/s1/s01_09.mp3", "교실에서 천천히 걸으면 안전해요.")

# Story 2: the school bus, on a street that runs downhill to the left
SLOPE = -28
SCHOOL_BUS = (
    box(-230, -200, 440, 176, YELLOW, 30)
    + box(-230, -74, 440, 12, ORANGE)
    + each((-214, -130, -46), lambda x: box(x, -180, 72, 66, SKY, 10))
    + box(60, -180, 84, 152, NAVY, 8)
    + text("어린이 보호", -90, -94, 28, INK)
    + each((-150, 172), lambda x: disc(x, -26, 30, INK) + disc(x, -26, 13, GREY))
)
STREET = box(-900, -34, 2000, 420, pale(GREY, 0.55)) + box(-900, 0, 2000, 280, pale(SLATE, 0.25))
STREET += each(range(-900, 1100, 130), lambda x: box(x, 96, 70, 9, WHITE, 4))
picture("story/s2/s_bg.jpg", 1280, 800, outdoors(250), cloud(180, 130, 0.8), icon("school", 760, 190, 230),
        icon("houses", 130, 330, 190), trees(150, (330, 310), (560, 280), (960, 220)),
        at(560, 500, STREET, at(-130, 62, SCHOOL_BUS), turn=SLOPE), trees(180, (1190, 720)),
        flowers((1060, 740), (1250, 620)))
picture("story/s2/sa_2.png", 290, 250, icon("automobile", 135, 95, 270, turn=SLOPE))
frames(["story/s2/sa_3_1.png", "story/s2/sa_3_2.png"], 120, 152,
       lambda i: person(MINA, 60, 150, WALK[i], "calm", scale=0.7))


@two_frames("story/s2/sa_1_2.png", "story/s2/sa_1_1.png", 220, 300)
def warning_teacher(i):
    pose = (POINT, CHEER)[i]
    yield person(TEACHER, 116, 296, pose, ("worried", "surprised")[i], flip=True, scale=0.92)


picture("story/s2/ss_1.png", 220, 300, person(TEACHER, 116, 296, WAVE[0], flip=True, scale=0.92))

speech("bgm/s2/t2.mp3", "통학 버스에서 내려요")
speech("bgm/s2/s2_1.mp3", "다 왔다!", pace=175)
speech("bgm/s2/s2_3.mp3", "살피지 않고 뛰어내려요.", over=engine(4))
speech("bgm/s2/s2_2.mp3", "차에 깜짝 놀라 넘어졌어요.")
speech("bgm/s2/s2_4.mp3", "버스에서 갑자기 뛰어나가면 위험해요.")
speech("bgm/s2/s2_5.mp3", "멈춰 서서 차가 오는지 살펴요.")
speech("bgm/s2/s2_6.mp3", "차가 지나간 뒤에 선생님과 함께 가요.")
