"""The ten full theme pages. Some pictures have an empty margin that puts their figure where the scene needs it."""

from kit import *
from kit.noises import slide_whistle

# The blind cord. Both cords hang from the end of the blind's rail, below the title, and end above the cards.
CORD_TOP, CORD_END = 122, 392


def blind_cord(x):
    """The looped cord, 14 across its loop, from the rail down."""
    knot = CORD_END - 104
    loop = f"M{x} {CORD_TOP}V{knot}C{x - 18} {CORD_END + 10} {x + 58} {CORD_END + 10} {x + 8} {knot}V{CORD_TOP}"
    return stroke(loop, WHITE, 9) + stroke(loop, RED, 5) + disc(x + 4, knot, 9, YELLOW, ORANGE, 2)


picture("en1/e1_3/e_bg.jpg", 1280, 800, room(pale(GREEN, 0.84), WOOD, 560), blind(120, 130, 270, 320),
        box(0, 0, 1280, 96, CREAM), box(0, 92, 1280, 8, WOOD), box(392, 110, 26, 28, BROWN, 6),
        sofa(980, 600, ORANGE), icon("framed-picture", 1000, 300, 130), icon("potted-plant", 1220, 520, 150),
        rug(640, 690, 300, PINK), icon("teddy-bear", 790, 650, 100))
picture("en1/e1_3/e1_3_1.png", 56, 410, blind_cord(14))
picture("en1/e1_3/e1_3_2.png", 320, 680, blind_cord(14),
        person(HARU, 190, 612, POINT.but(hands=((-0.3, 0.92), (0.8, -0.8))), "calm", flip=True, scale=1.2))
picture("en1/e1_3/eee.png", 230, 250, bubble(0, 110, 230, 110, "만지면\n안 돼요!", RED, 0.4))
picture("en1/e1_3/e1_3_3.png", 270, 260,
        card(14, 0, 256, 260, RED, forbidden(at(-5, -50, cord(0, 170), scale=0.62)), "목에 걸지 않아요"), fills=True)
TIED_UP = (
    at(-46, -42, blind(0, 0, 200, 220), scale=0.38)
    + oval(41, -30, 8, 13, None, RED, 4)
    + at(28, 18, figure(MUM, WAVE[0], "calm"), scale=0.6)
)
picture("en1/e1_3/e1_3_4.png", 270, 300, card(0, 0, 270, 300, GREEN, TIED_UP, "높이 묶어요"), fills=True)
speech("bgm/en1/t1_3.mp3", "블라인드 줄을 조심해요")
speech("bgm/en1/1_3_1.mp3", "창가에 줄이 매달려 있어요.")
speech("bgm/en1/1_3_2_1.mp3", "줄은 장난감이 아니에요.")
speech("bgm/en1/1_3_2_2.mp3", "목에 감기면 숨을 쉴 수 없어요.")
speech("bgm/en1/1_3_3.mp3", "줄을 목에 걸면 안 돼요.")
speech("bgm/en1/1_3_4.mp3", "어른에게 줄을 높이 묶어 달라고 해요.")

# The bathhouse
TILES = (
    each(range(0, 1280, 80), lambda x: line(WHITE, 3, (x, 0), (x, 800)))
    + each(range(0, 800, 80), lambda y: line(WHITE, 3, (0, y), (1280, y)))
)
TUB = box(130, 350, 560, 130, pale(NAVY, 0.5), 30) + box(150, 364, 520, 72, WATER, 26) + icon("duck", 620, 385, 56)
# An adult takes small, careful steps on the wet floor all through the page
SMALL_STEPS = Pose(((-0.6, 0.62), (0.62, 0.6)), ((-0.2, 0.98), (0.22, 0.97)))
WALKING_SLOWLY = person(MUM, 1168, 640, SMALL_STEPS, "calm", flip=True, scale=0.78)
picture("en2/e2_3/e_bg.jpg", 1280, 800, box(0, 0, 1280, 800, pale(BLUE, 0.86)), box(0, 400, 1280, 400,
                                                                                    pale(TEAL, 0.66)), TILES, TUB,
        cloud(210, 290, 0.6), cloud(640, 280, 0.5), oval(400, 630, 180, 44, WATER), icon("soap", 530, 630, 50),
        icon("shower", 1010, 350, 130), box(1110, 220, 130, 160, SKY, 60, WHITE, 8), icon("bucket", 1010, 620, 90),
        WALKING_SLOWLY)


def bathing(who, x, phase, **placement):
    arms = (CHEER, Pose(((-0.95, 0), (0.95, 0))))[phase]
    ripple = stroke(f"M{x - 48} 106q12-9 24 0t24 0 24 0 24 0", WHITE, 6)
    return cropped(0, 0, 300, 106, person(who, x, 168, arms, scale=0.74, **placement)) + ripple


