"""Instruments and everyday noises."""

from synth import mix, noise, scatter, shaped, struck, tone

VOICE = (1, 0.8, 0.9, 0.4, 0.2, 0.1)  # overtones


def music_box(hertz):
    return struck(tone(1.4, hertz), 0.35) + 0.15 * struck(tone(1.4, hertz * 4), 0.07)


def marimba(hertz):
    return struck(tone(0.9, hertz, overtones=(1, 0.25, 0.08)), 0.22)


def bell(hertz):
    return struck(tone(1.3, hertz) + 0.4 * tone(1.3, hertz * 2.76) + 0.15 * tone(1.3, hertz * 5.4), 0.25)


def cry(duration, *pitches):
    return shaped(tone(duration, *pitches, overtones=VOICE), 0, 1, 1, 0.8, 0.5, 0)


def giggle(hertz):
    return mix(*((0.15 * i, cry(0.11, hertz * (1.1 - 0.04 * i), hertz * (0.95 - 0.04 * i))) for i in range(5)))


def bicycle_bell():
    return mix(*((start + 0.05 * i, 0.8**i * bell(2100)) for start in (0.3, 0.75) for i in range(4)))


def slide_whistle(duration):
    return shaped(tone(duration, 1300, 1000, 700, 420), 0, 1, 1, 1, 0)


def crackle(duration):
    return scatter(duration, int(16 * duration), lambda kind: (0.5 + 2 * kind) * struck(noise(0.05, 1200, 5000), 0.008),
                   3)
