#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a throw-away root and checks
# what it installs: programs, menu entry, icons, metainfo, manual page, completion, dependencies.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/swissteams_*.deb)
root="$work/root"
dpkg-deb -x "$deb" "$root"

for f in usr/bin/swissteams usr/bin/swissteams-cli usr/bin/swissteams-scorer-sim \
         usr/share/applications/org.swissteams.SwissTeams.desktop \
         usr/share/metainfo/org.swissteams.SwissTeams.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/swissteams.svg \
         usr/share/icons/hicolor/48x48/apps/swissteams.png \
         usr/share/icons/hicolor/256x256/apps/swissteams.png \
         usr/share/man/man1/swissteams-cli.1 \
         usr/share/bash-completion/completions/swissteams-cli; do
  [ -s "$root/$f" ] || fail "missing $f"
done

desktop-file-validate "$root/usr/share/applications/org.swissteams.SwissTeams.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.swissteams.SwissTeams.metainfo.xml" \
  >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }

# Dependencies are the runtime packages of the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsqlite3 libcurl; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

version=$("$root/usr/bin/swissteams-cli" --version)
[[ "$version" == "swissteams-cli "[0-9]*.[0-9]*.[0-9]* ]] || fail "cli --version: $version"
gui_version=$("$root/usr/bin/swissteams" --version)
[ "$gui_version" = "swissteams ${version#swissteams-cli }" ] || fail "gui --version: $gui_version"

man=$(cat "$root/usr/share/man/man1/swissteams-cli.1")
[[ "$man" == *'.SS "event show"'* ]] || fail "the manual page lacks the event show command"
[[ "$man" == *"Exit status"* ]] || fail "the manual page lacks the exit statuses"

# The completion offers the commands, then a command's own subcommands.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _swissteams_cli;
           echo "${COMPREPLY[*]}"' sh "$root/usr/share/bash-completion/completions/swissteams-cli" "$@"
}
[[ " $(complete_words swissteams-cli ev) " == *" event "* ]] || fail "completion of ev"
[[ " $(complete_words swissteams-cli event sh) " == *" show "* ]] || fail "completion of event sh"
[[ " $(complete_words swissteams-cli --d) " == *" --data "* ]] || fail "completion of --d"
echo "package ok: $(basename "$deb")"
