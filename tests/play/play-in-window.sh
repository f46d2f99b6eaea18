#!/usr/bin/env bash
# `vantora play` in a window of a display server without a screen (Xvfb), driven through the
# window system (xdotool): the session it records must replay with `vantora run` to the same final
# page and the same pictures, and the window must show what the snapshot shows. Two sessions: one closed by its window's close button, one ended by
# the app itself; and a third recorded onto a full disk, which stops at once. Exit 77 (skipped)
# only when Xvfb cannot start.
#
# usage: play-in-window.sh VANTORA CLOSE_WINDOW WINDOW_PICTURE PIXELHASH WORK_DIR
# A cross build's programs run through the emulator the environment's EMULATOR names.
set -uo pipefail
read -r -a emulator <<<"${EMULATOR:-}"
vantora=("${emulator[@]}" "$1") close_window=("${emulator[@]}" "$2") window_picture=("${emulator[@]}" "$3")
pixelhash=("${emulator[@]}" "$4") work=$5

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
  exit 1
}
skip() {
  echo "SKIP: $*"
  exit 77
}

rm -rf "$work" && mkdir -p "$work" && cd "$work" || fail "cannot make $work"
command -v Xvfb >/dev/null || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null || fail "xdotool is not installed (Debian package xdotool)"

# Large enough that the 540x1170 phone shows unscaled in either orientation, so window pixels
# are screen pixels (y down).
Xvfb -displayfd 3 -screen 0 1400x1400x24 -nolisten tcp 3>display.txt 2>xvfb.log &
xvfb=$!
play=
cleanup() {
  [ -n "$play" ] && kill "$play" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s display.txt ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s display.txt ] || skip "Xvfb could not start: $(cat xvfb.log)"
export DISPLAY=":$(head -1 display.txt)"

# await WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds; fails naming WHAT when play
# ends first or a minute passes.
await() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return 0
    kill -0 "$play" 2>/dev/null || fail "vantora play ended before $what"
    sleep 0.1
  done
  fail "no $what within a minute"
}

find_window() {
  window=$(xdotool search --onlyvisible --name "Vantora AR" 2>/dev/null | head -1)
  [ -n "$window" ]
}

# start_play NAME: plays the examples scene, recording NAME.scn, tracing NAME.jsonl, pictures in
# NAME-live/. Sets play (its process) and window (its window).
start_play() {
  # SDL's X11 and D-Bus libraries keep allocations until the process ends.
  ASAN_OPTIONS=detect_leaks=0 "${vantora[@]}" play --scene examples --screen 540x1170 --record "$1.scn" \
    --trace "$1.jsonl" --out "$1-live" --data-dir "$1-data" >"$1.log" 2>&1 &
  play=$!
  trace=$1.jsonl
  await "the window of $1" find_window
}

# await_page CLASS EVENT [N]: until the trace shows the page event N times (default once). Input
# waits for the page it is meant for: on a busy machine game time runs slower than the clock.
await_page() { await "$1 $2 ${3:-1} times in $trace" page_events "$1" "$2" "${3:-1}"; }
page_events() {
  local count
  count=$(grep -cs "\"page\":\"$1\",\"event\":\"$2\"" "$trace")
  [ "${count:-0}" -ge "$3" ]
}

# await_exit NAME: until play ends, which it must do with 0.
await_exit() {
  for _ in $(seq 300); do
    kill -0 "$play" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$play" 2>/dev/null && fail "$1: vantora play did not end"
  wait "$play"
  local code=$?
  play=
  [ "$code" -eq 0 ] || fail "$1: vantora play exited with $code"
}

# replay NAME: the recording plays to the same end, its expectations holding, with the same pictures,
# drawn by the renderer play chose: OpenGL ES unless it said it fell back to software.
replay() {
  local renderer=gles
  grep -q "^vantora play: drawing with the software renderer" "$1.log" && renderer=software
  "${vantora[@]}" run "$1.scn" --screen 540x1170 --strict --renderer "$renderer" --out "$1-replay" \
    --data-dir "$1-replay-data" >"$1-replay.log" 2>&1 ||
    fail "$1: the recording did not replay: $(cat "$1-replay.log")"
  for picture in "$1-live"/*.png; do
    cmp -s "$picture" "$1-replay/$(basename "$picture")" || fail "$1: $(basename "$picture") differs in the replay"
  done
}

expect_line() {
  grep -qx -- "$2" "$1.scn" || fail "$1.scn has no line matching '$2': $(cat "$1.scn")"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# 1. Taps, a drag, a twist, a turn and a snapshot; the close button ends it.
start_play closed
await_page NestedPageController resume
click 437 1059  # Next: a page of its own
await_page NestedPageController resume 2
xdotool mousemove --window "$window" 100 600 mousedown 1 sleep 0.1 mousemove --window "$window" 150 650 \
  sleep 0.1 mousemove --window "$window" 200 700 sleep 0.1 mouseup 1
xdotool keydown ctrl mousemove --window "$window" 400 585 mousedown 1 sleep 0.1 \
  mousemove --window "$window" 270 400 sleep 0.1 mouseup 1 keyup ctrl
click 270 1059  # Nest
await_page NestedNavigationPageController resume
xdotool key --window "$window" r
sleep 0.5
xdotool key --window "$window" F12
sleep 0.5
# The page is still: the window shows the frame the snapshot drew, pixel for pixel, whether the
# renderer presents it in the window's own context or hands it over as a picture.
"${window_picture[@]}" "$window" closed-window.png || fail "cannot read the window's picture"
"${close_window[@]}" "$window" || fail "cannot close the window"
await_exit closed
expect_line closed 'touch 0 437 110'
expect_line closed 'touch 0 200 469'  # where the drag ended, however many frames it took
expect_line closed 'touch 1 .*'
expect_line closed 'lift 1'
expect_line closed 'rotate landscape-left'
expect_line closed 'snapshot play-1.png'
expect_line closed 'snapshot closed-end.png'
expect_line closed 'expect page NestedNavigationPageController'
[ -f closed-live/play-1.png ] && [ -f closed-live/closed-end.png ] || fail "closed: the live pictures are missing"
shown=$("${pixelhash[@]}" closed-window.png | cut -d' ' -f1,2) snapped=$("${pixelhash[@]}" closed-live/play-1.png | cut -d' ' -f1,2)
[ "$shown" = "$snapped" ] || fail "closed: the window shows another picture ($shown) than the snapshot ($snapped)"
replay closed

# 2. The back key on the first page: the app ends, and with it the play.
start_play ended
await_page NestedPageController resume
xdotool key --window "$window" Escape
await_exit ended
expect_line ended 'back'
replay ended
# 3. A recording onto a full disk: the play stops at its first line, saying why, and exits 2.
ASAN_OPTIONS=detect_leaks=0 timeout 60 "${vantora[@]}" play --scene examples --screen 540x1170 --record /dev/full \
  --out full-live --data-dir full-data >full.log 2>&1
code=$?
[ "$code" -eq 2 ] || fail "full: vantora play exited with $code, not 2"
grep -q "^vantora: --record: cannot write line 1 of /dev/full: No space left on device;" full.log ||
  fail "full: no reason given: $(cat full.log)"
echo "vantora play: both sessions replayed to the same pages and pictures; a full disk stopped the third"
