#!/usr/bin/env bash
# Makes sure the Debian packages a make target needs are installed, and for
# the page's tests and benchmark the npm packages of package-lock.json in
# node_modules.
#   scripts/deps.sh run|test|bench|package|web|windows
# As root, installs the missing Debian packages with apt-get; otherwise
# names them and the commands that install them, as root or with sudo, and
# fails. The npm packages need no root: npm ci puts them into node_modules
# whenever a package the tests import does not resolve there or it was
# installed from another lock file.
set -euo pipefail

build=(g++ cmake make freeglut3-dev libgl-dev libx11-dev zlib1g-dev)
tests=(libgtest-dev xvfb libx11-dev libxtst-dev libxdamage-dev libgl1-mesa-dri)
# the page's tests in WebKit: WebKitGTK's WebDriver, with its MiniBrowser
tests+=(webkit2gtk-driver)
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
# top of the tree; npm ci again when the lock file changed since, or when a
# package the tests import, or one it needs, does not resolve there as node
# resolves it. npm ci fills a fresh folder, which takes the place of
# node_modules only once it is complete: a failed install leaves the
# packages as they were.
npm_top=$(cd "$(dirname "$0")/.." && pwd)
npm_stage=

# What the tests' packages lack in node_modules, on one line; nothing and
# success when every one resolves and loads. Each package's dependencies
# are looked up as node looks them up: in the node_modules of its own
# folder and of each folder above, up to the top of the tree.
npm_missing() {
    (cd "$npm_top" && node --input-type=module - "$npm_top" <<'JS'
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const top = process.argv[2];
const lacks = (what) => {
    console.log(what);
    process.exit(1);
};
const find = (from, name) => {
    for (let dir = from; ; dir = path.dirname(dir)) {
        const at = path.join(dir, 'node_modules', name);
        if (path.basename(dir) !== 'node_modules' && fs.existsSync(path.join(at, 'package.json')))
            return at;
        if (dir === top || dir === path.dirname(dir))
            return null;
    }
};
const seen = new Set();
const walk = (from, name, by) => {
    const at = find(from, name);
    if (!at)
        lacks(`node_modules lacks ${name}${by ? `, which ${by} needs` : ''}`);
    if (seen.has(at))
        return;
    seen.add(at);
    let pkg;
    try {
        pkg = JSON.parse(fs.readFileSync(path.join(at, 'package.json'), 'utf8'));
    } catch (e) {
        lacks(`${path.relative(top, at)}/package.json cannot be read (${e.code || e.message})`);
    }
    for (const dep of Object.keys(pkg.dependencies || {}))
        walk(at, dep, name);
};
walk(top, 'puppeteer-core', '');
walk(top, 'axe-core', '');
// As the tests take them: puppeteer-core imported, axe-core's script read.
try {
    await import('puppeteer-core');
    fs.accessSync(createRequire(path.join(top, 'package.json')).resolve('axe-core/axe.min.js'), fs.constants.R_OK);
} catch (e) {
    lacks(`the tests' packages do not load: ${e.code || 'error'}: ${String(e.message).split('\n')[0]}`);
}
JS
    )
}

# What stopped npm ci, from the error code npm gives: code, the path it
# names if any, and its other lines.
npm_cause() {
    case $1 in
    ECONNREFUSED | ECONNRESET | ENOTFOUND | EAI_AGAIN | ETIMEDOUT | ESOCKETTIMEDOUT | ENETUNREACH | EHOSTUNREACH | \
        ERR_SOCKET_TIMEOUT | EPROTO | *CERT* | *SSL*)
        echo "the npm registry $(npm config get registry 2>/dev/null) was not reached ($1);" \
            "the page's tests need it once, to fetch their packages" ;;
    E401 | E403) echo "the npm registry refused the packages ($1)" ;;
    E404 | ETARGET) echo "the npm registry lacks a package that package-lock.json names ($1)" ;;
    ENOTCACHED) echo "a package is not in npm's cache, and npm is set to stay offline ($1)" ;;
    EINTEGRITY)
        echo "a package fetched does not match its integrity value in package-lock.json ($1):" \
            "the lock file is damaged (git diff package-lock.json), or npm's cache is (npm cache verify)" ;;
    EACCES | EPERM)
        echo "no permission to write ${2:-where npm writes} ($1): it, or a folder above it, belongs to" \
            "another user, as after a run as root" ;;
    ENOSPC) echo "the disk is full ($1)" ;;
    FETCH_ERROR)
        if [[ $3 == *'network timeout'* ]]; then
            echo "the npm registry $(npm config get registry 2>/dev/null) did not answer in time ($1: network timeout)"
        else
            echo "the npm registry $(npm config get registry 2>/dev/null) was not reached ($1)"
        fi ;;
    EUSAGE) echo "package.json and package-lock.json do not agree ($1)" ;;
    '') echo "npm gave no error code" ;;
    *) echo "npm's error code $1" ;;
    esac
}

# Removes the folder npm ci filled, and puts the old node_modules back if
# the script was stopped between taking it away and putting the new one in.
npm_cleanup() {
    [[ -n $npm_stage ]] || return 0
    [[ -e $npm_top/node_modules || ! -e $npm_stage/old ]] || mv "$npm_stage/old" "$npm_top/node_modules" || true
    rm -rf "$npm_stage" || echo "deps: could not remove $npm_stage" >&2
    npm_stage=
}

