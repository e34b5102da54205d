#!/usr/bin/env bash
# Tovirk's resident memory while a child plays: the program from the build folder (music, owl and
# title marquee running) on a private X server of the given size with openbox, driven with the
# keyboard alone. Prints VmRSS and VmHWM (and how the resident part splits) after the name prompt,
# after 5 answers, after 20 and at the end. The answers are typed blind, so most are wrong: each
# still gets its message box and the next exercise. Every tenth answer ends a series, which is
# started again with "Nog eens", so the start picture comes back between series.
# As a child listens, each box stays open until the voice has read it (at most 20 s): the sound goes
# to a file through SDL's disk driver, in real time, and the box is answered once it has been quiet
# for 0.8 s after the voice began. The music plays a silent track in the copy of the
# program folder, so that only the answer sounds and the voice are heard; the synth runs as always.
# TOVIRK_MEMORY_LISTEN=0 answers each box at once instead.
# Usage: bench/screens/memory.sh [build-dir] [WxH] [answers]   (defaults: build, 3840x2160, 30)
# TOVIRK_MEMORY_LOG=file keeps the program's standard error.
# TOVIRK_MEMORY_WRAPPER="command args" starts the program under that command (heaptrack -o file,
# valgrind --tool=massif); the figures are then those of the process that owns the program's windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
size=${2:-3840x2160}
answers=${3:-30}
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "memory.sh: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  # A wrapper writes its findings once the program has ended.
  if [ -n "${started:-}" ] && [ "$pid" != "$started" ]; then
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < 600; i++)); do kill -0 "$started" 2>/dev/null || break; sleep 0.1; done
  fi
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to $1 tenths of a second.
until_ok() {
  local n=$1 i
  shift
  for ((i = 0; i < n; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  echo "memory.sh: timed out waiting for: $*" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
until_ok 100 test -s "$work/display"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
until_ok 100 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

# A copy of the program folder, so the score file written is a throwaway one.
cp -r "$build/tovirk" "$work/prog"
listen=${TOVIRK_MEMORY_LISTEN:-1}
sound="$work/sound.raw"
if [ "$listen" = 1 ]; then
  # Every track a minute of rest (96 ticks a beat at 120 beats a minute): the player plays, nothing sounds.
  for track in "$work"/prog/Geluid/*.mid; do
    printf 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\5\332\0\377\57\0' >"$track"
  done
fi
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
(
  cd "$work/prog"
  if [ "$listen" = 1 ]; then export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$sound"; fi
  exec env -u XDG_DATA_HOME -u SESSION_MANAGER QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" \
    HOME="$work/home" XDG_RUNTIME_DIR="$work/run" ${TOVIRK_MEMORY_WRAPPER:-} ./tovirk >/dev/null \
    2>"${TOVIRK_MEMORY_LOG:-/dev/null}"
) &
pid=$!
started=$pid
pids+=("$pid")

active() { xdotool getactivewindow 2>/dev/null || echo 0; }
named() { xdotool search --name "$1" >/dev/null 2>&1; }
not_named() { ! named "$1"; }
is_active() { [ "$(active)" = "$1" ]; }
not_active() { [ "$(active)" != "$1" ] && [ "$(active)" != 0 ]; }
# Waits until the sound file has been quiet for 0.8 s after something was heard beyond
# byte $1 (the voice after its box came up), for at most 20 s.
heard() {
  [ "$listen" = 1 ] || return 0
  python3 - "$sound" "$1" <<'PY'
import array, os, sys, time
path, start = sys.argv[1], int(sys.argv[2]) // 4 * 4
rate, quiet, loud = 44100 * 4, 44100 * 4 * 8 // 10, 300
began = time.monotonic()
last = None  # byte offset just past the last loud frame seen
while time.monotonic() - began < 20:
    with open(path, "rb") as f:
        f.seek(start)
        data = f.read()
    samples = array.array("h", data[: len(data) // 4 * 4])
    for i in range(len(samples) - 1, -1, -1):
        if abs(samples[i]) > loud:
            last = start + (i // 2 + 1) * 4
            break
    if last is not None and start + len(data) - last >= quiet:
        sys.exit(0)
    time.sleep(0.1)
print("memory.sh: no end of the voice heard within 20 s", file=sys.stderr)
PY
}
soundAt() { if [ "$listen" = 1 ]; then stat -c %s "$sound" 2>/dev/null || echo 0; else echo 0; fi; }
report() {
  awk -v what="$1" '
    /^(VmRSS|VmHWM|RssAnon|RssFile|RssShmem):/ { v[$1] = $2 / 1024 }
    END { printf "%-22s VmRSS %6.1f MiB  VmHWM %6.1f MiB  (anon %.1f, file %.1f, shmem %.1f)\n",
          what, v["VmRSS:"], v["VmHWM:"], v["RssAnon:"], v["RssFile:"], v["RssShmem:"] }' "/proc/$pid/status"
}

# The splash, then the name prompt; a name and Enter answer it.
until_ok 600 named '^JE NAAM IS'
# A wrapper may run the program as a child of its own.
[ -z "${TOVIRK_MEMORY_WRAPPER:-}" ] || pid=$(xdotool search --name '^JE NAAM IS' getwindowpid | head -n1)
until_ok 100 is_active "$(xdotool search --name '^JE NAAM IS' | head -n1)"
xdotool type --delay 40 Bram
xdotool key Return
until_ok 100 not_named '^JE NAAM IS'
sleep 2
main=$(active)
sleep 3
echo "tovirk at $size, pid $pid"
report "after the name prompt"

# "Starten" has the focus.
xdotool key space
for ((n = 1; n <= answers; n++)); do
  until_ok 100 is_active "$main"
  sleep 0.3 # the exercise on screen, the next photograph read ahead
  xdotool type --delay 20 q
  xdotool key --delay 20 Tab space
  until_ok 100 not_active "$main"
  heard "$(soundAt)"
  xdotool key Return
  if ((n % 10 == 0)); then
    # The series' closing message, then "Nog eens" and "Starten" have the focus in turn.
    until_ok 100 named '^EINDE VAN DE OEFENING'
    until_ok 100 is_active "$(xdotool search --name '^EINDE VAN DE OEFENING' | head -n1)"
    heard "$(soundAt)"
    xdotool key Return
    until_ok 100 is_active "$main"
    sleep 0.5
    xdotool key space
    sleep 1
    xdotool key space
  fi
  if ((n == 5 || n == 20)); then
    sleep 3
    report "after $n answers"
  fi
done
until_ok 100 is_active "$main"
sleep 3
report "after $answers answers"
