"""Turns the sources in assets/ into picture and sound files: build.py OUTPUT_FOLDER [SOURCE_FOLDER]

Only files whose recipe changed are made again, and the same sources always give the same bytes. A picture whose
drawing touches an edge of its canvas is refused, and fails the build, unless its declaration allows it (edges.py).
"""

import hashlib
import json
import os
import runpy
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import edges
import recipes

SOURCES = Path(__file__).resolve().parents[2] / "assets"


def collect_recipes(sources):
    sys.path.append(str(sources))
    for source in sorted(sources.glob("*.py")):
        runpy.run_path(str(source))
    return recipes.catalogue


def make(target, recipe):
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_name(target.name + ".part")
    recipe.write(unfinished)
    unfinished.replace(target)


def build(output, sources=SOURCES):
    catalogue = collect_recipes(sources)
    method = Path(recipes.__file__).read_bytes()
    wanted = {name: hashlib.sha256(method + recipe.ingredients).hexdigest() for name, recipe in catalogue.items()}

    record = output.with_name(output.name + ".json")
    made = json.loads(record.read_text()) if record.exists() else {}
    for name in made.keys() - wanted.keys():
        (output / name).unlink(missing_ok=True)
    stale = [name for name in wanted if made.get(name) != wanted[name] or not (output / name).exists()]

    # Until the end nothing is on record, so that a build that is interrupted is never taken for finished.
    record.unlink(missing_ok=True)
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(lambda name: make(output / name, catalogue[name]), stale))
        cuts = dict(zip(catalogue, pool.map(lambda name: edges.cut(name, output / name), catalogue)))
    record.write_text(json.dumps(wanted, indent=0))
    print(f"assets: {len(stale)} of {len(wanted)} files made")

    # Beside the assets rather than among them: the test that keeps these sides out of sight reads it.
    listing = "".join(f"{name} {' '.join(sides)}\n" for name, sides in sorted(edges.running_off.items()))
    output.with_name(output.name + "-running-off.txt").write_text(listing)
    refused = [f"assets: {name} is cut off at the {' and '.join(sides)} edge{'s' * (len(sides) > 1)} of its canvas: "
               "keep the drawing inside, or declare that it fills the canvas or runs off there"
               for name, sides in cuts.items() if sides]
    if refused:
        sys.exit("\n".join(refused))


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build(*(Path(argument).resolve() for argument in sys.argv[1:]))
