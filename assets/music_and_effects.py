"""The three tunes and the sound effects."""

from kit.noises import *
from recipes import effect, tune
from synth import melody

# The main tune has whole bars and dies away within the last one, so that it loops on the beat.
VERSE = "E5 - G5 E5 D5 - C5 - | D5 E5 F5 - A5 - - - | G5 - E5 G5 F5 - D5 - | E5 D5 C5 - D5 - - - |"
ANSWER = "E5 - G5 E5 D5 - C5 - | F5 G5 A5 - C6 - A5 - | G5 - E5 C5 D5 - B4 D5 | C5 - - - - - - - |"
BRIDGE = "A5 - A5 G5 F5 - A5 - | G5 - G5 F5 E5 - G5 - | F5 - E5 D5 A4 - D5 F5 | E5 - D5 - G5 - - - |"
C, F, G, D_MINOR, REST = "C3 - G3 - E4 - G3 - |", "F3 - A3 - C4 - A3 - |", "G3 - B3 - D4 - B3 - |", "D3 - A3 - F4 - A3 - |", "C3 - G3 - C4 - - - |"
UNDER_VERSE, UNDER_ANSWER, UNDER_BRIDGE = C + F + C + G, C + F + G + REST, F + C + D_MINOR + G


def duet(beat, upper, lower):
    return melody(upper, beat, music_box) + 0.6 * melody(lower, beat, marimba)


tune(
    "bgm/bplay.mp3",
    duet(0.3, VERSE + ANSWER + BRIDGE + VERSE + BRIDGE + ANSWER,
         UNDER_VERSE + UNDER_ANSWER + UNDER_BRIDGE + UNDER_VERSE + UNDER_BRIDGE + UNDER_ANSWER))
tune("bgm/story/safe_mode.mp3",
     duet(0.16, "C5 E5 G5 - E5 G5 C6 - | D6 - E6 - - - - - - -", "C4 - - - G3 - - - | G3 - C4 - - - - - - -"))
tune("bgm/story/accident_mode.mp3",
     duet(0.16, "E5 - C5 - E5 - C5 - | B4 - A4 - - - - - - -", "A3 - - - F3 - - - | E3 - A3 - - - - - - -"))

effect("bgm/effect/ahh2.mp3", cry(0.7, 480, 640, 560, 380))
effect("bgm/effect/bike.mp3", mix(*((start + 0.05 * i, 0.8**i * bell(2100)) for start in (0, 0.45) for i in range(4))))
effect("bgm/effect/boo.mp3", cry(0.8, 170, 160, 140, 110))
effect("bgm/effect/child_sound3.mp3",
       mix((0, giggle(620)), (0.6, giggle(780)), (1.3, giggle(540)), (1.7, cry(0.7, 600, 850, 700))))
effect("bgm/effect/ding1.mp3", bell(880))
effect("bgm/effect/ding2.mp3", mix((0, bell(988)), (0.22, bell(784))))
effect("bgm/effect/ding3.mp3", mix((0, bell(659)), (0.12, bell(831)), (0.24, bell(1047))))
effect("bgm/effect/eee.mp3", mix((0, cry(0.45, 420, 520, 440)), (0.5, cry(0.8, 450, 540, 400, 350))))
effect("bgm/effect/fire.mp3", mix((0, shaped(0.5 * noise(5, 60, 500), 0, 1, 0.8, 1, 0.7, 0)), (0.2, crackle(4.5))))
effect("bgm/effect/fire2.mp3", shaped(tone(3.6, 520, 800, 520, 800, 520, overtones=(1, 0.2, 0.15)), 0, 1, 1, 1, 1,
                                      0))  # a siren
effect("bgm/effect/thunder.mp3",
       shaped(noise(9, 35, 260) + 0.12 * noise(9, 500, 3000, 1), 0, 1, 0.5, 0.8, 0.4, 0.2, 0.5, 0.25, 0.1, 0))
effect(
    "bgm/effect/water.mp3",
    mix((0, shaped(0.5 * noise(1.4, 700, 5000), 0, 1, 0.4, 0.2, 0.1, 0)),
        (0.1, scatter(1.4, 14, lambda kind: struck(tone(0.1, 400 + 500 * kind, 900 + 900 * kind), 0.03), 5))))
effect("bgm/effect/wing.mp3", shaped(noise(0.7, 350, 1400) + 0.5 * tone(0.7, 300, 520, 280), 0, 0.3, 1, 0.4, 0))
