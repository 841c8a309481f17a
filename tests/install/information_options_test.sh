#!/usr/bin/env bash
# kobune --help and --version, hashio --version and the three man pages, from the build: the
# options answer in a terminal without a display, every option of kobune's usage has its entry
# in kobune(1), and each page formats without a warning.
#   information_options_test.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# No display of any kind: the application object would end the program before it answered.
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

kobune="$build/ui/kobune"
for option in --help -h; do
  bare "$kobune" "$option" >"$work/usage" 2>"$work/err" || fail "kobune $option: status $?"
  [ ! -s "$work/err" ] || fail "kobune $option wrote to standard error: $(cat "$work/err")"
  [ "$(head -n 1 "$work/usage" | cut -d' ' -f1-2)" = "usage: kobune" ] ||
    fail "kobune $option: $(head -n 1 "$work/usage")"
done
[ "$(bare "$kobune" --version)" = "kobune (Tsumiki) $version" ] ||
  fail "kobune --version: $(bare "$kobune" --version 2>&1)"

# Each option of the usage's list (the indented lines) has a ".TP" entry in the man page, in
# bold, with roff's "\-" for a minus.
manual="$source/packaging/kobune.1"
options=$(sed -n 's/^  \([-/][A-Za-z-]*\).*/\1/p' "$work/usage" | sort -u)
[ "$(wc -l <<<"$options")" -ge 7 ] || fail "the usage's options were not read: $options"
for option in $options; do
  entry=$(sed 's/-/\\\\-/g' <<<"$option")
  grep -A1 -x '\.TP' "$manual" | grep -Eq "^\.B[IR]? $entry( |,|$)" ||
    fail "$option has no entry in kobune(1)"
done
for variable in KOBUNE_LANG KOBUNE_INI; do
  grep -q "^  $variable " "$work/usage" || fail "the usage does not name $variable"
  grep -A1 -x '\.TP' "$manual" | grep -qx "\.B $variable" || fail "kobune(1) lacks $variable"
done

# hashio --version, beside a stand-in for kobune that would leave a mark if it were started.
mkdir "$work/folder"
cp "$build/ui/hashio" "$work/folder/hashio"
printf '#!/bin/sh\ntouch "%s/started"\n' "$work" >"$work/folder/kobune"
chmod +x "$work/folder/kobune"
bare "$work/folder/hashio" --version >"$work/version" || fail "hashio --version: status $?"
cat >"$work/expected" <<'TEXT'
hashio 1.96.05.08
FileDescription: Regist Application to Program/File Manager
FileVersion: 1,96,05,08
ProductVersion: 1,96,05,08
Comments: Release 1.0
InternalName: HASHIO
OriginalFilename: HASHIO.exe
ProductName: Tsumiki Setup
TEXT
diff -u "$work/expected" "$work/version" || fail "hashio --version printed other fields"
sleep 0.5
[ ! -e "$work/started" ] || fail "hashio --version started kobune"

if command -v man >/dev/null; then
  for page in kobune.1 kobune-cli.1 hashio.1; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$source/packaging/$page" 2>"$work/warnings" \
      >/dev/null || fail "$page does not format"
    [ ! -s "$work/warnings" ] || fail "$page: $(cat "$work/warnings")"
  done
fi
echo "information options: kobune --help, --version, hashio --version and the man pages"
