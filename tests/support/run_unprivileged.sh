#!/bin/sh
# run_unprivileged.sh PROGRAM [ARGS...]: runs a test program as the unprivileged user "nobody"
# when started as root, so that the tests about files and folders the user may not read or write
# (which root reads and writes regardless, and so skips) run in CI too, where everything runs as
# root. The program is copied into a fresh folder that the user can read, because the build tree
# may lie under a folder only root can enter; the test programs link the project's code
# statically. HOME and TMPDIR point into that folder. Started by anyone else, there is nothing
# to add to the ordinary run of the same program, and the test is reported as skipped (77).
set -eu
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the ordinary run of this program already ran it as an unprivileged user"
  exit 77
fi
program=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
chmod 755 "$folder"
cp "$program" "$folder/"
mkdir "$folder/home"
chown 65534:65534 "$folder/home"
cd "$folder"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env HOME="$folder/home" TMPDIR="$folder/home" XDG_RUNTIME_DIR="$folder/home" \
  "./$(basename "$program")" "$@"
