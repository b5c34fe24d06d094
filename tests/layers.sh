#!/usr/bin/env bash
# The source folders include only their own layer and the layers below it: data, then screen, then rules,
# then flow; the editor stands on data and screen, the launch of both programs on data. The computer
# players stand on data, screen and rules (a street's value); only the programs' main/ installs them, so the
# flow plays the same with or without them. Online play (a room's log, the game played from it) stands on
# data and screen; only main/ puts it in front of a host. The platform, one folder a machine, stands on
# screen and data; nothing of the game includes it, only the programs' main/ chooses a host. Nothing
# outside platform/ includes SDL, emscripten or ncurses headers. The build holds each library to its row of
# the table as well (layer_includes in cmake/build_tools.cmake); this script also reads the headers that no
# source file includes. Prints every include that breaks the order.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

declare -A allowed=(
  [data]="data"
  [screen]="data screen"
  [rules]="data screen rules"
  [flow]="data screen rules flow"
  [editor]="data screen editor"
  [launch]="data launch"
  [platform]="data screen platform"
  [players]="data screen rules players"
  [online]="data screen online"
  [main]="data screen rules flow editor launch platform players online main"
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

while IFS=: read -r file line include; do
  echo "${file#"$src"/}:$line: a machine's header outside platform/: $include"
  broken=1
done < <(grep -rnE '^#include <(SDL|emscripten|n?curses)' "$src" --include='*.cpp' --include='*.h' |
  grep -v "^$src/platform/" || true)
exit "$broken"
