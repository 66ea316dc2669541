#!/usr/bin/env python3
"""Renders contact sheets of the game's pictures, for judging them side by side.

usage: contact_sheets.py OUTPUT_DIR [WORD...]

With words, only the sheets whose name contains one of them are made. Needs rsvg-convert,
ImageMagick and fc-match. The animations are played by pelltuppo-frames, taken from the build
folder that has the newest one.
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

ROOT = Path(__file__).resolve().parent.parent
ART = ROOT / "assets" / "art"
SKELETONS = ROOT / "assets" / "skeletons"
CARDS = ART / "Textures" / "CardIcon"
SKINS = ART / "Textures" / "TuppoIcon"
LAWN = "#6BA83F"
CREAM = "#FFF8E7"
STONE = "#949CAB"
SHEET_WIDTH = 1620
PIXELS_PER_UNIT = 1.5
SMALLEST_CARD_WIDTH = 44
FACE_CELL = 150
SKIN_CELL = 180
FOLDER_CELL = 250
FRAME_CELL = 258
FRAME_CROP = "810x900+0+0"
CELL_MARGIN = 6


def pictures(folder, pattern="*.svg"):
    """Returns a folder's pictures with card2 before card10."""
    return sorted(folder.glob(pattern), key=lambda file: re.sub(r"\d+", lambda n: n[0].zfill(9), file.stem))


def render(source, scratch):
    target = scratch / source.relative_to(ART).with_suffix(".png")
    if not target.exists():
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT), "-o", target, source], check=True)
    return target


def make_sheet(target, scratch, sources, cell, background, under=None, over=None, effect=()):
    """Draws each source between the pictures `under` and `over`, shrunk to fit `cell` pixels."""
    tiles = []
    for index, source in enumerate(sources):
        layers = [render(layer, scratch) for layer in (under, source, over) if layer]
        tile = scratch / f"tile{index}.png"
        subprocess.run(["convert", "-background", "none", *layers, "-flatten", *effect,
                        "-resize", f"{cell}x{cell}>", "-gravity", "center", "-extent", f"{cell}x{cell}", tile],
                       check=True)
        tiles += ["-label", source.stem, tile]
    lay_out(target, tiles, cell, background)


def make_animation_sheet(target, scratch, skeleton, animation):
    """Draws frames of the animation, each labelled with its time in seconds."""
    players = list(ROOT.glob("build/*/bin/pelltuppo-frames"))
    if not players:
        sys.exit("the animation sheets need the target pelltuppo-frames to be built")
    folder = Path(tempfile.mkdtemp(dir=scratch))
    subprocess.run([max(players, key=lambda file: file.stat().st_mtime), skeleton, animation, folder], check=True)
    frames = pictures(folder, "*.png")
    subprocess.run(["mogrify", "-gravity", "center", "-crop", FRAME_CROP, "+repage", "-resize", str(FRAME_CELL),
                    *frames], check=True)
    lay_out(target, [word for frame in frames for word in ("-label", frame.stem, frame)], FRAME_CELL, CREAM)


def lay_out(target, tiles, cell, background):
    columns = SHEET_WIDTH // (cell + 2 * CELL_MARGIN)
    font = subprocess.check_output(["fc-match", "--format=%{file}", "sans"], text=True)
    subprocess.run(["montage", "-background", background, "-font", font, "-pointsize", "12", *tiles,
                    "-tile", f"{columns}x", "-geometry", f"+{CELL_MARGIN}+{CELL_MARGIN}", "-depth", "8", target],
                   check=True)


def sheets():
    """Yields each sheet's name and its arguments for make_sheet."""
    faces = dict(sources=pictures(CARDS, "card[0-9]*.svg"), cell=FACE_CELL, background=LAWN,
                 under=CARDS / "card_body.svg")
    yield "faces", faces
    yield "faces-small", faces | dict(effect=["-resize", str(SMALLEST_CARD_WIDTH)], cell=FACE_CELL // 3)
    yield "faces-grey", faces | dict(effect=["-colorspace", "Gray"], background="gray")
    yield "faces-masked", faces | dict(over=CARDS / "card_mask.svg")
    skins = dict(sources=pictures(SKINS), cell=SKIN_CELL, background=CREAM)
    yield "skins", skins
    yield "skins-silhouettes", skins | dict(effect=["-fill", "black", "-colorize", "100"])
    for folder in sorted({file.parent for file in ART.rglob("*.svg")} - {SKINS}):
        others = [file for file in pictures(folder) if file not in faces["sources"]]
        yield "-".join(folder.relative_to(ART).parts), dict(sources=others, cell=FOLDER_CELL, background=STONE)


def animation_sheets():
    """Yields each sheet's name and its arguments for make_animation_sheet."""
    for file in sorted(SKELETONS.rglob("*.xml")):
        skeleton = file.relative_to(SKELETONS).with_suffix("").as_posix()
        for element in ElementTree.parse(file).findall("animation"):
            animation = element.get("name")
            yield f"animation-{file.parent.name}-{animation}", dict(skeleton=skeleton, animation=animation)


def main(output, *words):
    Path(output).mkdir(parents=True, exist_ok=True)
    jobs = [(name, make_sheet, arguments) for name, arguments in sheets() if arguments["sources"]]
    jobs += [(name, make_animation_sheet, arguments) for name, arguments in animation_sheets()]
    with tempfile.TemporaryDirectory() as scratch:
        for name, make, arguments in jobs:
            if not words or any(word in name for word in words):
                target = Path(output) / f"{name}.png"
                make(target, Path(scratch), **arguments)
                print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]) if len(sys.argv) > 1 and not sys.argv[1].startswith("-") else __doc__)