frames(["en2/e2_3/e2_2_1.png", "en2/e2_3/e2_2_2.png"], 140, 116, lambda i: bathing(MINA, 68, i))
frames(["en2/e2_3/e2_2_3.png", "en2/e2_3/e2_2_4.png"], 230, 116, lambda i: bathing(HARU, 158, 1 - i, flip=True))
picture("en2/e2_3/e2_2_5.png", 190, 90, icon("sweat-droplets", 80, 52, 56, flip=True),
        icon("sweat-droplets", 130, 40, 56))
frames(["en2/e2_3/e2_1_1.png", "en2/e2_3/e2_1_2.png"], 170, 206, lambda i: person(JUN, 80, 202, RUN[i], scale=0.92))
picture("en2/e2_3/e2_1_3.png", 170, 220, person(JUN, 85, 214, SLIP, "cry", scale=0.92))


@two_frames("en2/e2_3/1.png", "en2/e2_3/2.png", 220, 220)
def washing(i):
    pose = CHAIR.but(hands=(((-0.3, -0.6), (0.6, 0.3)), ((0.5, 0.4), (0.35, -0.65)))[i])
    yield box(70, 172, 84, 44, PINK, 12)
    yield person(SORA, 112, 176, pose, scale=0.95, holds=icon("bubbles", 6, -8, 54))


picture("en2/e2_3/e2_2_6.png", 200, 220, card(0, 0, 200, 220, RED, HOT_FAUCET, "뜨거운 물"), fills=True)
speech("bgm/en2/e3_t.mp3", "목욕탕에 갔어요")
speech("bgm/en2/2_3_1.mp3", "친구들이 물장난을 쳐요.")
speech("bgm/en2/2_3_2_1.mp3", "바닥이 미끄러워요.")
speech("bgm/en2/2_3_2_2.mp3", "그런데 한 친구가 뛰어와요.")
speech("bgm/en2/2_3_3_1.mp3", "꽈당, 넘어졌어요!")
speech("bgm/en2/2_3_3_2.mp3", "목욕탕에서는 천천히 걸어요.")
speech("bgm/en2/2_3_4.mp3", "씻을 때는 의자에 앉아서 씻어요.")
speech("bgm/en2/2_3_5.mp3", "뜨거운 물은 혼자 틀지 않아요.")


# The bicycle
def lane(y, height):
    return box(0, y, 1280, height, pale(BROWN, 0.55))


# A road winds through the park: in from the right, down across the middle path at a crossing, out to the left
ROAD = "M1280 298H690Q630 298 630 358V474Q630 496 608 496H0V556H750Q810 556 810 496V372Q810 350 832 350H1280Z"
ROAD_LINE = '<path d="{}" fill="none" stroke="{}" stroke-width="5" stroke-dasharray="22 16"/>'.format(
    "M1280 324H750Q720 324 720 354V382M720 490Q720 526 684 526H0", YELLOW)
CROSSING = each(range(640, 800, 30), lambda x: box(x, 392, 18, 94, WHITE, 3))
picture("en3/e3_4/e_bg.jpg", 1280, 800, outdoors(190), trees(110, (60, 225), (860, 215), (1010, 220), (1190, 215)),
        lane(235, 50), box(0, 360, 630, 126, pale(BROWN, 0.55)), box(810, 360, 470, 126, pale(BROWN, 0.55)),
        path(ROAD, pale(SLATE, 0.2), GREY, 8), ROAD_LINE, CROSSING, lane(575, 90),
        flowers((280, 720), (440, 745), (860, 730), (1020, 745), (1180, 528)))
CAREFUL = MINA.wearing(helmet(PURPLE))
frames(["en3/e3_4/e2.png", "en3/e3_4/e1.png"], 160, 274,
       lambda i: cyclist(SORA.wearing(helmet(GREEN)), 80, 270, TEAL, i, flip=True, scale=0.7))
frames(["en3/e3_4/e4.png", "en3/e3_4/e3.png"], 190, 214, lambda i: cyclist(CAREFUL, 95, 210, RED, i, scale=0.9))


@two_frames("en3/e3_4/e5_1.png", "en3/e3_4/e5_2.png", 250, 214)
def walking_the_bicycle(i):
    yield at(158, 210, bicycle(RED, i), scale=0.9)
    yield person(CAREFUL, 56, 212, WALK[i].but(hands=((-0.4, 0.8), (1, 0.1))), scale=0.85)


# The two who crash watch a butterfly instead of the path ahead
frames(["en3/e3_4/e9.png", "en3/e3_4/e10.png"], 260, 340,
       lambda i: cyclist(JUN, 136, 334, ORANGE, i, nod=-28) + icon("butterfly", 226, 44 - 8 * i, 46, turn=10 * i))


