#!/usr/bin/env bash
# The installed launcher starts the program from any current folder with its own folder as the
# current one, so the music and the owl are found. It runs on a private X server: the name prompt
# ("JE NAAM IS ...") shows that start-up got past the owl, whose failure would put up
# "OEPS ! EEN FOUT !" ("Bestand niet gevonden.") first; a missing track prints "no music from" on
# stderr. Starting the bare program from elsewhere shows that both failures are seen.
# Usage: launcher.sh <prefix>
set -euo pipefail
prefix=$(cd "$1" && pwd)
prog=$prefix/lib/tovirk
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }

# Xvfb picks a free display itself, so tests that start X servers side by side do not collide.
Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display") QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy

# run <label> <folder to start from> <command>: sets $shown (window titles), $cwd, $err.
run() {
  local label=$1 from=$2 cmd=$3
  err=$work/$label.err
  (cd "$from" && exec "$cmd") 2>"$err" &
  local pid=$! titles=""
  for _ in $(seq 100); do
    sleep 0.2
    titles=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -qE '"(JE NAAM IS \.\.\.|OEPS ! EEN FOUT !)"' <<<"$titles"; then break; fi
    kill -0 "$pid" 2>/dev/null || break
  done
  cwd=$(readlink "/proc/$pid/cwd" 2>/dev/null || true)
  shown=$(grep -oE '"(JE NAAM IS \.\.\.|OEPS ! EEN FOUT !)"' <<<"$titles" || true)
  kill "$pid" 2>/dev/null || true
  # A program that does not end on SIGTERM is a fault of its own: say where its threads wait.
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    for t in /proc/"$pid"/task/*; do
      echo "thread $(cat "$t/comm" 2>/dev/null): $(cat "$t/wchan" 2>/dev/null)" >&2
    done
    cat "$err" >&2
    kill -9 "$pid" 2>/dev/null || true
    fail "$label: still running 20 s after SIGTERM"
  fi
  wait "$pid" 2>/dev/null || true
}

# Through a link in a folder with a space in its name, started from there.
mkdir -p "$work/my bin"
ln -s "$prefix/bin/tovirk" "$work/my bin/tovirk"
run launcher "$work/my bin" "$work/my bin/tovirk"
[ "$cwd" = "$prog" ] || fail "the launcher left the current folder at '$cwd', not $prog"
grep -q 'OEPS' <<<"$shown" && fail "the owl was not found (Bestand niet gevonden.)"
grep -q 'JE NAAM IS' <<<"$shown" || { cat "$err" >&2; fail "no name prompt within 20 s"; }
if grep -q 'no music' "$err"; then cat "$err" >&2; fail "the music was not found"; fi

# The check sees both failures: the bare program started from elsewhere misses music and owl.
run bare "$work" "$prog/tovirk"
grep -q 'OEPS' <<<"$shown" || fail "control: the owl's failure did not show"
grep -q 'no music from' "$err" || fail "control: the missing music was not told"
echo "launcher starts Tovirk in $prog; music and owl found"
