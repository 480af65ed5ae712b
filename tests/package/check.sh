#!/usr/bin/env bash
# Checks of the installed program and of the Debian package.
#   check.sh install BUILD ROOT         cmake --install BUILD into ROOT/usr
#   check.sh layout ROOT ID             the installed files, exactly
#   check.sh desktop ROOT               the desktop entry
#   check.sh metainfo ROOT ID URL VERSION  the AppStream metainfo
#   check.sh man ROOT                   the man page
#   check.sh deb BUILD ROOT OUT         the package built with CPack into OUT
#   check.sh lintian OUT                lintian on that package (skipped, exit
#                                       77, where lintian is not installed)
# ID is the AppStream component id, URL the home page, VERSION the
# program's. Every failure names what is wrong.
set -euo pipefail

fails=0
fail() {
    echo "FAIL: $*" >&2
    fails=$((fails + 1))
}
finish() {
    [[ $fails -eq 0 ]] || { echo "$fails check(s) failed" >&2; exit 1; }
}

# The files a desktop program installs, relative to the root.
layout() {
    local id=$1
    printf '%s\n' \
        usr/bin/hslview \
        usr/share/applications/hslview.desktop \
        usr/share/doc/hslview/changelog.gz \
        usr/share/doc/hslview/copyright \
        usr/share/icons/hicolor/48x48/apps/hslview.png \
        usr/share/icons/hicolor/64x64/apps/hslview.png \
        usr/share/icons/hicolor/128x128/apps/hslview.png \
        usr/share/icons/hicolor/256x256/apps/hslview.png \
        usr/share/man/man1/hslview.1.gz \
        "usr/share/metainfo/$id.metainfo.xml" | sort
}

