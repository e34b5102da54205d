#!/usr/bin/env bash
# Start-up figures of Tovirk next to the floor (a minimal Qt program with one maximised picture).
# Usage: bench/startup/run.sh [build-dir] [runs]
# Runs under Xvfb when there is no DISPLAY. Prints the median time and resident memory of each.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
probe="$build/bench/startup/startup_probe"
map="$build/tovirk"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
for mode in floor floor-prompt stil tovirk; do
  : > "/tmp/startup_$mode.txt"
  for _ in $(seq "$runs"); do "$probe" "$mode" "$map" >> "/tmp/startup_$mode.txt" 2>/dev/null; done
  t=$(cut -d' ' -f1 "/tmp/startup_$mode.txt" | median)
  m=$(cut -d' ' -f2 "/tmp/startup_$mode.txt" | median)
  echo "$mode: ${t} ms, ${m} kB resident (median of $runs)"
done
