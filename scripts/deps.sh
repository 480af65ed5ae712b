#!/usr/bin/env bash
# Makes sure the Debian packages a make target needs are installed, and for
# the page's tests and benchmark the npm packages of package-lock.json in
# node_modules.
#   scripts/deps.sh run|test|bench|package|web|windows
# As root, installs the missing Debian packages with apt-get; otherwise
# names them and the commands that install them, as root or with sudo, and
# fails. The npm packages need no root: npm ci puts them into node_modules
# whenever that is missing or was installed from another lock file.
set -euo pipefail

build=(g++ cmake make freeglut3-dev libgl-dev libx11-dev zlib1g-dev)
tests=(libgtest-dev xvfb libx11-dev libxtst-dev libxdamage-dev libgl1-mesa-dri)
# checks of the installation and of the Debian package
tests+=(desktop-file-utils appstream man-db dpkg-dev file lintian)
bench=(libbenchmark-dev xvfb libx11-dev libgl1-mesa-dri)
package=(dpkg-dev file)
# the web page: clang's wasm32-wasi target with its C library, C++ headers
# and runtime, lld's wasm linker; the GL and GLUT headers come with build
web=(cmake make libgl-dev freeglut3-dev clang lld wasi-libc libc++-dev-wasm32 libclang-rt-dev-wasm32)
# the page's tests and its benchmark: Debian's Chromium and Firefox ESR,
# driven by puppeteer-core under Node.js (see node below)
browser=(chromium firefox-esr)
# The Windows build: mingw-w64's GCC for 64-bit Windows and its runtime;
# freeglut from Debian's source package, which apt-get source fetches with
# the archive's key and dpkg-source unpacks. The window tests also run it
# in wine.
windows=(g++-mingw-w64-x86-64 mingw-w64-x86-64-dev cmake make dpkg-dev debian-archive-keyring)
wine=(wine wine64 xvfb)

node=0
case "${1:-}" in
run) want=("${build[@]}") ;;
test) want=("${build[@]}" "${tests[@]}" "${web[@]}" "${browser[@]}"); node=1 ;;
bench) want=("${build[@]}" "${bench[@]}" "${web[@]}" "${browser[@]}"); node=1 ;;
package) want=("${build[@]}" "${package[@]}") ;;
web) want=("${web[@]}") ;;
windows) want=("${windows[@]}") ;;
*) echo "usage: $0 run|test|bench|package|web|windows" >&2; exit 2 ;;
esac
[[ $1 != test ]] || want+=("${windows[@]}" "${wine[@]}")

# The npm packages, as package-lock.json pins them, into node_modules at the
# top of the tree; npm ci again only when the lock file changed since.
npm_packages() {
    local top stamp lock
    top=$(cd "$(dirname "$0")/.." && pwd)
    stamp=$top/node_modules/.hslview-lock
    lock=$(sha256sum "$top/package-lock.json" | cut -d' ' -f1)
    [[ -f $stamp && $(cat "$stamp") == "$lock" ]] && return 0
    echo "deps: npm ci (node_modules from package-lock.json)" >&2
    # puppeteer-core downloads no browser; the tests use the system's.
    (cd "$top" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) ||
        { echo "deps: npm ci failed; the page's tests need the npm registry once" >&2; return 1; }
    echo "$lock" > "$stamp"
}

if ! command -v dpkg-query >/dev/null; then
    echo "deps: not a Debian system; assuming these are installed: ${want[*]}" >&2
    [[ $node -eq 0 ]] || npm_packages
    exit 0
fi

missing=()
for p in "${want[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
    [[ $status == ii* ]] || missing+=("$p")
done
# Node.js and npm by their commands: a system may have them from elsewhere
# (a newer Node.js that bundles its own npm), and Debian's packages would
# conflict with that.
if [[ $node -eq 1 ]]; then
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
fi

if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "deps: missing Debian packages; install them as root with: apt-get install ${missing[*]}" >&2
        echo "deps: or with sudo: sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "deps: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    # Another apt-get may be running; wait for it rather than fail.
    apt-get -o DPkg::Lock::Timeout=300 update -qq
    apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

[[ $node -eq 0 ]] || npm_packages
