"""Turns the sources in assets/ into picture and sound files: build.py OUTPUT_FOLDER

Only files whose recipe changed are made again, and the same sources always give the same bytes.
"""

import hashlib
import json
import os
import runpy
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import recipes

SOURCES = Path(__file__).resolve().parents[2] / "assets"


def collect_recipes():
    sys.path.append(str(SOURCES))
    for source in sorted(SOURCES.glob("*.py")):
        runpy.run_path(str(source))
    return recipes.catalogue


def make(target, recipe):
    target.parent.mkdir(parents=True, exist_ok=True)
    unfinished = target.with_name(target.name + ".part")
    recipe.write(unfinished)
    unfinished.replace(target)


def build(output):
    catalogue = collect_recipes()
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
    record.write_text(json.dumps(wanted, indent=0))
    print(f"assets: {len(stale)} of {len(wanted)} files made")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build(Path(sys.argv[1]).resolve())
