// Keys as the tests write them: by the names web_frames takes, a count
// after a star for a key pressed many times.

// Keys by the names web_frames takes (the arrows, one character each, xHH)
// and the names of keys the viewer ignores, as puppeteer names them.
export const keyNames = { left: 'ArrowLeft', right: 'ArrowRight', up: 'ArrowUp', down: 'ArrowDown',
                          x1b: 'Escape' };

// ['left*3', 'P'] -> ['left', 'left', 'left', 'P']
export function expand(keys) {
    const out = [];
    for (const k of keys) {
        const star = k.lastIndexOf('*');
        const times = star > 0 ? Number(k.slice(star + 1)) : 1;
        for (let i = 0; i < times; ++i)
            out.push(star > 0 ? k.slice(0, star) : k);
    }
    return out;
}

// How many of these keys the page hands to the viewer: the arrows and the
// character keys.
export function counted(keys) {
    return expand(keys).filter((k) => k.length === 1 || ['left', 'right', 'up', 'down', 'x1b'].includes(k)).length;
}
