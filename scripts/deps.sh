#!/usr/bin/env bash
# Makes sure the Debian packages a make target needs are installed.
#   scripts/deps.sh run|test|bench|package|web
# As root, installs what is missing with apt-get; otherwise names the
# missing packages and the commands that install them, as root or with
# sudo, and fails.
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
# the page's tests and its benchmark: a headless browser driven by WebDriver
browser=(chromium chromium-driver python3 python3-selenium)

case "${1:-}" in
run) want=("${build[@]}") ;;
test) want=("${build[@]}" "${tests[@]}" "${web[@]}" "${browser[@]}") ;;
bench) want=("${build[@]}" "${bench[@]}" "${web[@]}" "${browser[@]}") ;;
package) want=("${build[@]}" "${package[@]}") ;;
web) want=("${web[@]}") ;;
*) echo "usage: $0 run|test|bench|package|web" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "deps: not a Debian system; assuming these are installed: ${want[*]}" >&2
    exit 0
fi

missing=()
for p in "${want[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$p" 2>/dev/null || true)
    [[ $status == ii* ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    echo "deps: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    exit 0
fi

echo "deps: missing Debian packages; install them as root with: apt-get install ${missing[*]}" >&2
echo "deps: or with sudo: sudo apt-get install ${missing[*]}" >&2
exit 1
