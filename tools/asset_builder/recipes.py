"""The words that the sources in assets/ declare their files with, and how each kind of file is made."""

import io
import subprocess
import wave
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np
from PIL import Image

from synth import RATE, mix, silence

# Average level and peak. Speech stands well above the rest, and one of each together stays short of clipping.
SPEECH_LEVEL = (0.11, 0.56)
EFFECT_LEVEL = (0.06, 0.26)
TUNE_LEVEL = (0.028, 0.14)


@dataclass
class Recipe:
    ingredients: bytes  # when these change, the file is made again
    write: Callable[[Path], None]


catalogue = {}
_drawings = {}


def picture(name, width, height, *layers):
    """A PNG, or a JPEG if the name says so. The layers are SVG, back to front, with y running down."""
    content = "".join(layers)
    _drawings[name] = f'viewBox="0 0 {width} {height}">{content}'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{content}</svg>'.encode()

    def write(target):
        png = _run(["rsvg-convert"], svg)
        if name.endswith(".jpg"):
            Image.open(io.BytesIO(png)).convert("RGB").save(target, "JPEG", quality=92, subsampling=0)
        else:
            target.write_bytes(png)

    _declare(name, svg, write)


def frames(names, width, height, draw):
    """Two pictures of one size: draw(0) and draw(1)."""
    for index, name in enumerate(names):
        picture(name, width, height, draw(index))


def two_frames(first, second, width, height):
    """The same for a function that yields the layers of frame 0 or 1, written beneath it."""
    return lambda layers: frames([first, second], width, height, lambda index: "".join(layers(index)))


def shown_again(name, x, y, width, height):
    """A picture declared earlier as a layer of another, fitted into a box about the point."""
    return f'<svg x="{x - width / 2}" y="{y - height / 2}" width="{width}" height="{height}" {_drawings[name]}</svg>'


def speech(name, sentence, pace=150, over=None):
    """A Korean sentence at a pace in words a minute, if need be over a sound."""

    def write(target):
        voice = _levelled(_speak(sentence, pace), *SPEECH_LEVEL)
        _encode(voice if over is None else mix((0, voice), (0, _levelled(over, *EFFECT_LEVEL) * 0.5)), target)

    _declare(name, f"{sentence} {pace}".encode() + (b"" if over is None else over.tobytes()), write)


def effect(name, samples):
    _declare(name, samples.tobytes(), lambda target: _encode(_levelled(samples, *EFFECT_LEVEL), target))


def tune(name, samples):
    _declare(name, samples.tobytes(), lambda target: _encode(_levelled(samples, *TUNE_LEVEL), target))


def installed(name, path):
    """A copy of a file that a package has installed."""
    content = Path(path).read_bytes()
    _declare(name, content, lambda target: target.write_bytes(content))


def _declare(name, ingredients, write):
    if name in catalogue:
        raise ValueError(f"{name} is declared twice")
    catalogue[name] = Recipe(ingredients, write)


def _run(command, feed):
    return subprocess.run(command, input=feed, stdout=subprocess.PIPE, check=True).stdout


def _speak(sentence, pace):
    spoken = _run(["espeak-ng", "-v", "ko+f3", "-s", str(pace), "-b", "1", "--stdout"], sentence.encode())
    with wave.open(io.BytesIO(spoken)) as clip:
        samples = np.frombuffer(clip.readframes(clip.getnframes()), "<i2") / 32768
        rate = clip.getframerate()
    heard = np.flatnonzero(np.abs(samples) > 0.004)
    samples = samples[heard[0]:heard[-1]]
    resampled = np.fft.irfft(np.fft.rfft(samples), len(samples) * RATE // rate)
    return np.concatenate([silence(0.02), resampled, silence(0.02)])


def _levelled(samples, average, peak):
    """Brings the audible part to an average level; peaks are rounded off rather than cut."""
    audible = samples[np.abs(samples) > 0.02 * np.abs(samples).max()]
    return peak * np.tanh(samples * (average / np.sqrt(np.mean(audible**2))) / peak)


def _encode(samples, target):
    ramp = np.minimum(1, np.arange(len(samples)) / (0.01 * RATE))  # no click at either end
    pcm = io.BytesIO()
    with wave.open(pcm, "wb") as clip:
        clip.setparams((1, 2, RATE, len(samples), "NONE", ""))
        clip.writeframes((samples * ramp * ramp[::-1] * 32767).astype("<i2").tobytes())
    _run(["lame", "--quiet", "-b", "80", "--resample", str(RATE / 1000), "-", str(target)], pcm.getvalue())