@two_frames("en3/e3_4/e12.png", "en3/e3_4/e11.png", 260, 340)
def fallen_rider(i):
    pose = SIT.but(hands=((-0.2, -0.6), (0.5, 0.6 - 1.2 * i)))
    yield at(150, 322, bicycle(ORANGE), turn=-14, scale=0.95)
    yield person(JUN, 62, 328, pose, "cry", scale=0.85)
    yield icon("dizzy", 50 + 26 * i, 178, 50)


frames(["en3/e3_4/e6.png", "en3/e3_4/e7.png"], 380, 340,
       lambda i: cyclist(HARU, 226, 334, BLUE, i, "blank", nod=-24, flip=True)
       + icon("butterfly", 132, 40 + 8 * i, 46, flip=True, turn=-10 * i))
# It hangs from its top left corner, so the room below for the front wheel moves nothing
picture("en3/e3_4/e8.png", 380, 346, cyclist(HARU, 226, 330, BLUE, 0, "cry", flip=True, turn=12),
        icon("dizzy", 290, 90, 56), icon("butterfly", 110, 30, 46, flip=True, turn=-20))
picture("en3/e3_4/e16_2.png", 190, 200, card(0, 0, 190, 200, GREEN, HELMET, "안전모를 써요"), fills=True)
picture("en3/e3_4/e16_1.png", 190, 200, card(0, 0, 190, 200, GREEN, thing("eyes"), "앞을 잘 봐요"), fills=True)
speech("bgm/en3/t3_4.mp3", "자전거를 타요")
speech("bgm/en3/3_4_1.mp3", "자전거를 탈 때는 안전모를 꼭 써요.")
speech("bgm/en3/3_4_2.mp3", "횡단보도에서는 내려서 끌고 가요.")
speech("bgm/en3/3_4_3.mp3", "한눈을 팔며 달리면 위험해요.")
speech("bgm/en3/3_4_4.mp3", "부딪히지 않게 앞을 보고 천천히 타요.")


# The slide
def tower(x, y, w, foot, colour):
    posts = stroke(f"M{x} {y - 70}V{foot}M{x + w} {y - 70}V{foot}M{x} {y - 60}h{w}", colour, 12)
    rungs = each(range(y + 50, foot - 10, 46), lambda rung: line(YELLOW, 10, (x, rung), (x + w, rung)))
    return rungs + posts + line(dark(colour), 20, (x - 6, y + 10), (x + w + 6, y + 10))


def chute(*points):
    """A wide slide seen from above its near side, its bed between two rails."""
    return line(dark(RED, 0.15), 64, *points) + line(pale(RED, 0.45), 44, *points) + line(RED, 10, *points)


# A child waits her turn on the ladder of the big slide all through the page
WAITING_TURN = person(SORA, 792, 493, Pose(((0.8, -0.55), (0.95, -0.3)), ((0, 1), (0.3, 0.55))), "happy", scale=0.72)
picture("en4/e4_4/e_bg.jpg", 1280, 800, outdoors(470), cloud(1130, 110, 0.8), cloud(560, 190, 0.7),
        trees(210, (70, 520), (660, 500)), oval(720, 700, 640, 130, pale(YELLOW, 0.6)), tower(750, 305, 120, 660, BLUE),
        chute((888, 310), (1104, 628), (1270, 650)), tower(520, 520, 80, 660, GREEN),
        line(ORANGE, 22, (520, 532), (232, 730), (186, 734)), WAITING_TURN)


@two_frames("en4/e4_4/e_1_1.png", "en4/e4_4/e_1_2.png", 230, 196)
def climbing_the_slide(i):
    pose = WALK[i].but(hands=((0.9, 0.3), (0.9, 0.1 - 0.4 * i)), lean=20)
    yield person(JUN, 124, 192, pose, scale=0.85)


picture("en4/e4_4/e_3.png", 270, 104, bubble(0, 0, 270, 76, "거꾸로 가면 안 돼요", RED, 0.7))
# Leaning back with her legs down the slide; the canvas grew by 20 below for them, and its page places its top left
# corner, so the rest stays put. Her seat passes along the middle of the big slide's bed, from its top to its end.
SLIDING = SIT.but(feet=((0.75, 0.5), (0.8, 0.55)), lean=-8)
picture("en4/e4_4/e_4.png", 130, 160, person(MINA, 62, 124, SLIDING, scale=0.76))
picture("en4/e4_4/e_2.png", 190, 270,
        person(HARU, 28, 76, Pose(((-0.5, -0.9), (0.5, -0.9))), "surprised", scale=0.78, turn=147))
