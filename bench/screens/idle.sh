#!/usr/bin/env bash
# What Tovirk costs while nobody touches it: music, owl and title marquee running (and, when asked,
# the switch-scanning highlight stepping over the keypad every second), for 60 seconds after the
# name prompt is answered. Prints the share of one core.
# Usage: bench/screens/idle.sh [build-dir] [seconds] [WxH] [scan] [settle]
#   scan: "een" starts a series with one-switch scanning, so the highlight moves all the while.
#   settle: seconds to wait before measuring (3); with scanning, 60 lets the exercise be read and
#   the frame go its rounds, so what is measured is the scan resting.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-60}
size=${3:-3840x2160}
scan=${4:-}
settle=${5:-3}
if [ -z "${TOVIRK_IDLE_DISPLAY:-}" ]; then
  exec env TOVIRK_IDLE_DISPLAY=1 xvfb-run -a -s "-screen 0 ${size}x24" "$0" "$build" "$seconds" "$size" "$scan" "$settle"
fi
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The program's choices in a folder of this run's own.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
if [ -n "$scan" ]; then
  mkdir -p "$config/tovirk"
  printf '[General]\nschakelaar=%s\nschakelaar-tempo=1000\n' "$scan" >"$config/tovirk/tovirk.ini"
fi
cd "$build/tovirk"
./tovirk 2>/dev/null &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$config"' EXIT
# The splash, then the name prompt; Enter answers it ("vriendje").
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q '"JE NAAM IS ...' && break
  sleep 0.2
done
sleep 1
xdotool key Return
sleep 2
# With scanning, the switch starts a series: the highlight goes over the keypad's rows from then on.
[ -n "$scan" ] && xdotool key space
sleep "$settle"
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Each thread's ticks by name (the command name may hold spaces), to tell who spends them.
threads() { for t in /proc/"$pid"/task/*/stat; do sed -E 's/^[0-9]+ \((.*)\) . (.*)$/\1|\2/' "$t" | awk -F'|' '{split($2, f, " "); print $1 "|" f[11] + f[12]}'; done 2>/dev/null | sort; }
hz=$(getconf CLK_TCK)
threads >"$config/threads0"
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
threads >"$config/threads1"
awk -v d=$((t1 - t0)) -v hz="$hz" -v s="$seconds" -v size="$size" -v scan="${scan:-off}" -v settle="$settle" \
  'BEGIN { printf "idle at %s (scanning %s, after %d s): %.2f %% of one core over %d s\n", size, scan, settle, 100 * d / hz / s, s }'
# Per thread, the share of one core (threads of the same name summed).
join -t'|' -a2 -e0 -o 0,1.2,2.2 <(awk -F'|' '{a[$1]+=$2} END {for (k in a) print k "|" a[k]}' "$config/threads0" | sort) \
  <(awk -F'|' '{a[$1]+=$2} END {for (k in a) print k "|" a[k]}' "$config/threads1" | sort) |
  awk -F'|' -v hz="$hz" -v s="$seconds" '$3 > $2 { printf "  %-16s %.2f %%\n", $1, 100 * ($3 - $2) / hz / s }'
