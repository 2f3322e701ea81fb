"""Asset folders as other people make them. Each hostile file is shown or played as it is, or it gets exactly one
line of ours and the page goes on; nothing else reaches standard error, neither a library's own words nor a report
of the sanitizers, and no file costs much more memory than the default one in its place."""

import io
import itertools
import math
import os
import random
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest
import wave
import zlib
from dataclasses import dataclass, replace
from pathlib import Path
from typing import Callable, Optional

from fontTools.colorLib.builder import buildCOLR, buildCPAL
from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTCollection, TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

REHEARSE = Path(os.environ["BOOK_REHEARSE"])  # the sanitized build's, so that their reports are heard
ASSETS = REHEARSE.parent / "assets"
START = "debug: main: startApplication"
PATIENCE = 120  # seconds; only a freeze comes near it
MEMORY_MARGIN = 150 << 20  # bytes above what the same screen takes with the default set


@dataclass
class Case:
    name: str
    file: str  # where the hostile file stands in the asset folder
    make: Callable[[Path], None]  # writes it there
    screen: str
    feed: str = "wait 2\n"
    line: Optional[str] = None  # what our one line says; None when the file is shown or played as it is
    status: int = 0
    settings: bool = False  # the file is the settings file instead, beside the asset folder


def settings_beside(folder):
    return folder.with_name(folder.name + ".json")


def holding(data):
    return lambda path: path.write_bytes(data)


def padded(default, size):
    """The default file with a hole after it, which costs no disk."""

    def make(path):
        shutil.copy(ASSETS / default, path)
        os.truncate(path, size)

    return make


def cjpeg(header, rows, *options):
    """A JPEG of a PNM header and rows. Like every large file here, it is made piece by piece: the peak memory of this
    process counts in that of each rehearsal that it starts."""

    def make(path):
        with subprocess.Popen(["cjpeg", *options, "-outfile", path], stdin=subprocess.PIPE) as encoder:
            encoder.stdin.write(header)
            for row in rows():
                encoder.stdin.write(row)
            encoder.stdin.close()
            encoder.wait(PATIENCE)
        if encoder.returncode != 0:
            raise RuntimeError(f"cjpeg failed for {path}")

    return make


def grey_jpeg(width, height, *options):
    """Of one even grey, so that every coefficient is zero."""
    return cjpeg(b"P5 %d %d 255\n" % (width, height), lambda: (b"\x80" * width for _ in range(height)), *options)


def progressive_jpeg_of_many_scans(path):
    """Every coefficient refined bit by bit: the hundred scans that the encoder writes at most."""
    script = ["0: 0 0 0 0;"] + [f"0: {k} {k} {high} {high - 1};" if high else f"0: {k} {k} 0 10;"
                                for k in range(1, 64) for high in [0, *range(10, 0, -1)]]
    path.with_suffix(".scans").write_text("\n".join(script[:100]))
    grey_jpeg(2048, 2048, "-scans", path.with_suffix(".scans"))(path)


def chunk(kind, data):
    """Of a PNG file."""
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def one_bit_png(width, height):
    """All black."""

    def make(path):
        packer = zlib.compressobj(9)
        rows = b"".join(packer.compress(bytes(1 + width // 8)) for _ in range(height)) + packer.flush()
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0)) +
                         chunk(b"IDAT", rows) + chunk(b"IEND", b""))

    return make


def tables(font):
    """Where each table of a TrueType font starts, and its length."""
    (count,) = struct.unpack_from(">H", font, 4)
    return {tag: (start, length) for tag, _, start, length in
            (struct.unpack_from(">4sIII", font, record) for record in range(12, 12 + 16 * count, 16))}


def nanum_without_its_character_map(path):
    font = bytearray(default("fonts/nanum.ttf"))
    start, length = tables(font)[b"cmap"]
    font[start:start + length] = bytes(length)
    path.write_bytes(font)