speech("bgm/en4/e_4_t.mp3", "미끄럼틀을 타요")
speech("bgm/en4/e4_1.mp3", "앉아서 타요.")
speech("bgm/en4/4_effect.mp3", "신나게 내려가요!", over=slide_whistle(3))
speech("bgm/en4/e4_2.mp3", "올라갈 때는 계단으로 가야 해요.")
speech("bgm/en4/e4_3.mp3", "미끄럼틀을 거꾸로 올라가면 안 돼요.")
speech("bgm/en4/e4_4.mp3", "엎드려 타면 머리를 다칠 수 있어요.")
speech("bgm/en4/e4_5.mp3", "앞 친구가 다 내려갈 때까지 기다려요.")
speech("bgm/en4/e4_6.mp3", "차례를 지키면 모두 즐거워요.")

# The smartphone. Through the window, friends play ball all through the page.
def window_on_friends(x, y, w, h):
    view = (
        box(x, y, w, h, SKY, 8)
        + box(x, y + h * 0.62, w, h * 0.38, GRASS)
        + cloud(x + w * 0.3, y + h * 0.2, w / 560)
        + person(MINA, x + w * 0.27, y + h * 0.93, RUN[0], scale=0.42)
        + icon("soccer-ball", x + w * 0.52, y + h * 0.86, 30)
        + person(JUN, x + w * 0.76, y + h * 0.95, CHEER, scale=0.42, flip=True)
    )
    bars = box(x, y, w, h, None, 8, WHITE, 12) + stroke(f"M{x + w / 2} {y}v{h * 0.5}M{x} {y + h / 2}h{w}", WHITE, 6)
    drape = path(f"M0 0H{w * 0.2}Q{w * 0.15} {h * 0.6} {w * 0.06} {h + 24}H0Z", YELLOW)
    rail = line(BROWN, 9, (x - 30, y - 12), (x + w + 30, y - 12))
    return view + bars + at(x - 20, y - 10, drape) + at(x + w + 20, y - 10, drape, flip=True) + rail


def tired_eye(x):
    return path(f"M{x - 6} 4A6 7 0 0 1 {x + 6} 4Z", SKIN) + line(INK, 2.5, (x - 6, 4), (x + 6, 4))


TIRED_EYES = each((-10, 20), tired_eye)  # lids half down
picture("en5/e5_3/e_bg.jpg", 1280, 800, room(pale(PURPLE, 0.85), WOOD, 540), window_on_friends(40, 160, 204, 300),
        sofa(1020, 590, TEAL), icon("mantelpiece-clock", 1160, 250, 110), rug(540, 650, 280, BLUE),
        icon("soccer-ball", 250, 640, 76), icon("teddy-bear", 820, 630, 110))


@two_frames("en5/e5_3/e3_3.png", "en5/e5_3/e3_4.png", 320, 350)
def with_the_phone(i):
    pose = SIT.but(hands=((1.05 + 0.2 * i, 0.25 - 0.3 * i), (0.7, 0.15)), nod=10 + 7 * i)
    held = at(6, -14, HANDSET, icon(("star", "musical-note")[i], 16, -38, 26))
    yield person(HARU, 120, 326, pose, "blank", scale=1.85, holds=held, on_face=TIRED_EYES)


# Restless without the phone, he turns to the friends outside
picture("en5/e5_3/e3_5.png", 380, 350,
        person(HARU, 190, 326, SIT.but(hands=CHEER.hands), "worried", scale=1.85, flip=True))
picture("en5/e5_3/e3_1.png", 300, 250,
        card(40, 0, 260, 250, RED, pair(thing("mobile-phone"), thing("anxious-face-with-sweat")), "자꾸 생각나요"),
        fills=True)
picture("en5/e5_3/e3_2.png", 236, 226,
        card(0, 0, 236, 226, GREEN, pair(thing("alarm-clock"), thing("soccer-ball")), "시간을 정해요"), fills=True)
speech("bgm/en5/t5_3.mp3", "스마트폰이 없으면 불안해요")
speech("bgm/en5/5_3_1.mp3", "하루 종일 스마트폰만 보고 있어요.")
speech("bgm/en5/5_3_2_1.mp3", "오래 보면 눈이 아파요.")
speech("bgm/en5/5_3_2_2.mp3", "이제 그만 볼 시간이에요.")
speech("bgm/en5/5_3_3.mp3", "스마트폰이 없으니 자꾸 생각나요.")
speech("bgm/en5/5_3_4_1.mp3", "어른과 약속한 시간만 봐요.")
speech("bgm/en5/5_3_4_2.mp3", "밖에서 친구와 뛰어놀면 더 재미있어요.")

# The snow sled. Every run ends at the bottom of the page, below and to the right of the attendant; those who ride
# badly end against the low fence, where the sled, the hat and the gloves then fly up from.
SNOW_SHADE = pale(BLUE, 0.84)
picture("en6/e6_4/e_bg.jpg", 1280, 800, box(0, 0, 1280, 800, SKY),
        trees(130, (60, 345), (200, 320), (420, 275), (640, 230), kind="evergreen-tree"),
        path("M0 330Q640 220 1280 60V800H0Z", WHITE),
        stroke("M1280 250 520 632M1280 420 470 722M1280 466 250 720", SNOW_SHADE, 9), icon("snowman", 1200, 600, 130),
        each(((90, 170), (330, 170), (900, 70), (560, 130)), lambda spot: icon("snowflake", *spot, 34)))
