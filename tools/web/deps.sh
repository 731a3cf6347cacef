#!/usr/bin/env bash
# Builds the libraries the browser page links (SDL2 with its image, mixer and
# ttf libraries, SQLite, libpng, zlib, libogg, libvorbis, FreeType) for
# WebAssembly from Debian's own source packages, the versions the desktop
# build uses. Each package is built once into a cache folder keyed by the
# compiler and the package's version; later runs only link the cached folders
# into one prefix:
#
#   tools/web/deps.sh PREFIX
#
# Only the parts the game needs are built: no shared libraries, programs,
# tests or documents; SDL2_image reads and writes PNG only, SDL2_mixer plays
# Ogg Vorbis only, SDL2_ttf renders without HarfBuzz.
set -euo pipefail
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}   # Debian's emscripten finds acorn there

prefix=$(realpath -m "${1:?usage: tools/web/deps.sh PREFIX}")
jobs=${TWIRL_JOBS:-4}
recipe=1   # raise when a package's options below change: every cached build is redone
emcc_version=$(emcc -dumpversion)
cache=${TWIRL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/twirl-web}/emcc-$emcc_version-r$recipe
sources=$cache/sources
mkdir -p "$sources"
rm -rf "$prefix"
mkdir -p "$prefix"

log() { echo "deps: $*"; }

# The source package version the desktop's -dev package comes from, or the
# newest one the archive still serves when that exact one is gone (a security
# update whose sources have left the mirror).
source_version() {
  local src=$1 dev=$2 want
  want=$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null || true)
  { [ -n "$want" ] && echo "$want"; apt-cache showsrc "$src" | awk '/^Version:/ {print $2}' | sort -rV; } \
    | awk '!seen[$0]++'
}

# Unpacks SRC (Debian's patches applied) and prints its folder; the version
# that came is written to $cache/$src.version.
fetch() {
  local src=$1 dev=$2 v dsc
  if [ -f "$cache/$src.version" ] && [ -d "$sources/$src-$(cat "$cache/$src.version")" ]; then
    echo "$sources/$src-$(cat "$cache/$src.version")"; return
  fi
  for v in $(source_version "$src" "$dev"); do
    dsc="${src}_${v#*:}.dsc"
    [ -f "$sources/$dsc" ] || (cd "$sources" && apt-get source -qq --download-only "$src=$v" >/dev/null 2>&1) || true
    if [ -f "$sources/$dsc" ]; then
      rm -rf "$sources/$src-$v"
      (cd "$sources" && dpkg-source -x --no-check "$dsc" "$src-$v" >/dev/null)
      echo "$v" >"$cache/$src.version"
      echo "$sources/$src-$v"; return
    fi
  done
  echo "deps: no source for $src (is a deb-src entry enabled?)" >&2
  return 1
}

# Links a finished package folder into the prefix the next packages and the
# game build against.
stage() { cp -rs "$1/." "$prefix/"; }

# Builds package SRC with the function BUILDER unless its cached folder exists.
package() {
  local src=$1 dev=$2 builder=$3 dir v out
  dir=$(fetch "$src" "$dev")
  v=$(cat "$cache/$src.version")
  out="$cache/$src-${v#*:}"
  if [ ! -f "$out.done" ]; then
    log "building $src $v"
    local started=$SECONDS
    rm -rf "$out" "$out.done" "$dir/web-build"
    "$builder" "$dir" "$out" >"$cache/$src.log" 2>&1 \
      || { tail -40 "$cache/$src.log"; echo "deps: $src failed (log: $cache/$src.log)" >&2; return 1; }
    rm -rf "$dir/web-build"
    touch "$out.done"
    log "built $src in $((SECONDS - started)) s"
  fi
  stage "$out"
}

# CMake configure + build + install into OUT, finding earlier packages in the prefix.
cmake_package() {
  local dir=$1 out=$2; shift 2
  emcmake cmake -S "$dir" -B "$dir/web-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$out" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" \
    && cmake --build "$dir/web-build" -j "$jobs" && cmake --install "$dir/web-build"
}