def nanum_cut_short(path):
    font = default("fonts/nanum.ttf")
    path.write_bytes(font[:len(font) // 20])


def nanum_with(*changes):
    """The default font with numbers of its tables changed: (table, offset in it, value as a 16-bit integer)."""

    def make(path):
        font = bytearray(default("fonts/nanum.ttf"))
        for table, offset, value in changes:
            struct.pack_into(">h" if value < 0 else ">H", font, tables(font)[table][0] + offset, value)
        path.write_bytes(font)

    return make


def glyphs_of_hangul(font):
    """What the Windows Unicode subtable of the character map (format 4) gives the syllables."""
    cmap, _ = tables(font)[b"cmap"]
    (count,) = struct.unpack_from(">H", font, cmap + 2)
    records = (struct.unpack_from(">HHI", font, cmap + 4 + 8 * i) for i in range(count))
    table = next(cmap + offset for platform, encoding, offset in records if (platform, encoding) == (3, 1))
    segments = struct.unpack_from(">H", font, table + 6)[0] // 2
    ends, starts = table + 14, table + 16 + 2 * segments
    deltas, ranges = starts + 2 * segments, starts + 4 * segments

    def field(array, kind, segment):
        return struct.unpack_from(kind, font, array + 2 * segment)[0]

    for segment in range(segments):
        start, delta, range_offset = (field(array, kind, segment) for array, kind in
                                      ((starts, ">H"), (deltas, ">h"), (ranges, ">H")))
        for code in range(max(start, 0xAC00), min(field(ends, ">H", segment), 0xD7A3) + 1):
            glyph = code if range_offset == 0 else field(ranges + range_offset + 2 * (code - start), ">H", segment)
            if glyph != 0:
                yield (glyph + delta) & 0xFFFF


def nanum_with_blank_hangul(path):
    """Every syllable's outline zeroed where it lies; the character map still names them all."""
    font = bytearray(default("fonts/nanum.ttf"))
    head, loca, glyf = (tables(font)[tag][0] for tag in (b"head", b"loca", b"glyf"))
    assert struct.unpack_from(">h", font, head + 50)[0] == 1, "offsets of 32 bits"

    for glyph in list(glyphs_of_hangul(font)):
        start, end = (glyf + struct.unpack_from(">I", font, loca + 4 * g)[0] for g in (glyph, glyph + 1))
        font[start:end] = bytes(end - start)
    path.write_bytes(font)


def nanum_shaped(features):
    """The default font with layout features written in the feature language, where @letters stands for the glyphs of
    every character but the space, @glyphs for those of every character, FIRST for that of the first Hangul syllable,
    and a syllable for its own."""

    def make(path):
        with TTFont(ASSETS / "fonts/nanum.ttf", lazy=True) as font:  # read as it is written
            glyphs = font.getBestCmap()
            letters, every = (" ".join(sorted({glyph for code, glyph in glyphs.items() if code > least}))
                              for least in (0x20, 0))
            named = re.sub("[가-힣]", lambda syllable: glyphs[ord(syllable[0])], features.replace("FIRST", glyphs[0xAC00]))
            addOpenTypeFeaturesFromString(font, f"@letters = [{letters}];\n@glyphs = [{every}];\n" + named)
            font.save(path)

    return make


def in_directory(order, make):
    """The font that `make` writes with the records of its table directory put in another order, where each table
    stays."""

    def reorder(path):
        make(path)
        font = bytearray(path.read_bytes())
        (count,) = struct.unpack_from(">H", font, 4)
        records = [font[record:record + 16] for record in range(12, 12 + 16 * count, 16)]
        font[12:12 + 16 * count] = b"".join(order(records))
        path.write_bytes(font)

    return reorder


def gsub_last(records):
    return sorted(records, key=lambda record: record[:4] == b"GSUB")


HANGUL = range(0x1100, 0x1200), range(0x3130, 0x3190), range(0xA960, 0xA980), range(0xAC00, 0xD800)  # jamo, syllables


def nanum_with_character_maps(*maps):
    """The default font with the subtables of its character map replaced: (format, platform, encoding, with Hangul),
    those without Hangul lacking every syllable and jamo."""

    def make(path):
        with TTFont(ASSETS / "fonts/nanum.ttf") as font:
            glyphs = font.getBestCmap()
            subtables = []
            for kind, platform, encoding, hangul in maps:
                subtable = CmapSubtable.newSubtable(kind)
                subtable.platformID, subtable.platEncID, subtable.language = platform, encoding, 0
                subtable.cmap = {code: glyph for code, glyph in glyphs.items()
                                 if hangul or not any(code in block for block in HANGUL)}
                subtables.append(subtable)
            font["cmap"].tables = subtables
            font.save(path)

    return make


def nanum_changed(change):
    """The default font as `change`, given it and the glyph names of its characters, leaves it."""

    def make(path):
        with TTFont(ASSETS / "fonts/nanum.ttf") as font:
            change(font, font.getBestCmap())
            font.save(path)

    return make


def in_colour(font, glyphs):
    """Each letter drawn in colour as a layer of the first syllable's outline."""
    font["COLR"] = buildCOLR({glyph: [(glyphs[0xAC00], 0)] for code, glyph in glyphs.items() if code > 0x20})
    font["CPAL"] = buildCPAL([[(0.8, 0.1, 0.1, 1.0)]])


def in_svg(font, glyphs):
    """Each glyph but the first drawn by an SVG document that shows nothing."""
    font["SVG "] = newTable("SVG ")
    font["SVG "].docList = [('<svg xmlns="http://www.w3.org/2000/svg"/>', 1, len(font.getGlyphOrder()) - 1)]


def without(letter):
    def change(font, glyphs):
        for subtable in font["cmap"].tables:
            subtable.cmap.pop(ord(letter), None)

    return change


def intricate(points):
    """Each syllable drawn as 가, whose outline is a star of `points` points."""

    def change(font, glyphs):
        pen = TTGlyphPen(None)
        for point in range(points):
            radius = 400 if point % 2 else 300
            angle = 2 * math.pi * point / points
            (pen.moveTo if point == 0 else pen.lineTo)((500 + round(radius * math.cos(angle)),
                                                         400 + round(radius * math.sin(angle))))
        pen.closePath()
        font["glyf"][glyphs[0xAC00]] = pen.glyph()
        for subtable in font["cmap"].tables:
            subtable.cmap.update({code: glyphs[0xAC00] for code in subtable.cmap if 0xAC00 <= code <= 0xD7A3})

    return change


def collection_after(first):
    """A collection of `first` and then the default font."""

    def make(path):
        fonts = TTCollection()
        fonts.fonts = [TTFont(first), TTFont(ASSETS / "fonts/nanum.ttf")]
        fonts.save(path)

    return make


def copies(count):
    return " ".join(["FIRST"] * count)


def in_script_alone(script, rules):
    return f"languagesystem DFLT dflt;\nlanguagesystem {script} dflt;\nfeature ccmp {{ script {script}; {rules} }} ccmp;"


# Each letter becomes the first syllable, which becomes 255 copies of itself, and each of those 64.
MULTIPLIED = f"""lookup one {{ sub @letters by FIRST; }} one;
lookup many {{ sub FIRST by {copies(255)}; }} many;
lookup more {{ sub FIRST by {copies(64)}; }} more;
feature ccmp {{ lookup one; lookup many; lookup more; }} ccmp;"""
NOTDEF = "feature ccmp { sub @letters by .notdef; } ccmp;"
PLACED = "fonts/nanum.ttf: it places its letters out of all proportion: \""
MULTIPLIED_LINE = "fonts/nanum.ttf: it turns letters into more glyphs than can be shaped in \""


EM, ASCENDER, DESCENDER = (b"head", 18), (b"hhea", 4), (b"hhea", 6)  # where the font's proportions stand
PROPORTIONS = "fonts/nanum.ttf: its lines are out of all proportion"
FONT_CASES = [
    Case("a font that is no font", "fonts/nanum.ttf", holding(b"not a font"), "Main1", line="no usable font",
         status=1),
    Case("a pipe for the font", "fonts/nanum.ttf", os.mkfifo, "Main1", line="the file is not an ordinary file",
         status=1),
    Case("a font without Korean", "fonts/nanum.ttf",
         lambda path: shutil.copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", path), "Main1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    Case("the font without its character map", "fonts/nanum.ttf", nanum_without_its_character_map, "Main1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    Case("the font cut to its first 5 %", "fonts/nanum.ttf", nanum_cut_short, "Main1",
         line='fonts/nanum.ttf: its letters show nothing: "', status=1),
    Case("the font with every Hangul outline zeroed", "fonts/nanum.ttf", nanum_with_blank_hangul, "Main1",
         line='fonts/nanum.ttf: its letters show nothing: "', status=1),
    Case("the font with the tallest ascender and deepest descender", "fonts/nanum.ttf",
         nanum_with((*ASCENDER, 32767), (*DESCENDER, -32768)), "Esub1", line=PROPORTIONS, status=1),
    Case("the font with an em of 16 units", "fonts/nanum.ttf", nanum_with((*EM, 16)), "Esub1", line=PROPORTIONS,
         status=1),
    Case("the font with an em of 16 units and the tallest ascender", "fonts/nanum.ttf",
         nanum_with((*EM, 16), (*ASCENDER, 32767)), "Esub1", line=PROPORTIONS, status=1),
    Case("the font with an em of 8000 units over outlines drawn for 1000", "fonts/nanum.ttf", nanum_with((*EM, 8000)),
         "Main1", line='fonts/nanum.ttf: its letters are specks: "', status=1),
    Case("the font whose substitutions multiply each letter 16,320 times", "fonts/nanum.ttf", nanum_shaped(MULTIPLIED),
         "Main1", line=MULTIPLIED_LINE, status=1),
    Case("the font whose substitutions turn each letter into three", "fonts/nanum.ttf",
         nanum_shaped(f"lookup one {{ sub @letters by FIRST; }} one;\nlookup three {{ sub FIRST by {copies(3)}; }} three;\n"
                      "feature ccmp { lookup one; lookup three; } ccmp;"), "Main1",
         line="fonts/nanum.ttf: it turns letters into too many or too few glyphs: ", status=1),
    Case("the same with an advance of 3000 units after each glyph", "fonts/nanum.ttf",
         nanum_shaped(MULTIPLIED + "\nfeature kern { pos @letters <0 0 3000 0>; } kern;"),
         "Main1", line=MULTIPLIED_LINE, status=1),
    Case("the font that places each letter 30,000 units to the right", "fonts/nanum.ttf",
         nanum_shaped("feature kern { pos @letters <30000 0 0 0>; } kern;"), "Main1", line=PLACED, status=1),
    Case("the font that places each letter 30,000 units down", "fonts/nanum.ttf",
         nanum_shaped("feature kern { pos @letters <0 -30000 0 0>; } kern;"), "Main1", line=PLACED, status=1),
    Case("the font whose substitutions turn each letter into the box of a missing one", "fonts/nanum.ttf",
         nanum_shaped(NOTDEF), "Main1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    # A text is set in no particular script, which takes the default script's features, and failing those the
    # Latin script's: the Hangul script's are not used.
    Case("the font whose substitutions for the Latin script alone turn each letter into the box", "fonts/nanum.ttf",
         nanum_shaped(in_script_alone("latn", "sub @letters by .notdef;")), "Main1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    Case("the font whose substitutions for the Hangul script alone turn each letter into the box", "fonts/nanum.ttf",
         nanum_shaped(in_script_alone("hang", "sub @letters by .notdef;")), "Main1"),
    # The renderer reads each table through FreeType, which finds it wherever its record stands in the directory, and
    # takes the first subtable of the character map for Unicode or symbols unless there is one for UCS-4 on Windows.
    Case("the font whose substitutions, listed last in its table directory, turn each letter into the box",
         "fonts/nanum.ttf", in_directory(gsub_last, nanum_shaped(NOTDEF)), "Abook1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    Case("the default font with its table directory reversed", "fonts/nanum.ttf",
         in_directory(reversed, lambda path: shutil.copy(ASSETS / "fonts/nanum.ttf", path)), "Abook1"),
    Case("the font whose character map lacks Hangul in its Unicode subtable and has it in the Windows one",
         "fonts/nanum.ttf", nanum_with_character_maps((4, 0, 3, False), (4, 3, 1, True)), "Main1",
         line='fonts/nanum.ttf: it cannot show every letter: "', status=1),
    Case("the font whose character map has Hangul in its Unicode subtable and lacks it in the UCS-4 one",
         "fonts/nanum.ttf", nanum_with_character_maps((4, 0, 3, True), (12, 0, 4, False)), "Main1"),
    # Each letter 250 units wider, so that the last word on the fourth title of the first theme's menu starts a line.
    Case("the font with wider letters that turns 많 into eight 가 at the start of a run", "fonts/nanum.ttf",
         nanum_shaped(f"""lookup eight {{ sub 많 by {" ".join(["가"] * 8)}; }} eight;
feature ccmp {{ ignore sub @glyphs 많'; sub 많' lookup eight; }} ccmp;
feature kern {{ pos @letters <0 0 250 0>; }} kern;"""), "Esub1",
         line='fonts/nanum.ttf: it turns letters into too many or too few glyphs: "많" into 8, where a line starts '
              'at "많아요" in "부엌에는 뜨거운 조리 기구가 많아요"', status=1),
    # Set at size 20, the fourth title of the first theme's menu takes three lines of its box.
    Case("the font with each letter 2,000 units wider", "fonts/nanum.ttf",
         nanum_shaped("feature kern { pos @letters <0 0 2000 0>; } kern;"), "Esub1",
         line='fonts/nanum.ttf: it sets "부엌에는 뜨거운 조리 기구가 많아요" larger than its box of 480 x 70 at every size '
              'down to 20', status=1),
    # Shaping sets a syllable that the font lacks as the syllable and jamo it is made of, where the font has those.
    Case("the font without 단", "fonts/nanum.ttf", nanum_changed(without("단")), "Abook3",
         line='fonts/nanum.ttf: it turns letters into too many or too few glyphs: "단" into 2', status=1),
    Case("the font whose letters are layers of colour over 가", "fonts/nanum.ttf", nanum_changed(in_colour), "Main1",
         line='fonts/nanum.ttf: it draws its letters in colours of their own: "', status=1),
    Case("the font whose letters are SVG documents that show nothing", "fonts/nanum.ttf", nanum_changed(in_svg),
         "Main1", line='fonts/nanum.ttf: it cannot draw its letters: "', status=1),
    Case("the font whose syllables are outlines of 30,000 points", "fonts/nanum.ttf",
         nanum_changed(intricate(30_000)), "Main1",
         line="fonts/nanum.ttf: its letters are too intricate to draw in time, with 30000 points where 2048 are the "
              'most: "', status=1),
    Case("the font whose syllables are outlines of 2,048 points", "fonts/nanum.ttf", nanum_changed(intricate(2048)),
         "Esub7"),
    Case("a collection whose first font lacks Korean", "fonts/nanum.ttf",
         collection_after("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), "Main1",
         line='fonts/nanum.ttf (a collection, of which the first font is read): it cannot show every letter: "',
         status=1),
    Case("a collection whose first font is the default one", "fonts/nanum.ttf",
         collection_after(ASSETS / "fonts/nanum.ttf"), "Main1"),
    Case("the font padded to 16 MiB", "fonts/nanum.ttf", padded("fonts/nanum.ttf", 16 << 20), "Main1"),
    Case("the font padded to a byte more than 16 MiB", "fonts/nanum.ttf", padded("fonts/nanum.ttf", (16 << 20) + 1),
         "Main1", line="the file is too large: 16777217 bytes, where 16777216 (16 MiB) are the most", status=1),
]


EFFECT, TUNE = "bgm/s1/t1.mp3", "bgm/bplay.mp3"  # a narration clip and the tune of the same page
PLACES = ("narration clip", EFFECT), ("tune", TUNE)


def default(file):
    return (ASSETS / file).read_bytes()


def synchsafe(size):
    return bytes((size >> shift) & 0x7F for shift in (21, 14, 7, 0))


def id3v2(*frames):
    body = b"".join(frames)
    return b"ID3\x03\x00\x00" + synchsafe(len(body)) + body


def title(text):
    """A title frame of ID3v2.3, its first byte naming the text's encoding."""
    return b"TIT2" + len(text).to_bytes(4, "big") + b"\x00\x00" + text


def tagged(tag, file):
    return holding(tag + default(file))


def converted(kind):
    """A short tone in another format, made by sox."""
    return lambda path: subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", "-t", kind, path, "synth", "0.5", "sine",
                                        "440"], check=True, timeout=PATIENCE)


def wav(rate, samples):
    out = io.BytesIO()
    with wave.open(out, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(rate)
        file.writeframes(bytes(2 * samples))
    return out.getvalue()


def silence(seconds):
    """An MP3 of silence at 8 kHz and 8 kb/s, one frame of 72 bytes repeated: without the bit reservoir, each frame
    stands alone."""
    second = subprocess.run(["lame", "--quiet", "-t", "--nores", "-b", "8", "--resample", "8", "-m", "m", "-", "-"],
                            input=wav(8000, 8000), capture_output=True, check=True, timeout=PATIENCE).stdout
    return holding(second[360:432] * (seconds * 8000 // 576))


def frames(data):
    """Where each frame of an MPEG-1 Layer III stream with no tag starts."""
    at, kbps, hz = 0, (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320), (44100, 48000, 32000)
    while at + 4 <= len(data) and data[at] == 0xFF:
        yield at
        third = data[at + 2]
        at += 144000 * kbps[third >> 4] // hz[third >> 2 & 3] + (third >> 1 & 1)  # the last term: padding


def scrambled_in_the_middle(file):
    """Each frame of the middle third keeps its header and gets noise for its side information and its samples."""
    data, noise = bytearray(default(file)), random.Random(5)
    for at in frames(data):
        if len(data) // 3 < at < 2 * len(data) // 3:
            data[at + 4:at + 40] = noise.randbytes(36)
    return holding(bytes(data))


MIDI = (b"MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60"  # one track, and in it one note
        b"MTrk\x00\x00\x00\x0b\x00\x90\x3c\x40\x60\x80\x3c\x00\x00\xff\x2f\x00")
EMPTY_TAG = id3v2()
LATIN1_TITLE = id3v2(title(b"\x00" + b"A" * 20000))
UTF16_TITLE = id3v2(title(b"\x01\xff\xfe" + "가".encode("utf-16-le") * 10000))


def not_mp3(name, kind):
    return f"cannot load sound {name}: it is {kind}, not an MP3 file"


def claiming_frames(file, count, size):
    """The first bytes of a sound made again in free format, whose Info header claims `count` frames."""

    def make(path):
        subprocess.run(["lame", "--quiet", "--mp3input", "--freeformat", "-b", "150", ASSETS / file, path], check=True,
                       timeout=PATIENCE)
        data = bytearray(path.read_bytes()[:size])
        at = data.index(b"Info") + 8  # after the flags, which say that a count follows
        data[at:at + 4] = count.to_bytes(4, "big")
        path.write_bytes(data)

    return make


def wav_of(seconds, rate):
    """A tone and noise in stereo, as a phone records them."""
    return lambda path: subprocess.run(["sox", "-n", "-r", str(rate), "-c", "2", "-b", "16", "-t", "wav", path,
                                        "synth", str(seconds), "sine", "440", "pinknoise", "vol", "0.5"],
                                       check=True, timeout=PATIENCE)


def png_with_texts(kind, count):
    """64 x 64 and grey, with `count` compressed texts before its pixels, each of which inflates to 7.9 MB of letters."""
    text = zlib.compress(b"A" * 7_900_000, 9)
    body = {b"zTXt": b"Comment\0\0" + text, b"iTXt": b"Comment\0\1\0\0\0" + text}[kind]
    rows = zlib.compress(b"".join(b"\0" + b"\x80" * 3 * 64 for _ in range(64)))
    return holding(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 64, 64, 8, 2, 0, 0, 0)) +
                   chunk(kind, body) * count + chunk(b"IDAT", rows) + chunk(b"IEND", b""))


def noise_jpeg(*options):
    """2048 x 2048 of colour noise at quality 100, with colour at every pixel, 12.6 MB: each coefficient costs time."""

    def rows():
        noise = random.Random(3)
        return (noise.randbytes(3 * 2048) for _ in range(2048))

    return cjpeg(b"P6 2048 2048 255\n", rows, "-quality", "100", "-sample", "1x1", *options)


def cmyk_jpeg(transform):
    """A red CMYK JPEG made by Pillow, as print shops send them. Transform 2 in its Adobe marker makes it YCCK."""

    def make(path):
        from PIL import Image
        out = io.BytesIO()
        Image.new("CMYK", (64, 64), (0, 255, 255, 0)).save(out, "JPEG")
        data = bytearray(out.getvalue())
        data[data.index(b"Adobe") + 11] = transform
        path.write_bytes(data)

    return make


def without_its_info_header(file):
    """The frames alone: the decoder then cannot tell where they end."""
    data = default(file)
    _, second = itertools.islice(frames(data), 2)
    return data[second:]


def declaring_one_frame(file):
    """The frames of a sound whose Info header says that it holds one: they play all the same."""
    data = bytearray(default(file))
    count = data.index(b"Info") + 8  # after the flags, which say that a count follows
    data[count:count + 4] = (1).to_bytes(4, "big")
    return holding(bytes(data))


def with_no_sound_left(file):
    """The first three frames of a sound, whose Info header says that they are all, and that the encoder's delay and
    padding are the longest it can declare, 4095 samples each: together longer than the frames' 3456."""
    data = bytearray(default(file))
    count = data.index(b"Info") + 8  # after the flags, which say that a count follows
    data[count:count + 4] = (3).to_bytes(4, "big")
    delay_and_padding = data.index(b"LAME") + 21
    data[delay_and_padding:delay_and_padding + 3] = b"\xff\xff\xff"
    return holding(bytes(data[:list(itertools.islice(frames(data), 5))[4]]))


def cut_short(file):
    """A copy that stopped 200 bytes before the end."""
    return holding(default(file)[:-200])


APE_ITEM = struct.pack("<II", 6, 0) + b"Artist\0Nobody"  # the size of its value, its flags, its key, its value
APE_TAG = APE_ITEM + b"APETAGEX" + struct.pack("<IIII", 2000, len(APE_ITEM) + 32, 1, 0) + bytes(8)  # a footer alone
ID3V1_TAG = b"TAG" + bytes(125)
LYRICS = b"LYRICSBEGINLYR00005Hello"
LYRICS3_TAG = LYRICS + b"%06dLYRICS200" % len(LYRICS)


def settings_of_many_keys(count):
    """A valid settings file of `count` keys, about 15 bytes each."""

    def make(path):
        with path.open("w") as out:
            out.write('{"integer":3')
            for first in range(0, count, 10_000):
                out.write("".join(f',"k{key}":0' for key in range(first, min(first + 10_000, count))))
            out.write("}")

    return make


CASES = [
    Case("a missing sound", "bgm/s1/t1.mp3", lambda path: None, "Abook1", line="cannot load sound bgm/s1/t1.mp3"),
    *(Case(f"a long {kind} title before a {place}", file, tagged(tag, file), "Abook1")
      for kind, tag in (("Latin-1", LATIN1_TITLE), ("UTF-16", UTF16_TITLE)) for place, file in PLACES),
    *(Case(f"100,000 empty tags before a {place}", file, tagged(EMPTY_TAG * 100_000, file), "Abook1")
      for place, file in PLACES),
    *(Case(f"{kind} as a narration clip", EFFECT, converted(kind), "Abook1", line=not_mp3(EFFECT, named))
      for kind, named in (("wav", "a WAV file"), ("ogg", "an Ogg file"), ("flac", "a FLAC file"),
                          ("aiff", "an AIFF or IFF file"), ("voc", "a VOC file"))),
    *(Case(f"MIDI as a {place}", file, holding(MIDI), "Abook1", line=not_mp3(file, "a MIDI file"))
      for place, file in PLACES),
    Case("a WAV that declares 2 Hz", EFFECT, holding(wav(2, 4800)), "Abook1", line=not_mp3(EFFECT, "a WAV file")),
    *(Case(f"a WAV of 10 s at {rate} Hz as a {place}", file, wav_of(10, rate), "Abook1",
           line=not_mp3(file, "a WAV file")) for rate in (8000, 48000) for place, file in PLACES),
    *(Case(f"3.4 KB in free format whose Info header claims 2^32 frames, as a {place}", file,
           claiming_frames(file, 0xFFFFFFFF, 3400), "Abook1",
           line=f"sound {file}: it plays without its last frame, which is cut short; ") for place, file in PLACES),
    *(Case(f"an hour of silence as a {place}", file, silence(3600), "Abook1",
           line=f"cannot load sound {file}: it lasts longer than {limit}")
      for (place, file), limit in zip(PLACES, ("30 s", "2 minutes"))),
    Case("a narration clip scrambled in the middle", EFFECT, scrambled_in_the_middle(EFFECT), "Abook1"),
    Case("a progressive JPEG of many scans", "story/e_s_bg.jpg", progressive_jpeg_of_many_scans, "Smain",
         line="picture story/e_s_bg.jpg: too many scans"),
    Case("a one-bit PNG of 16384 x 16384", "story/e_s_o1.png", one_bit_png(16384, 16384), "Smain",
         line="picture story/e_s_o1.png: the picture is too large"),
    Case("a JPEG of 8192 x 8192", "story/e_s_bg.jpg", grey_jpeg(8192, 8192), "Smain",
         line="picture story/e_s_bg.jpg: the picture is too large"),
    Case("a picture padded to 3 GB", "story/e_s_bg.jpg", padded("story/e_s_bg.jpg", 3 << 30), "Smain",
         line="picture story/e_s_bg.jpg: the file is too large"),
    Case("a picture padded to 100 GB", "story/e_s_bg.jpg", padded("story/e_s_bg.jpg", 100 << 30), "Smain",
         line="picture story/e_s_bg.jpg: the file is too large"),
    Case("a pipe for a picture", "story/e_s_bg.jpg", os.mkfifo, "Smain",
         line="picture story/e_s_bg.jpg: the file is not an ordinary file"),
    *FONT_CASES,
    *(Case(f"{count} {kind.decode()} chunks in a PNG", "story/e_s_o1.png", png_with_texts(kind, count), "Smain")
      for kind, count in ((b"zTXt", 100), (b"zTXt", 998), (b"iTXt", 100))),
    Case("an arithmetic-coded JPEG of noise", "story/e_s_bg.jpg", noise_jpeg("-arithmetic"), "Smain",
         line="picture story/e_s_bg.jpg: it is arithmetic-coded"),
    *(Case(f"a {kind} JPEG", "story/e_s_bg.jpg", cmyk_jpeg(transform), "Smain",
           line="picture story/e_s_bg.jpg: its colours are CMYK, which is for print")
      for kind, transform in (("CMYK", 0), ("YCCK", 2))),
    *(Case(f"{kind} after a narration clip without an Info header", EFFECT,
           holding(without_its_info_header(EFFECT) + trailer), "Abook1")
      for kind, trailer in (("an APEv2 tag with only a footer", APE_TAG),
                            ("an APEv2 tag with only a footer, and an ID3v1 tag", APE_TAG + ID3V1_TAG),
                            ("a Lyrics3v2 tag and an ID3v1 tag", LYRICS3_TAG + ID3V1_TAG),
                            ("zero bytes", bytes(4096)))),
    *(Case(f"an Info header that declares one of its frames, as a {place}", file, declaring_one_frame(file), "Abook1")
      for place, file in PLACES),
    *(Case(f"a delay and padding longer than the samples, as a {place}", file, with_no_sound_left(file), "Abook1",
           line=f"cannot load sound {file}: no sound is left after the encoder's delay and padding")
      for place, file in PLACES),
    *(Case(f"a {place} followed by a line of text", file, holding(default(file) + b"junk\n"), "Abook1",
           line=f"sound {file}: it plays without 5 bytes that are neither frames nor tags")
      for place, file in PLACES),
    *(Case(f"a {place} cut short", file, cut_short(file), "Abook1",
           line=f"sound {file}: it plays without its last frame, which is cut short")
      for place, file in PLACES),
    Case("a settings file of 30 MB", "", settings_of_many_keys(2_000_000), "Main1", line=".json: it is too large",
         settings=True),
]


def rehearse(folder, case):
    """The exit status, standard error and peak memory in bytes of one rehearsal, or None for a freeze."""
    with tempfile.TemporaryFile() as errors:
        settings = ["--settings", settings_beside(folder)] if case.settings else []
        process = subprocess.Popen([REHEARSE, "--assets", folder, *settings, case.screen], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=errors, cwd=folder.parent,
                                   env={"HOME": str(folder.parent)})
        process.stdin.write(case.feed.encode())
        process.stdin.close()
        deadline = time.monotonic() + PATIENCE
        while (ended := os.wait4(process.pid, os.WNOHANG))[0] == 0:
            if time.monotonic() > deadline:
                process.kill()
                process.wait()
                return None
            time.sleep(0.05)
        _, status, usage = ended
        process.returncode = os.waitstatus_to_exitcode(status)
        errors.seek(0)
        return process.returncode, errors.read().decode(errors="replace"), usage.ru_maxrss * 1024


class HostileFiles(unittest.TestCase):

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baselines = {}

    def folder_with(self, case):
        folder = self.scratch / case.name.replace(" ", "_")
        shutil.copytree(ASSETS, folder, copy_function=os.link)  # linked: only the hostile file is new
        if case.settings:
            case.make(settings_beside(folder))
        else:
            (folder / case.file).unlink()
            case.make(folder / case.file)
        return folder

    def baseline(self, case):
        """The peak memory of the same rehearsal with the default set."""
        key = case.screen, case.feed
        if key not in self.baselines:
            status, errors, peak = rehearse(ASSETS, replace(case, settings=False))
            self.assertEqual(status, 0, errors)
            self.baselines[key] = peak
        return self.baselines[key]

    def test_each_file_is_used_or_refused_in_one_line_of_ours(self):
        for case in CASES:
            with self.subTest(case.name):
                result = rehearse(self.folder_with(case), case)
                self.assertIsNotNone(result, f"{case.screen} froze")
                status, errors, peak = result
                self.assertEqual(status, case.status, errors)
                lines = errors.splitlines()
                ours = [line for line in lines if line != START or status != 0]  # the program starts after the font
                self.assertEqual(len(ours), 0 if case.line is None else 1, errors)
                if case.line is not None:
                    self.assertIn(case.line, ours[0])
                if status == 0:
                    self.assertLess(peak, self.baseline(case) + MEMORY_MARGIN, "memory")


if __name__ == "__main__":
    unittest.main()