FENCE = (
    line(ORANGE, 7, (0, 322), (1280, 322))
    + each(range(30, 1280, 80), lambda x: line(ORANGE, 11, (x, 304), (x, 352)))
)
picture("en6/e6_4/e_bg2.png", 1280, 374, FENCE,
        path("M0 352Q160 336 320 352T640 352 960 352 1280 346V374H0Z", SNOW_SHADE), runs_off="left right bottom")
ROPE = stroke("M-64-28Q-80-60-44-62Q-20-64-10-48", BROWN, 4)
# It hangs from its top left corner, so the room below for the sled moves nothing
picture("en6/e6_4/e_8.png", 330, 288,
        at(196, 262, sled(RED), ROPE,
           person(MINA.wearing(helmet(PURPLE)), 24, -12, SIT.but(hands=((0.55, 0.45), (0.85, 0.2))), flip=True,
                  scale=0.8), turn=-24))
picture(
    "en6/e6_4/e_4.png", 330, 330,
    at(
        150, 300, sled(GREEN),
        person(JUN.wearing(woolly_hat(NAVY)), 84, -42, Pose(((-0.4, -0.9), (0.4, -0.9))), "surprised", flip=True,
               turn=-88, scale=0.76), turn=-20))
# Standing up, and already losing his balance: he tips backwards off the sled all the way down
TIPPING = Pose(((-0.95, -0.35), (0.75, -0.75)), ((-0.2, 1), (0.45, 0.8)), lean=-8)
picture(
    "en6/e6_4/e_1.png", 420, 520,
    at(232, 486, sled(BLUE), person(HARU.wearing(woolly_hat(RED)), 14, -22, TIPPING, "surprised", flip=True,
                                    scale=0.78, turn=26), turn=-12))


@two_frames("en6/e6_4/e_6.png", "en6/e6_4/e_7.png", 230, 232)
def flagman(i):
    held = icon("triangular-flag", 14, -22, 50)
    yield person(DAD.wearing(woolly_hat(YELLOW)), 74, 228, WAVE[i], "calm", holds=held, scale=0.66)


picture("en6/e6_4/e_9.png", 250, 218, at(60, 206, sled(PURPLE), flip=True, scale=0.7),
        line(BROWN, 3, (108, 186), (168, 150)), person(SORA.wearing(woolly_hat(TEAL)), 196, 214, WALK[0], scale=0.6))
picture("en6/e6_4/e_5.png", 440, 44, at(356, 38, sled(GREEN)))
picture("en6/e6_4/e_2.png", 240, 64, at(190, 74, woolly_hat(RED)))
# The gloves start below the edge, so that their swing carries them up clear of the attendant
picture("en6/e6_4/e_3.png", 220, 200, icon("gloves", 178, 150, 84))
speech("bgm/en6/t6_4.mp3", "눈썰매를 타요")
speech("bgm/en6/6_4_1.mp3", "바르게 앉아서 줄을 꼭 잡아요.")
speech("bgm/en6/6_4_2.mp3", "다 타면 옆길로 올라가요.")
speech("bgm/en6/6_4_3_1.mp3", "엎드려서 타면 위험해요.")
speech("bgm/en6/6_4_3_2.mp3", "쿵, 울타리에 부딪혀서 썰매가 날아가요!")
speech("bgm/en6/6_4_4_1.mp3", "서서 타는 것도 위험해요.")
speech("bgm/en6/6_4_4_2.mp3", "앗, 넘어져요!")
speech("bgm/en6/6_4_4_3.mp3", "모자와 장갑이 날아가요.")
speech("bgm/en6/6_4_5.mp3", "안전 요원의 신호에 따라 앉아서 타요.")

# Choking prevention
picture("en7/e7_4/e_bg.jpg", 1280, 800, room(pale(PINK, 0.86), WOOD, 540), at(1170, 410, FRIDGE, scale=3.2),
        window(760, 140, 220, 160, GREEN), at(670, 540, TABLE, scale=2.5), icon("grapes", 620, 458, 70),
        icon("dango", 710, 456, 74))
# A lollipop in his mouth, its stick pointing out
IN_THE_MOUTH = (
    line(GREY, 8, (10, 25), (52, 14)) + line(WHITE, 4, (10, 25), (52, 14))
    + disc(6, 26, 12, PINK, RED, 3) + stroke("M0 26a6 6 0 1 1 6 6", RED, 2.5)
)


