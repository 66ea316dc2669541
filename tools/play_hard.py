#!/usr/bin/env python3
"""Lets the monkey play many seeded games, in every scenario and server mood, and sums them up."""

import argparse
import collections
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCENARIOS = ["default", "showcase", "single-offer", "plain"]
MOODS = ["healthy", "slow", "failing", "garbling"]
LANGUAGES = ["en", "ko", "th"]


def play(program, seed, actions):
    """One game. Its seed also chooses its scenario, mood and language; the report is None when it failed."""
    scenario, mood = seed % len(SCENARIOS), seed // len(SCENARIOS) % len(MOODS)
    settings = {"PELLTUPPO_SEED": str(seed), "PELLTUPPO_MOOD": str(mood), "PELLTUPPO_ACTIONS": str(actions),
                "PELLTUPPO_LANGUAGE": LANGUAGES[seed % len(LANGUAGES)],
                "LSAN_OPTIONS": f"suppressions={ROOT}/tests/lsan.supp"}
    game = subprocess.run([program, f"--gtest_filter=*MonkeyTest.*/{scenario}"], env=os.environ | settings,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    kind = f"{SCENARIOS[scenario]}, {MOODS[mood]}"
    if game.returncode == 0:
        return kind, json.loads(re.search(r'^\{"pressed".*', game.stdout, re.M)[0])
    log = program.parent.parent / f"monkey-{seed}.log"
    log.write_text(game.stdout)
    print(f"Seed {seed} ({kind}) failed with status {game.returncode}: {log}", flush=True)
    return kind, None


def handlers():
    """The names that templates and code give to buttons."""
    files = [*ROOT.glob("assets/**/*.xml"), *ROOT.glob("src/**/*.cpp")]
    return {name for file in files for name in re.findall(r'(?:onTap=|onClose=|OnTap\()"(\w+)"', file.read_text())}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--preset", default="release")
    parser.add_argument("--games", type=int, default=400)
    parser.add_argument("--actions", type=int, default=2500, help="in each game")
    parser.add_argument("--first-seed", type=int, default=0)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    program = ROOT / "build" / options.preset / "bin" / "stress_tests"
    seeds = range(options.first_seed, options.first_seed + options.games)
    with ThreadPoolExecutor(options.jobs) as pool:
        games = list(pool.map(lambda seed: play(program, seed, options.actions), seeds))
    passed = [(kind, report) for kind, report in games if report]
    for kind, count in sorted(collections.Counter(kind for kind, _ in passed).items()):
        print(f"{kind}: {count * options.actions} actions")
    totals = {what: sum((collections.Counter(report[what]) for _, report in passed), collections.Counter())
              for what in ("pressed", "seen")}
    print("Pressed:", dict(totals["pressed"].most_common()))
    print("Seen:", ", ".join(sorted(name.removesuffix("(Clone)") for name in totals["seen"])))
    print("Never pressed:", ", ".join(sorted(handlers() - totals["pressed"].keys())))
    print(f"{len(passed)} of {len(games)} games passed")
    return len(passed) != len(games)


if __name__ == "__main__":
    sys.exit(main())
