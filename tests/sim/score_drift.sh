#!/usr/bin/env bash
# How far an intended change of behaviour moves whole games: seeds 0-39 of a started game
# (one click on the title screen starts it in two vessels; both play to their game over),
# each played by two runners, before and after the change. Prints each seed's final scores
# and how many of the games' final scores changed.
#   tests/sim/score_drift.sh OLD_RUNNER NEW_RUNNER [FRAMES]
set -euo pipefail
old=$1
new=$2
frames=${3:-30000}
script=$(mktemp)
trap 'rm -f "$script"' EXIT
echo "2 left 512 384" >"$script"

# The last frame's vessels as "score:gameOver" words.
final() {
  "$1" --seed "$2" --frames "$frames" --script "$script" --trace | tail -n 1 |
    grep -o '"score":[0-9]*,"gameOver":[0-9]*' | sed 's/"score":\([0-9]*\),"gameOver":\([0-9]*\)/\1:\2/'
}

games=0
changed=0
for seed in $(seq 0 39); do
  read -r -a a <<<"$(final "$old" "$seed" | tr '\n' ' ')"
  read -r -a b <<<"$(final "$new" "$seed" | tr '\n' ' ')"
  for v in "${a[@]}" "${b[@]}"; do
    [ "${v#*:}" = 1 ] || { echo "seed $seed: a game is not over after $frames frames" >&2; exit 1; }
  done
  for i in "${!a[@]}"; do
    games=$((games + 1))
    [ "${a[$i]}" = "${b[$i]:-}" ] || changed=$((changed + 1))
  done
  echo "seed $seed: scores ${a[*]%:*} -> ${b[*]%:*}"
done
echo "final scores changed: $changed of $games games"