@two_frames("en7/e7_4/e_1.png", "en7/e7_4/e_2.png", 310, 470)
def gobbling(i):
    pose = RUN[i].but(hands=((-0.85, -0.3), ((0.75, -0.3), (0.55, 0.1))[i]), lean=0)
    yield person(JUN, 154, 464 - 26 * i, pose, scale=1.85, on_face=IN_THE_MOUTH)


@two_frames("en7/e7_4/e_3.png", "en7/e7_4/e_4.png", 330, 484)
def coughing(i):
    yield person(JUN, 140, 478, CLUTCH.but(lean=4 + 7 * i), "cough", scale=1.85)
    yield puffs(246 + 8 * i, 220, i, scale=1.3)


frames(["en7/e7_4/e_6.png", "en7/e7_4/e_7.png"], 380, 670,
       lambda i: person(MUM, 190, 664, RUN[i], "surprised", flip=True, scale=1.6))
# A child at the table, eating small pieces sitting down
SMALL_PIECES = each(((8, -8), (15, -10), (22, -8), (29, -10), (36, -8), (12, -14), (26, -14), (19, -16)),
                    lambda spot: path(f"M{spot[0] - 4} {spot[1]}a4 4 0 0 1 8 0Z", PURPLE, dark(PURPLE), 1.5))
SEATED_EATER = (
    box(-46, 6, 30, 8, BROWN, 3) + line(BROWN, 5, (-40, 14), (-40, 46))
    + person(MINA, -30, 8, CHAIR.but(hands=((0.5, 0.3), (0.95, -0.1))), "happy", scale=0.4)
    + stroke("M2 0V46M46 0V46", dark(BROWN, 0.1), 5) + box(-6, -6, 60, 9, BROWN, 4)
    + oval(22, -8, 24, 6, WHITE, GREY, 2) + SMALL_PIECES
)
picture("en7/e7_4/e_5.png", 220, 176, card(0, 0, 220, 176, GREEN, at(4, 0, SEATED_EATER), "작게 잘라 앉아서 먹어요"), fills=True)
speech("bgm/en7/t7_4.mp3", "질식을 예방해요")
speech("bgm/en7/7_4_1.mp3", "사탕을 입에 넣고 뛰어다니면 목에 걸릴 수 있어요.")
speech("bgm/en7/7_4_2.mp3", "목에 걸리면 기침을 하고 어른에게 알려요.")
speech("bgm/en7/7_4_3.mp3", "포도와 떡은 작게 잘라서 먹어요.")
speech("bgm/en7/7_4_4.mp3", "음식은 앉아서 꼭꼭 씹어 먹어요.")

# Unwanted touch, in symbols only: an ordinary grown-up, whom the child may well know, keeps far off
NEIGHBOUR = Who(BROWN, SLATE, adult=True)
picture("en8/e8_3/e_bg.jpg", 1280, 800, outdoors(470), icon("houses", 150, 370, 230),
        icon("convenience-store", 620, 385, 200), trees(190, (420, 490), (1000, 490), (1190, 500)),
        box(0, 570, 1280, 140, pale(BROWN, 0.6)), flowers((330, 750), (950, 755)))
frames(["en8/e8_2/e_2.png", "en8/e8_2/e_1.png"], 210, 290,
       lambda i: person(MINA, 110, 286, WALK[i], "calm", flip=True, scale=1.3))


@two_frames("en8/e8_3/e_4.png", "en8/e8_3/e_5.png", 290, 374)
def saying_no(i):
    pose = POINT.but(hands=((-0.3, 0.9), (0.95, -0.1 - 0.3 * i)))
    held = icon("raised-hand-light", 8, -14, 50 + 14 * i)
    yield person(MINA, 110, 369, pose, "firm", scale=1.3, holds=held)


frames(["en8/e8_3/e_1.png", "en8/e8_3/e_2.png"], 700, 680,
       lambda i: person(NEIGHBOUR, 540, 670, WALK[i], "calm", flip=True, scale=1.55))
picture("en8/e8_3/e_3.png", 700, 680, person(NEIGHBOUR, 540, 670, WALK[0].but(nod=10), "worried", scale=1.55))
picture("en8/e8_3/e_5_1.png", 300, 290, bubble(0, 110, 300, 150, "싫어요!\n안 돼요!", RED, 0.16))
picture("en8/e8_3/e_7.png", 280, 270,
        card(0, 0, 280, 270, GREEN,
             figure(MINA, RUN[0], "calm", -16) + arrow(42, 0, 34, GREEN), "그 자리를 떠나요"), fills=True)
picture("en8/e8_3/e_6.png", 270, 290,
        card(0, 0, 270, 290, GREEN, TELL_AN_ADULT + icon("red-heart", -24, -32, 22), "어른에게 말해요"), fills=True)
