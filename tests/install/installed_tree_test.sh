#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under the prefix /usr and uses what was installed:
# kobune-cli runs the installed examples, and the installed kobune starts on a virtual X screen,
# shows its main window and opens its help (the pages live in its resources, so it must find
# them without the source or build tree).
#   installed_tree_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
kobune_pid=
cleanup() {
  # kobune ends on SIGTERM as File → Exit does, writing its settings into $work: wait for it.
  if [ -n "$kobune_pid" ] && kill "$kobune_pid" 2>/dev/null; then wait "$kobune_pid" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$work/root/usr"
for file in bin/kobune bin/kobune-cli bin/hashio share/man/man1/kobune.1.gz \
            share/man/man1/kobune-cli.1.gz share/man/man1/hashio.1.gz \
            share/doc/tsumiki/README.md share/doc/tsumiki/examples/README.md \
            share/doc/tsumiki/examples/hello.cas share/applications/tsumiki-kobune.desktop \
            share/applications/tsumiki-kobune-help.desktop \
            share/applications/tsumiki-casl-source.desktop \
            share/desktop-directories/tsumiki.directory share/mime/packages/tsumiki-casl.xml \
            share/icons/hicolor/scalable/apps/tsumiki-kobune.svg \
            share/icons/hicolor/48x48/apps/tsumiki-kobune.png; do
  [ -f "$usr/$file" ] || fail "not installed: $file"
done
[ -f "$work/root/etc/xdg/menus/applications-merged/tsumiki.menu" ] ||
  fail "the menu file is not in /etc/xdg"
for program in kobune kobune-cli hashio; do
  [ -x "$usr/bin/$program" ] || fail "$program is not executable"
done
# The entries start the kobune on PATH, and the file type's entry opens .cas files.
grep -qx 'Exec=kobune %f' "$usr/share/applications/tsumiki-kobune.desktop" ||
  fail "the menu entry does not start kobune from PATH"
grep -qx 'MimeType=text/x-casl;' "$usr/share/applications/tsumiki-casl-source.desktop" ||
  fail "the file type's entry does not declare text/x-casl"
if command -v desktop-file-validate >/dev/null; then
  for entry in "$usr"/share/applications/*.desktop; do
    ! desktop-file-validate "$entry" | grep -v ': hint: ' | grep -q . ||
      fail "$(desktop-file-validate "$entry")"
  done
fi

# The AppStream file is valid, and so is the tree it describes: its launchable is the installed
# menu entry, its icon and MIME type are there.
metainfo="$usr/share/metainfo/io.github.tsumiki_casl.tsumiki.metainfo.xml"
[ -f "$metainfo" ] || fail "not installed: the AppStream file"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --strict --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
  appstreamcli validate-tree --no-net "$work/root" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/appstream.log")"
fi
# Its latest release is the program's version, its binaries and launchable are installed, and
# its screenshots are the pictures of the guides.
version=$("$usr/bin/kobune" --version | sed 's/.* //')
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream file lacks release $version"
for program in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
  [ -x "$usr/bin/$program" ] || fail "the AppStream file names $program, which is not installed"
done
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ -f "$usr/share/applications/$launchable" ] || fail "the launchable $launchable is not installed"
pictures=$(sed -n 's|.*<image>.*/docs/images/\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$pictures" ] || fail "the AppStream file shows no picture of docs/images"
for picture in $pictures; do
  [ -f "$usr/share/doc/tsumiki/docs/images/$picture" ] || fail "no picture $picture in docs/images"
done

# The installed kobune-cli on the installed examples, from a folder that holds nothing of ours.
cd "$work"
examples="$usr/share/doc/tsumiki/examples"
[ "$("$usr/bin/kobune-cli" run "$examples/hello.cas")" = "Hello world" ] ||
  fail "hello.cas did not print Hello world"
[ "$(echo Taro | "$usr/bin/kobune-cli" run "$examples/greet.cas")" = $'Taro\nHello Taro' ] ||
  fail "greet.cas did not greet"
[ "$("$usr/bin/kobune-cli" run "$examples/count.cas" | tail -n 1)" = 10 ] ||
  fail "count.cas did not count to 10"
"$usr/bin/kobune-cli" test "$examples/upper.cas" >"$work/test.out" ||
  fail "the cases of upper.cas did not pass: $(cat "$work/test.out")"
for guide in user-guide installing teachers-guide cli-reference file-formats tests-format; do
  [ -f "$usr/share/doc/tsumiki/docs/$guide.md" ] || fail "the guide $guide.md is not installed"
done
[ -f "$usr/share/doc/tsumiki/docs/images/run.png" ] || fail "the guides' pictures are not installed"
[ "$("$usr/bin/kobune-cli" run --extended --request 3@10 --request 3@40 --request 3@70 \
     "$examples/tick.cas" | tail -n 1)" = "tick 3" ] || fail "tick.cas did not take its interrupts"
if command -v man >/dev/null; then
  for page in kobune kobune-cli hashio; do
    man -l "$usr/share/man/man1/$page.1.gz" >/dev/null 2>&1 || fail "$page(1) does not format"
  done
fi

# The installed kobune on a virtual screen: its main window, then F1 opens the help viewer on the
# main window's page, whose title names that page.
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "Xvfb and xdotool are needed"
display=
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'cleanup; kill "$xvfb_pid" 2>/dev/null || true' EXIT
export DISPLAY=$display LC_ALL=C.UTF-8
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -m 700 "$work/run"
# In the sanitizer build, AddressSanitizer's strndup check trips over libxkbcommon-x11 as the
# X connection starts (it reads past a reply that the library itself never reads past).
XDG_RUNTIME_DIR="$work/run" KOBUNE_INI="$work/kobune.ini" QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}intercept_strndup=0" \
  "$usr/bin/kobune" >"$work/kobune.log" 2>&1 &
kobune_pid=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tsumiki for Windows$' | head -n 1) ||
  fail "the installed kobune showed no main window: $(cat "$work/kobune.log")"
xdotool windowfocus --sync "$main"
xdotool key F1
timeout 30 xdotool search --sync --onlyvisible --name '^Tsumiki ヘルプ - メインウィンドウ$' >/dev/null ||
  fail "F1 in the installed kobune did not show the main window's help page"
echo "installed tree: programs, examples, man page and help work"
