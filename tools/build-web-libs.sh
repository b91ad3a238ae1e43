#!/usr/bin/env bash
# Builds every library the browser build links, for wasm, from Debian's own source packages,
# once: SDL2, SDL2_ttf with FreeType, SDL2_image with libpng and zlib, SDL2_mixer (WAV only)
# and Box2D; nlohmann-json is header-only and copied from the installed package.
#
# The sources come through apt-get source with a private sources list (deb-src twins of the
# machine's own Debian entries) and a private apt state folder, so the machine's apt set-up
# is left as it is. The result is cached outside the checkout, keyed by the compiler version
# and this script's contents:
#   ${FUMEWICK_WEB_CACHE:-~/.cache/fumewick-web}/<key>/prefix
# The script prints that prefix on its last line. A second run with the cache in place does
# no network access and no build. JOBS sets the build's parallelism (default: nproc, at most 4).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
"$here/install-web-deps.sh" >&2

export NODE_PATH=/usr/share/nodejs   # Debian's emscripten finds its acorn there
jobs="${JOBS:-$(nproc)}"; [ "$jobs" -gt 4 ] && jobs=4
root="${FUMEWICK_WEB_CACHE:-$HOME/.cache/fumewick-web}"
emver="$(emcc --version | head -1 | sed -n 's/.* \([0-9][0-9.]*\) .*/\1/p')"
key="emsdk-$emver-$(sha256sum "$0" | cut -c1-12)"
out="$root/$key"
prefix="$out/prefix"
if [ -f "$out/done" ]; then
  echo "$prefix"
  exit 0
fi

# One build at a time per cache folder.
mkdir -p "$root"
exec 9>"$root/.lock"
flock 9
if [ -f "$out/done" ]; then echo "$prefix"; exit 0; fi

rm -rf "$out"
work="$out/work"
apt="$out/apt"
mkdir -p "$work/src" "$prefix/include" "$apt/lists/partial" "$apt/archives/partial" "$apt/sources.list.d"

# deb-src entries for the Debian archives the machine already uses (deb822 and one-line forms).
python3 - "$apt/sources.list.d/debian-src.sources" <<'PY'
import glob, re, sys
out = []
for f in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    for stanza in re.split(r'\n\s*\n', open(f).read()):
        fields = {}
        for line in stanza.splitlines():
            if line.strip() and not line.lstrip().startswith('#') and ':' in line:
                k, v = line.split(':', 1)
                fields[k.strip()] = v.strip()
        if 'deb' in fields.get('Types', '').split() and 'debian-archive-keyring' in fields.get('Signed-By', ''):
            out.append('\n'.join(['Types: deb-src'] + [f'{k}: {v}' for k, v in fields.items() if k != 'Types']))
for f in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    try:
        text = open(f).read()
    except OSError:
        continue
    for line in text.splitlines():
        m = re.match(r'\s*deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)', line)
        if m and re.search(r'/debian(-security)?/?$', m.group(2)):
            out.append(f'Types: deb-src\nURIs: {m.group(2)}\nSuites: {m.group(3)}\nComponents: {m.group(4)}\n'
                       'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg')
if not out:
    sys.exit('no Debian archive found in /etc/apt to take source packages from')
open(sys.argv[1], 'w').write('\n\n'.join(out) + '\n')
PY

aptopts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt/sources.list.d"
         -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
         -o Dir::Cache::archives="$apt/archives" -o Dir::Etc::Preferences=/dev/null
         -o Dir::Etc::PreferencesParts=/dev/null -qq)
# As root apt would hand downloads to its _apt user, which cannot write into a home folder.
[ "$(id -u)" -eq 0 ] && aptopts+=(-o APT::Sandbox::User=root)

sources=(zlib libpng1.6 freetype libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer box2d)
echo "Fetching Debian source packages: ${sources[*]}" >&2
apt-get "${aptopts[@]}" update >&2
(cd "$work/src" && apt-get "${aptopts[@]}" source "${sources[@]}" >"$work/source.log" 2>&1) \
  || { tail -20 "$work/source.log" >&2; exit 1; }
for p in "${sources[@]}"; do
  v="$(cd "$work/src" && ls ${p}_*.dsc | head -1 | sed "s/^${p}_//; s/\.dsc$//")"
  echo "$p $v" >>"$out/versions"
done

srcdir() { ls -d "$work/src/$1"-[0-9]*/ | head -1; }
# cmake_lib NAME SOURCE-PACKAGE [cmake options...]
cmake_lib() {
  local name="$1" pkg="$2"; shift 2
  local log="$work/$name.log"
  echo "Building $name for wasm" >&2
  if ! { emcmake cmake -S "$(srcdir "$pkg")" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
           -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
           -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" \
         && cmake --build "$work/build-$name" -j"$jobs" \
         && cmake --install "$work/build-$name"; } >"$log" 2>&1; then
    tail -30 "$log" >&2
    echo "build of $name failed; the whole log: $log" >&2
    exit 1
  fi
}

echo "Building zlib for wasm" >&2
(cd "$(srcdir zlib)" && emconfigure ./configure --static --prefix="$prefix" \
   && emmake make -j"$jobs" libz.a && emmake make install) >"$work/zlib.log" 2>&1 || { tail -30 "$work/zlib.log" >&2; exit 1; }

cmake_lib png libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
# Only plain outline fonts are drawn in the browser (emoji come from the baked atlas). The
# gzip module takes the zlib above instead of its own copy, which would clash with it.
cmake_lib freetype freetype -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# No threads: a threaded wasm build needs a cross-origin-isolated page.
cmake_lib sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
cmake_lib sdl2_ttf libsdl2-ttf -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
image_off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do image_off+=(-DSDL2IMAGE_$f=OFF); done
cmake_lib sdl2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON "${image_off[@]}"
cmake_lib sdl2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
cmake_lib box2d box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF

# Header-only: the installed Debian package's headers.
cp -r /usr/include/nlohmann "$prefix/include/"

rm -rf "$work" "$apt"
touch "$out/done"
echo "$prefix"