build_zlib() {
  (cd "$1" && emconfigure ./configure --static --prefix="$2" && emmake make -j "$jobs" libz.a \
     && emmake make install)
}
build_png() {
  cmake_package "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_EXECUTABLES=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
}
# libogg's and libvorbis's CMake files probe type sizes in a way emcc cannot
# answer; their configure scripts can, told they cross-compile (to a host name
# config.sub knows, so that nothing built is run). Only the library and
# header folders are made.
configure_package() {
  local dir=$1 out=$2 subdirs=$3; shift 3
  mkdir -p "$dir/web-build" && (cd "$dir/web-build" \
    && EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" emconfigure ../configure --prefix="$out" --host=wasm32-unknown-none \
         --disable-shared --enable-static "$@" \
    && for d in $subdirs; do emmake make -j "$jobs" -C "$d" install || exit 1; done \
    && emmake make install-pkgconfigDATA)
}
build_ogg() { configure_package "$1" "$2" "src include"; }
build_vorbis() {
  configure_package "$1" "$2" "include lib" --disable-oggtest \
    --with-ogg-includes="$prefix/include" --with-ogg-libraries="$prefix/lib"
}
build_freetype() {
  cmake_package "$1" "$2" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_sdl2() {
  cmake_package "$1" "$2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}
build_sdl2_image() {
  cmake_package "$1" "$2" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF
}
build_sdl2_mixer() {
  cmake_package "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
}
build_sdl2_ttf() {
  cmake_package "$1" "$2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF
}
# Debian's SQLite source is the full tree: generate the one-file amalgamation
# with the host's tclsh, then compile just that file.
build_sqlite() {
  local dir=$1 out=$2 b=$1/web-build
  mkdir -p "$b" "$out/lib/pkgconfig" "$out/include"
  (cd "$b" && ../configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c) || return 1
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_WAL || return 1
  emar rcs "$out/lib/libsqlite3.a" "$b/sqlite3.o" && cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$out/include/" || return 1
  local v; v=$(cat "$dir/VERSION")
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: SQLite\nDescription: SQL database engine\nVersion: %s\nLibs: -L${libdir} -lsqlite3\nCflags: -I${includedir}\n' \
    "$out" "$v" >"$out/lib/pkgconfig/sqlite3.pc"
}

# Header-only host libraries (nlohmann-json, GLM): their headers, and CMake
# packages naming them, linked into the prefix (the host's CMake files point at
# /usr/include, which must not reach the WebAssembly compiler).
header_only() {
  mkdir -p "$prefix/include" "$prefix/lib/cmake/nlohmann_json" "$prefix/lib/cmake/glm"
  ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
  ln -sfn /usr/include/glm "$prefix/include/glm"
  cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<EOF
set(nlohmann_json_VERSION 3)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
EOF
  cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake" <<'EOF'
set(PACKAGE_VERSION 3.11)
set(PACKAGE_VERSION_COMPATIBLE TRUE)
EOF
  cat >"$prefix/lib/cmake/glm/glmConfig.cmake" <<EOF
add_library(glm::glm INTERFACE IMPORTED)
set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
EOF
}

# SDL2_image, _mixer and _ttf write a pkg-config file only for shared builds;
# the game's CMake file finds them by pkg-config.
sdl_pc() {
  local name=$1 src=$2 requires=$3 v
  v=$(cat "$cache/$src.version"); v=${v%%+*}; v=${v%%-*}
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: %s\nDescription: %s for SDL2\nVersion: %s\nRequires: %s\nLibs: -L${libdir} -l%s\nCflags: -I${includedir}/SDL2\n' \
    "$prefix" "$name" "$name" "$v" "$requires" "$name" >"$prefix/lib/pkgconfig/$name.pc"
}

# Everything is linked statically, but CMake's pkg-config targets read only the
# shared-library lines: fold each file's private requirements into the public ones.
static_pc() {
  local f tmp
  for f in "$prefix"/lib/pkgconfig/*.pc; do
    tmp=$(mktemp)
    awk '/^Requires.private:/ { sub(/^Requires.private:/, ""); req = req " " $0; next }
         /^Libs.private:/ { sub(/^Libs.private:/, ""); libs = libs " " $0; next }
         { lines[++n] = $0 }
         END { for (i = 1; i <= n; ++i) {
                 l = lines[i]
                 if (l ~ /^Requires:/) { l = l req; req = "" }
                 if (l ~ /^Libs:/) l = l libs
                 print l }
               if (req != "") print "Requires:" req }' "$f" >"$tmp"
    rm -f "$f" && mv "$tmp" "$f"
  done
}

started=$SECONDS
package zlib zlib1g-dev build_zlib
package libpng1.6 libpng-dev build_png
package libogg libogg-dev build_ogg
package libvorbis libvorbis-dev build_vorbis
package freetype libfreetype-dev build_freetype
package sqlite3 libsqlite3-dev build_sqlite
package libsdl2 libsdl2-dev build_sdl2
package libsdl2-image libsdl2-image-dev build_sdl2_image
package libsdl2-mixer libsdl2-mixer-dev build_sdl2_mixer
package libsdl2-ttf libsdl2-ttf-dev build_sdl2_ttf
sdl_pc SDL2_image libsdl2-image "sdl2 libpng"
sdl_pc SDL2_mixer libsdl2-mixer "sdl2 vorbisfile"
sdl_pc SDL2_ttf libsdl2-ttf "sdl2 freetype2"
static_pc
header_only
log "ready in $prefix ($((SECONDS - started)) s)"
