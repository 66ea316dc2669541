#!/usr/bin/env python3
"""Composes the tuppo pictures under assets/art/ from the shared body and each character's layers.

The sources are in assets/sources/skins/ and docs/art.md describes their notation. The results are
committed, so run this after changing a source.
"""

import copy
import re
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "assets/sources/skins"
ART = ROOT / "assets/art"

OUTLINE = 6
SHADE_OFFSET = "translate(-5 -6)"
MIRROR = "matrix(-1 0 0 1 256 0)"
DEFAULTS = {
    "size": "256 256",
    "place": "",
    "colour": "apricot",
    "eyes": "dot",
    "mouth": "smile",
    "cheeks": "rosy",
    "left": "down",
    "right": "down",
    "stance": "stand",
    "sprout": "",
}


def read_palette():
    """Returns the colours by name ("sun", "sunShade"), from the table in the art guide."""
    palette = {"white": "#FFFFFF", "whiteShade": "#D6F1FB"}
    guide = (ROOT / "docs/art.md").read_text(encoding="utf-8")
    for name, base, shade in re.findall(r"^\| (\w+) \| `(#\w{6})` \| (?:`(#\w{6})` )?\|", guide, re.M):
        palette[name] = base
        palette[name + "Shade"] = shade or base
    return palette


def variant(shape, **attributes):
    return ET.Element(shape.tag, {**shape.attrib, **attributes})


class Composer:
    """Expands the notation of one character into plain SVG."""

    def __init__(self, character, parts, palette):
        self.character = character
        self.parts = parts
        self.settings = {**DEFAULTS, **character.attrib}
        self.palette = dict(palette)
        for role, setting in (("body", "colour"), ("arms", "sleeves"), ("feet", "shoes")):
            name = self.settings.get(setting, self.settings["colour"])
            self.palette[role] = palette[name]
            self.palette[role + "Shade"] = palette.get(name + "Shade", palette[name])
        self.clips = 0

    def compose(self, body):
        width, height = self.settings["size"].split()
        svg = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", width=width, height=height)
        svg.set("viewBox", f"0 0 {width} {height}")
        svg.extend(self.expand(child) for child in copy.deepcopy(body))
        self.tidy(svg)
        ET.indent(svg, space=" ")
        return ET.tostring(svg, encoding="unicode") + "\n"

    def expand(self, node):
        for key, value in node.items():
            node.set(key, value.format(**self.settings))
        if node.get("transform") == "none":
            return ET.Element("g")
        if node.attrib.pop("mirror", None):
            pair = ET.Element("g")
            pair.append(self.expand(copy.deepcopy(node)))
            ET.SubElement(pair, "g", transform=MIRROR).append(self.expand(node))
            return pair
        if node.tag in ("part", "layer"):
            self.fill_slot(node)
        node[:] = [self.expand(child) for child in node]
        if "tone" in node.attrib:
            return self.shaded(node)
        if "rod" in node.attrib:
            return self.rod(node)
        return node

    def fill_slot(self, node):
        name = node.attrib.pop("name")
        if name != "none":
            source = self.parts[name] if node.tag == "part" else self.character.findall(name + "/*")
            node.extend(copy.deepcopy(child) for child in source)
        node.tag = "g"

    def shaded(self, shape):
        """Paints a shape and the pattern inside it, in shade tones along the lower right."""
        tone = shape.attrib.pop("tone")
        offset = shape.attrib.pop("light", SHADE_OFFSET)
        group = ET.Element("g", transform=shape.attrib.pop("transform", ""))
        shade = self.clipped(group, variant(shape))
        shade.extend([variant(shape, fill=tone, stroke="none"), *copy.deepcopy(list(shape))])
        for node in shade.iter():
            for key in ("fill", "stroke"):
                if node.get(key, "") + "Shade" in self.palette:
                    node.set(key, node.get(key) + "Shade")
        lit = self.clipped(shade, variant(shape, transform=offset))
        lit.extend([variant(shape, fill=tone, stroke="none"), *shape])
        group.append(variant(shape))
        return group

    def clipped(self, parent, shape):
        self.clips += 1
        ET.SubElement(parent, "clipPath", id=f"c{self.clips}").append(shape)
        return ET.SubElement(parent, "g", {"clip-path": f"url(#c{self.clips})"})

    @staticmethod
    def rod(line):
        """Draws a line as a coloured, outlined stick."""
        colour, width = line.attrib.pop("rod").split()
        outlined = str(int(width) + 2 * (OUTLINE - 1))
        group = ET.Element("g")
        group.append(variant(line, **{"stroke": "ink", "stroke-width": outlined}))
        group.append(variant(line, **{"stroke": colour, "stroke-width": width}))
        return group

    def tidy(self, node):
        """Turns colour names into values and drops what is empty."""
        for key in ("fill", "stroke"):
            if node.get(key, "none") != "none":
                node.set(key, self.palette[node.get(key)])
        if node.get("transform") == "":
            del node.attrib["transform"]
        children = []
        for child in node:
            self.tidy(child)
            is_wrapper = child.tag == "g" and not (child.attrib and len(child))
            children.extend(list(child) if is_wrapper else [child])
        node[:] = children


def main():
    palette = read_palette()
    body = ET.parse(SOURCES / "body.xml").getroot()
    parts = {part.get("id"): part for part in ET.parse(SOURCES / "parts.xml").getroot()}
    for source in sorted(SOURCES.glob("*/*.xml")):
        character = ET.parse(source).getroot()
        target = ART / (character.get("picture") + ".svg")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(Composer(character, parts, palette).compose(body), encoding="utf-8")


if __name__ == "__main__":
    main()
