"""The ten theme menus: their frame, titles and the 44 previews."""

from kit import *

# The frame's opening lies within every preview's view (661, 30, 554 or 555 wide, 630 high): its right edge
# within the narrower views, and its top 2 units below that of the view, where some pictures end at rest.
OPENING_WIDTH, OPENING_TOP = 554, 628  # the top above the view's bottom
WINDOW = f"M661 {770 - OPENING_TOP}h{OPENING_WIDTH}v{OPENING_TOP}H661Z"
picture("bg/ebg.png", 1280, 800, path("M0 0V800H1280V0Z" + WINDOW, CREAM),
        box(656, 765 - OPENING_TOP, OPENING_WIDTH + 10, OPENING_TOP + 10, None, 8, YELLOW, 10),
        box(40, 135, 596, 470, WHITE, 30, YELLOW, 6), person(MINA, 130, 786, POINT, scale=0.76),
        bubble(210, 640, 410, 96, "제목을 누르고 오른쪽 그림을\n위로 밀어 보세요!", YELLOW, 0.12), fills=True)

TITLE_CLIPS = ["en1/t1", "en2/t2", "en3/t3", "en4/t4", "en5/e5", "en6/t6", "en7/t7", "en8/t8", "en9/t9", "en10/t10"]
for number, (theme, clip) in enumerate(zip(THEMES, TITLE_CLIPS), 1):
    picture(f"en{number}/{number}_t.png", 460, 72, banner(0, 0, 460, 72, theme.colour, theme.name),
            disc(38, 36, 32, WHITE), at(38, 36, theme.art, scale=0.48), fills=True)
    speech(f"bgm/{clip}.mp3", theme.name)


def art(name_or_drawing):
    return name_or_drawing if name_or_drawing.startswith("<") else thing(name_or_drawing)


def no(name_or_drawing):
    return forbidden(art(name_or_drawing))


def preview(name, size, offset, play, title, child, things, *tips):
    """Size, offset and play button are those of the menu's table. What shows once the scroll has come to rest
    holds the title, the scene and a hint to drag; the tips lie below the play button. Where the scroll rests
    beyond its range, the picture reaches above its content size, up to the top of the frame's opening."""
    (w, h), colour = size, THEMES[int(name[2:name.index("/")]) - 1].colour
    h = max(h, OPENING_TOP - offset)
    top, bottom, play_x, play_y = max(0, h + offset - 630), h + offset, play[0], h - play[1]
    ground = bottom - 190
    scale = min(1, (ground - top - 110) / 290)
    scene = at(w / 2, ground, at(85, -125, art(things[0]), scale=2.6), at(-195, -255, art(things[1]), scale=0.7),
               at(-130, 0, child, scale=1.05), scale=scale)
    stage = (
        box(18, top + 104, w - 36, ground - top - 78, WHITE, 26)
        + box(18, ground - 24, w - 36, 50, pale(colour, 0.55), 25)
    )
    trail = each(range(bottom - 130, play_y - 76, 24), lambda y: disc(play_x, y, 6, colour))
    first = max(bottom, play_y + 76)
    step = (h - 10 - first) / len(tips)
    cards = each(enumerate(tips),
                 lambda t: card(18, first + step * t[0], w - 36, step - 8, colour, art(t[1][0]), t[1][1]))
    picture(name, w, h, box(0, 0, w, h, pale(colour)), banner(14, top + 18, w - 28, 74, colour, title), stage, scene,
            swipe_hint(100, bottom - 78), swipe_hint(w - 95, bottom - 78), trail, disc(play_x, play_y, 67, WHITE),
            cards)


def child(who, pose=STAND, mood="calm"):
    return person(who, 0, 0, pose, mood)


EXIT = pair(figure(HARU, RUN[0]), thing("door"))
HOLD_ON = thing("raised-fist-light")

preview("en1/1_1.jpg", (555, 1458), -830, (285, 760), "가스 밸브를 잠가요", child(MINA, POINT), (GAS_VALVE, "fire"),
        (GAS_VALVE, "가스 밸브는 어른이 잠가요"), (TELL_AN_ADULT, "냄새가 나면 어른에게 알려요"))
preview("en1/1_2.jpg", (554, 1458), -830, (290, 710), "세탁기 안에 숨지 않아요", child(JUN, WAVE[1], "firm"), (WASHER, "t-shirt"),
        (no(WASHER), "안에 들어가지 않아요"), ("teddy-bear", "안전한 곳에서 놀아요"))
