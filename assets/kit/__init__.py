"""The vocabulary that all pictures are drawn in."""

from edges import picture
from recipes import effect, frames, installed, shown_again, speech, tune, two_frames
from svg import at, box, cropped, disc, each, fitting, icon, line, oval, path, stroke, text

from .cards import *
from .palette import *
from .people import *
from .props import *
from .scenery import *
from .themes import THEMES