speech("bgm/en8/t8_3.mp3", "어른이 몸을 만지려고 해요")
speech("bgm/en8/8_3_1.mp3", "누가 내 몸을 만지려 하면, 싫다고 크게 말해요.")
speech("bgm/en8/8_3_2.mp3", "아는 사람이라도 똑같이 싫다고 말해요.")
speech("bgm/en8/8_3_3.mp3", "그리고 바로 그 자리를 떠나요.")
speech("bgm/en8/8_3_4.mp3", "믿을 수 있는 어른에게 말해요, 절대로 내 잘못이 아니에요.")

# The house fire; the background is shown at 1.2, and the flicker is small and faint
picture("en9/e9_3/e_bg.jpg", 1280, 800, room(pale(ORANGE, 0.84), WOOD, 520), icon("door", 765, 385, 290),
        box(715, 212, 100, 36, GREEN, 6), text("비상구", 765, 230, 24, WHITE), at(425, 490, TABLE, scale=1.5),
        icon("fire", 425, 415, 90), cloud(430, 290, 0.7, pale(SLATE, 0.6)))
picture("en9/e9_3/e_3.png", 420, 400, at(0, 0, cloud(130, 150, 1, SLATE), cloud(320, 125, 0.8, SLATE), opacity=0.25),
        icon("fire", 62, 335, 48, opacity=0.7), icon("fire", 152, 335, 48, opacity=0.7))
CROUCH = Pose(((0.65, -0.05), (0.05, -0.3)), lean=38, nod=-24)


@two_frames("en9/e9_3/e_2.png", "en9/e9_3/e_1.png", 600, 800)
def crouching(i):
    pose = CROUCH.but(feet=(((-0.5, 0.6), (0.45, 0.62)), ((0.1, 0.66), (-0.25, 0.6)))[i])
    yield person(MINA, 200, 790, pose, "worried", scale=2.7, on_face=box(-16, 10, 46, 28, WHITE, 9, WATER, 3))


picture("en9/e9_3/e_4.png", 250, 250,
        card(0, 0, 250, 250, ORANGE, pair(figure(JUN, CHEER, "firm"), thing("megaphone")), "불이야! 외쳐요"), fills=True)
picture("en9/e9_3/e_7.png", 300, 150,
        card(0, 0, 300, 150, GREEN, pair(forbidden(thing("elevator")), STAIRS), "계단으로\n나가요"), fills=True)
# Out in front of the house, with the smoke behind, the child rings 119
OUTSIDE_CALLING = (
    at(-20, -6, cloud(8, -44, 0.3, GREY), thing("house"), icon("fire", 10, 2, 26), scale=0.72)
    + person(MINA, 30, 50, PHONE, "worried", scale=0.33, holds=at(0, 0, HANDSET, scale=1.4))
    + at(38, -36, CALL_119, scale=0.34)
)
picture("en9/e9_3/e_6.png", 250, 250, card(0, 0, 250, 250, RED, OUTSIDE_CALLING, "밖에서 전화해요"), fills=True)
picture("en9/e9_3/e_5.png", 290, 142, card(0, 0, 290, 142, RED, forbidden(thing("house")), "다시 들어가지\n않아요"), fills=True)
speech("bgm/en9/t9_3.mp3", "집에 불이 났어요")
speech("bgm/en9/9_3_1.mp3", "불이야, 하고 크게 외쳐요.")
speech("bgm/en9/9_3_2.mp3", "엘리베이터 말고 계단으로 나가요.")
speech("bgm/en9/9_3_3.mp3", "코와 입을 막고 몸을 낮춰요.")
speech("bgm/en9/9_3_4.mp3", "밖에서 일일구에 전화하고, 다시 들어가지 않아요.")

# Lightning; the flash is small and pale
STORM = pale(SLATE, 0.4)
RAIN = each(range(60), lambda i: at(i * 197 % 1280, 130 + i * 83 % 560, line(pale(BLUE, 0.45), 3, (0, 0), (-8, 26))))
SHELTER = (
    box(660, 330, 400, 286, CREAM, 6)
    + path("M630 340 860 200 1090 340Z", RED, RED, 16)
    + box(750, 456, 130, 160, YELLOW, 8, BROWN, 8)
)
SHELTER += each((930, 990), lambda x: box(x - 12, 400, 50, 70, pale(YELLOW, 0.4), 5, BROWN, 5))
# The door stands open on a lit room, and a teacher waits inside at the window
SHELTER += (
    box(758, 464, 114, 152, pale(YELLOW, 0.55), 4)
    + path("M758 464 720 476V628L758 616Z", YELLOW, BROWN, 6)
    + cropped(980, 402, 46, 66, person(TEACHER, 1003, 552, WAVE[0], scale=0.42))
)
# Nobody shelters under the lone tree
UNDER_THE_TREE = at(1190, 560, disc(0, 0, 60, None, RED, 9), line(RED, 9, (-42, -42), (42, 42)))
picture("en10/e10_5/e_bg.jpg", 1280, 800, outdoors(560, pale(NAVY, 0.74), dark(GRASS, 0.1)),
        path("M0 740 760 612H880L200 800H0Z", pale(BROWN, 0.55)), cloud(200, 180, 1.4, STORM),
        cloud(520, 200, 1, STORM), cloud(1130, 140, 1.2, STORM), trees(220, (1190, 610)), UNDER_THE_TREE, SHELTER,
        RAIN)
