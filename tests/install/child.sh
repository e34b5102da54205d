#!/usr/bin/env bash
# A child's account on root's install: installs as root into a fresh prefix that every user can
# read, then plays a series there as "nobody". Skipped (77) unless run as root with setpriv.
# Usage: child.sh <build-dir> <test-binary>
set -euo pipefail
build=$1 binary=$2
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "needs root and setpriv"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
# The build folder may be closed to other users; the test runs from a copy.
cp "$binary" "$work/"
mkdir "$work/home" && chown 65534:65534 "$work/home"
cd "$work/home"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env -i PATH=/usr/bin:/bin HOME="$work/home" TOVIRK_INSTALLED="$work/prefix/lib/tovirk" \
  QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy QT_LOGGING_RULES='qt.qpa.*=false' \
  "$work/$(basename "$binary")" "seriesLandsWhereItMayBeWritten:someone else's install: in the player's data folder"
