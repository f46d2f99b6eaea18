#!/usr/bin/env bash
# Plays every phone-tracking scenario (tests/scenarios/ar/tracking/) with each seed and renderer
# given, its `tracking phone` line set to that seed, and prints one line per run; exits 1 when any
# run fails, naming the runs and where their output is. Phone-like tracking's checks must hold
# whatever noise the seed draws, not only for the seed a scenario names.
#
# usage: scripts/tracking-seeds.sh [VANTORA] [SEEDS] [RENDERERS]
#   VANTORA    the program (default build/vantora)    SEEDS      default "1 2 3 4 5"
#   RENDERERS  default "software gles"                JOBS       runs at a time (default 3)
set -uo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
vantora=${1:-$root/build/vantora}
seeds=${2:-1 2 3 4 5}
renderers=${3:-software gles}
jobs=${JOBS:-3}
if [ ! -x "$vantora" ]; then
  echo "usage: $0 [VANTORA] [SEEDS] [RENDERERS]: no program at $vantora (make build first)" >&2
  exit 2
fi
for seed in $seeds; do
  if ! [[ "$seed" =~ ^[0-9]+$ ]]; then
    echo "$0: a seed is a whole number from 0, got '$seed'" >&2
    exit 2
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tracking-seeds.XXXXXX")
runs=()
for scenario in "$root"/tests/scenarios/ar/tracking/*.scn; do
  grep -Eq '^tracking phone( |$)' "$scenario" || continue
  name=$(basename "$scenario" .scn)
  for seed in $seeds; do
    sed -E "s/^tracking phone( seed [0-9]+)?\$/tracking phone seed $seed/" "$scenario" >"$work/$name-$seed.scn"
    for renderer in $renderers; do runs+=("$name $seed $renderer"); done
  done
done

play() {
  read -r name seed renderer <<<"$1"
  local run="$work/$name-$seed-$renderer"
  if "$vantora" run "$work/$name-$seed.scn" --strict --renderer "$renderer" --out "$run/out" \
    --data-dir "$run/data" >"$run.log" 2>&1; then
    echo "ok    $name seed $seed $renderer"
  else
    echo "FAIL  $name seed $seed $renderer: $(grep -m1 -E '^line [0-9]+' "$run.log" || tail -1 "$run.log")"
  fi
}
export -f play
export vantora work

printf '%s\n' "${runs[@]}" | xargs -P "$jobs" -I{} bash -c 'play "$@"' _ {} | tee "$work/summary.txt"
if grep -q '^FAIL' "$work/summary.txt"; then
  echo "$(grep -c '^FAIL' "$work/summary.txt") of ${#runs[@]} runs failed; their logs and pictures: $work" >&2
  exit 1
fi
rm -rf "$work"
echo "all ${#runs[@]} runs passed"
