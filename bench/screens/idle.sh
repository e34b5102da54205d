#!/usr/bin/env bash
# What Tovirk costs while nobody touches it: music, owl and title marquee running on a 3840 x 2160
# screen, for 60 seconds after the name prompt is answered. Prints the share of one core.
# Usage: bench/screens/idle.sh [build-dir] [seconds]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-60}
if [ -z "${TOVIRK_IDLE_DISPLAY:-}" ]; then
  exec env TOVIRK_IDLE_DISPLAY=1 xvfb-run -a -s "-screen 0 3840x2160x24" "$0" "$build" "$seconds"
fi
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$build/tovirk"
./tovirk 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
# The splash, then the name prompt; Enter answers it ("vriendje").
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q '"JE NAAM IS ...' && break
  sleep 0.2
done
sleep 1
xdotool key Return
sleep 5
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle at 3840x2160: %.2f %% of one core over %d s\n", 100 * d / hz / s, s }'
