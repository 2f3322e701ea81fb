INK = "#43323F"
WHITE = "#FFFFFF"
CREAM = "#FFF6E0"
GREY = "#B9B6C6"
SLATE = "#77778C"

RED = "#F2524D"
ORANGE = "#FF9440"
YELLOW = "#FFCB3D"
GREEN = "#35B56A"
TEAL = "#22B3B0"
BLUE = "#3C9BEA"
NAVY = "#46569B"
PURPLE = "#9672DD"
PINK = "#FF7FA6"
BROWN = "#B57B4F"

SKY = "#CFEEFF"
WATER = "#7FD3F7"
GRASS = "#A9DE86"
WOOD = "#F3D3A0"
SKIN = "#FFD7BA"


def blend(colour, other, amount):
    channels = ((int(colour[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def pale(colour, amount=0.8):
    return blend(colour, WHITE, amount)


def dark(colour, amount=0.25):
    return blend(colour, INK, amount)
