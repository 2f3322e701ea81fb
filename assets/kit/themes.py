"""The ten themes, as the main menu and their own menus show them."""

from collections import namedtuple

from .palette import *
from .props import thing

Theme = namedtuple("Theme", "name colour art")

THEMES = [
    Theme("우리 집", ORANGE, thing("house-with-garden")),
    Theme("공공장소", PURPLE, thing("department-store")),
    Theme("탈것", BLUE, thing("bus")),
    Theme("물과 놀이", TEAL, thing("playground-slide")),
    Theme("화면과 정보", NAVY, thing("mobile-phone")),
    Theme("운동", GREEN, thing("soccer-ball")),
    Theme("음식과 약", PINK, thing("red-apple")),
    Theme("낯선 사람", BROWN, thing("raised-hand-light")),
    Theme("불과 사고", RED, thing("fire-engine")),
    Theme("날씨와 재난", SLATE, thing("cloud-with-lightning-and-rain")),
]
