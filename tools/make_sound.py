#!/usr/bin/env python3
"""Renders the scores in assets/sources/sound/ to the clips in assets/sound/Audio/.

usage: make_sound.py [NAME...]

Without names, every score is rendered. The settings a score may carry are described in docs/sound.md.
"""
import re
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
SCORES = ASSETS / "sources" / "sound"
CLIPS = ASSETS / "sound" / "Audio"
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
SAMPLE_RATE = 44100
PEAK_CEILING_DB = -3  # leaves room for the encoder's overshoot
EFFECT_FADE_SHARE = 0.3
VORBIS_QUALITY = 3


def run(*command):
    """Returns all that the command printed."""
    return subprocess.run(list(map(str, command)), check=True, text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout


def find(pattern, text):
    return re.search(pattern, text, re.MULTILINE)[1]


def synthesise(score, output):
    midi = output.with_suffix(".mid")
    report = run("abc2midi", score, "-o", midi)
    if re.search("Error|Warning", report):  # a bar of the wrong length is only a warning
        sys.exit(f"{score.name}:\n{report}")
    run("fluidsynth", "-ni", "-r", SAMPLE_RATE, "-g", 0.4, "-O", "float", "-F", output, "-o", "synth.chorus.active=0",
        "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.damp=0.4", SOUND_FONT, midi)


def loop_samples(text):
    """The exact length of the first voice's bars; "Z8" stands for eight silent ones."""
    voice = re.sub(r"%.*", "", text.split("\nV:")[1])
    bars = voice.count("|") + sum(int(count) - 1 for count in re.findall(r"Z(\d+)", voice))
    beats = bars * Fraction(find(r"^M:(\S+)", text)) * 4
    return round(beats * 60 * SAMPLE_RATE / int(find(r"^Q:1/4=(\d+)", text)))


def close_loop(source, output, samples):
    """Mixes what rings on after the last bar into the first, so that the join cannot be heard."""
    tail = output.with_name("tail.wav")
    run("sox", source, tail, "trim", f"{samples}s")
    run("sox", "-m", "-v", 1, source, "-v", 1, tail, output, "trim", 0, f"{samples}s")


def cut_effect(source, output, seconds):
    """Drops the silence before the first sound and fades the end out."""
    run("sox", source, output, "silence", 1, "1s", "-66d", "fade", "h", "16s", seconds, seconds * EFFECT_FADE_SHARE)


def gain_to(loudness, clip, is_loop):
    """The gain in dB that levels a tune's average, or an effect's loudest moment, without clipping."""
    lead_in = 0 if is_loop else 1  # sox's meter ignores the start, where an effect is loudest
    stats = run("sox", clip, "-n", "pad", lead_in, "stats")
    level = float(find(r"^RMS lev dB +(\S+)" if is_loop else r"^RMS Pk dB +(\S+)", stats))
    return min(loudness - level, PEAK_CEILING_DB - float(find(r"^Pk lev dB +(\S+)", stats)))


def render(score, folder):
    text = score.read_text()
    is_loop = "% loop" in text.splitlines()
    raw, cut, levelled = (folder / f"{step}.wav" for step in ("raw", "cut", "levelled"))
    synthesise(score, raw)
    if is_loop:
        close_loop(raw, cut, loop_samples(text))
    else:
        cut_effect(raw, cut, float(find(r"^% seconds (\S+)", text)))
    run("sox", cut, levelled, "gain", gain_to(float(find(r"^% loudness (\S+)", text)), cut, is_loop))
    # A fixed stream serial keeps the file the same while its score is.
    run("oggenc", "-q", VORBIS_QUALITY, "--serial", 1, "-o", CLIPS / f"{score.stem}.ogg", levelled)


def main(names):
    scores = [SCORES / f"{name}.abc" for name in names] or sorted(SCORES.glob("*.abc"))
    if not all(score.is_file() for score in scores):
        return __doc__
    with tempfile.TemporaryDirectory() as folder:
        for score in scores:
            render(score, Path(folder))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
