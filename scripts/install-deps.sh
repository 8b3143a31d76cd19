#!/usr/bin/env bash
# Installs what the project needs on Debian 12, for the purposes named on the command line
# (`play`, `test`, ...: one list each in scripts/deps/NAME.txt); `all`, the default, is every
# list. Every set-up path (README, CI) goes through this one script.
set -euo pipefail
lists=$(cd "$(dirname "$0")/deps" && pwd)

purposes=("$@")
if [ ${#purposes[@]} -eq 0 ] || [ "${purposes[0]}" = all ]; then
  purposes=()
  for f in "$lists"/*.txt; do purposes+=("$(basename "$f" .txt)"); done
fi

packages=()
for purpose in "${purposes[@]}"; do
  list="$lists/$purpose.txt"
  [ -f "$list" ] || { echo "install-deps: no package list for '$purpose'" >&2; exit 2; }
  read -r -a words <<<"$(grep -v '^#' "$list" | tr '\n' ' ')"
  packages+=("${words[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
