#!/bin/sh
# Renders the preset rooms with POV-Ray (radiosity) and bakes them into what the app paints with:
# qml/images/rooms/<room>/ base.jpg, one <surface>.png (light + coverage) per paintable surface,
# room.json; and for the room that has one, bench/data/rooms/<room>/check.png: the room rendered
# again with one surface in a known shade (check.json), which the repaint benchmark compares with.
#
#   tools/roomrender/render.sh [room ...]     all rooms of rooms.json when none is named
#   tools/roomrender/render.sh --small        the small living room the tests measure
#                                             (tests/visualiser/data/rooms/living), QUALITY 3
#
# Environment: THREADS (POV-Ray threads, default 4; the machine is shared, keep it at 6 or
# under), QUALITY (radiosity: 2, the default, takes 240 samples a point, and a full-size room
# with its id pass takes about two minutes on six threads; 1 is twice as fast and blotchier),
# WORK (scratch folder, default /tmp/roomrender; the renders stay there, so a change to the
# baker needs no new render: run build-roombake/roombake bake on them). Installs povray and
# OpenCV when missing; the baker is built into build-roombake/. Nothing in the app's build or
# tests renders.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
threads=${THREADS:-4}
quality=${QUALITY:-2}
work=${WORK:-/tmp/roomrender}
bake=$repo/build-roombake/roombake
"$repo/scripts/install-deps" povray libopencv-dev
cmake -S "$here" -B "$repo/build-roombake" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$repo/build-roombake" >/dev/null
export OPENCV_IO_ENABLE_OPENEXR=1

# render <room> <width> <height> <out folder> <check folder, or none>
render() {
  room=$1 w=$2 h=$3 out=$4 checkOut=$5
  job=$work/$room-${w}
  mkdir -p "$job" "$out/$room"
  cp "$here"/scenes/*.pov "$here"/scenes/*.inc "$job/"
  cd "$job"
  pov="povray +I$room.pov +W$w +H$h +WT$threads -D -V -GA Declare=Quality=$quality"
  "$bake" inc "$here/rooms.json" "$room" > surfaces.inc
  $pov +O"$room-base.exr" +FE +A0.05 +AM2 +R2 Declare=Pass=0
  $pov +O"$room-id.png" +FN8 File_Gamma=1.0 -A +W$((w * 4)) +H$((h * 4)) Declare=Pass=1
  "$bake" bake "$here/rooms.json" "$room" "$job" "$out"
  if [ "$checkOut" != none ]; then
    mkdir -p "$checkOut/$room"
    "$bake" inc "$here/rooms.json" "$room" check > surfaces.inc
    $pov +O"$room-check.exr" +FE +A0.05 +AM2 +R2 Declare=Pass=0
    "$bake" check "$here/rooms.json" "$room" "$job" "$checkOut"
  fi
  cd "$repo"
}

if [ "${1:-}" = --small ]; then
  # Small enough to render with three times the samples: the test bounds its repaint error.
  quality=${QUALITY:-3}
  render living 270 360 "$repo/tests/visualiser/data/rooms" "$repo/tests/visualiser/data/rooms"
  exit 0
fi
"$bake" list "$here/rooms.json" | while read -r room check; do
  if [ $# -gt 0 ]; then
    case " $* " in *" $room "*) ;; *) continue ;; esac
  fi
  render "$room" 1080 1440 "$repo/qml/images/rooms" "$([ -n "$check" ] && echo "$repo/bench/data/rooms" || echo none)"
done
