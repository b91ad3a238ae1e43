#!/usr/bin/env bash
# Installs a built tree into a scratch DESTDIR and checks what a desktop expects to find:
# the program on PREFIX/bin, its templates and texts, the desktop entry, the icons of every
# size (PNG of that size), and that the installed program finds its own templates.
# Usage: tools/check-install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
prefix=/usr/local
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$dest$prefix"
fail() { echo "install.layout: $*" >&2; exit 1; }

[ -x "$root/bin/fumewick" ] || fail "no program at $prefix/bin/fumewick"
[ -f "$root/share/fumewick/assets/GamePlay.json" ] || fail "no templates under $prefix/share/fumewick/assets"
[ -f "$root/share/fumewick/assets/strings/en.txt" ] || fail "no string tables"
[ ! -e "$root/share/fumewick/assets/walkthroughs" ] || fail "the walkthroughs (tests) were installed"
desktop="$root/share/applications/fumewick.desktop"
[ -f "$desktop" ] || fail "no desktop entry at $prefix/share/applications/fumewick.desktop"
grep -qx 'Exec=fumewick' "$desktop" || fail "the desktop entry does not start fumewick"
grep -qx 'Icon=fumewick' "$desktop" || fail "the desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
for n in 16 24 32 48 64 128 256 512; do
  png="$root/share/icons/hicolor/${n}x${n}/apps/fumewick.png"
  [ -f "$png" ] || fail "no ${n}x${n} icon"
  # PNG signature, then the IHDR width and height (big-endian) at bytes 16..23.
  head=$(od -An -tx1 -N24 "$png" | tr -d ' \n')
  [ "${head:0:16}" = "89504e470d0a1a0a" ] || fail "${n}x${n} icon is not a PNG"
  size=$(printf '%08x%08x' "$n" "$n")
  [ "${head:32:16}" = "$size" ] || fail "${n}x${n} icon has another size"
done
# The installed program uses the installed templates, not the source tree's.
out=$("$root/bin/fumewick" --check-assets)
case "$out" in
  *"$root/share/fumewick/assets"*) ;;
  *) fail "the installed program read other templates: $out" ;;
esac
"$root/bin/fumewick" --version | grep -q '^fumewick [0-9]' || fail "--version"
echo "install.layout: $(find "$dest" -type f | wc -l) files in the places a desktop expects"
