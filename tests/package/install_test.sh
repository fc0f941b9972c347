# Installs the Debian package into this machine as a user would (apt, with what it recommends),
# starts the installed command under the test's X server and window manager, checks that its
# window's class is the desktop entry's StartupWMClass and closes it; starts it again on a Wayland
# compositor without X (scripts/wayland-session); then removes the package and checks its files
# are gone. The machine is left as it was found: a user's installed copy of this version is
# installed again afterwards, marked as it was; with another version installed the test skips,
# as it could not put that one back.
# Run by scripts/e2e-run with the package's build directory in place of the program's path;
# needs root (as on CI) or sudo, and skips without them.
set -euo pipefail
source "$(dirname "$0")/../../scripts/e2e-lib.sh"

deb=$(ls "$SETUP_EXE"/hx-octser-setup_*.deb)
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root or sudo"; exit 77; }
  sudo=(sudo -n)
fi
id=com.halvern.HxOctserSetup
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq)
before=$(dpkg-query -W -f='${Status} ${Version}' hx-octser-setup 2>/dev/null || true)
version=$(dpkg-deb -f "$deb" Version)
was_installed=""
if [[ "$before" == "install ok installed "* ]]; then
  [[ "${before##* }" == "$version" ]] \
    || { echo "SKIP: hx-octser-setup ${before##* } is installed; the test could not put it back after installing $version"; exit 77; }
  was_installed=$(apt-mark showmanual hx-octser-setup | grep -qx hx-octser-setup && echo manual || echo auto)
fi
# The machine as it was: the package gone, or this version installed again, marked as before.
restore() {
  "${apt[@]}" purge hx-octser-setup >/dev/null 2>&1 || true
  if [[ -n "$was_installed" ]]; then
    "${apt[@]}" install "$deb" >/dev/null 2>&1 || echo "could not install hx-octser-setup $version again"
    "${sudo[@]}" apt-mark "$was_installed" hx-octser-setup >/dev/null
  fi
}
trap restore EXIT

"${apt[@]}" install --reinstall "$deb" >/dev/null || fail "apt-get could not install $deb"
[[ "$(command -v hx-octser-setup)" == /usr/bin/hx-octser-setup ]] || fail "hx-octser-setup is not on the PATH"
installed=$(dpkg-query -L hx-octser-setup)
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/$id.desktop)

SETUP_EXE=hx-octser-setup
start_setup
wait_setup_window
class=$(xprop -id "$SETUP_WINDOW" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
[[ -n "$wm_class" && "$class" == "$wm_class" ]] || fail "the window's class is \"$class\", the desktop entry expects \"$wm_class\""
dismiss_help
close_setup "the installed program"

here="$(cd "$(dirname "$0")/../.." && pwd)"
mkdir -p "$E2E_WORKDIR/wayland"
wayland=$("$here/scripts/wayland-session" bash "$here/tests/package/wayland_check.sh" "$E2E_WORKDIR/wayland") \
  || { echo "$wayland"; fail "the installed program does not run on Wayland"; }
echo "$wayland"

"${apt[@]}" purge hx-octser-setup >/dev/null || fail "apt-get could not remove the package"
if dpkg-query -W -f='${Status}' hx-octser-setup 2>/dev/null | grep -q "ok installed"; then
  fail "the package is still installed"
fi
while read -r f; do
  [[ -f "$f" ]] && fail "$f is still there after the package was removed"
done <<<"$installed"
echo "PASS: installed with apt, window class $class matches StartupWMClass, closed with 0, ran on Wayland without X, removed without a trace"
