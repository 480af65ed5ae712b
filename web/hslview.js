// The page's one global, window.hslview: the viewer's facade and the
// registry of the page's parts. define(name, { needs, emits }, make): each
// part needed must be defined before (else refused, both named), so there
// are no cycles; make(parts, tell) returns what the part offers. on(type,
// f): f on each event of a type a part defined so far tells. tool(name):
// what a part offers, for tests. The part 'viewer' becomes the facade's
// members, and the facade is frozen then.
(function () {
    'use strict';

    const parts = new Map(), emitters = new Map(), listeners = new Map();

    function fail(text) {
        throw new Error('hslview: ' + text);
    }

    function define(name, { needs = [], emits = [] }, make) {
        if (parts.has(name))
            fail(`"${name}" is defined twice`);
        const missing = needs.filter((n) => !parts.has(n));
        if (missing.length)
            fail(`"${name}" needs ${missing.map((n) => `"${n}"`).join(' and ')}, not loaded before it`);
        for (const type of emits) {
            if (emitters.has(type))
                fail(`"${name}" and "${emitters.get(type)}" both tell "${type}"`);
            emitters.set(type, name);
            listeners.set(type, []);
        }
        const given = {};
        for (const n of needs)
            given[n] = parts.get(n);
        const emit = (type, ...args) => {
            if (!emits.includes(type))
                fail(`"${name}" tells "${type}", which it did not declare`);
            for (const f of listeners.get(type).slice())
                f(...args);
        };
        const offered = Object.freeze(make(given, emit) || {});
        parts.set(name, offered);
        if (name === 'viewer') {
            for (const key of Object.keys(offered).filter((k) => !(k in facade)))
                Object.defineProperty(facade, key, { ...Object.getOwnPropertyDescriptor(offered, key),
                                                     enumerable: true });
            Object.freeze(facade);
        }
        return offered;
    }

    function on(type, f) {
        if (!listeners.has(type))
            fail(`no part loaded so far tells "${type}"`);
        listeners.get(type).push(f);
    }

    function tool(name) {
        if (!parts.has(name))
            fail(`no part "${name}"`);
        return parts.get(name);
    }

    const facade = { define, on, tool };
    window.hslview = facade;
})();
