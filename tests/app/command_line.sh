#!/usr/bin/env bash
# The command line as a shell sees it: help and version on a closed or full stdout, a script
# that cannot be opened, an unknown scene, bad options. Usage: command_line.sh FIVEROOMS ASSETS
set -u
bin=$1
assets=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect NAME WANT_RC STDERR_PATTERN [args...]: runs from an empty folder with a temp HOME.
expect() {
  local name=$1 want=$2 pattern=$3
  shift 3
  local rc=0
  (cd "$tmp" && HOME="$tmp/home" XDG_DATA_HOME="" FIVEROOMS_QUIET_LOG=1 "$bin" "$@" >"$tmp/out" 2>"$tmp/err") || rc=$?
  [ "$rc" = "$want" ] || fail "$name: exit $rc, wanted $want ($(head -c 300 "$tmp/err"))"
  if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$tmp/err"; then fail "$name: stderr lacks /$pattern/: $(cat "$tmp/err")"; fi
}

expect "help" 0 "" --help
grep -q -- "--fullscreen" "$tmp/out" || fail "help lacks --fullscreen"
grep -q "$tmp/home/.local/share/fiverooms/prefs.json" "$tmp/out" || fail "help does not name the save file"
expect "help with --opt=value" 0 "" --prefs="$tmp/p/prefs.json" --help
grep -q "$tmp/p/prefs.json" "$tmp/out" || fail "help does not name the --prefs file"
grep -q "$tmp/p/window.json" "$tmp/out" || fail "help does not name the window file"

# Closed and full standard output: the text did not reach anyone, so no success.
for what in --help --version; do
  rc=0; (cd "$tmp" && "$bin" "$what" >&- 2>"$tmp/err") || rc=$?
  [ "$rc" -ne 0 ] || fail "$what to a closed stdout exits 0"
  grep -q "standard output" "$tmp/err" || fail "$what to a closed stdout: $(cat "$tmp/err")"
  if [ -w /dev/full ]; then
    rc=0; (cd "$tmp" && "$bin" "$what" >/dev/full 2>"$tmp/err") || rc=$?
    [ "$rc" -ne 0 ] || fail "$what to a full disk exits 0"
  fi
done

expect "missing script" 2 "cannot open the script .*nothere.play: No such file or directory" --headless --assets "$assets" --script nothere.play
grep -q ":0:" "$tmp/err" && fail "missing script still reports line 0"
mkdir "$tmp/folder.play"
expect "script is a folder" 2 "folder.play" --headless --assets "$assets" --script "$tmp/folder.play"

expect "unknown scene" 2 "no scene 'Nowhere' \(scenes: .*Game" --headless --assets "$assets" --scene Nowhere
[ "$(grep -c Nowhere "$tmp/err")" = 1 ] || fail "unknown scene reported $(grep -c Nowhere "$tmp/err") times"

expect "unknown option" 2 "unknown option '--bogus'" --bogus
expect "stray argument" 2 "unexpected argument 'x'" -- x
expect "version" 0 "" --version
grep -q "^fiverooms [0-9]" "$tmp/out" || fail "version: $(cat "$tmp/out")"

[ "$failures" = 0 ] || exit 1
echo "command line: all cases passed"
