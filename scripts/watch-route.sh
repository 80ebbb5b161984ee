#!/bin/sh
# Plays a route's kept segments one after another in a window, as the replay tests play them headless:
# each from the saves it starts from, for the frames it was recorded with. The saves live in a folder
# of the script's own for the run (the player's saves are not touched) and go with it.
#
#   scripts/watch-route.sh [ROUTE [FIRST-SEGMENT]]     e.g. scripts/watch-route.sh route1 05-world1-end
#
# Build the program and its data first (scripts/run-game.sh). NURIHA_VIRTUAL_CLOCK=1 plays as fast as
# the machine draws instead of at 60 frames a second.
set -e
cd "$(dirname "$0")/.."
route=${1:-route1}
from=${2:-}
program=build/bin/nuriha
if [ ! -x "$program" ]; then
  echo "watch-route: $program is not built (scripts/run-game.sh builds it and its data)" >&2
  exit 1
fi
if [ ! -d "tests/playthrough/$route" ]; then
  echo "watch-route: no route tests/playthrough/$route" >&2
  exit 1
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
saves="$home/mokutari/pokatema"
for dir in tests/playthrough/"$route"/*/; do
  dir=${dir%/}
  name=$(basename "$dir")
  # Segment names begin with their place in the route, so they sort in playing order.
  if [ -n "$from" ] && [ "$name" \< "$from" ]; then
    continue
  fi
  rm -rf "$saves"
  mkdir -p "$saves"
  if [ -d "$dir/start" ]; then
    cp "$dir"/start/* "$saves"/
  fi
  frames=$(awk '$1 == "frames" { print $2 }' "$dir/segment.txt")
  echo "$route/$name: $frames frames"
  XDG_DATA_HOME="$home" NURIHA_INPUT="$PWD/$dir/input.txt" NURIHA_FRAMES="$frames" "$program"
done
