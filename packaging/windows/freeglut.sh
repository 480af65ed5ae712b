#!/usr/bin/env bash
# Builds freeglut for 64-bit Windows as a static library, from Debian's own
# source package at a pinned version, checked against its checksums.
#   packaging/windows/freeglut.sh DIR
# DIR/src holds the source package, DIR/build the build and DIR/install
# the library, its headers and its CMake package. Nothing is done again
# once DIR/install holds this version's library.
#
# The source package comes from Debian's archive through apt-get source,
# with a configuration of its own in DIR/apt: the system's sources, lists
# and caches stay as they are, and no root is needed.
set -euo pipefail

version=3.4.0-1
suite=bookworm
mirror=${HSLVIEW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
# sha256 of the source package's files, for this version.
sums="74bbbf431dd96a8984603a6d9b1cac8ccfdfe9e2f57fee46924579f3e1a3ca78  freeglut_3.4.0-1.dsc
3c0bcb915d9b180a97edaebd011b7a1de54583a838644dcd42bb0ea0c6f3eaec  freeglut_3.4.0.orig.tar.gz
db5b2361e80992b155e8c4c9f57a8a152b9ce75b846dd02af64a64e1c2a2bbef  freeglut_3.4.0-1.debian.tar.xz"

top=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$1"
dir=$(cd "$1" && pwd)
stamp=$dir/install/freeglut-version
[[ -f $stamp && $(cat "$stamp") == "$version" ]] && exit 0

# apt-get with the one source entry and private state.
mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
    > "$dir/apt/sources.list"
apt=(apt-get -q -o Dir::Etc::SourceList="$dir/apt/sources.list" -o Dir::Etc::SourceParts=-
     -o Dir::State::Lists="$dir/apt/lists" -o Dir::Cache="$dir/apt/cache"
     -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)")

rm -rf "$dir/src"
mkdir -p "$dir/src"
echo "freeglut: the source package freeglut $version from $mirror $suite" >&2
"${apt[@]}" update >"$dir/apt/update.log" 2>&1 ||
    { cat "$dir/apt/update.log" >&2; echo "freeglut: apt-get update failed" >&2; exit 1; }
(cd "$dir/src" && "${apt[@]}" source --download-only "freeglut=$version") >"$dir/apt/source.log" 2>&1 ||
    { cat "$dir/apt/source.log" >&2; echo "freeglut: apt-get source failed" >&2; exit 1; }
(cd "$dir/src" && sha256sum --quiet -c - <<<"$sums") ||
    { echo "freeglut: the source package's files do not have their checksums" >&2; exit 1; }
# Unpacked with Debian's patches applied.
(cd "$dir/src" && dpkg-source -x "freeglut_$version.dsc" freeglut) >"$dir/apt/unpack.log" 2>&1 ||
    { cat "$dir/apt/unpack.log" >&2; echo "freeglut: dpkg-source -x failed" >&2; exit 1; }

# As a stand-in for GLUT, so that it brings GL/glut.h, which the program
# includes on every system.
rm -rf "$dir/build" "$dir/install"
cmake -S "$dir/src/freeglut" -B "$dir/build" -DCMAKE_TOOLCHAIN_FILE="$top/packaging/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/install" \
    -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_REPLACE_GLUT=ON >"$dir/build.log" 2>&1 &&
    cmake --build "$dir/build" -j "$(nproc)" >>"$dir/build.log" 2>&1 &&
    cmake --install "$dir/build" >>"$dir/build.log" 2>&1 ||
    { cat "$dir/build.log" >&2; echo "freeglut: the build failed" >&2; exit 1; }
# Its licence, which goes with every copy of the program.
install -D -m 644 "$dir/src/freeglut/COPYING" "$dir/install/share/doc/freeglut/COPYING"
echo "$version" > "$stamp"
