#!/usr/bin/env bash
# The game in a window from launch to exit as a desktop runs it (SDL's offscreen driver): the
# first title frame, quitting right after it with the saved game and the window's place on disk
# as they should be, a first scene that cannot load, and what a run prints reaching its pipe.
# Usage: window_start.sh FIVEROOMS ASSETS
set -u
bin=$1
assets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy FIVEROOMS_QUIET_LOG=1 HOME="$tmp/home" XDG_DATA_HOME=""
# The GL driver keeps allocations until exit and unloads its modules first (see
# tests/window/LeakCheck.cpp): the game's own leaks are checked headless.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

# run NAME [args...]: the game, quitting once the title has shown; output in $tmp/out, $tmp/err.
run() {
  local name=$1
  shift
  rc=0
  FIVEROOMS_FIRST_FRAME=Menu "$bin" --assets "$assets" "$@" >"$tmp/out" 2>"$tmp/err" || rc=$?
  [ "$rc" = 0 ] || fail "$name: exit $rc ($(head -c 300 "$tmp/err"))"
  grep -q "^first-frame Menu [0-9]" "$tmp/out" || fail "$name: no first title frame: $(head -c 300 "$tmp/out")"
}

# A player with a game in progress starts, sees the title and quits at once.
mkdir -p "$tmp/save"
cp "$assets/../tests/continue/continue_12_Wine.prefs.json" "$tmp/save/prefs.json"
cp "$tmp/save/prefs.json" "$tmp/seed.json"
run "first start" --prefs "$tmp/save/prefs.json"
cmp -s "$tmp/save/prefs.json" "$tmp/seed.json" || fail "first start: the saved game changed"
place="$tmp/save/window.json"
if [ ! -s "$place" ]; then
  fail "first start: the window's place was not saved"
else
  for key in width height x y fullscreen; do
    grep -q "\"$key\": " "$place" || fail "first start: window.json lacks $key: $(cat "$place")"
  done
  cp "$place" "$tmp/place1.json"
  # The next start opens the window where the last one left it, and leaves it there.
  run "second start" --prefs "$tmp/save/prefs.json"
  cmp -s "$place" "$tmp/place1.json" || fail "second start: the window moved: $(cat "$place")"
  ls "$tmp/save" | grep -q "\.tmp" && fail "second start: a half-written file is left: $(ls "$tmp/save")"
fi

# A first scene that cannot be loaded: its error once, exit 1, no window left behind.
mkdir -p "$tmp/scenes"
echo '{"objects": [{"name": "B", "components": [{"type": "Nope"}]}]}' >"$tmp/scenes/Broken.json"
rc=0
env -u FIVEROOMS_QUIET_LOG "$bin" --assets "$assets" --prefs "$tmp/save/prefs.json" --scene-dir "$tmp/scenes" \
  --scene Broken >"$tmp/out" 2>"$tmp/err" || rc=$?
[ "$rc" = 1 ] || fail "broken scene: exit $rc, wanted 1"
[ "$(grep -c "Broken.json: /B: components\[0\].type" "$tmp/err")" = 1 ] ||
  fail "broken scene: the error is not said once: $(cat "$tmp/err")"

# What a run prints reaches a pipe, however the process ends.
out=$("$bin" --headless --assets "$assets" --prefs "$tmp/save/prefs.json" --scene Menu | cat)
case "$out" in
  "headless: Menu -> Menu;"*) ;;
  *) fail "headless: printed '$out'" ;;
esac

[ "$failures" = 0 ] && echo "window start: all passed"
exit "$failures"
