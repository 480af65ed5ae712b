#!/usr/bin/env bash
# Runs the benchmarks: the CPU cost of every form's frame, then the real
# frame time in a private X server (Xvfb with Mesa) beside the replay of the
# same frame's recorded GL calls, and ends with a table of both, the
# program's frame against the plain procedure's and the real frame against
# its replay. With the built web page, the page's frame time in headless
# Chromium and Firefox follows, beside the desktop's real frame, and the
# picture at the page's larger sizes, natively and in the page: the page's
# module frame beside the same code built natively (MODULE_BENCH), the
# turning rate at 1920x1080, and turns by the held arrow button and by a
# key repeating every 33 ms.
#   bench/run.sh FRAME_BENCH WINDOW_BENCH GL_RECORD MODULE_BENCH [PAGE_DIR]
set -euo pipefail
frame_bench=$1 window_bench=$2 gl_record=$3 module_bench=$4 page=${5:-}
dir=$(mktemp -d)
xpid=
trap '[[ -n $xpid ]] && kill $xpid 2>/dev/null; rm -rf "$dir"' EXIT

echo "== CPU cost of one frame (GL calls do nothing), start view"
"$frame_bench" --benchmark_min_time=0.3 --benchmark_out="$dir/frame.csv" --benchmark_out_format=csv

# Xvfb chooses a free display number and writes it to fd 5.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 100); do
    [[ -s $dir/display ]] && break
    sleep 0.05
