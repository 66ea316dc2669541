#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: try -L journeys.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages build
build release
run_tests release "$@"