preview("en1/1_3.jpg", (554, 1229), -600, (290, 570), "블라인드 줄을 조심해요", child(HARU, POINT, "worried"), (BLIND, "warning"),
        (no(BLIND), "줄을 가지고 놀지 않아요"), (TELL_AN_ADULT, "어른이 높이 묶어 줘요"))
preview("en1/1_4.jpg", (554, 1640), -1000, (280, 960), "부엌에는 뜨거운 조리 기구가 많아요", child(SORA, STAND, "surprised"),
        ("cooking", "fire"), (no("teapot"), "뜨거운 것은 만지지 않아요"), (no("kitchen-knife"), "칼은 어른만 써요"))

preview("en2/2_1.jpg", (554, 1181), -530, (290, 460), "공연 / 영화를 보러 갔어요", child(MINA, CHEER, "happy"),
        ("clapper-board", "popcorn"), (EXIT, "비상구를 먼저 찾아봐요"), ("seat", "내 자리에 앉아서 봐요"))
preview("en2/2_2.jpg", (554, 1336), -700, (280, 630), "도서관에 왔어요", child(JUN, WALK[0]), ("books", "open-book"),
        (no("ladder"), "책장에 올라가지 않아요"), ("shushing-face", "조용히 걸어 다녀요"))
preview("en2/2_3.jpg", (554, 1256), -600, (290, 600), "목욕탕에 갔어요", child(HARU, WAVE[0], "happy"), ("bathtub", "soap"),
        (no(figure(JUN, RUN[0])), "젖은 바닥에서 뛰지 않아요"), (HOT_FAUCET, "뜨거운 물을 조심해요"))
preview("en2/2_4.jpg", (554, 1011), -370, (290, 460), "에스컬레이터에 탔어요", child(SORA, POINT), (ESCALATOR, "shopping-bags"),
        (HOLD_ON, "손잡이를 꼭 잡아요"), ("running-shoe", "노란 선 안에 서요"))

preview("en3/3_1.jpg", (555, 1314), -684, (290, 650), "동생은 카시트에 앉혀요", child(MINA, POINT, "happy"),
        (SEAT_BELT + icon("baby-light", 8, -22, 44), "automobile"), (SEAT_BELT, "카시트에 앉아 띠를 매요"),
        ("automobile", "어린이는 뒷자리에 타요"))
preview("en3/3_2.jpg", (554, 895), -265, (290, 260), "스크린도어를 손으로 열면 안되요", child(JUN), (SLIDING_DOORS, "metro"),
        (no("raised-hand-light"), "문에 손대지 않아요"), ("footprints", "한 걸음 물러서요"))
preview("en3/3_3.jpg", (554, 1054), -424, (290, 400), "비행기를 탔어요", child(SORA, WAVE[0], "happy"), ("airplane", "cloud"),
        (SEAT_BELT, "안전띠를 매요"), ("ear-light", "승무원의 말을 잘 들어요"))
preview("en3/3_4.jpg", (554, 1022), -392, (280, 460), "자전거를 타요", child(HARU.wearing(helmet(RED)), POINT, "happy"),
        ("bicycle", "sun"), (HELMET, "안전모를 꼭 써요"), (CROSSWALK, "내려서 끌고 건너요"))
preview("en3/3_5.jpg", (554, 1054), -553, (280, 640), "배 위에서 장난치면 위험해요", child(JUN, STAND, "worried"),
        ("ferry", "ring-buoy"), ("safety-vest", "구명조끼를 입어요"), (no("water-wave"), "난간에 기대지 않아요"))

preview("en4/4_1.jpg", (555, 981), -351, (290, 240), "물놀이 전에 샤워와 준비 운동을 해요", child(MINA, CHEER, "happy"),
        ("shower", "goggles"), (figure(JUN, CHEER), "준비 운동을 해요"), ("droplet", "발부터 물을 적셔요"))
preview("en4/4_2.jpg", (555, 960), -330, (290, 380), "수영장에서 놀이기구를 탈 거예요", child(HARU, CHEER, "happy"),
        ("person-swimming-light", "ring-buoy"), ("safety-vest", "구명조끼를 입어요"), (TELL_AN_ADULT, "어른과 함께 놀아요"))
preview("en4/4_3.jpg", (555, 989), -359, (290, 430), "비비탄을 가지고 놀아요", child(JUN, WAVE[1], "firm"),
        (no("water-pistol"), "warning"), ("eyes", "눈을 크게 다칠 수 있어요"), (no("water-pistol"), "사람에게 겨누지 않아요"))