done
[[ -s $dir/display ]] || { echo "bench: Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1; }

echo
echo "== Real frame time: display callback to finished glFinish, Xvfb + Mesa;"
echo "   replay: the frame's recorded GL calls alone, then glFinish"
# The recorder starts the program, which writes its key list to stderr.
"$gl_record" "$dir" 2>"$dir/record.log" || { cat "$dir/record.log" >&2; exit 1; }
# The runs of the frames and of their replays take turns, so that a change
# of the machine's speed during the run falls on all of them alike.
DISPLAY=:$(head -n1 "$dir/display") "$window_bench" --replay="$dir" --benchmark_out="$dir/window.csv" \
    --benchmark_out_format=csv --benchmark_enable_random_interleaving=true 2>/dev/null

echo
echo "== Summary (ms; plain = every passing sample handed to GL, its colour converted first)"
cat "$dir/frame.csv" "$dir/window.csv" | awk -F, '
    /^"(frame|window)\// {
        name = $1; gsub(/"/, "", name)
        if (name ~ /^window/ && name !~ /_median$/ || name ~ /\/replay\//) next
        sub(/\/iterations.*$/, "", name)
        n = split(name, part, "/")
        key = part[1] "/" part[2] (part[1] == "frame" ? "/" part[3] : "")
        if (!(key in seen)) { seen[key] = 1; order[++count] = key }
        ms[key, part[n]] = $3
    }
    END {
        printf "%-46s %9s %9s %7s\n", "frame", "program", "plain", "ratio"
        for (i = 1; i <= count; i++) {
            k = order[i]; p = ms[k, "program"]; e = ms[k, "each_sample"]
            printf "%-46s %9.2f %9.2f %7.2f\n", k, p, e, (e > 0 ? p / e : 0)
        }
    }'

echo
echo "== Real frame against the replay of its GL calls (ms, medians; the replay is the floor)"
awk -F, '
    /^"window\/[^"]*_median"/ {
        name = $1; gsub(/"/, "", name); split(name, p, "/")
        if (!(p[2] in seen)) { seen[p[2]] = 1; order[++n] = p[2] }
        ms[p[2], p[3]] = $3
    }
    END {
        printf "%-40s %9s %9s %9s %7s\n", "view", "frame", "replay", "plain", "ratio"
        for (i = 1; i <= n; i++) {
            v = order[i]; f = ms[v, "program"]; r = ms[v, "replay"]
            printf "%-40s %9.2f %9.2f %9.2f %7.2f\n", v, f, r, ms[v, "each_sample"], (r > 0 ? f / r : 0)
        }
    }' "$dir/window.csv"

[[ -n $page ]] || exit 0
echo
echo "== The page's module built natively: each frame straight into its picture, with its record"
"$module_bench" --benchmark_min_time=0.3 --benchmark_out="$dir/module.csv" --benchmark_out_format=csv

echo
echo "== Web page frame time: headless Chromium and Firefox, key event to canvas updated"
node "$(dirname "$0")/page_bench.mjs" "$page" > "$dir/page.csv"
echo
echo "== Page against desktop (ms, medians). desktop: real frame, display to glFinish in"
echo "   Xvfb, frames back to back. page: key event to canvas updated, with real keys one"
echo "   at a time (key) and with frames back to back (held); the held frame's parts: the"
echo "   module's frame (idle and display), the copy into RGBA, putImageData"
cat "$dir/window.csv" "$dir/page.csv" | awk -F, '
    /^"window\/[^"]*\/program\/[^"]*_median"/ { name = $1; gsub(/"/, "", name); split(name, p, "/"); desk[p[2]] = $3 }
    /^page\// { split($1, p, "/"); v = p[2] "/" p[3]; page[v, p[4], p[5]] = $2; view[v] = p[3]
                 if (!(v in seen)) { seen[v] = 1; order[++n] = v } }
    END {
        printf "%-39s %8s %8s %8s %8s %6s %6s\n", "browser/view", "desktop", "key", "held", "module", "rgba", "canvas"
        for (i = 1; i <= n; i++) {
            v = order[i]; d = view[v]; sub(/^start_/, "default_", d)
            printf "%-39s %8.2f %8.2f %8.2f %8.2f %6.2f %6.2f\n", v, desk[d], page[v, "key", "fromKey"],
                page[v, "held", "fromKey"], page[v, "held", "frame"], page[v, "held", "rgba"], page[v, "held", "canvas"]
        }
    }'

echo
echo "== The picture at other sizes (ms, medians; start view and heaviest form). native: the"
echo "   program's frame, GL calls going nowhere. module: the page's module frame, its own side and"
echo "   the library built natively. page: the module's sharp frame (frm, and its ratio to the native module's),"
echo "   all of it to the canvas, and a key's sharp picture on the canvas after its drafts, each key"
echo "   once the one before is sharp (sharp) and after a rest of 1.1 s (rest). turning: pictures a"
echo "   second with a key in every animation frame (drafts), 1920x1080"
cat "$dir/frame.csv" "$dir/module.csv" "$dir/page.csv" | awk -F, '
    /^"fitted\// { name = $1; gsub(/"/, "", name); sub(/\/iterations.*$/, "", name); split(name, p, "/")
                   k = p[2] "/" p[3]; native[k] = $3; if (!(k in seen)) { seen[k] = 1; order[++n] = k } }
    /^"module\// { name = $1; gsub(/"/, "", name); sub(/\/iterations.*$/, "", name); split(name, p, "/")
                   module[p[2] "/" p[3]] = $3 }
    /^size\// { split($1, p, "/"); sub(/^start_/, "", p[4]); sub(/^heaviest_/, "", p[4])
                k = p[3] "/" p[4]; page[p[2], k, p[5]] = $2 }
    /^turning\// { split($1, p, "/"); sub(/^start_/, "", p[4]); sub(/^heaviest_/, "", p[4])
                   turn[p[2], p[3] "/" p[4]] = $2 }
    END {
        printf "%-31s %6s %6s %7s %4s %7s %6s %6s %5s %7s %4s %7s %6s %6s %5s\n", "size/view", "native", "module",
            "chr.frm", "x", "chr.all", "sharp", "rest", "turn", "ff.frm", "x", "ff.all", "sharp", "rest", "turn"
        for (i = 1; i <= n; i++) {
            k = order[i]; m = module[k]; c = page["chromium", k, "frame"]; f = page["firefox", k, "frame"]
            printf "%-31s %6.2f %6.2f %7.2f %4.2f %7.2f %6.1f %6.1f %5s %7.2f %4.2f %7.2f %6.1f %6.1f %5s\n", k,
                native[k], m, c, (m > 0 ? c / m : 0), page["chromium", k, "total"], page["chromium", k, "sharp"],
                page["chromium", k, "rested"], turn["chromium", k], f, (m > 0 ? f / m : 0), page["firefox", k, "total"],
                page["firefox", k, "sharp"], page["firefox", k, "rested"], turn["firefox", k]
        }
    }'

echo
echo "== Held turns, heaviest view, 3 s each: the page's held arrow button and a key repeating every"
echo "   33 ms. From the first repeat to the last turn: pictures a second (rate), sharp pictures among"
echo "   them (sharp), the median ms between turns (gap); last: ms from the last turn to the sharp picture"
awk -F, '
    /^hold\// { split($1, p, "/"); k = p[3] "/" p[5]; v[p[2], k, p[6]] = $2; if (!(k in seen)) { seen[k] = 1; order[++n] = k } }
    END {
        printf "%-20s %8s %6s %6s %7s %8s %6s %6s %7s\n", "size/way", "chr.rate", "sharp", "gap", "last",
            "ff.rate", "sharp", "gap", "last"
        for (i = 1; i <= n; i++) {
            k = order[i]
            printf "%-20s %8s %6s %6s %7s %8s %6s %6s %7s\n", k, v["chromium", k, "rate"], v["chromium", k, "sharp"],
                v["chromium", k, "gap"], v["chromium", k, "last"], v["firefox", k, "rate"], v["firefox", k, "sharp"],
                v["firefox", k, "gap"], v["firefox", k, "last"]
        }
    }' "$dir/page.csv"
