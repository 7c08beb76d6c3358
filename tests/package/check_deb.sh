#!/bin/sh
# Builds the Debian package from a build folder with cpack and checks what
# a distribution would: the dependencies, stripped programs, the copyright
# file, the AppStream metadata, the menu entry, the icons and the manual
# pages. Every check runs; each failure is reported.
#
#   check_deb.sh BUILDDIR [CPACK]
#
# Exits 77 (skipped) when a tool it needs is missing.
set -eu
build=$1
cpack=${2:-cpack}

for tool in "$cpack" dpkg-deb dpkg-shlibdeps file appstreamcli desktop-file-validate gzip man; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is missing (scripts/install-deps installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack could not build the package"
  exit 1
fi
set -- "$work"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "FAIL: expected one .deb in $work/out, found: $*"
  exit 1
fi
deb=$1
echo "package: $(basename "$deb")"

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# Dependencies: the names in Depends, without versions or alternatives.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//')
for want in libc6 libstdc++6 libreadline8 libqt6widgets6 libqt6core6 qt6-qpa-plugins qt6-translations-l10n fonts-noto-cjk; do
  printf '%s\n' "$names" | grep -qx "$want" || fail "Depends lacks $want"
done

# Every file lies under /usr.
dpkg-deb -c "$deb" >"$work/contents"
awk '{print $6}' "$work/contents" | grep -v '^\./$' | grep -v '^\./usr/' >"$work/stray" && fail "files outside /usr: $(tr '\n' ' ' <"$work/stray")"

root=$work/root
dpkg-deb -x "$deb" "$root"

for program in zuvo-calc zuvo-calculator; do
  path=$root/usr/bin/$program
  if [ ! -x "$path" ]; then
    fail "/usr/bin/$program is missing"
    continue
  fi
  kind=$(file -b "$path")
  case $kind in
    *"with debug_info"* | *"not stripped"*) fail "/usr/bin/$program is not stripped: $kind" ;;
    *", stripped"*) ;;
    *) fail "/usr/bin/$program: unexpected file type: $kind" ;;
  esac
done

copyright=$root/usr/share/doc/zuvo-calculator/copyright
if [ -f "$copyright" ]; then
  [ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "copyright does not start with the DEP-5 Format line"
  grep -q '^Files: \*$' "$copyright" || fail "copyright has no 'Files: *' paragraph"
else
  fail "/usr/share/doc/zuvo-calculator/copyright is missing"
fi

# The menu entry, and the metadata that software centres show for it.
desktop=$root/usr/share/applications/zuvo-calculator.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon named $icon"
else
  fail "/usr/share/applications/zuvo-calculator.desktop is missing"
fi

set -- "$root"/usr/share/metainfo/*.metainfo.xml
if [ $# -eq 1 ] && [ -f "$1" ]; then
  appstreamcli validate --no-net "$1" >"$work/appstream.log" 2>&1 || {
    cat "$work/appstream.log"
    fail "appstreamcli validate failed on $(basename "$1")"
  }
  launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$1")
  [ -f "$root/usr/share/applications/$launchable" ] ||
    fail "the metainfo names the desktop file '$launchable', which the package lacks"
else
  fail "expected one metainfo file in /usr/share/metainfo"
fi

for size in 48 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/zuvo-calculator.png
  if [ -f "$png" ]; then
    case $(file -b "$png") in
      "PNG image data, $size x $size,"*) ;;
      *) fail "$size x $size icon: $(file -b "$png")" ;;
    esac
  else
    fail "the $size x $size icon is missing"
  fi
done

# Manual pages: present, compressed, and rendered by man without warnings.
for page in zuvo-calc zuvo-calculator; do
  gz=$root/usr/share/man/man1/$page.1.gz
  if [ ! -f "$gz" ]; then
    fail "/usr/share/man/man1/$page.1.gz is missing"
    continue
  fi
  gzip -t "$gz" || fail "$page.1.gz is not a valid gzip file"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$gz" 2>&1 >"$work/$page.txt") ||
    fail "man could not render $page.1"
  [ -z "$warnings" ] || fail "man $page: $warnings"
  grep -q "^NAME" "$work/$page.txt" || fail "man $page: no NAME section in the rendered page"
done

[ $status -eq 0 ] && echo "package checks passed"
exit $status
