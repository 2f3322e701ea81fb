"""A small synthesiser. A sound is an array of samples; times are in seconds."""

import numpy as np

RATE = 44100
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def clock(duration):
    return np.arange(round(duration * RATE)) / RATE


def silence(duration):
    return np.zeros_like(clock(duration))


def curve(duration, *values):
    """Passes through the values at even intervals."""
    return np.interp(clock(duration), np.linspace(0, duration, len(values)), values)


def tone(duration, *pitches, overtones=(1, )):
    """Glides through the pitches, in hertz."""
    phase = 2 * np.pi * np.cumsum(curve(duration, *pitches)) / RATE
    return sum(level * np.sin(phase * number) for number, level in enumerate(overtones, 1))


def noise(duration, low, high, seed=0):
    """Noise between two frequencies, at about the level of a tone."""
    count = len(clock(duration))
    spectrum = np.fft.rfft(np.random.RandomState(seed).standard_normal(count))
    hertz = np.fft.rfftfreq(count, 1 / RATE) + 1
    band = np.fft.irfft(spectrum / (1 + (low / hertz)**4) / (1 + (hertz / high)**4), count)
    return 0.5 * band / band.std()


def shaped(sound, *levels):
    """Its loudness passes through the levels at even intervals."""
    return sound * curve(len(sound) / RATE, *levels)


def struck(sound, decay):
    """Starts at once and dies away."""
    time = clock(len(sound) / RATE)
    return sound * np.exp(-time / decay) * np.minimum(1, time / 0.004) * np.minimum(1, time[::-1] / 0.02)


def mix(*timed):
    """Adds up (start, sound) pairs."""
    placed = [(round(start * RATE), sound) for start, sound in timed]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def scatter(duration, count, make, seed):
    """Many small sounds at random times; make gets a number between 0 and 1."""
    return mix(*((when * duration, make(kind)) for when, kind in np.random.RandomState(seed).rand(count, 2)))


def pitch(note):
    """The hertz of a note such as C5."""
    return 440 * 2**(SEMITONES[note[0]] / 12 + int(note[1]) - 4)


def melody(score, beat, instrument):
    """Plays notes such as "C5 E5 G5 -": one a beat, with a dash to rest or let ring. Bar lines are ignored."""
    notes = score.replace("|", " ").split()
    sounds = {note: instrument(pitch(note)) for note in set(notes) - {"-"}}
    played = mix((0, silence(len(notes) * beat)), *((i * beat, sounds[n]) for i, n in enumerate(notes) if n != "-"))
    return played[:len(clock(len(notes) * beat))]
