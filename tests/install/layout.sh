#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what lands where; installing again must keep a
# top-10 that was played in the meantime. Leaves the prefix installed for the tests after it.
# Usage: layout.sh <build-dir> <prefix> <assets-dir>
set -euo pipefail
build=$1 prefix=$2 assets=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

prog=$prefix/lib/tovirk
[ -x "$prog/tovirk" ] && [ -f "$prog/tovirk" ] || fail "no program in $prog"
[ -x "$prefix/bin/tovirk" ] || fail "no launcher in $prefix/bin"
for f in "$assets"/Beeld/* "$assets"/Geluid/* "$assets"/Data/*; do
  rel=${f#"$assets"/}
  cmp -s "$f" "$prog/$rel" || fail "$rel differs from the shipped one or is missing"
done
for f in share/applications/org.example.tovirk.desktop share/metainfo/org.example.tovirk.metainfo.xml \
         share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/tovirk.png; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done

# A child has played: installing again keeps that table, and puts back one that went missing.
printf '"Anna",90,2\r\n' > "$prog/Data/scores1.dat"
cmake --install "$build" --prefix "$prefix" >/dev/null
grep -q Anna "$prog/Data/scores1.dat" || fail "installing again overwrote the played top-10"
rm "$prog/Data/scores1.dat"
cmake --install "$build" --prefix "$prefix" >/dev/null
cmp -s "$assets/Data/scores1.dat" "$prog/Data/scores1.dat" || fail "installing again did not put the table back"
echo "installed into $prefix"
