#!/usr/bin/env bash
# Plays a scenario (or the demo) once more with RENDERER: its expects must hold there too, and every
# picture it writes must match the one the software renderer drew in the scenario's own test,
# within picdiff's bounds. Prints each picture's figures. Exit 77 (skipped) only when RENDERER
# cannot be made on this machine, which the probe says.
#
# usage: compare-renderers.sh PROBE PICDIFF RENDERER SOFTWARE_OUT OUT DATA VANTORA ARGUMENTS...
# A cross build's programs run through the emulator the environment's EMULATOR names.
set -uo pipefail
read -r -a emulator <<<"${EMULATOR:-}"
probe=$1 picdiff=$2 renderer=$3 software=$4 out=$5 data=$6
shift 6

"${emulator[@]}" "$probe" "$renderer" || exit $?
rm -rf "$out" "$data"
"${emulator[@]}" "$@" --renderer "$renderer" --out "$out" --data-dir "$data"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exit $code from $* --renderer $renderer" >&2; exit 1; }
mkdir -p "$software" "$out"  # a run that writes no picture leaves no folder
"${emulator[@]}" "$picdiff" "$software" "$out"
