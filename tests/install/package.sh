#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields, its file list and, on the
# files it holds, the desktop entry and AppStream validators.
# Usage: package.sh <build-dir> <work-dir> <assets-dir>
set -euo pipefail
build=$1 work=$2 assets=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/tovirk_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tovirk_*.deb, got: ${debs[*]}"
deb=${debs[0]}

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-mixer-2.0-0 libsdl2-2.0-0 libfluidsynth3 \
         timgm6mb-soundfont fonts-liberation qt6-translations-l10n libqt6sql6 libqt6sql6-sqlite libespeak-ng1 \
         espeak-ng-data libwayland-client0; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p"
done
grep -qE "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "Recommends lacks qt6-wayland"
[ "$(dpkg-deb -f "$deb" Package)" = tovirk ] || fail "package name"

list=$(dpkg-deb -c "$deb" | awk '{print $1, $2, $6}')
has() { grep -qE "^$1 root/root \./usr/$2$" <<<"$list" || fail "package lacks $2 ($1)"; }
has -rwxr-xr-x bin/tovirk
has -rwxr-xr-x lib/tovirk/tovirk
has -rw-r--r-- lib/tovirk/Beeld/uil.gif
has -rw-r--r-- lib/tovirk/Data/scores1.dat
has -rw-r--r-- lib/tovirk/Data/Help.txt
has -rw-r--r-- share/applications/org.example.tovirk.desktop
has -rw-r--r-- share/metainfo/org.example.tovirk.metainfo.xml
for s in 48x48 64x64 128x128 256x256; do has -rw-r--r-- "share/icons/hicolor/$s/apps/tovirk.png"; done
[ "$(grep -c '/usr/lib/tovirk/Geluid/.*\.mid$' <<<"$list")" -eq "$(ls "$assets"/Geluid/*.mid | wc -l)" ] ||
  fail "not every music track is packed"

x=$work/root
dpkg-deb -x "$deb" "$x"
cmp -s "$assets/Data/scores1.dat" "$x/usr/lib/tovirk/Data/scores1.dat" || fail "the packed top-10 is not the empty one"
desktop-file-validate "$x/usr/share/applications/org.example.tovirk.desktop"
appstreamcli validate --no-net "$x/usr/share/metainfo/org.example.tovirk.metainfo.xml"
appstreamcli validate-tree --no-net "$x/usr"
echo "package $(basename "$deb") checked"
