// The page's record as the tests read it, and the wait for a state of it,
// the same for every browser's session.

// Evaluated in the page: its record (frames, keys, pending, stopped, last),
// null before the page has one.
export function pageRecord() {
    const s = window.hslview;
    return s ? { frames: s.frames, keys: s.keys, pending: s.pending, stopped: s.stopped, last: s.last } : null;
}

export function sleep(ms) {
    return new Promise((resolve) => setTimeout(resolve, ms));
}

// Reads until test(read()) holds and returns what was read; fails with
// what and the last read once timeout ms have passed.
export async function waitFor(read, test, what, timeout = 30000) {
    const end = Date.now() + timeout;
    for (;;) {
        const s = await read();
        if (test(s))
            return s;
        if (Date.now() > end)
            throw new Error(`${what}; state ${JSON.stringify(s)}`);
        await sleep(15);
    }
}
