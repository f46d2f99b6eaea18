#!/usr/bin/env bash
# Plays a scenario (or the demo) once more with another renderer: its expects must hold there too,
# and every picture it writes must match the one the software renderer drew in the scenario's own
# test, within picdiff's bounds. Prints each picture's figures.
#
# usage: compare-renderers.sh PICDIFF SOFTWARE_OUT OUT DATA VANTORA ARGUMENTS...
set -uo pipefail
picdiff=$1 software=$2 out=$3 data=$4
shift 4

rm -rf "$out" "$data"
"$@" --out "$out" --data-dir "$data"
code=$?
[ "$code" -eq 0 ] || { echo "FAIL: exit $code from $*" >&2; exit 1; }
mkdir -p "$software" "$out"  # a run that writes no picture leaves no folder
"$picdiff" "$software" "$out"