# The longest npm ci may take, in seconds, fetching included: a registry
# that takes connections and never answers would keep it waiting for many
# minutes with npm's own timeouts.
npm_wait=${HSLVIEW_NPM_WAIT:-600}
npm_pid=

# The script stopped (Ctrl-C, a SIGTERM as timeout sends, a hang-up): npm ci
# stopped with it, and said so; the exit trap then removes its folder.
npm_stopped() {
    if [[ -n $npm_pid ]]; then
        kill -TERM "$npm_pid" 2>/dev/null || true
        wait "$npm_pid" 2>/dev/null || true
        npm_pid=
        echo "deps: stopped by $1 while npm ci ran; npm ci is stopped too, node_modules is left as it was" >&2
    else
        echo "deps: stopped by $1" >&2
    fi
    exit "$2"
}

npm_packages() {
    local stamp lock why log code path status bad
    stamp=$npm_top/node_modules/.hslview-lock
    lock=$(sha256sum "$npm_top/package-lock.json" | cut -d' ' -f1)
    if [[ -f $stamp && $(cat "$stamp") == "$lock" ]]; then
        why=$(npm_missing) && return 0
        echo "deps: $why" >&2
    fi
    # Files npm cannot read as its own stop it with a misleading word
    # (EUSAGE, as if the two disagreed): said here as what they are.
    if ! bad=$(node -e '
        const fs = require("fs");
        for (const f of process.argv.slice(1)) {
            let j;
            try {
                j = JSON.parse(fs.readFileSync(f, "utf8"));
            } catch (e) {
                console.log(require("path").basename(f) + " cannot be read as JSON (" + e.message.split("\n")[0] + ")");
                process.exit(1);
            }
            if (f.endsWith("package-lock.json") && !(j && typeof j.packages === "object" && j.lockfileVersion >= 2)) {
                console.log("package-lock.json is not a lock file of npm 7 or later (no lockfileVersion 2 or 3 with packages)");
                process.exit(1);
            }
        }' "$npm_top/package.json" "$npm_top/package-lock.json"); then
        echo "deps: cannot run npm ci: $bad; node_modules is left as it was" >&2
        return 1
    fi
    echo "deps: npm ci (node_modules from package-lock.json)" >&2
    trap npm_cleanup EXIT
    trap 'npm_stopped SIGINT 130' INT
    trap 'npm_stopped SIGTERM 143' TERM
    trap 'npm_stopped SIGHUP 129' HUP
    if ! mkdir -p "$npm_top/build" || ! npm_stage=$(mktemp -d "$npm_top/build/npm-ci.XXXXXX"); then
        echo "deps: cannot make a folder for npm ci in $npm_top/build; node_modules is left as it was" >&2
        return 1
    fi
    cp "$npm_top/package.json" "$npm_top/package-lock.json" "$npm_stage/"
    [[ ! -f $npm_top/.npmrc ]] || cp "$npm_top/.npmrc" "$npm_stage/"
    log=$npm_stage/npm.log
    # puppeteer-core downloads no browser; the tests use the system's. In
    # the background, under timeout, so that a signal to this script is
    # handled at once and stops npm ci too (timeout hands it on), and npm
    # ci ends within npm_wait seconds whatever the registry does.
    (cd "$npm_stage" && PUPPETEER_SKIP_DOWNLOAD=1 exec timeout -k 5 "$npm_wait" \
        npm ci --ignore-scripts --no-audit --no-fund --loglevel=error) 2>"$log" &
    npm_pid=$!
    status=0
    wait "$npm_pid" || status=$?
    npm_pid=
    if [[ $status -eq 124 || $status -eq 137 ]]; then
        cat "$log" >&2
        echo "deps: npm ci failed: it did not finish within $npm_wait s: the npm registry" \
            "$(npm config get registry 2>/dev/null) took connections but did not answer, or answered too slowly;" \
            "node_modules is left as it was" >&2
        return 1
    fi
    if [[ $status -ne 0 ]]; then
        cat "$log" >&2
        code=$(sed -n 's/^npm \(ERR!\|error\) code \([A-Za-z0-9_]*\).*/\2/p' "$log" | head -n 1)
        path=$(sed -n 's/^npm \(ERR!\|error\) path \(.*\)/\2/p' "$log" | head -n 1)
        if [[ -z $code && $status -gt 128 ]]; then
            echo "deps: npm ci failed: it was stopped by signal $((status - 128)) from outside this script;" \
                "node_modules is left as it was" >&2
        else
            echo "deps: npm ci failed: $(npm_cause "$code" "$path" "$(cat "$log")"); node_modules is left as it was" >&2
        fi
        return 1
    fi
    cat "$log" >&2
    echo "$lock" > "$npm_stage/node_modules/.hslview-lock"
    # The old packages aside, the new ones in: two renames in one file system.
    if [[ -e $npm_top/node_modules || -L $npm_top/node_modules ]] && ! mv "$npm_top/node_modules" "$npm_stage/old"; then
        echo "deps: cannot move $npm_top/node_modules aside for the new packages; it is left as it was" >&2
        return 1
    fi
    if ! mv "$npm_stage/node_modules" "$npm_top/node_modules"; then
        echo "deps: cannot put the new packages into $npm_top/node_modules; the old ones are back" >&2
        return 1
    fi
    npm_cleanup
    why=$(npm_missing) || { echo "deps: npm ci installed node_modules, yet $why" >&2; return 1; }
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
