#!/usr/bin/env bash
# The set-up script's npm part, case by case, in a copy of the tree: the
# script, package.json, package-lock.json and node_modules copied into a
# temporary folder, so that the tree's own node_modules is never touched.
#   check.sh CASE SOURCE
# CASE is one of
#   current      nothing to do: no npm ci, not even with the registry shut
#   deleted      packages gone, the stamp intact: installed again
#   deleted_later  the same with a package that is loaded only later
#   integrity    one integrity value of the lock file wrong
#   permission   npm's cache folder not writable by the user (root runs
#                the script without the capabilities to override that)
#   unreachable  the registry shut (a closed port) and nothing cached
# SOURCE is the top of the tree, whose node_modules scripts/deps.sh set up.
# The registry is a local one (registry.mjs) that serves the lock file's
# packages from npm's cache; the case is skipped (exit 77) where the cache
# lacks them. Every failure names what is wrong.
set -euo pipefail

case=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
registry_pid=
finish() {
    [[ -z $registry_pid ]] || kill "$registry_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fails=0
fail() {
    echo "FAIL ($case): $*" >&2
    fails=$((fails + 1))
}

[[ -d $source/node_modules ]] || { echo "FAIL ($case): $source has no node_modules (scripts/deps.sh test)" >&2; exit 1; }
tree=$work/tree
mkdir -p "$tree/scripts"
cp "$source/scripts/deps.sh" "$tree/scripts/"
cp "$source/package.json" "$source/package-lock.json" "$tree/"
cp -a "$source/node_modules" "$tree/"
# A file of the test's own in node_modules: still there afterwards when the
# folder was left as it was, gone when the script put a new one in.
touch "$tree/node_modules/.left-alone"

# npm as these cases set it, whatever the user's own settings: its cache in
# the work folder, no retries, no notices.
closed=http://127.0.0.1:9/
export npm_config_userconfig=$work/npmrc npm_config_cache=$work/cache npm_config_fetch_retries=0 \
    npm_config_update_notifier=false npm_config_registry=$closed
touch "$work/npmrc"

# The local registry, from the tree's own lock file and npm's cache.
start_registry() {
    local cache
    cache=$(env -u npm_config_userconfig -u npm_config_cache npm config get cache)/_cacache
    node "$here/registry.mjs" "$source/package-lock.json" "$cache" >"$work/registry.out" 2>"$work/registry.err" &
    registry_pid=$!
    local i
    for ((i = 0; i < 300; i++)); do
        [[ ! -s $work/registry.out ]] || break
        if ! kill -0 "$registry_pid" 2>/dev/null; then
            wait "$registry_pid" && status=0 || status=$?
            registry_pid=
            cat "$work/registry.err" >&2
            [[ $status -ne 77 ]] || { echo "skipped: the local registry has nothing to serve" >&2; exit 77; }
            echo "FAIL ($case): the local registry did not start" >&2
            exit 1
        fi
        sleep 0.1
    done
    npm_config_registry=$(head -n 1 "$work/registry.out")
    [[ -n $npm_config_registry ]] || { echo "FAIL ($case): the local registry gave no address" >&2; exit 1; }
}

# Runs the script in the copy; its status in status, its stderr in err.
run() {
    status=0
    "$@" "$tree/scripts/deps.sh" test >"$work/out" 2>"$work/err" || status=$?
    err=$(cat "$work/err")
}

# Whether the tests' packages load in the copy, as the tests take them.
loads() {
    (cd "$tree" && node --input-type=module -e "
        import { createRequire } from 'node:module';
        await import('puppeteer-core');
        createRequire(process.cwd() + '/').resolve('axe-core/axe.min.js');") >/dev/null 2>&1
}

said() {
    grep -qF -- "$1" <<<"$err" || fail "stderr does not say \"$1\"; it says:"$'\n'"$err"
}
not_said() {
    ! grep -qF -- "$1" <<<"$err" || fail "stderr says \"$1\":"$'\n'"$err"
}
failed() {
    [[ $status -ne 0 ]] || fail "the script succeeded; stderr:"$'\n'"$err"
}
# A failed install leaves node_modules as it was: the test's file in it,
# the packages loading.
left_alone() {
    [[ -e $tree/node_modules/.left-alone ]] || fail "node_modules was removed or replaced"
    loads || fail "the packages no longer load from node_modules"
    ! compgen -G "$tree/build/npm-ci.*" >/dev/null || fail "the folder npm ci filled is still there"
}

case $case in
current)
    run
    [[ $status -eq 0 ]] || fail "status $status; stderr:"$'\n'"$err"
    not_said "npm ci"
    left_alone
    ;;
deleted | deleted_later)
    if [[ $case == deleted ]]; then
        rm -rf "$tree/node_modules/puppeteer-core" "$tree/node_modules/axe-core" "$tree/node_modules/@puppeteer"
        loads && fail "the packages still load after they were deleted"
        lacks="node_modules lacks puppeteer-core"
    else
        # what puppeteer-core loads only for Firefox, once it starts one
        rm -rf "$tree/node_modules/chromium-bidi"
        lacks="node_modules lacks chromium-bidi, which puppeteer-core needs"
    fi
    start_registry
    run
    [[ $status -eq 0 ]] || fail "status $status; stderr:"$'\n'"$err"
    said "$lacks"
    said "npm ci"
    loads || fail "the packages do not load after the install"
    [[ ! -e $tree/node_modules/.left-alone ]] || fail "node_modules is the old folder, not a fresh one"
    [[ $(cat "$tree/node_modules/.hslview-lock" 2>/dev/null) == $(sha256sum "$tree/package-lock.json" | cut -d' ' -f1) ]] ||
        fail "no stamp of the lock file in the new node_modules"
    ! compgen -G "$tree/build/npm-ci.*" >/dev/null || fail "the folder npm ci filled is still there"
    # and once more: nothing to do
    run
    [[ $status -eq 0 ]] || fail "the second run: status $status; stderr:"$'\n'"$err"
    not_said "npm ci"
    ;;
integrity)
    # axe-core's value, replaced by another well-formed one
    node -e "
        const fs = require('fs');
        const lock = JSON.parse(fs.readFileSync(process.argv[1], 'utf8'));
        lock.packages['node_modules/axe-core'].integrity = 'sha512-' + Buffer.alloc(64, 7).toString('base64');
        fs.writeFileSync(process.argv[1], JSON.stringify(lock, null, 2) + '\n');" "$tree/package-lock.json"
    start_registry
    run
    failed
    said "does not match its integrity value in package-lock.json (EINTEGRITY)"
    not_said "not reached"
    not_said "need the npm registry once"
    left_alone
    ;;
permission)
    # An install due (no stamp), and npm's cache in a folder the user may
    # not write to; root runs the script without the capabilities that let
    # it write there all the same.
    rm "$tree/node_modules/.hslview-lock"
    mkdir -p "$work/locked"
    chmod 555 "$work/locked"
    export npm_config_cache=$work/locked/cache
    start_registry
    if [[ $(id -u) -eq 0 ]]; then
        run setpriv --bounding-set=-dac_override,-dac_read_search,-fowner
    else
        run
    fi
    failed
    said "no permission to write $work/locked/cache (EACCES)"
    not_said "was not reached"
    left_alone
    ;;
unreachable)
    rm "$tree/node_modules/.hslview-lock"
    run
    failed
    said "the npm registry $closed was not reached (ECONNREFUSED)"
    left_alone
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac

[[ $fails -eq 0 ]] || { echo "$fails check(s) failed" >&2; exit 1; }
