#!/usr/bin/env bash
# The screens on a 3840 x 2160 display, under a private X server of that size.
# Usage: bench/screens/run.sh [build-dir] [google benchmark flags...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
exec xvfb-run -a -s "-screen 0 3840x2160x24" "$build/bench/screens/bench_4k" "$@"
