#!/usr/bin/env bash
# Start-up figures of Tovirk next to the floor (a minimal Qt program with one picture).
# Usage: bench/startup/run.sh [build-dir] [runs] [splash|tick|all]
#   splash: process start to the splash's first frame (startup_probe splash) beside the floor's
#           first frame (startup_floor), the two taken in turns so both see the same machine.
#           Prints the median time, the median CPU time until then, and the ratio.
#   tick:   the splash timer's tick to the main screen with its name prompt (floor, floor-prompt,
#           stil, tovirk). Prints the median time and resident memory of each.
#   all:    both (the default).
# Runs under Xvfb when there is no DISPLAY.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-11}
what=${3:-all}
probe="$build/bench/startup/startup_probe"
floor="$build/bench/startup/startup_floor"
folder="$build/tovirk"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

if [ "$what" = splash ] || [ "$what" = all ]; then
  : > /tmp/startup_splash_floor.txt
  : > /tmp/startup_splash.txt
  # One unmeasured start of each first, so both read warm files.
  "$floor" "$folder" > /dev/null 2>&1
  "$probe" splash "$folder" > /dev/null 2>&1
  # Each start waits a moment first: the display server tidies up after a program has gone (Xvfb
  # spends some 30-40 ms of CPU after a Qt program exits), and on two cores whichever program
  # starts next would pay for it. The floor ends right at its first frame, so without the pause
  # the splash would pay for the floor's clean-up; the splash's own ends later (it lets the audio
  # device finish opening), so its clean-up is over before the floor starts.
  for _ in $(seq "$runs"); do
    sleep 0.3
    STARTUP_T0=$EPOCHREALTIME "$floor" "$folder" >> /tmp/startup_splash_floor.txt 2>/dev/null
    sleep 0.3
    STARTUP_T0=$EPOCHREALTIME "$probe" splash "$folder" >> /tmp/startup_splash.txt 2>/dev/null
  done
  ft=$(cut -d' ' -f1 /tmp/startup_splash_floor.txt | median)
  fc=$(cut -d' ' -f2 /tmp/startup_splash_floor.txt | median)
  st=$(cut -d' ' -f1 /tmp/startup_splash.txt | median)
  sc=$(cut -d' ' -f2 /tmp/startup_splash.txt | median)
  echo "first frame, floor: ${ft} ms, ${fc} ms CPU (median of $runs)"
  echo "first frame, splash: ${st} ms, ${sc} ms CPU (median of $runs)"
  awk -v s="$st" -v f="$ft" 'BEGIN {printf "splash / floor: %.2fx\n", s / f}'
fi

if [ "$what" = tick ] || [ "$what" = all ]; then
  for mode in floor floor-prompt stil tovirk; do
    : > "/tmp/startup_$mode.txt"
    for _ in $(seq "$runs"); do "$probe" "$mode" "$folder" >> "/tmp/startup_$mode.txt" 2>/dev/null; done
    t=$(cut -d' ' -f1 "/tmp/startup_$mode.txt" | median)
    m=$(cut -d' ' -f2 "/tmp/startup_$mode.txt" | median)
    echo "$mode: ${t} ms, ${m} kB resident (median of $runs)"
  done
fi
