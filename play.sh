#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages build
build release --target pelltuppo pelltuppo-server
exec "$root/build/release/bin/pelltuppo" "$@"
