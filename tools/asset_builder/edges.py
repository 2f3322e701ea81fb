"""The edge rule: a picture's drawing stays inside its canvas, so that no straight cut shows through a figure.

A picture may declare that it fills its canvas, as a button, a card or a banner does whose flat sides lie along the
edges, or that it runs off on the sides it names, which its pages keep out of view or covered. A pixel of an edge
that is more than half opaque touches it. What recipes.picture declares directly, as frames() does, keeps inside.

The rule stands apart from recipes.py, whose text is part of every file's recipe, so that it remakes no file.
"""

import numpy as np
from PIL import Image

import recipes

SIDES = ("left", "right", "top", "bottom")
filling = set()
running_off = {}  # name: the sides it runs off on


def picture(name, width, height, *layers, fills=False, runs_off=""):
    """A picture as recipes.picture makes it, with what its drawing may do at the edges: runs_off="left top"."""
    sides = runs_off.split()
    if fills and sides or not set(sides) <= set(SIDES):
        raise ValueError(f"{name} declares fills={fills} and runs_off={runs_off!r}")
    recipes.picture(name, width, height, *layers)
    if fills:
        filling.add(name)
    if sides:
        running_off[name] = sides


def touched(file):
    solid = np.asarray(Image.open(file).convert("RGBA"))[:, :, 3] > 128
    edges = (solid[:, 0], solid[:, -1], solid[0], solid[-1])
    return [side for side, edge in zip(SIDES, edges) if edge.any()]


def cut(name, file):
    """The sides that a PNG touches and its declaration does not allow."""
    if name in filling or not name.endswith(".png"):
        return []
    return [side for side in touched(file) if side not in running_off.get(name, ())]
