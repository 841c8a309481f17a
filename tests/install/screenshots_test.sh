#!/usr/bin/env bash
# Pictures of the windows for the user guide and the AppStream file, taken from the real kobune
# on a virtual X screen with a window manager, so that they follow the interface:
#   run.png     a program assembled and traced: the main window, the code editor, the code
#               viewer and the register window
#   memory.png  a memory viewer on that program
#   help.png    the help viewer on the code viewer's page
# Each is cut to what the windows cover and reduced in size and colours. The test fails when a
# window does not appear or a picture cannot be made; scripts/screenshots copies the pictures
# into docs/images.
#   screenshots_test.sh BUILD_DIR SOURCE_DIR OUT_DIR
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  # kobune ends on SIGTERM as File → Exit does, writing its settings into $work: wait for it.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    if kill "${pids[i]}" 2>/dev/null; then wait "${pids[i]}" 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is needed"
done

display=
for n in $(seq 141 190); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display LC_ALL=C.UTF-8
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
# The window manager draws the frames and titles the pictures show.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

mkdir -m 700 "$work/run"
cp "$source/examples/count.cas" "$work/count.cas"
cd "$work"
XDG_RUNTIME_DIR="$work/run" XDG_STATE_HOME="$work/state" KOBUNE_INI="$work/kobune.ini" \
  KOBUNE_LANG=ja QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" \
  "$build/ui/kobune" count.cas >"$work/kobune.log" 2>&1 &
pids+=($!)
started=$SECONDS
wait_for() {
  timeout 30 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 ||
    fail "no window '$1' appeared: $(cat "$work/kobune.log")"
}
main=$(wait_for '^Tsumiki for Windows$')
wait_for '^コードエディタ - count.cas$' >/dev/null
focus_main() { xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"; }

# Assemble (the information box is answered), open the register window from the 表示 menu, then
# trace six instructions.
focus_main
xdotool key ctrl+F9
viewer=$(wait_for '^コードビュア - count.cas$')
sleep 1
xdotool key Return
open_from_view_menu() {
  focus_main
  xdotool key alt+v
  sleep 0.5
  xdotool key "$1"
}
open_from_view_menu r
wait_for '^Register$' >/dev/null
focus_main
xdotool key F7 F7 F7 F7 F7 F7
# The title box of the start closes by itself 5 s after the start.
while [ $((SECONDS - started)) -lt 7 ]; do sleep 0.2; done
sleep 1

# The whole screen, cut to the windows (the empty screen is black), at most 1,200 pixels wide;
# a single window at most 900.
shrink() { convert "$1" -trim +repage -resize "$3x>" -colors 128 "PNG8:$2"; }
import -window root "$work/run-full.png"
shrink "$work/run-full.png" "$out/run.png" 1200

open_from_view_menu m
memory=$(wait_for '^メモリビュア$')
sleep 1
import -window "$memory" "$work/memory-full.png"
shrink "$work/memory-full.png" "$out/memory.png" 900

# F1 in the code viewer: its help page.
xdotool windowactivate --sync "$viewer" 2>/dev/null || xdotool windowfocus --sync "$viewer"
xdotool key F1
help=$(wait_for '^Tsumiki ヘルプ - ')
sleep 1
import -window "$help" "$work/help-full.png"
shrink "$work/help-full.png" "$out/help.png" 900

for picture in run memory help; do
  size=$(identify -format '%w %h' "$out/$picture.png") || fail "$picture.png is no picture"
  read -r width height <<<"$size"
  [ "$width" -ge 600 ] && [ "$height" -ge 300 ] || fail "$picture.png is only $size"
done
echo "screenshots: $(cd "$out" && ls -s --block-size=K run.png memory.png help.png | tr '\n' ' ')"
