#!/usr/bin/env bash
# The source folders include only their own layer and the layers below it: data, then screen, then rules,
# then flow; the editor stands on data and screen, the launch of both programs on data. Prints every include
# that breaks the order.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

declare -A allowed=(
  [data]="data"
  [screen]="data screen"
  [rules]="data screen rules"
  [flow]="data screen rules flow"
  [editor]="data screen editor"
  [launch]="data launch"
)

broken=0
for layer in "${!allowed[@]}"; do
  [ -d "$src/$layer" ] || continue
  while IFS=: read -r file line include; do
    folder=$(sed -E 's|#include "([^/"]+)/.*|\1|' <<<"$include")
    if [[ " ${allowed[$layer]} " != *" $folder "* ]]; then
      echo "${file#"$src"/}:$line: $layer includes $folder: $include"
      broken=1
    fi
  done < <(grep -rnE '^#include "[^"/]+/' "$src/$layer" || true)
done
exit "$broken"
