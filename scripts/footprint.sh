#!/usr/bin/env bash
# Whole-process figures of an optimised build, each held to a bound; exit 1 when one is past it.
#   cold-start: the CPU time of `vantora run` of a one-frame script on the scene `main`, against
#               `vantora --version` (the same program started and ended), run in turn batch by batch,
#               so that both meet the same machine; the median of the rounds' ratios.
#   demo-memory: the peak resident memory `vantora demo` reports at its end.
# CPU time rather than wall time, and a median of rounds, hold on a machine busy with other work.
# Usage: scripts/footprint.sh cold-start|demo-memory BUILD_DIR [BOUND]
#        (BOUND: the ratio, 2.0 by default; MiB, 96 by default)
set -euo pipefail

usage() {
  echo "usage: $0 cold-start|demo-memory BUILD_DIR [BOUND]" >&2
  exit 2
}
[[ $# -ge 2 && $# -le 3 && -x "$2/vantora" ]] || usage
check=$1
vantora=$(cd "$2" && pwd)/vantora
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT

# Sets `ms` to the CPU time, in milliseconds, of every child this shell has waited for so far.
# `times` runs in this shell itself: in a subshell it would see that subshell's children only.
children_ms() {
  times > "$run/times"
  local line
  line=$(tail -n 1 "$run/times")  # "0m0.120s 0m0.056s": the children's user and system time
  [[ $line =~ ^([0-9]+)m([0-9]+)\.([0-9]+)s\ ([0-9]+)m([0-9]+)\.([0-9]+)s$ ]] || {
    echo "footprint: cannot read the children's times from '$line'" >&2
    exit 1
  }
  ms=$(((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}) * 1000 + 10#${BASH_REMATCH[3]} +
    (10#${BASH_REMATCH[4]} * 60 + 10#${BASH_REMATCH[5]}) * 1000 + 10#${BASH_REMATCH[6]}))
}

# Sets `took` to the CPU milliseconds of `batch` runs of the command.
batch_ms() {
  local start i
  children_ms
  start=$ms
  for ((i = 0; i < batch; ++i)); do
    "$@" >/dev/null 2>&1 || {
      echo "footprint: '$*' failed" >&2
      exit 1
    }
  done
  children_ms
  took=$((ms - start))
}

case $check in
  cold-start)
    bound=${3:-2.0}
    echo start > "$run/start.scn"
    batch=10 rounds=7
    ratios=()
    batch_ms "$vantora" --version  # the files in the page cache, as on a phone started before
    for ((round = 0; round < rounds; ++round)); do
      batch_ms "$vantora" run "$run/start.scn" --out "$run/out" --data-dir "$run/data"
      started=$took
      batch_ms "$vantora" --version
      bare=$took
      ratios+=("$(awk -v a="$started" -v b="$bare" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 99) }')")
      echo "round $((round + 1)): run ${started} ms, --version ${bare} ms for $batch each: ${ratios[-1]}"
    done
    median=$(printf '%s\n' "${ratios[@]}" | sort -n | sed -n "$((rounds / 2 + 1))p")
    echo "cold start: $median times the CPU time of --version (median of $rounds rounds; bound $bound)"
    awk -v m="$median" -v b="$bound" 'BEGIN { exit !(m <= b) }'
    ;;
  demo-memory)
    bound=${3:-96}
    report=$("$vantora" demo --strict --out "$run/out" --data-dir "$run/data" | tail -n 1)
    [[ $report =~ peak\ memory\ ([0-9]+)\ MiB ]] || {
      echo "footprint: the demo did not end with its peak memory; it ended with '$report'" >&2
      exit 1
    }
    echo "demo: peak resident memory ${BASH_REMATCH[1]} MiB (bound $bound MiB)"
    ((BASH_REMATCH[1] <= bound))
    ;;
  *) usage ;;
esac
