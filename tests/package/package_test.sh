# Builds the Debian packages as `make package` does (dpkg-buildpackage from debian/, in a build
# directory of its own), and checks them as a distribution would: control fields, file list, a
# stripped binary that answers --version, the desktop entry and metainfo validated, nothing at all
# from lintian; its debug symbols in a package of their own that belongs to the binary; the source
# package; and the same bytes again from a second build of the same sources in another directory.
#
#   package_test.sh <build directory>
set -euo pipefail
build="$1"
here="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "FAIL: $*"; exit 1; }

"$here/scripts/package" "$build"
deb=$(ls "$build"/hx-octser-setup_*.deb)
version=$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)
[[ "$(grep -c "VERSION \${SETUP_CHANGELOG_VERSION}" "$here/CMakeLists.txt")" -eq 1 ]] || fail "the project's version is not taken from debian/changelog"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == "hx-octser-setup" ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version $(field Version), the project says $version"
[[ "$(field Maintainer)" == *"<"*"@"*">" ]] || fail "Maintainer: $(field Maintainer)"
[[ "$(field Section)" == "utils" && "$(field Priority)" == "optional" ]] || fail "Section/Priority: $(field Section)/$(field Priority)"
[[ -z "$(field Homepage)" ]] || fail "a Homepage that nobody publishes: $(field Homepage)"
description=$(field Description)
[[ $(wc -l <<<"$description") -ge 3 ]] || fail "no long description: $description"
# The GUI library holds the X platform plugin; the Wayland one is recommended; the plugins the
# program never loads (qt6-qpa-plugins: VNC, EGL full-screen) are not asked for.
depends=$(field Depends)
for dep in libqt6widgets6 libqt6gui6 libjpeg62-turbo fonts-dejavu-core fonts-dejavu-extra fonts-liberation; do
  [[ "$depends" == *"$dep"* ]] || fail "Depends lacks $dep: $depends"
done
[[ "$depends" != *qt6-qpa-plugins* ]] || fail "Depends names qt6-qpa-plugins, which the program never loads"
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland: $(field Recommends)"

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
  python3 "$here/tests/package/icon_check.py" "$size" "$unpacked/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" \
    || fail "the ${size}-pixel icon is blurred or its ring crosses the card's edge"
done

desktop="$unpacked/usr/share/applications/$id.desktop"
hints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $hints"
[[ -z "$hints" ]] || fail "desktop-file-validate has hints: $hints"
grep -qx "StartupWMClass=$id" "$desktop" || fail "StartupWMClass is not $id"
grep -qx "Exec=hx-octser-setup" "$desktop" || fail "Exec is not the installed command"
# Valid with nothing to fetch: no address in it that could be unreachable.
appstreamcli validate --pedantic --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
grep -qE 'https?://' "$unpacked/usr/share/metainfo/$id.metainfo.xml" && fail "the metainfo names an address"
grep -q "<release version=\"$version\"" "$unpacked/usr/share/metainfo/$id.metainfo.xml" || fail "the metainfo's release is not $version"

# The debug symbols: a package for this version of the program, holding the file its build id
# names, with the debug information in it.
dbgsym=$(ls "$build"/hx-octser-setup-dbgsym_*.deb)
[[ "$(dpkg-deb -f "$dbgsym" Package)" == hx-octser-setup-dbgsym ]] || fail "the debug package is $(dpkg-deb -f "$dbgsym" Package)"
[[ "$(dpkg-deb -f "$dbgsym" Depends)" == "hx-octser-setup (= $version)" ]] || fail "the debug package depends on $(dpkg-deb -f "$dbgsym" Depends)"
build_id=$(readelf -n "$exe" | sed -n 's/.*Build ID: *\([0-9a-f]*\).*/\1/p')
[[ -n "$build_id" && "$(dpkg-deb -f "$dbgsym" Build-Ids)" == "$build_id" ]] || fail "the debug package is for build id $(dpkg-deb -f "$dbgsym" Build-Ids), the binary has $build_id"
debug_unpacked="$build/unpacked-dbgsym"
rm -rf "$debug_unpacked"
dpkg-deb -x "$dbgsym" "$debug_unpacked"
debug_file="$debug_unpacked/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
[[ -f "$debug_file" ]] || fail "the debug package lacks $debug_file"
sections=$(readelf -S "$debug_file" 2>/dev/null)
grep -q '\.debug_info' <<<"$sections" || fail "the debug file holds no debug information"
units=$(readelf --debug-dump=info "$debug_file" 2>/dev/null | grep -c 'DW_AT_name.*app/main_form\.cpp' || true)
(( units > 0 )) || fail "the debug information does not cover the program's sources"

# Every time in the package is the release date's, not the build's.
release_date=$(date -u +%Y-%m-%d -d "$(dpkg-parsechangelog -l "$here/debian/changelog" -S Date)")
for package in "$deb" "$dbgsym"; do
  times=$(dpkg-deb --fsys-tarfile "$package" | tar -tvf - | awk '{print $4}' | sort -u)
  [[ "$times" == "$release_date" ]] || fail "$(basename "$package") has files dated $times, not the release date $release_date"
done

# Lintian on the build (both packages together, as a repository takes them) and on the source
# package, with every tag it has shown: nothing. The override of misspelt words that bytes of the
# program happen to spell stands for a build where none does, too.
changes=$(ls "$build"/hx-octser-setup_*.changes)
dsc=$(ls "$build"/hx-octser-setup_*.dsc)
report=$(lintian -EIL +pedantic "$changes" "$dsc" 2>&1 | grep -v "running with root privileges" |
           grep -v "^I: hx-octser-setup: unused-override spelling-error-in-binary \* \[usr/bin/hx-octser-setup\]" |
           grep -vx "N: 0 hints overridden; 1 unused override" || true)
[[ -z "$report" ]] || { lintian -EviIL +pedantic "$changes" "$dsc" 2>&1; fail "lintian has something to say"; }
# The source package holds the sources and debian/, and nothing built.
sources=$(tar -tJf "$(ls "$build"/hx-octser-setup_*.tar.xz)")
grep -qx "hx-octser-setup-$version/debian/control" <<<"$sources" || fail "the source package lacks debian/control"
grep -qE "^hx-octser-setup-$version/(build|obj-)" <<<"$sources" && fail "the source package holds what was built"

# A second build of the same sources elsewhere gives the same bytes.
again="$build-again"
rm -rf "$again"
"$here/scripts/package" "$again" >"$build/again.log" 2>&1 \
  || { cat "$build/again.log"; fail "the second build failed"; }
for package in "$deb" "$dbgsym" "$(ls "$build"/hx-octser-setup_*.tar.xz)"; do
  cmp "$package" "$again/$(basename "$package")" || fail "a second build gave another $(basename "$package")"
done
rm -rf "$again"
echo "PASS: $(basename "$deb"): control fields, files, stripped binary, desktop entry, metainfo, nothing from lintian; its debug symbols; the source package; the same bytes from a second build"
