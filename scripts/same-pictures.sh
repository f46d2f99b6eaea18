#!/usr/bin/env bash
# Compares the pictures two runs of the scenarios wrote (the `out/` folders of two builds' scenario
# tests, say x86-64 and arm64) byte for byte: every PNG of one must be in the other, with the same
# bytes. Prints how many were compared and names each that differs or is missing; exits 1 then, or
# when there is no picture at all, 2 for a bad command line.
#
# usage: same-pictures.sh FOLDER_A FOLDER_B
set -euo pipefail

if [ $# -ne 2 ] || [ ! -d "$1" ] || [ ! -d "$2" ]; then
  echo "usage: same-pictures.sh FOLDER_A FOLDER_B (two folders of scenario pictures)" >&2
  exit 2
fi
a=$1 b=$2

pictures() { (cd "$1" && find . -name '*.png' -type f | sed 's|^\./||' | LC_ALL=C sort); }

same=0 faults=0
# comm's columns: a picture in FOLDER_A alone, one tab before one in FOLDER_B alone, two before both.
while IFS= read -r line; do
  case $line in
    $'\t\t'*)
      if cmp -s "$a/${line#$'\t\t'}" "$b/${line#$'\t\t'}"; then
        same=$((same + 1))
      else
        echo "differs: ${line#$'\t\t'}"
        faults=$((faults + 1))
      fi
      ;;
    $'\t'*) echo "only in $b: ${line#$'\t'}"; faults=$((faults + 1)) ;;
    *) echo "only in $a: $line"; faults=$((faults + 1)) ;;
  esac
done < <(LC_ALL=C comm <(pictures "$a") <(pictures "$b"))

echo "$same pictures the same bytes in $a and $b, $faults differing or missing"
[ "$faults" -eq 0 ] && [ "$same" -gt 0 ]
