#!/usr/bin/env bash
# A short run of every fuzz target from its corpus in the repository: the saved game loader, the street
# names loader, and key streams into the game and into the editor. FUZZ_SECONDS sets each run's length.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${FUZZ_SECONDS:-25}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for target in saved_game street_names game_keys editor_keys; do
  mkdir -p "$work/$target" "$work/artifacts-$target"
  log="$work/$target.log"
  # The targets work in a directory of their own, so every path given to them is absolute.
  if "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/artifacts-$target/" "$work/$target" "$root/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    passed=$((passed + 1))
    echo "fuzz_$target: $runs executions in ${seconds} s, no fault"
  else
    failed=$((failed + 1))
    echo "fuzz_$target: FAULT"
    grep -E "fuzz fault|ERROR|SUMMARY|#[0-9]+ +0x" "$log" | head -16
    for artifact in "$work/artifacts-$target"/*; do
      [ -e "$artifact" ] || continue
      echo "input that reproduces it ($(basename "$artifact")):"
      od -A d -c "$artifact" | head -16
    done
  fi
done
echo "fuzz_short: $passed passed, $failed failed"
[ $failed -eq 0 ]
