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
#   silent       a registry that takes connections and never answers: npm ci
#                stopped after the script's bound (HSLVIEW_NPM_WAIT), said so
#   timeout      the same registry, npm's own fetch timeout shorter than
#                the script's bound: npm's network timeout said as such
#   sigterm, sigint  the same registry, the script stopped by that signal
#                while npm ci waits on it: npm ci stops too, and it is said
#   garbage      the lock file replaced by text that is no JSON
# SOURCE is the top of the tree, whose node_modules scripts/deps.sh set up.
# The registry is a local one (registry.mjs) that serves the lock file's
# packages from npm's cache; the case is skipped (exit 77) where the cache
# lacks them. Every failure names what is wrong.
set -euo pipefail

case=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
registry_pid= script_pid=
finish() {
    [[ -z $script_pid ]] || kill "$script_pid" 2>/dev/null || true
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

# A registry that takes connections and never answers; its address in
# npm_config_registry. It writes a line to silent.log as each connection
# opens ("open") and closes ("closed").
start_silent() {
    node -e '
        const fs = require("fs"), log = process.argv[1];
        require("net").createServer((c) => {
            fs.appendFileSync(log, "open\n");
            c.on("close", () => fs.appendFileSync(log, "closed\n"));
            c.on("error", () => {});
            c.resume();
        }).listen(0, "127.0.0.1", function () { console.log("http://127.0.0.1:" + this.address().port + "/"); });
    ' "$work/silent.log" >"$work/registry.out" 2>"$work/registry.err" &
    registry_pid=$!
    local i
    for ((i = 0; i < 300; i++)); do
        [[ ! -s $work/registry.out ]] || break
        kill -0 "$registry_pid" 2>/dev/null || { echo "FAIL ($case): the silent registry did not start" >&2; exit 1; }
        sleep 0.1
    done
    npm_config_registry=$(head -n 1 "$work/registry.out")
}

# Waits (up to a minute) until the silent registry has seen a connection,
# and then, with gone, until every connection it saw is closed.
silent_seen() {
    local i
    for ((i = 0; i < 600; i++)); do
        grep -q open "$work/silent.log" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
silent_gone() {
    local i
    for ((i = 0; i < 600; i++)); do
        [[ $(grep -c open "$work/silent.log") -eq $(grep -c closed "$work/silent.log") ]] && return 0
        sleep 0.1
    done
    return 1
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
silent)
    rm "$tree/node_modules/.hslview-lock"
    start_silent
    HSLVIEW_NPM_WAIT=5 run
    failed
    silent_seen || fail "npm ci never asked the registry"
    said "npm ci failed: it did not finish within 5 s: the npm registry $npm_config_registry took connections but did not answer"
    not_said "npm's error code"
    silent_gone || fail "npm ci's connections are still open after the script ended"
    left_alone
    ;;
timeout)
    rm "$tree/node_modules/.hslview-lock"
    start_silent
    npm_config_fetch_timeout=1000 HSLVIEW_NPM_WAIT=170 run
    failed
    said "npm ci failed: the npm registry $npm_config_registry did not answer in time (FETCH_ERROR: network timeout)"
    not_said "npm's error code"
    left_alone
    ;;
sigterm | sigint)
    rm "$tree/node_modules/.hslview-lock"
    start_silent
    # Started as a job of its own, so that it does not ignore SIGINT as a
    # background command of a script does.
    set -m
    "$tree/scripts/deps.sh" test >"$work/out" 2>"$work/err" &
    script_pid=$!
    set +m
    silent_seen || fail "npm ci never asked the registry"
    signal=${case#sig}
    kill -"${signal^^}" "$script_pid"
    status=0
    wait "$script_pid" || status=$?
    script_pid=
    err=$(cat "$work/err")
    want=$([[ $case == sigterm ]] && echo 143 || echo 130)
    [[ $status -eq $want ]] || fail "status $status, not $want; stderr:"$'\n'"$err"
    said "deps: stopped by SIG${signal^^} while npm ci ran; npm ci is stopped too, node_modules is left as it was"
    not_said "npm gave no error code"
    not_said "npm ci failed"
    silent_gone || fail "npm ci still runs after the script ended: its connections are open"
    left_alone
    ;;
garbage)
    echo 'this is no lock file' >"$tree/package-lock.json"
    run
    failed
    said "deps: cannot run npm ci: package-lock.json cannot be read as JSON ("
    not_said "EUSAGE"
    not_said "do not agree"
    left_alone
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac

[[ $fails -eq 0 ]] || { echo "$fails check(s) failed" >&2; exit 1; }