picture("en10/e10_5/e_1.png", 260, 350, path("M196 236 164 296H190L176 344 226 280H200L222 236Z", pale(YELLOW, 0.35)))
for name, who in (("3.png", JUN), ("2.png", SORA), ("1.png", HARU)):
    picture(f"en10/e10_5/{name}", 124, 150, person(who, 58, 148, RUN[0], "worried", scale=0.69))


# The last girl holds her umbrella up, tilted into the rain. The girl without it fades in over both of her running
# frames, so these differ in the umbrella alone, which the wind tugs; and the girl without it is the same girl, her
# arm still up where she let go and her hand open. Only once she runs on do her arms and legs swing.
HOLDING_IT_UP = RUN[0].but(hands=(RUN[0].hands[0], (0.8, -0.55)), lean=RUN[0].lean + 8)
RUNNING_ON = RUN[1].but(lean=RUN[1].lean + 8)
# She runs far enough along in her pictures that the umbrella, which flies off from her hand along a path and a turn
# that its page fixes, comes to rest on the grass beside the previous button rather than behind it.
AHEAD = 100
GRIP = front_hand(MINA, AHEAD + 70, 228, HOLDING_IT_UP, scale=0.8)
OPEN_HAND = each((-50, -10, 30), lambda a: at(0, 0, line(dark(SKIN, 0.12), 9, (0, 0), (0, -15))
                                           + line(SKIN, 6, (0, 0), (0, -14)), turn=a))
HURRY = each((120, 144, 168), lambda y: line(pale(SLATE, 0.3), 5, (AHEAD + 6, y), (AHEAD + 26, y)))
# Umbrellas are big beside a five-year-old: above its handle, hers is the icon's grown by 30 percent, so that with her
# hand at her shoulder its canopy stands high over her head. Its canopy is wide enough beside its hook for it to fall
# on its side.
CANOPY_GROWN = 1.3
TILTS = (21, 25)


def umbrella(tilt, scale=1):
    """Hers, the grip of its handle at the origin and its hook turned away from her, tilted clockwise about the grip."""
    whole = icon("umbrella", 0, -41, 156, flip=True)
    cut = -12  # across the shaft, just above the handle
    above = at(0, cut, at(0, -cut, cropped(-80, -130, 160, 130 + cut, whole)), scale=CANOPY_GROWN)
    return at(0, 0, above, cropped(-80, cut, 160, 60, whole), turn=tilt, scale=scale)


# Grown to the right for the umbrella; its page places its top left corner, so nothing else moves
@two_frames("en10/e10_5/e_2.png", "en10/e10_5/e_3.png", AHEAD + 262, 230)
def with_umbrella(i):
    yield HURRY
    yield at(*GRIP, umbrella(TILTS[i]))
    yield person(MINA, AHEAD + 70, 228, HOLDING_IT_UP, "worried", scale=0.8)


# Its page places it 50 lower, so that all of her falls on the girl with the umbrella
@two_frames("en10/e10_5/e_5.png", "en10/e10_5/e_4.png", AHEAD + 190, 180)
def hurrying_in(i):
    yield at(0, -50, HURRY)
    pose, hand = ((HOLDING_IT_UP, OPEN_HAND), (RUNNING_ON, ""))[i]
    yield person(MINA, AHEAD + 70, 178, pose, "worried", holds=hand, scale=0.8)


# The umbrella that she lets go starts in her hand, as she held it in the frame that she fades out in: its page shows
# it at full size with its corner 36 right of and 74 above hers, which it shows at 0.8. Its path and turn are about
# that corner, and leave it at rest on its side on the grass, ten degrees past the tilt she held it at.
picture("en10/e10_5/e_6.png", 260, 220, at(0.8 * GRIP[0] - 36, 0.8 * GRIP[1] + 74, umbrella(TILTS[0], scale=0.8)))
speech("bgm/en10/t10_5.mp3", "번개가 쳐요")
speech("bgm/en10/10_5_1.mp3", "천둥소리가 나면 건물 안으로 가요.")
speech("bgm/en10/10_5_2.mp3", "나무 밑에는 서지 않아요.")
speech("bgm/en10/10_5_3.mp3", "우산을 높이 들면 위험해요.")
speech("bgm/en10/10_5_4.mp3", "우산은 두고 얼른 피해요.")
speech("bgm/en10/10_5_5.mp3", "번개가 그칠 때까지 안에서 기다려요.")
