#!/usr/bin/env bash
# Builds the Debian package from the build with CPack into a temporary folder and inspects it:
# its control data (name, dependencies computed from the shared libraries plus the ones loaded by
# name, maintainer scripts, the version that the changelog names), its files, and lintian's
# verdict: no error and no warning.
#   debian_package_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/tsumiki_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = tsumiki ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libstdc++6 fonts-noto-cjk \
               qt6-translations-l10n; do
  [[ ",$depends," == *[\ ,]"$package"[\ ,\(]* ]] || fail "Depends lacks $package: $depends"
done
dpkg-deb -I "$deb" postinst | grep -q 'command -v update-mime-database' ||
  fail "postinst does not guard update-mime-database"
dpkg-deb -I "$deb" postrm | grep -q 'command -v update-desktop-database' ||
  fail "postrm does not guard update-desktop-database"
files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/kobune ./usr/bin/kobune-cli ./usr/bin/hashio \
            ./usr/share/man/man1/kobune.1.gz ./usr/share/man/man1/kobune-cli.1.gz \
            ./usr/share/man/man1/hashio.1.gz ./usr/share/doc/tsumiki/copyright \
            ./usr/share/doc/tsumiki/changelog.gz ./usr/share/doc/tsumiki/examples/hello.cas \
            ./usr/share/applications/tsumiki-kobune.desktop \
            ./usr/share/applications/tsumiki-casl-source.desktop \
            ./usr/share/mime/packages/tsumiki-casl.xml \
            ./usr/share/metainfo/io.github.tsumiki_casl.tsumiki.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/tsumiki-kobune.png \
            ./etc/xdg/menus/applications-merged/tsumiki.menu; do
  grep -qx -- "$file" <<<"$files" || fail "the package lacks $file"
done
version=$(dpkg-deb -f "$deb" Version)
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/tsumiki/changelog.gz | gzip -dc |
  head -n 1 | grep -q "^tsumiki ($version) " ||
  fail "the changelog's latest entry is not version $version"
dpkg-deb -I "$deb" conffiles | grep -qx /etc/xdg/menus/applications-merged/tsumiki.menu ||
  fail "the menu file is not a configuration file"
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(grep -v 'running with root privileges' "$work/lintian.log")"
fi
echo "debian package: $(basename "$deb") with Depends: $depends"
