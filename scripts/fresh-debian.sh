#!/usr/bin/env bash
# Tries the repository on a fresh minimal Debian, as a new user would.
#
#   scripts/fresh-debian.sh [options] RELEASE [TARGET...]
#
# Bootstraps a minimal Debian of RELEASE (12 or bookworm, 13 or trixie, or
# any suite name) into a temporary folder with debootstrap --variant=minbase,
# installs only git, make and ca-certificates there, clones this repository
# into it at one commit and runs the make TARGETs in it as root, each as a
# step of its own (default: test). `run` starts the viewer in a private
# Xvfb and passes once its window "HSL color model" is open; the other
# targets pass when make does. Whatever happens, and when interrupted too
# (a second Ctrl-C or TERM while it cleans up changes nothing), the
# folder's mounts are taken down and the folder is removed; were a mount
# left, the folder would be kept and the mount named. The last lines name
# each step with passed or failed (a failed debootstrap with what it said
# last, and the end of its own log above); the full output is in a log.
#
# Options:
#   -r REV      commit or branch to clone (default HEAD); only what is
#               committed is tried
#   -m URL      Debian mirror (default: $HSLVIEW_MIRROR, or the one this
#               system's apt sources use for its own release)
#   -s URL      security mirror (default: $HSLVIEW_SECURITY_MIRROR, or this
#               system's); "none" for none
#   -k KEYRING  keyring for debootstrap, where the system's lacks the
#               release's keys
#   -d DIR      where the temporary folder goes (default $TMPDIR or /var/tmp)
#   -l LOG      the log (default: the folder's name with .log, beside it,
#               kept)
#   -t SECONDS  how long `run` waits for the window, its build included
#               (default 1200)
#   -K          keep the folder (its mounts are taken down all the same)
#
# Example: scripts/fresh-debian.sh 13 test run package bench
#
# Needs root, and on this system debootstrap (apt-get install debootstrap).
# A developer's tool: make test does not run it.
set -uo pipefail -m
# The script is one block, read whole before it runs, so that a checkout or
# an edit while it runs changes nothing.
{

usage() {
    sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}

rev=HEAD mirror=${HSLVIEW_MIRROR:-} security=${HSLVIEW_SECURITY_MIRROR:-} keyring=
base=${TMPDIR:-/var/tmp} log= wait_run=1200 keep=0
while getopts 'r:m:s:k:d:l:t:Kh' opt; do
    case $opt in
    r) rev=$OPTARG ;;
    m) mirror=$OPTARG ;;
    s) security=$OPTARG ;;
    k) keyring=$OPTARG ;;
    d) base=$OPTARG ;;
    l) log=$OPTARG ;;
    t) wait_run=$OPTARG ;;
    K) keep=1 ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[[ $# -ge 1 ]] || usage
release=$1
shift
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(test)

case $release in
11) release=bullseye ;;
12) release=bookworm ;;
13) release=trixie ;;
14) release=forky ;;
esac
[[ $release =~ ^[a-z]+$ ]] || { echo "fresh-debian: release '$release' is not a suite name" >&2; exit 2; }
for t in "${targets[@]}"; do
    [[ $t =~ ^[a-z][a-z0-9_-]*$ ]] || { echo "fresh-debian: '$t' is not a make target" >&2; exit 2; }
done

die() {
    echo "fresh-debian: $*" >&2
    exit 2
}
[[ $(id -u) -eq 0 ]] || die "needs root (debootstrap, chroot, mount)"
command -v debootstrap >/dev/null || die "needs debootstrap: apt-get install debootstrap"
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel 2>/dev/null) || die "not in a git repository"
commit=$(git -C "$repo" rev-parse --verify --quiet "$rev^{commit}") || die "no commit '$rev'"

# The mirrors this system's apt uses for its own release, unless given.
if [[ -z $mirror || -z $security ]]; then
    own=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
    targets_of() {
        [[ -n $own ]] && apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 2>/dev/null |
            awk -v s="$1" '$1 == s { print $2; exit }'
    }
    [[ -n $mirror ]] || mirror=$(targets_of "$own")
    [[ -n $security ]] || security=$(targets_of "$own-security")
    [[ -n $mirror ]] || die "no Debian mirror found in this system's apt sources; give one with -m URL"
    [[ -n $security ]] || security=none
fi

mkdir -p "$base" || die "cannot make $base"
base=$(cd "$base" && pwd)
[[ $base != *[[:space:]]* ]] || die "the folder's path has white space: $base"
root=$(mktemp -d "$base/hslview-$release-XXXXXX") || die "cannot make a folder in $base"
[[ -n $log ]] || log=$root.log
: >"$log" || { rmdir "$root"; die "cannot write $log"; }

# Results of the steps, for the summary at the end.
steps=() results=()
note() {
    steps+=("$1")
    results+=("$2")
    printf '%s %-16s %s\n' "$(date -u +%T)" "$1" "$2" | tee -a "$log"
}
say() { printf '%s %s\n' "$(date -u +%T)" "$*" | tee -a "$log"; }

