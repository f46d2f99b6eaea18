#!/usr/bin/env bash
# Lists a hash of the pixels of every picture the scenarios and the demo write (snapshots, captures,
# what was shared or saved), one "HASH WIDTHxHEIGHT NAME" line each, sorted by name. Two lists from
# before and after a change to drawing or PNG writing differ exactly where a picture changed.
# Usage: scripts/picture-hashes.sh BUILD_DIR > hashes.txt   (BUILD_DIR holds vantora and pixelhash)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if [[ $# -ne 1 || ! -x "$1/vantora" || ! -x "$1/tools/pixelhash/pixelhash" ]]; then
  echo "usage: $0 BUILD_DIR   (a build folder with vantora and tools/pixelhash/pixelhash built)" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT

cd "$root/tests/scenarios"
while IFS= read -r scenario; do
  name=${scenario#./}
  options=()
  first=$(head -n 1 "$scenario")
  if [[ "$first" =~ ^#\ start-page:\ ([A-Za-z_:]+)$ ]]; then options=(--start-page "${BASH_REMATCH[1]}"); fi
  # A scenario that expects a failure still writes its pictures; its exit code is the tests' business.
  "$build/vantora" run "$scenario" --strict "${options[@]}" --out "$run/$name/out" --data-dir "$run/$name/data" \
    >/dev/null 2>&1 || true
done < <(find . -name '*.scn' | sort)
"$build/vantora" demo --strict --out "$run/demo/out" --data-dir "$run/demo/data" >/dev/null 2>&1 || true

cd "$run"
find . -name '*.png' | sort | xargs -r "$build/tools/pixelhash/pixelhash" | sed 's| \./| |'
