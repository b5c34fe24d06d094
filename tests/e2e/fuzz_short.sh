#!/usr/bin/env bash
# A short run of every fuzz target from its corpus in the repository: the saved game, the street names and the
# resume point only loaded (load_*), the saved game and the street names played on, and key streams into the
# game and into the editor. Each runs in a work directory with paths relative to it (the corpus that gets the
# new inputs, the artifact prefix), as a person starts one; the new inputs must land there. FUZZ_SECONDS sets
# each run's length.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${FUZZ_SECONDS:-25}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
passed=0
failed=0
# target:corpus in the repository
for entry in saved_game:saved_game street_names:street_names game_keys:game_keys editor_keys:editor_keys \
  load_saved_game:saved_game load_street_names:street_names load_resume_point:resume_point \
  room_log:room_log; do
  target=${entry%%:*}
  mkdir -p "new-$target" "artifacts-$target"
  log="$work/$target.log"
  if "$root/build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="artifacts-$target/" "new-$target" "$root/fuzz/corpus/${entry#*:}" >"$log" 2>&1 &&
    [ -n "$(ls -A "new-$target")" ]; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    passed=$((passed + 1))
    echo "fuzz_$target: $runs executions in ${seconds} s, no fault, $(ls "new-$target" | wc -l) new inputs in new-$target"
  else
    failed=$((failed + 1))
    echo "fuzz_$target: FAULT (or no new input in the relative corpus new-$target)"
    grep -E "fuzz fault|ERROR|SUMMARY|No such file|#[0-9]+ +0x" "$log" | head -16
    for artifact in "artifacts-$target"/*; do
      [ -e "$artifact" ] || continue
      echo "input that reproduces it ($(basename "$artifact")):"
      od -A d -c "$artifact" | head -16
    done
  fi
done
echo "fuzz_short: $passed passed, $failed failed"
[ $failed -eq 0 ]