# The step that runs now, in a process group of its own.
child=
# Runs a command as a step's child, its output into the log, so that a
# signal reaches this script at once, not only when the command ends.
step() {
    "$@" </dev/null >>"$log" 2>&1 &
    child=$!
    wait "$child"
    local rc=$?
    child=
    return "$rc"
}

# Takes down the folder's mounts and removes the folder, whatever signals
# come meanwhile: they are ignored from here on, and so are they in what
# this runs. The running step and any process still running inside the
# folder are ended first, each by its id; then every mount under the folder
# goes, the last mounted first, lazily where it is busy (detached at once,
# freed when its last user is gone). A folder with a mount still under it is
# kept, never removed: the removal would reach into the mounted file system.
cleanup() {
    local rc=$? pid m i
    trap '' INT TERM HUP
    trap - EXIT
    # The shell's own notes on ended jobs go to the log, not below the
    # summary; this function's messages go to the terminal (3).
    exec 3>&2 2>>"$log"
    if [[ -n $child ]]; then
        # Its own clean-up first (debootstrap takes down its mounts), then
        # no more waiting.
        kill -TERM -- "-$child" 2>/dev/null
        for i in $(seq 50); do
            kill -0 -- "-$child" 2>/dev/null || break
            sleep 0.2
        done
        kill -0 -- "-$child" 2>/dev/null && kill -KILL -- "-$child"
    fi
    # A process inside has the folder as its root directory.
    local sig inside=0
    for sig in TERM KILL; do
        for pid in /proc/[0-9]*; do
            [[ $pid/root -ef $root && ${pid#/proc/} != "$$" ]] || continue
            kill "-$sig" "${pid#/proc/}" 2>/dev/null && inside=1
        done
        [[ $inside -eq 1 && $sig == TERM ]] && sleep 2
    done
    # In the order they were mounted, which the kernel's list keeps.
    mounts() { awk -v r="$root" '$2 == r || index($2, r "/") == 1 { print $2 }' /proc/self/mounts; }
    for m in $(mounts | tac); do
        umount "$m" 2>/dev/null || umount -l "$m" || echo "fresh-debian: cannot unmount $m" >&3
    done
    if [[ -n $(mounts) ]]; then
        echo "fresh-debian: mounts remain under $root; the folder is kept, remove it only once none is left:" >&3
        mounts >&3
    elif [[ $keep -eq 1 ]]; then
        echo "fresh-debian: the folder is kept: $root" >&3
    else
        rm -rf --one-file-system "$root"
    fi
    exit "$rc"
}
trap cleanup EXIT
stopped() {
    trap '' INT TERM HUP
    say "stopped by SIG$1; taking down mounts and folder"
    steps+=("(stopped)") results+=("failed (SIG$1)")
    summary | tee -a "$log"
    exit "$2"
}
trap 'stopped INT 130' INT
trap 'stopped TERM 143' TERM
trap 'stopped HUP 129' HUP

# The certificate authorities this system trusts beyond Debian's own
# (those under /usr/local/share/ca-certificates, such as a network's own
# proxy's): the new system trusts them too once ca-certificates is in, as
# a machine on the same network would, and Node.js is pointed at them.
local_cas=(/usr/local/share/ca-certificates/*.crt)
[[ -e ${local_cas[0]} ]] || local_cas=()
trust=()
[[ ${#local_cas[@]} -eq 0 ]] || trust=(NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt)

# One command in the new system as root, with a plain environment.
inside() {
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${trust[@]}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# Time of a step in whole seconds since its start.
elapsed() { echo "$((SECONDS - $1)) s"; }

summary() {
    local i bad=0
    echo
    echo "fresh-debian: Debian $release, commit ${commit:0:12}, mirror $mirror"
    for i in "${!steps[@]}"; do
        printf '  %-16s %s\n' "${steps[$i]}" "${results[$i]}"
        [[ ${results[$i]} == passed* ]] || bad=1
    done
    if [[ $bad -eq 0 ]]; then echo "fresh-debian: all steps passed (log: $log)"; else echo "fresh-debian: FAILED (log: $log)"; fi
    return $bad
}

say "Debian $release into $root; commit $commit; log $log"

# 1. The minimal system.
t=$SECONDS
args=(--variant=minbase)
[[ -n $keyring ]] && args+=(--keyring="$keyring")
script=()
# An older debootstrap may lack a script for a newer release; every Debian
# release since buster uses the same one as sid.
[[ -e /usr/share/debootstrap/scripts/$release ]] || script=(/usr/share/debootstrap/scripts/sid)
say "debootstrap ${args[*]} $release $mirror ${script[*]}"
# The folder is a mount of its own, private, so that nothing mounted in it
# shows anywhere else.
mount --bind "$root" "$root" && mount --make-private "$root" ||
    { note mounts failed; summary | tee -a "$log"; exit 1; }
from=$(wc -l <"$log")
if step debootstrap "${args[@]}" "$release" "$root" "$mirror" "${script[@]}"; then
    note debootstrap "passed ($(elapsed $t))"
else
    # What debootstrap said last (an E: line names what failed), and the
    # end of its own log, which the folder's removal takes with it.
    said=$(tail -n +$((from + 1)) "$log")
    why=$(grep '^E: ' <<<"$said" | tail -1)
    [[ -n $why ]] || why=$(grep -v '^[[:space:]]*$' <<<"$said" | tail -1)
    grep -qiE 'unknown key|Release signature|keyring' <<<"$why" && why="$why; a keyring may help: -k"
    if [[ -s $root/debootstrap/debootstrap.log ]]; then
        say "the end of debootstrap's log:"
        tail -n 15 "$root/debootstrap/debootstrap.log" | sed 's/^/    /' | tee -a "$log"
    fi
    note debootstrap "failed ($(elapsed $t); ${why:-no message})"
    summary | tee -a "$log"
    exit 1
fi

# The release with its updates and security fixes, as an installed system
# has them.
{
    echo "deb $mirror $release main"
    echo "deb $mirror $release-updates main"
    [[ $security == none ]] || echo "deb $security $release-security main"
} >"$root/etc/apt/sources.list"

# 2. What the kernel gives a running system: /proc, /sys, devices, a pty
# file system and shared memory of its own.
mount -t proc proc "$root/proc" &&
    mount -t sysfs -o ro sysfs "$root/sys" &&
    mount --bind /dev "$root/dev" && mount --make-slave "$root/dev" &&
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts" &&
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm" ||
    { note mounts failed; summary | tee -a "$log"; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# 3. Only git, make and ca-certificates, as the new user brings them.
t=$SECONDS
if step inside sh -c 'export DEBIAN_FRONTEND=noninteractive; apt-get update -q &&
        apt-get install -y -q --no-install-recommends git make ca-certificates'; then
    note packages "passed ($(elapsed $t); git make ca-certificates)"
    if [[ ${#local_cas[@]} -gt 0 ]]; then
        cp "${local_cas[@]}" "$root/usr/local/share/ca-certificates/" &&
            inside update-ca-certificates >>"$log" 2>&1 ||
            say "could not add this system's own certificate authorities"
    fi
else
    note packages "failed ($(elapsed $t))"
    summary | tee -a "$log"
    exit 1
fi

# 4. A clone of the commit, made by this system's git, which can read this
# repository wherever its parts are.
src=$root/root/hslview
if git clone --quiet --no-hardlinks --no-checkout "$repo" "$src" >>"$log" 2>&1 &&
    { git -C "$src" cat-file -e "$commit^{commit}" 2>/dev/null ||
        git -C "$src" fetch --quiet origin "$commit" >>"$log" 2>&1; } &&
    git -C "$src" checkout --quiet --detach "$commit" >>"$log" 2>&1; then
    note clone "passed (${commit:0:12})"
else
    note clone failed
    summary | tee -a "$log"
    exit 1
fi

# make run: the viewer in a private Xvfb of the new system; passes once the
# window is open and still open a second later, then ends the viewer. The
# screen and the tool that sees the window are the tester's, installed
# only for this step.
run_window() {
    inside sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        xvfb x11-utils' >>"$log" 2>&1 || { echo "cannot install xvfb, x11-utils"; return 1; }
    inside bash -c '
        set -m
        cd /root/hslview || exit 1
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>/tmp/display &
        xvfb=$!
        for i in $(seq 100); do [[ -s /tmp/display ]] && break; sleep 0.1; done
        export DISPLAY=:$(cat /tmp/display)
        make run &
        viewer=$!
        result="no window within '"$wait_run"' s"
        for i in $(seq '"$wait_run"'); do
            if ! kill -0 $viewer 2>/dev/null; then wait $viewer; result="make run ended (exit $?) before a window"; break; fi
            if xwininfo -name "HSL color model" >/dev/null 2>&1; then
                sleep 1
                if kill -0 $viewer 2>/dev/null && xwininfo -name "HSL color model" >/dev/null 2>&1; then
                    result=ok
                else
                    result="the window closed at once"
                fi
                break
            fi
            sleep 1
        done
        kill -- -$viewer 2>/dev/null; kill $xvfb 2>/dev/null; wait
        echo "$result"
        [[ $result == ok ]]' >>"$log" 2>&1
}

# 5. The make targets, each a step; a failed one does not stop the rest.
for target in "${targets[@]}"; do
    t=$SECONDS
    say "make $target"
    if [[ $target == run ]]; then
        if step run_window; then
            note "make run" "passed ($(elapsed $t); window open)"
        else
            note "make run" "failed ($(elapsed $t); $(tail -1 "$log"))"
        fi
        continue
    fi
    if step inside bash -c "cd /root/hslview && make $target"; then
        result=passed
    else
        result=failed
    fi
    detail=$(elapsed $t)
    # ctest's own count, for the test target.
    tests=$(grep -E '^[0-9]+% tests passed' "$log" | tail -1)
    [[ $target != test || -z $tests ]] || detail="$detail; $tests"
    note "make $target" "$result ($detail)"
done

summary | tee -a "$log"
exit "${PIPESTATUS[0]}"
}
