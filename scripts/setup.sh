#!/usr/bin/env bash
# Installs the Debian packages of the named lists in scripts/packages/ (default: build) that are missing,
# as root or through sudo. For instance: scripts/setup.sh build test. An unknown list is refused (exit code 2).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -gt 0 ] || set -- build
for list in "$@"; do
  if [ ! -f "$here/packages/$list.txt" ]; then
    lists=$(cd "$here/packages" && ls -- *.txt | sed 's/\.txt$//' | paste -sd ' ')
    echo "setup.sh: no package list '$list' (the lists: $lists)" >&2
    exit 2
  fi
done
wanted=()
for list in "$@"; do
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^#' "$here/packages/$list.txt" | grep -v '^$')
done
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
