"""The splash, the main menu and the help page."""

from kit import *

# The splash; its five pictures are shown at 0.6
picture("intro/intro_bg_2.jpg", 1280, 800, outdoors(560), icon("sun", 1130, 130, 170), cloud(200, 130),
        cloud(930, 90, 0.7), trees(260, (90, 620), (1180, 630)), text("우리 아이 안전 그림책", 640, 150, 76, NAVY, WHITE),
        flowers((160, 720), (420, 740), (700, 715), (930, 745), (1120, 710)))
picture("intro/intro_o1.png", 330, 500, person(MINA, 160, 494, WAVE[0], scale=2.2))
picture("intro/intro_o2.png", 300, 290, icon("shield", 150, 145, 300), tick(150, 135, 130))
picture("intro/intro_o3.png", 220, 220, icon("glowing-star", 110, 110, 210))
picture("intro/intro_o4.png", 1300, 440, icon("open-book", 540, 240, 420), person(JUN, 980, 436, CHEER, scale=1.95),
        icon("teddy-bear", 1200, 345, 190))
picture("intro/lite.png", 360, 140, banner(0, 0, 360, 140, PINK, "맛보기"), fills=True)
# On the main menu the edition is a flat ribbon, with no rim or base that would make it look like a button
TAIL = path("M-178 38H-128V124H-178L-154 81Z", dark(PINK, 0.3)) + path("M-150 112H-128V124Z", dark(PINK, 0.55))
EDITION_RIBBON = (
    TAIL + at(0, 0, TAIL, flip=True) + box(-150, 16, 300, 96, dark(PINK, 0.12)) + text("맛보기", 0, 64, 62, WHITE)
)
picture("main/lite2.png", 360, 140, at(180, 0, EDITION_RIBBON))

# The main menu
picture("main/e_m_bg.jpg", 1280, 800, outdoors(420), cloud(620, 190, 0.7), cloud(1130, 220, 0.9),
        text("우리 아이 안전 그림책", 500, 72, 60, NAVY, WHITE), icon("school", 900, 300, 270),
        trees(190, (1110, 440), (1215, 450)), person(MINA, 580, 420, POINT, flip=True, scale=0.9),
        person(JUN, 700, 420, CHEER, scale=0.9), box(6, 432, 988, 336, pale(GRASS, 0.55), 30))
STORYBOOK = icon("open-book", 320, 135, 370) + person(MINA, 250, 225, CHEER, scale=0.68) + icon("bus", 390, 140, 120)
button("main/story1.png", "main/story2.png", 640, 440, PURPLE, STORYBOOK + text("이야기 그림책", 320, 362, 68, INK))
tile("main/e_m_o3_1.png", "main/e_m_o3_2.png", 106, 106, TEAL, text("?", 0, 4, 120, dark(TEAL, 0.1)), "도움말")
POWER = stroke("M-24-28A37 37 0 1 0 24-28M0-44V-2", RED, 14)
button("btn/b_0.png", "btn/b_1.png", 260, 260, RED, at(130, 92, POWER, scale=1.35) + text("끝내기", 130, 198, 62, INK))
for number, theme in enumerate(THEMES, 1):
    tile(f"main/c{number}_1.png", f"main/c{number}_2.png", 128, 146, theme.colour, theme.art, theme.name)


def help_row(y, buttons, heading, explanation):
    """Shows the very pictures that the buttons use."""
    step = 300 / len(buttons)
    shown = each(enumerate(buttons), lambda b: shown_again(b[1], 210 + step *
                                                           (b[0] + 0.5), y + 70, min(step - 10, 170), 108))
    words = text(heading, 850, y + 44, 36, NAVY) + text(explanation, 850, y + 96, 27, INK)
    return box(190, y, 1020, 140, WHITE, 28) + shown + words


HELP = [
    (["main/story1.png"], "이야기 그림책", "열 가지 이야기 가운데 하나를 골라요."),
    (["btn/btn_safe_off.png", "btn/btn_acc_off.png"], "안전해요 · 위험해요", "같은 이야기를 두 가지로 볼 수 있어요."),
    (["btn/scroll_1.png"], "위쪽 단추 다시 보기", "화면 맨 위 가운데를 누르면 단추가 다시 나와요."),
    (["main/c1_1.png", "main/c3_1.png", "main/c10_1.png"], "열 가지 주제", "주제를 고르고, 보고 싶은 제목을 눌러요."),
    (["btn/btn_play.png"], "시작하기", "오른쪽 그림을 위로 밀고, 세모 단추를 눌러요."),
    (["icon/left_off.png", "icon/replay_off.png", "icon/right_off.png"], "이전 · 다시 · 다음", "책장을 넘기거나 처음부터 다시 들어요."),
    (["btn/e_1.png"], "응급 처치", "다쳤을 때 어떻게 하는지 어른과 함께 배워요."),
    (["btn/c1_2.png", "btn/c2_2.png", "btn/c3_1.png"], "돌아가기", "처음 화면이나 고르는 화면으로 돌아가요."),
    (["btn/b_0.png"], "끝내기", "처음 화면의 오른쪽 아래를 누르면 책을 닫아요."),
]
picture("main/help.jpg", 1280, 1701, box(0, 0, 1280, 1701, pale(TEAL)), text("이렇게 읽어요", 700, 84, 64, NAVY, WHITE),
        each(enumerate(HELP), lambda row: help_row(160 + 160 * row[0], *row[1])), swipe_hint(95, 660),
        text("위급할 때는 바로 어른을 부르고 119에 전화해요.", 700, 1640, 34, dark(RED, 0.15)))
