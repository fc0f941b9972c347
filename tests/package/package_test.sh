# Builds the Debian package as `make package` does, in a build directory of its own, and checks
# it as a distribution would: control fields, file list, a stripped binary that answers
# --version, the desktop entry and metainfo validated, and no lintian errors.
#
#   package_test.sh <build directory>
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*"; exit 1; }

"$here/scripts/package" "$build" -DSETUP_TESTS=OFF -DSETUP_BENCH=OFF
deb=$(ls "$build"/hx-octser-setup_*.deb)
version=$(sed -n 's/^project(HxOctserSetup VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == "hx-octser-setup" ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version $(field Version), the project says $version"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Section)" == "utils" && "$(field Priority)" == "optional" ]] || fail "Section/Priority: $(field Section)/$(field Priority)"
[[ -n "$(field Homepage)" ]] || fail "no Homepage"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 3 ]] || fail "no long description: $description"
depends=$(field Depends)
for dep in libqt6widgets6 libqt6gui6 libjpeg62-turbo qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra fonts-liberation; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
id=com.halvern.HxOctserSetup
expected=(/usr/bin/hx-octser-setup /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/doc/hx-octser-setup/copyright
  /usr/share/doc/hx-octser-setup/changelog.gz /usr/share/man/man1/hx-octser-setup.1.gz)
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${expected[@]}"; do grep -qx "$f" <<<"$files" || fail "the package lacks $f"; done

unpacked="$build/unpacked"
rm -rf "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
exe="$unpacked/usr/bin/hx-octser-setup"
readelf -S "$exe" | grep -qE '\.symtab|\.debug_info' && fail "the binary keeps its symbols"
[[ "$(env -u DISPLAY "$exe" --version)" == "HX-OCTSER Setup $version" ]] || fail "--version says: $("$exe" --version)"
status=0; env -u DISPLAY "$exe" --bogus -x foo >/dev/null 2>&1 || status=$?
[[ $status -eq 2 ]] || fail "an unknown option ended with $status, not 2"
for size in 16 24 32 48 64 128 256; do
  identify -format '%wx%h' "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -qx "${size}x${size}" \
    || fail "the ${size}-pixel icon is not ${size} pixels square"
done

desktop="$unpacked/usr/share/applications/$id.desktop"
hints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $hints"
[[ -z "$hints" ]] || fail "desktop-file-validate has hints: $hints"
grep -qx "StartupWMClass=$id" "$desktop" || fail "StartupWMClass is not $id"
grep -qx "Exec=hx-octser-setup" "$desktop" || fail "Exec is not the installed command"
appstreamcli validate --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's release is not $version"
[[ -s "$build/screenshots/main-window.png" ]] || fail "no screenshot for the metainfo"

report=$(lintian "$deb" 2>&1 | grep -v "running with root privileges" || true)
echo "lintian: ${report:-nothing to say}"
grep -q '^E:' <<<"$report" && fail "lintian reports errors"
echo "PASS: $(basename "$deb"): control fields, files, stripped binary, desktop entry, metainfo, no lintian errors"
