#!/usr/bin/env python3
"""Writes the packaged map sets in assets/maps/ from the sources in assets/sources/maps/.

usage: make_maps.py

The source format is described in docs/maps.md.
"""
import json
import re
import sys
from collections import Counter
from dataclasses import dataclass, field
from itertools import combinations
from math import dist
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
CARD = 8  # grid units per card side
HALF_CARD = CARD // 2
LAST_COLUMN = 56  # eight cards abreast is all that fits the canvas
STACK_STEPS = {"right": (1, 0), "down": (0, 1), "up": (0, -1)}

# Faces are numbered from 1 here, as they are in the map records.
ORDINARY_FACES = 20
FACE_STRIDE = 7  # shares no factor with the number of faces, so it visits each of them once
RECIPES = {"a": (21, 22), "b": (23, 24), "c": (25, 26), "d": (27, 28)}
PLATE = 29
SERVING_SPOTS = [(16, 20), (40, 20), (28, 28)]


@dataclass
class Shape:
    """Drawings by letter, each a list of (col, row), and side stacks as (col, row, direction)."""

    drawings: dict = field(default_factory=dict)
    stacks: list = field(default_factory=list)


def source_lines(name):
    lines = (ASSETS / "sources" / "maps" / name).read_text().splitlines()
    return [line for line in lines if line.strip() and not line.startswith("#")]


def read_drawings(table):
    drawings = {}
    for heading, *rows in zip(*(line.strip("|").split("|") for line in table)):
        letter = heading.strip()
        drop = HALF_CARD if letter.islower() else 0
        drawings[letter] = [(card.start() * HALF_CARD, row * CARD + drop)
                            for row, text in enumerate(rows) for card in re.finditer(r"\[\]", text)]
    return drawings


def read_shapes():
    shapes = {}
    for block in re.split(r"^shape ", "\n".join(source_lines("shapes.txt")), flags=re.MULTILINE)[1:]:
        name, *lines = block.splitlines()
        stacks = [line.split()[1:] for line in lines if line.startswith("stack ")]
        shapes[name] = Shape(read_drawings([line for line in lines if line.startswith("|")]),
                             [(int(col), int(row), direction) for col, row, direction in stacks])
    return shapes


def stack_layers(shape, order, stack_length):
    """Returns the positions of each layer, bottom first."""
    layers = [list(shape.drawings[letter]) for letter in order]
    layers += [[] for _ in range(stack_length - len(layers))]
    for col, row, direction in shape.stacks:
        across, down = STACK_STEPS[direction]
        for step, layer in enumerate(layers[:stack_length]):
            x, y = col + step * across, row + step * down
            layer += [(x, y), (LAST_COLUMN - x, y)]
    for number, layer in enumerate(layers, 1):
        if not layer or any(abs(a[0] - b[0]) < CARD and abs(a[1] - b[1]) < CARD for a, b in combinations(layer, 2)):
            raise ValueError(f"layer {number} is empty or has overlapping cards")
    return layers


def place_recipes(layers, dishes):
    """Returns the fixed faces by (layer number, position).

    Dealt at random, recipe cards would fill the short belt by sheer bad luck. So the two ingredients
    and the plate of a serving lie close together in one layer, and the three servings of a dish
    follow each other from the top down, by turns on the left, on the right and in the middle.
    """
    fixed = {}
    servings = [dish for dish in dishes for _ in range(3)]
    if len(servings) > len(layers):
        raise ValueError("each dish needs three layers")
    for serving, dish in enumerate(servings):
        number = len(layers) - serving
        nearest = sorted(layers[number - 1], key=lambda position: dist(position, SERVING_SPOTS[serving % 3]))
        fixed |= {(number, position): face for position, face in zip(nearest, (*RECIPES[dish], PLATE))}
    return fixed


def fill_pool(cards, face_count, first_face):
    """Returns the number of triples of each face, spread as evenly as they go."""
    if cards % 3:
        raise ValueError(f"{cards} cards do not make whole triples")
    faces = ((first_face + triple % face_count * FACE_STRIDE) % ORDINARY_FACES + 1 for triple in range(cards // 3))
    return dict(sorted(Counter(faces).items()))


def add_level(game_map, shapes, shape, order, stack_length, face_count, dishes=""):
    layers = stack_layers(shapes[shape], order, int(stack_length))
    fixed = place_recipes(layers, dishes)
    first_face = game_map["mapId"] + len(game_map["level"])
    game_map["blockTypeData"].append(fill_pool(sum(map(len, layers)) - len(fixed), int(face_count), first_face))
    game_map["level"].append({
        number: [{"type": fixed.get((number, (col, row)), 0), "col": col, "row": row, "layer": number, "moldType": 0}
                 for col, row in layer]
        for number, layer in enumerate(layers, 1)})


def read_sets(shapes):
    """Returns the record of each set by its resource name."""
    sets, maps_by_id = {}, {}
    for line in source_lines("sets.txt"):
        words = line.split()
        try:
            if words[0] == "set":
                record = sets[words[1]] = {"version": int(words[2])}
            elif words[0] == "list":
                maps = record[words[1]] = []
            elif words[0] == "map":
                map_id = int(words[1])
                if map_id in maps_by_id:
                    raise ValueError("the id is taken")
                maps_by_id[map_id] = {"mapId": map_id, "blockTypeData": [], "level": []}
                maps.append(maps_by_id[map_id])
            else:
                add_level(maps[-1], shapes, *words)
        except (KeyError, ValueError) as error:
            sys.exit(f'sets.txt, "{" ".join(words)}": {error!r}')
    return sets


def main():
    for name, record in read_sets(read_shapes()).items():
        (ASSETS / "maps" / f"{name}.json").write_text(json.dumps(record, separators=(",", ":")) + "\n")


if __name__ == "__main__":
    sys.exit(main() if len(sys.argv) == 1 else __doc__)
