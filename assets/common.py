"""What many screens share: the font, buttons, bars, signs and the placeholder page."""

from pathlib import Path

from kit import *

installed("fonts/nanum.ttf", "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf")
installed("licences/nanum.txt", "/usr/share/doc/fonts-nanum/copyright")
installed("licences/credits.md", Path(__file__).with_name("CREDITS.md"))

# Ways out
tile("btn/c1_2.png", "btn/c1_1.png", 90, 90, ORANGE, thing("house"), "처음")
tile("btn/c2_2.png", "btn/c2_1.png", 90, 90, PURPLE, thing("books"), "이야기")
tile("btn/c3_1.png", "btn/c3_2.png", 90, 90, BLUE, thing("television"), "고르기")
tile("btn/e_1.png", "btn/e_2.png", 210, 210, GREEN, AID_KIT, "응급 처치")
tile("icon/home_off.png", "icon/home_on.png", 180, 180, ORANGE, thing("house"), "처음")

# The header bar
picture("bg/story_bar.jpg", 1280, 90, box(0, 0, 1280, 90, CREAM), box(0, 85, 1280, 5, YELLOW))
tile("btn/btn_safe_off.png", "btn/btn_safe_on.png", 120, 96, GREEN, thing("smiling-face-with-smiling-eyes"), "안전해요")
tile("btn/btn_acc_off.png", "btn/btn_acc_on.png", 120, 96, RED, thing("warning"), "위험해요")
picture("btn/scroll_1.png", 160, 90, box(3, -20, 154, 106, NAVY, 32, WHITE, 5),
        line(WHITE, 12, (54, 40), (80, 64), (106, 40)), runs_off="top")

# The control row
AGAIN = stroke("M128 52A42 42 0 1 0 142 84", GREEN, 17) + path("M112 62l34 4-4-34Z", GREEN, GREEN, 8)
button("icon/left_off.png", "icon/left_on.png", 200, 200, BLUE,
       arrow(98, 80, 96, BLUE, 180) + text("이전", 100, 150, 34, INK), 94)
button("icon/right_off.png", "icon/right_on.png", 200, 200, BLUE,
       arrow(102, 80, 96, BLUE) + text("다음", 100, 150, 34, INK), 94)
button("icon/replay_off.png", "icon/replay_on.png", 200, 200, GREEN,
       at(0, -4, AGAIN) + text("다시", 100, 154, 36, INK), 94)

# Signs and marks
picture("btn/danger2.png", 104, 100, icon("warning", 52, 50, 108))
picture("btn/danger3.png", 80, 80, disc(40, 40, 37, RED, WHITE, 5), icon("raised-hand-light", 40, 39, 52))
picture("btn/danger4.png", 126, 58, banner(0, 0, 126, 58, RED, "위험!"), fills=True)
picture("btn/safe1.png", 92, 92, tick(46, 46, 92), fills=True)
picture("btn/safe2.png", 76, 76, disc(38, 38, 35, YELLOW, WHITE, 5), icon("thumbs-up-light", 38, 36, 48))
picture("btn/safe3.png", 126, 58, banner(0, 0, 126, 58, GREEN, "안전!"), fills=True)
picture("btn/ooo.png", 110, 110, disc(55, 55, 40, None, WHITE, 28), disc(55, 55, 40, None, GREEN, 18))
picture("btn/xxx.png", 110, 110, each(((WHITE, 30), (RED, 20)), lambda pen: stroke("M20 20 90 90M90 20 20 90", *pen)))


def not_in_this_edition(colour, *art):
    """It keeps clear of the edges, since one page shows it enlarged."""
    return (
        box(270, 190, 700, 470, WHITE, 44, colour, 8)
        + "".join(art)
        + text("이 이야기는 맛보기 책에는 없어요", 620, 530, 42, INK)
        + text("위쪽 단추를 눌러 다른 이야기를 만나 보세요!", 620, 596, 28, SLATE)
    )


picture(
    "lite/lite_bg.jpg", 1280, 800, dotted(YELLOW),
    not_in_this_edition(YELLOW, person(MINA, 440, 470, WAVE[0]), icon("open-book", 620, 380, 190),
                        icon("sparkles", 640, 270, 80), person(JUN, 800, 470, WAVE[1], flip=True)))
picture(
    "en6/e6_3/e_bg.jpg", 1280, 800, outdoors(420), trees(200, (120, 470), (1130, 480)),
    not_in_this_edition(GREEN, person(HARU, 440, 470, RUN[0]), icon("soccer-ball", 570, 430, 76),
                        icon("goal-net", 770, 370, 220)))

# Theme menus
picture("btn/tv.png", 44, 48, icon("television", 21, 24, 48))
picture("btn/btn_play.png", 124, 124, disc(62, 62, 60, "#D80F1F"), path("M48 36 92 62 48 88Z", WHITE, WHITE, 10))
