#!/usr/bin/env bash
# Makes the README's pictures again: builds the release build, plays `vantora demo` (strict, into a
# folder of its own) and writes four of its pictures, a third of the phone's size, to
# docs/pictures/. Run from anywhere: scripts/readme-pictures.sh [JOBS]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${1:-6}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [JOBS]   (JOBS: parallel build jobs, a whole number above 0; default 6)" >&2
  exit 2
fi
# The demo's picture and the name it has under docs/pictures/.
pictures=(
  "03-listing.png listing.png"
  "20-ar-behind-the-sofa.png hung-behind-the-sofa.png"
  "22-ar-turned.png standing-in-the-room.png"
  "28-nearest-stores.png nearest-stores.png"
)
width=360

make -C "$root" build JOBS="$jobs"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
if ! "$root/build/vantora" demo --strict --out "$run/out" --data-dir "$run/data" >"$run/narration.txt"; then
  tail -20 "$run/narration.txt" >&2
  echo "$0: the demo failed; the README's pictures are left as they were" >&2
  exit 1
fi
mkdir -p "$root/docs/pictures"
for picture in "${pictures[@]}"; do
  read -r from to <<<"$picture"
  "$root/build/tools/pngshrink/pngshrink" "$run/out/$from" "$root/docs/pictures/$to" "$width"
  echo "docs/pictures/$to  (from the demo's $from)"
done
