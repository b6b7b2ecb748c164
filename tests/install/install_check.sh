#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a packager see: the
# files in their places, a valid desktop entry and AppStream file, a readable manual page, and
# the installed game run from another folder with a fresh HOME up to its title screen.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; exit 1; }

bindir=$(sed -n 's/^FR_INSTALL_BINDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$bindir" ] || bindir=bin
status=0
for f in "$bindir/fiverooms" share/applications/fiverooms.desktop \
         share/metainfo/io.github.fiverooms.FiveRooms.metainfo.xml \
         share/icons/hicolor/scalable/apps/fiverooms.svg share/icons/hicolor/48x48/apps/fiverooms.png \
         share/icons/hicolor/128x128/apps/fiverooms.png share/icons/hicolor/256x256/apps/fiverooms.png \
         share/man/man6/fiverooms.6.gz share/doc/fiverooms/copyright share/doc/fiverooms/changelog.gz; do
  [ -e "$prefix/$f" ] || { echo "FAIL: not installed: $f"; status=1; }
done
[ -e "$prefix/share/fiverooms/scenes/Game.json" ] || [ -e "$prefix/share/games/fiverooms/scenes/Game.json" ] ||
  { echo "FAIL: the game's data is not installed"; status=1; }
for size in 48 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/fiverooms.png" | grep -q "${size} x ${size}" ||
    { echo "FAIL: the ${size} icon is not ${size}x${size}"; status=1; }
done

desktop-file-validate "$prefix/share/applications/fiverooms.desktop" || { echo "FAIL: desktop entry"; status=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.fiverooms.FiveRooms.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  { cat "$tmp/as.log"; echo "FAIL: metainfo"; status=1; }
gzip -dc "$prefix/share/man/man6/fiverooms.6.gz" >"$tmp/fiverooms.6"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/fiverooms.6" 2>&1 >/dev/null || true)
[ -z "$warnings" ] || { echo "FAIL: manual page: $warnings"; status=1; }

# The installed game, started from an unrelated folder by a new user, reaches its title.
mkdir -p "$tmp/elsewhere" "$tmp/home"
out=$(cd "$tmp/elsewhere" && env -u XDG_DATA_HOME HOME="$tmp/home" FIVEROOMS_QUIET_LOG=1 \
      "$prefix/$bindir/fiverooms" --headless 2>&1) || { echo "FAIL: the installed game: $out"; status=1; }
case "$out" in
  *"-> Menu"*) ;;
  *) echo "FAIL: the installed game did not reach the title: $out"; status=1 ;;
esac
help=$(cd "$tmp/elsewhere" && env -u XDG_DATA_HOME HOME="$tmp/home" "$prefix/$bindir/fiverooms" --help)
case "$help" in
  *"$tmp/home/.local/share/fiverooms/prefs.json"*) ;;
  *) echo "FAIL: the installed game's save file is not under the new HOME"; status=1 ;;
esac
[ "$status" = 0 ] && echo "install: all checks passed"
exit "$status"
