#!/usr/bin/env bash
# How many frames a second `vantora play` shows on a 1080 x 2340 phone while the AR camera turns:
# the AR page in the living room, a set hung on the wall in front, and the arrows held for
# SECONDS, in a window on a display server nobody sees (Xvfb). Every frame played while the key is
# held records one camera line (docs/play.md), and game time runs slower than the clock when frames
# fall behind, so the recording's camera lines over SECONDS are the frames shown a second.
#
# usage: scripts/play-fps.sh VANTORA SECONDS [PLAY OPTIONS...]    e.g. build/vantora 10 --renderer gles
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 VANTORA SECONDS [PLAY OPTIONS...]" >&2; exit 2; }
vantora=$(realpath "$1") seconds=$2
shift 2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "$0: needs Xvfb and xdotool" >&2; exit 2; }

work=$(mktemp -d)
xvfb= play=
cleanup() {
  [ -n "$play" ] && kill "$play" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# The help shows on the first visit only: a visit before leaves it seen.
printf 'room living-room\nstart\nwait 1\ntap DoneButton\nwait 1\n' >seen.scn
"$vantora" run seen.scn --start-page ARPage --data-dir data --out seen >seen.log 2>&1 || {
  cat seen.log >&2
  exit 1
}

# Tall enough that the window shows the screen unscaled: window pixels are screen pixels.
Xvfb -displayfd 3 -screen 0 1300x2700x24 -nolisten tcp 3>display.txt 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.1; done
[ -s display.txt ] || { echo "$0: Xvfb did not start: $(cat xvfb.log)" >&2; exit 1; }
export DISPLAY=":$(head -1 display.txt)"

ASAN_OPTIONS=detect_leaks=0 "$vantora" play --start-page ARPage --screen 1080x2340 --data-dir data --record play.scn \
  --out live "$@" >play.log 2>&1 &
play=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name "Vantora AR" 2>/dev/null | head -1) && [ -n "$window" ] && break
  kill -0 "$play" 2>/dev/null || { cat play.log >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "$0: no window" >&2; exit 1; }
sleep 2                                              # the wall in front is found
xdotool mousemove --window "$window" 540 1170 click 1  # the set is hung on it
sleep 1
# The camera swings 30 degrees to the left and back each second, so the set stays in view.
for _ in $(seq "$seconds"); do
  for key in Left Right; do
    xdotool keydown --window "$window" "$key" sleep 0.5 keyup --window "$window" "$key"
  done
done
sleep 0.5
xdotool key --window "$window" Escape  # the back key on the first page ends the app
wait "$play" || { cat play.log >&2; exit 1; }
play=
frames=$(grep -c '^camera ' play.scn || true)
awk -v frames="$frames" -v seconds="$seconds" 'BEGIN {
  printf "vantora play: %d frames shown in %s s with the AR camera turning: %.1f frames a second\n", frames, seconds, frames / seconds }'
