#!/usr/bin/env bash
# Runs every libFuzzer target of a VANTORA_FUZZ=ON build for SECONDS each, starting from its seed
# corpus. Inputs found on the way go to BUILD_DIR/fuzz/work/<name>/, so the committed seeds stay as
# they are; a crashing input is written to BUILD_DIR/fuzz/crashes/<name>/ and fails the run.
set -euo pipefail

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -eq 0 ]; then
  echo "usage: $0 BUILD_DIR SECONDS   (SECONDS per target, a whole number above 0)" >&2
  exit 2
fi
build=$1
seconds=$2
manifest=$build/fuzz/fuzzers.tsv
if [ ! -f "$manifest" ]; then
  echo "$manifest not found: configure $build with -DVANTORA_FUZZ=ON and build the 'fuzzers' target" >&2
  exit 2
fi

export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
ran=0
failed=()
while IFS=$'\t' read -r -u 3 name binary corpus; do
  work=$build/fuzz/work/$name
  crashes=$build/fuzz/crashes/$name
  mkdir -p "$work" "$crashes"
  echo "== fuzzing $name for ${seconds}s (seeds: $corpus)"
  if ! "$binary" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$crashes/" "$work" "$corpus" </dev/null; then
    failed+=("$name")
  fi
  ran=$((ran + 1))
done 3<"$manifest"

if [ "$ran" -eq 0 ]; then
  echo "no fuzz targets listed in $manifest" >&2
  exit 1
fi
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found failures in: ${failed[*]} (inputs under $build/fuzz/crashes/)" >&2
  exit 1
fi
echo "all $ran fuzz targets ran ${seconds}s without a failure"