# Files (and links) under a directory, relative to it, sorted.
files_under() {
    (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
}

# Big-endian 32-bit number at a byte offset of a file.
be32() {
    od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}

cmd_install() {
    local build=$1 root=$2
    rm -rf "$root"
    cmake --install "$build" --prefix "$root/usr" >/dev/null
}

cmd_layout() {
    local root=$1 id=$2
    local want got
    want=$(layout "$id")
    got=$(files_under "$root")
    [[ $got == "$want" ]] || fail "installed files differ from the layout:
$(diff <(echo "$want") <(echo "$got") || true)"

    [[ -x $root/usr/bin/hslview ]] || fail "usr/bin/hslview is not executable"
    if [[ -f $root/usr/bin/hslview ]]; then
        local missing
        missing=$(ldd "$root/usr/bin/hslview" | grep 'not found' || true)
        [[ -z $missing ]] || fail "hslview needs libraries that are not there: $missing"
    fi

    # Each icon is a PNG of the size its directory names, with an alpha
    # channel (colour type 6), so the solid stands on a transparent ground.
    local n png
    for n in 48 64 128 256; do
        png=$root/usr/share/icons/hicolor/${n}x$n/apps/hslview.png
        [[ -f $png ]] || continue
        [[ $(od -An -tx1 -N8 "$png" | tr -d ' \n') == 89504e470d0a1a0a ]] ||
            { fail "$png: not a PNG"; continue; }
        local w h type
        w=$(be32 "$png" 16)
        h=$(be32 "$png" 20)
        type=$(od -An -tu1 -j25 -N1 "$png" | tr -d ' ')
        [[ $w == "$n" && $h == "$n" ]] || fail "$png: ${w}x$h, expected ${n}x$n"
        [[ $type == 6 ]] || fail "$png: colour type $type, expected 6 (RGBA)"
    done
    finish
}

cmd_desktop() {
    local f=$1/usr/share/applications/hslview.desktop
    local out
    out=$(desktop-file-validate "$f" 2>&1) || fail "desktop-file-validate failed: $out"
    # Not even a hint is accepted, such as one for two main categories.
    [[ -z $out ]] || fail "desktop-file-validate complains: $out"

    local want key value
    while IFS='=' read -r key want; do
        value=$(sed -n "s/^$key=//p" "$f")
        [[ $value == "$want" ]] || fail "desktop entry: $key is '$value', expected '$want'"
    done <<'FIELDS'
Type=Application
Name=HSL color model
Exec=hslview
Icon=hslview
Terminal=false
FIELDS
    # One main category of the desktop menu, so the entry shows in one menu.
    local cats mains=()
    cats=";$(sed -n 's/^Categories=//p' "$f")"
    for key in AudioVideo Audio Video Development Education Game Graphics Network Office \
        Science Settings System Utility; do
        [[ $cats != *";$key;"* ]] || mains+=("$key")
    done
    [[ ${mains[*]-} == Graphics ]] ||
        fail "desktop entry: main categories '${mains[*]-}' in '$cats', expected Graphics alone"
    [[ $cats == *";Viewer;"* ]] || fail "desktop entry: Categories '$cats' lack Viewer"
    finish
}

cmd_metainfo() {
    local root=$1 id=$2 url=$3 version=$4
    local f=$root/usr/share/metainfo/$id.metainfo.xml
    local out
    out=$(appstreamcli validate --no-net "$f" 2>&1) || fail "appstreamcli validate: $out"
    grep -q "<id>$id</id>" "$f" || fail "metainfo: id is not $id, the name of its file"
    grep -q '<launchable type="desktop-id">hslview.desktop</launchable>' "$f" ||
        fail "metainfo: does not launch hslview.desktop"
    grep -qF "<url type=\"homepage\">$url</url>" "$f" || fail "metainfo: home page is not $url"
    # The developer as AppStream 1.0 has it, with an id and a name, and not
    # the older developer_name that it deprecates.
    tr -d '\n' <"$f" | grep -qE '<developer id="[a-z0-9.-]+\.[a-z0-9.-]+">\s*<name>[^<]+</name>\s*</developer>' ||
        fail "metainfo: no <developer id=...> with a <name>"
    ! grep -q '<developer_name>' "$f" || fail "metainfo: has the deprecated <developer_name>"
    grep -qE "<release version=\"$version\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\"/>" "$f" ||
        fail "metainfo: no release $version with a date"
    finish
}

cmd_man() {
    local f=$1/usr/share/man/man1/hslview.1.gz
    local warnings text
    warnings=$(MANWIDTH=80 man --warnings -l "$f" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man page warnings: $warnings"
    text=$(MANWIDTH=80 man -l "$f" 2>/dev/null)

    local s
    for s in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS "EXIT STATUS"; do
        grep -qx "$s" <<<"$text" || fail "man page: no section $s"
    done
    # Every key of the program, as the KEYS section names it: a line of its
    # own or the tag of an indented paragraph.
    local keys
    keys=$(sed -n '/^KEYS$/,/^[A-Z]/p' <<<"$text")
    while read -r s; do
        grep -qE "^       $s( |$)" <<<"$keys" || fail "man page: key '$s' not listed under KEYS"
    done <<'KEYS'
Left arrow
Right arrow
Up arrow
Down arrow
W, w
S, s
P, p
T, t
A, a
1
0
ESC, q, Q
KEYS
    grep -qE 'no +options +of +its +own' <<<"$text" || fail "man page: does not say it has no options"
    finish
}

cmd_deb() {
    local build=$1 root=$2 out=$3
    rm -rf "$out"
    cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
        { cat "$out.log" >&2; fail "cpack failed"; finish; }
    local debs=("$out"/hslview_*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { fail "expected one hslview_*.deb in $out"; finish; }
    local deb=${debs[0]}

    [[ $(dpkg-deb -f "$deb" Package) == hslview ]] || fail "Package is not hslview"
    [[ $(dpkg-deb -f "$deb" Architecture) == "$(dpkg --print-architecture)" ]] ||
        fail "Architecture is not $(dpkg --print-architecture)"

    # Dependency names, without versions.
    local depends names
    depends=$(dpkg-deb -f "$deb" Depends)
    names=" $(sed 's/([^)]*)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ') "
    [[ $names == *glut* ]] || fail "Depends '$depends' names no freeglut package"
    [[ $names =~ \ (libgl1|libopengl0|libglx0)\  ]] || fail "Depends '$depends' names no GL library"
    [[ $names != *-dev\ * ]] || fail "Depends '$depends' names a development package"

    # Each shared library the packaged executable needs must come from a
    # package it depends on: the package that holds the file the dynamic
    # linker finds for it (under /usr or not, as dpkg knows it).
    local x=$out/extract bin soname path owner
    dpkg-deb -x "$deb" "$x"
    bin=$x/usr/bin/hslview
    while read -r soname; do
        path=$(ldd "$bin" | awk -v s="$soname" '$1 == s { print $3 }')
        owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "/usr$path" 2>/dev/null ||
            dpkg -S "${path#/usr}" 2>/dev/null || true)
        owner=$(head -1 <<<"$owner" | sed 's/[:,].*//')
        [[ -n $owner ]] || { fail "no installed package holds $soname ('$path')"; continue; }
        [[ $names == *" $owner "* ]] || fail "needs $soname from $owner, but Depends is '$depends'"
    done < <(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

    # The package holds exactly what cmake --install puts under the prefix.
    local contents installed
    contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
    installed=$(files_under "$root")
    [[ $contents == "$installed" ]] || fail "package contents differ from the install:
$(diff <(echo "$installed") <(echo "$contents") || true)"
    finish
}

# No error and no warning from lintian; its notes (I:, P:) are shown, not
# counted. It reads no user's settings, so that every run judges alike.
cmd_lintian() {
    local out=$1
    command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
    local debs=("$out"/hslview_*.deb) tags rc=0
    [[ -f ${debs[0]} ]] || { fail "no hslview_*.deb in $out"; finish; }
    tags=$(lintian --no-cfg --fail-on error,warning --display-info "${debs[0]}" 2>&1) || rc=$?
    tags=$(grep -v '^running with root privileges' <<<"$tags" || true)
    [[ -z $tags ]] || echo "$tags"
    [[ $rc -eq 0 ]] || fail "lintian failed (exit $rc)"
    if grep -qE '^[EW]: ' <<<"$tags"; then fail "lintian reports errors or warnings"; fi
    finish
}

cmd=${1:-}
shift || true
case $cmd in
install | layout | desktop | metainfo | man | deb | lintian) "cmd_$cmd" "$@" ;;
*) echo "usage: $0 install|layout|desktop|metainfo|man|deb|lintian ARGS" >&2; exit 2 ;;
esac
