#!/usr/bin/env bash
# Fails on an include that points the wrong way between the layers of docs/architecture.md. The linker
# finds most such faults, but not those that stay within headers.
set -uo pipefail
cd "$(dirname "$0")/../src"

game=(core services shell modes adsdk activities)
game_pattern=$(IFS='|' && echo "${game[*]}")
status=0

# forbid PATTERN FOLDER...
forbid() {
    if grep -rnE "^#include [\"<]($1)" "${@:2}"; then status=1; fi
}

# The engine above its base folder: the stand-in server builds on the base alone.
engine_parts=$(find engine -mindepth 1 -maxdepth 1 -type d ! -name base -printf '%f\n' | paste -sd '|')
above_base="engine/(($engine_parts)/|Engine\.h)"
server=(standins/server standins/Scenario.*)

forbid "(platform|standins|app|$game_pattern)/" engine
forbid "$above_base" engine/base
forbid "(standins|app|$game_pattern)/" platform
forbid "(standins|app)/" "${game[@]}"
forbid "(app|$game_pattern)/" standins
forbid "(platform|standins/(device|adsdk))/|$above_base" "${server[@]}"
forbid "SDL|GLES|curl/|openssl/|sqlite3|zlib|httplib" platform "${game[@]}" standins/device standins/adsdk app
forbid "$above_base" core/board

((status == 0)) || echo "These includes cross a layer the wrong way." >&2
exit "$status"