preview("en4/4_4.jpg", (555, 1076), -446, (280, 420), "미끄럼틀을 타요", child(SORA, WALK[0], "happy"),
        ("playground-slide", "sun"), ("ladder", "계단으로 올라가요"), ("playground-slide", "한 명씩 앉아서 타요"))

preview("en5/5_1.jpg", (554, 1263), -622, (290, 600), "내 정보가 유출됐대요", child(MINA, STAND, "surprised"),
        ("identification-card", "unlocked"), ("locked", "이름과 주소는 비밀이에요"), (TELL_AN_ADULT, "어른에게 먼저 물어봐요"))
preview("en5/5_2.jpg", (554, 1117), -487, (290, 480), "모니터 화면에 이상한 게 보여요", child(JUN, POINT, "worried"),
        ("desktop-computer", "red-question-mark"), (no("computer-mouse"), "함부로 누르지 않아요"),
        (TELL_AN_ADULT, "바로 어른에게 말해요"))
preview("en5/5_3.jpg", (554, 1430), -800, (290, 770), "스마트폰이 없으면 불안해요", child(HARU, POINT, "cry"),
        ("mobile-phone", "sweat-droplets"), ("alarm-clock", "약속한 시간만 봐요"), ("soccer-ball", "몸을 움직이며 놀아요"))
preview("en5/5_4.jpg", (554, 1161), -531, (280, 570), "텔레비전을 보고싶어요", child(SORA, POINT, "happy"),
        ("television", "musical-notes"), ("couch-and-lamp", "멀리 떨어져서 봐요"), ("alarm-clock", "시간을 정해 놓고 봐요"))

preview("en6/6_1.jpg", (554, 1086), -445, (290, 500), "보호 장구를 착용해요", child(MINA.wearing(helmet(PURPLE)), CHEER,
                                                                           "happy"), (HELMET, "gloves"),
        (HELMET, "머리에 맞는 안전모를 써요"), ("leg-light", "무릎 보호대도 차요"))
preview("en6/6_2.jpg", (554, 1251), -621, (290, 700), "인라인 스케이트를 타요", child(JUN.wearing(helmet(RED)), RUN[0], "happy"),
        ("roller-skate", "sun"), (HELMET, "보호 장구를 꼭 해요"), (no("automobile"), "찻길에서 타지 않아요"))
preview("en6/6_3.jpg", (554, 1028), -398, (290, 400), "축구를 해요", child(HARU, RUN[0], "happy"),
        ("goal-net", "soccer-ball"), (figure(SORA, CHEER), "준비 운동을 해요"), (no("automobile"), "공을 따라 찻길로 가지 않아요"))
preview("en6/6_4.jpg", (554, 1582), -952, (280, 1000), "눈썰매를 타요", child(SORA.wearing(woolly_hat(RED)), CHEER, "happy"),
        ("sled", "snowflake"), ("sled", "바르게 앉아서 타요"), ("gloves", "장갑을 끼고 줄을 꼭 잡아요"))
preview("en6/6_5.jpg", (554, 1298), -668, (280, 680), "스케이트를 타요", child(MINA.wearing(helmet(TEAL)), WALK[0], "happy"),
        ("ice-skate", "snowflake"), ("gloves", "장갑과 안전모를 챙겨요"), (arrow(0, 0, 90, GREEN), "모두 같은 쪽으로 돌아요"))

preview("en7/7_1.jpg", (554, 1097), -467, (290, 250), "농약 없는 재료를 골라요", child(JUN, POINT, "happy"),
        ("broccoli", "carrot"), (FAUCET, "흐르는 물에 씻어요"), ("red-apple", "싱싱한 것을 골라요"))
preview("en7/7_2.jpg", (554, 1215), -585, (290, 540), "음식을 제대로 보관해요", child(SORA, POINT), (FRIDGE, "glass-of-milk"),
        (FRIDGE, "남은 음식은 냉장고에 넣어요"), ("tear-off-calendar", "날짜를 보고 먹어요"))
preview("en7/7_3.jpg", (554, 1640), -1010, (290, 1000), "친구들과 패스트푸드점에 갔어요", child(HARU, CHEER, "happy"),
        ("hamburger", "french-fries"), ("soap", "먹기 전에 손을 씻어요"), ("green-salad", "채소도 골고루 먹어요"))
preview("en7/7_4.jpg", (554, 1306), -676, (280, 530), "질식을 예방해요", child(JUN, CLUTCH, "cough"), ("candy", "grapes"),
        ("chair", "앉아서 먹어요"), ("tooth", "작게 잘라 꼭꼭 씹어요"))
