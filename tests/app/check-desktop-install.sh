#!/usr/bin/env bash
# Installs the app into a scratch prefix whose path holds a blank and checks what a desktop
# needs to open the app's own links with it: the launcher's scheme, its quoted binary, the icon,
# and (with xdg-utils present) the link handler as registered in a scratch home.
# Usage: check-desktop-install.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/my apps"
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
launcher="$prefix/share/applications/tovira-quellix.desktop"
[ -f "$launcher" ] || fail "no launcher at $launcher"
[ -f "$prefix/share/icons/hicolor/scalable/apps/tovira-quellix.svg" ] || fail "no icon"
grep -qx 'MimeType=x-scheme-handler/toviraquellix;' "$launcher" || fail "the launcher claims no toviraquellix links"
grep -qx 'Icon=tovira-quellix' "$launcher" || fail "the launcher names another icon"
exec_line="$(grep '^Exec=' "$launcher")"
[ "$exec_line" = "Exec=\"$prefix/bin/tovira-quellix\" %u" ] || fail "unexpected $exec_line"
[ -x "$prefix/bin/tovira-quellix" ] || fail "the launcher's binary is not there"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$launcher" | grep -v 'hint:' | grep . && fail "the launcher does not validate"
fi

if command -v xdg-mime >/dev/null; then
  # xdg-utils reads its folders as blank-separated lists, so the home has no blank in it.
  home="$scratch/home"
  mkdir -p "$home/.local/share/applications" "$home/.config"
  cp "$launcher" "$home/.local/share/applications/"
  export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_DATA_DIRS=/usr/share
  if command -v update-desktop-database >/dev/null; then
    update-desktop-database "$XDG_DATA_HOME/applications"
    grep -q '^x-scheme-handler/toviraquellix=tovira-quellix.desktop;' "$XDG_DATA_HOME/applications/mimeinfo.cache" ||
      fail "the desktop database lists no handler for the links"
  fi
  xdg-mime default tovira-quellix.desktop x-scheme-handler/toviraquellix
  handler="$(xdg-mime query default x-scheme-handler/toviraquellix)"
  [ "$handler" = tovira-quellix.desktop ] || fail "xdg-mime names '$handler' as the links' handler"
fi
echo "launcher, icon and link handler in order"
