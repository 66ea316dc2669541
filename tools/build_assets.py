#!/usr/bin/env python3
"""Turns the source assets into what the game loads, and writes the resource index.

usage: build_assets.py ASSETS_DIR OUTPUT_DIR

A file's resource path is its path below its group folder, without the extension:
art/Textures/CardIcon/card0.svg is "Textures/CardIcon/card0". Pictures are rendered to PNG and
everything else is copied. Only files that changed are done again.
"""
import json
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

PIXELS_PER_UNIT = 1.5
SOURCES_GROUP = "sources"  # inputs of the generator scripts, not resources


def describe_picture(source):
    with source.open("rb") as file:
        _, root = next(ElementTree.iterparse(file, events=["start"]))
    entry = {"size": [float(root.attrib["width"]), float(root.attrib["height"])]}
    if "data-slice" in root.attrib:
        entry["slice"] = [float(border) for border in root.attrib["data-slice"].split()]
    return entry


def build(source, assets, output):
    """Returns the resource path and the index entry of one file."""
    relative = source.relative_to(assets)
    is_picture = source.suffix == ".svg"
    target = output / (relative.with_suffix(".png") if is_picture else relative)
    if not target.exists() or target.stat().st_mtime < source.stat().st_mtime:
        target.parent.mkdir(parents=True, exist_ok=True)
        if is_picture:
            subprocess.run(["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT), "-o", target, source], check=True)
        else:
            shutil.copyfile(source, target)
    entry = {"file": target.relative_to(output).as_posix()}
    if is_picture:
        entry |= describe_picture(source)
    return Path(*relative.parts[1:]).with_suffix("").as_posix(), entry


def main(assets, output):
    groups = [group for group in sorted(assets.iterdir()) if group.is_dir() and group.name != SOURCES_GROUP]
    sources = [file for group in groups for file in sorted(group.rglob("*")) if file.is_file()]
    index = {}
    with ThreadPoolExecutor() as pool:
        for path, entry in pool.map(lambda source: build(source, assets, output), sources):
            if path in index:
                return f'{entry["file"]} and {index[path]["file"]} share the resource path "{path}"'
            index[path] = entry
    output.mkdir(parents=True, exist_ok=True)
    (output / "index.json").write_text(json.dumps(index, indent=1))
    return 0


if __name__ == "__main__":
    sys.exit(main(*map(Path, sys.argv[1:])) if len(sys.argv) == 3 else __doc__)