preview("en7/7_5.jpg", (554, 1640), -1010, (280, 890), "약을 먹어요", child(MINA), ("pill", CUP),
        (TELL_AN_ADULT, "어른이 주는 약만 먹어요"), (no("candy"), "약은 사탕이 아니에요"))

preview("en8/8_1.jpg", (555, 1182), -552, (290, 630), "낯선 차가 따라와요", child(SORA, WAVE[1], "firm"),
        ("sport-utility-vehicle", "warning"), (no("automobile"), "낯선 차에 타지 않아요"), ("megaphone", "도와 달라고 크게 외쳐요"))
preview("en8/8_2.jpg", (555, 902), -272, (290, 220), "집에 혼자 있어요", child(JUN), ("door", "bell"),
        ("locked", "문을 열어 주지 않아요"), ("telephone-receiver", "가족에게 전화해요"))
preview("en8/8_3.jpg", (555, 1258), -628, (290, 600), "어른이 몸을 만지려고 해요", child(MINA, WAVE[1], "firm"),
        (thing("shield") + icon("red-heart", 0, -4, 44), "stop-sign"), ("raised-hand-light", "싫다고 말하고 떠나요"),
        (TELL_AN_ADULT, "믿는 어른에게 말해요"))
preview("en8/8_4.jpg", (555, 1336), -578, (280, 580), "엄마를 잃어 버렸어요", child(HARU, STAND, "cry"),
        ("department-store", "red-question-mark"), ("footprints", "그 자리에 멈춰 서요"),
        ("police-officer-light", "경찰이나 직원에게 말해요"))

preview("en9/9_1.jpg", (554, 1767), -1137, (290, 1050), "배가 기울어져요", child(JUN, STAND, "surprised"),
        (thing("ferry", turn=-14), "ring-buoy"), ("safety-vest", "구명조끼를 입어요"), (EXIT, "어른과 함께 갑판으로 나가요"))
preview("en9/9_2.jpg", (554, 982), -352, (290, 380), "비행기에 문제가 생겼어요", child(SORA, STAND, "worried"),
        ("airplane", "warning"), (SEAT_BELT, "안전띠를 꼭 매요"), ("ear-light", "승무원의 말을 따라요"))
preview("en9/9_3.jpg", (554, 1767), -1116, (290, 900), "집(아파트)에 불이 났어요", child(MINA, POINT, "surprised"),
        ("office-building", "fire"), (STAIRS, "몸을 낮추고 계단으로 나가요"), (CALL_119, "밖에서 119에 전화해요"))
preview("en9/9_4.jpg", (554, 1115), -479, (280, 560), "지하철에 불이 났어요", child(HARU, STAND, "surprised"), ("metro", "fire"),
        ("face-with-medical-mask", "코와 입을 막아요"), (EXIT, "어른을 따라 밖으로 나가요"))

preview("en10/10_1.jpg", (554, 1043), -413, (290, 400), "모래 바람이 불어요", child(JUN, CLUTCH, "cough"),
        ("wind-face", "desert"), ("face-with-medical-mask", "마스크를 써요"), ("soap", "돌아오면 깨끗이 씻어요"))
preview("en10/10_2.jpg", (554, 1292), -662, (290, 650), "건물이 흔들려요", child(SORA, SLIP, "surprised"),
        (thing("office-building", turn=8), "warning"), (TABLE, "탁자 밑에서 머리를 지켜요"), (STAIRS, "멈추면 계단으로 나가요"))
preview("en10/10_3.jpg", (554, 1218), -588, (290, 540), "바람이 너무 많이 불어서 무서워요", child(MINA, STAND, "worried"),
        ("tornado", "leaf-fluttering-in-wind"), ("house", "집 안에 있어요"), (no("window"), "창문 가까이 가지 않아요"))
preview("en10/10_4.jpg", (554, 1248), -618, (280, 660), "엄청나게 큰 파도가 밀려와요", child(HARU, POINT, "surprised"),
        ("water-wave", "warning"), ("mountain", "높은 곳으로 피해요"), (no("beach-with-umbrella"), "바닷가에 가지 않아요"))
preview("en10/10_5.jpg", (554, 1160), -530, (280, 560), "번개가 쳐요", child(JUN, STAND, "surprised"),
        ("cloud-with-lightning", "umbrella"), ("house", "건물 안으로 들어가요"), (no("deciduous-tree"), "나무 밑에 서지 않아요"))
