// The pace of turns (web/pace.js) on a clock of the test's own: a page
// that draws one frame at a time in its animation frames, each costing as
// long as the case says, turns that come on their own pace and wait
// behind the drawing, and no time but the one the test moves on.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

import { root } from './harness.mjs';

// The page's registry, as far as pace.js, which needs no other part, uses it.
const parts = {};
const window = { hslview: { define: (name, declared, make) => { parts[name] = make({}, () => {}); } } };
vm.runInNewContext(fs.readFileSync(path.join(root, 'web', 'pace.js'), 'utf8'), { window });
const { repeater, settler } = parts.pace;

// One thread: tasks run one at a time, each when it is due and the one
// before has finished, the earliest due first; a task may keep the thread
// busy for a while (busy(ms)). Animation frames come every 1000/60 ms.
class Loop {
    constructor() {
        this.now = 0;
        this.tasks = [];
        this.seq = 0;
    }
    at(time, f) {
        const task = { time, seq: this.seq++, f };
        this.tasks.push(task);
        return task;
    }
    clock() {
        return {
            now: () => this.now,
            later: (f, ms) => this.at(this.now + ms, f),
            cancel: (task) => { this.tasks = this.tasks.filter((t) => t !== task); },
        };
    }
    busy(ms) {
        this.now += ms;
    }
    nextFrame(f) {
        return this.at(Math.ceil(this.now * 60 / 1000 - 1e-9) * 1000 / 60, f);
    }
    run(until) {
        while (this.tasks.length) {
            let next = this.tasks[0];
            for (const t of this.tasks)
                if (t.time < next.time || (t.time === next.time && t.seq < next.seq))
                    next = t;
            if (next.time > until)
                return;
            this.tasks = this.tasks.filter((t) => t !== next);
            this.now = Math.max(this.now, next.time);
            next.f();
        }
    }
}

// The page as fit.js has it: a turn asks for a draft, the settler's sharp()
// for the sharp picture; a frame in the next animation frame draws
// whichever is asked for then, at its cost, and tells the settler.
function page(loop, { draft, sharp }) {
    const frames = [];
    let drafting = false, request = null;
    const ask = () => { request = request || loop.nextFrame(frame); };
    const frame = () => {
        request = null;
        const start = loop.now;
        loop.busy(drafting ? draft : sharp);
        frames.push({ start, sharp: !drafting });
        drafts.drew(start);
    };
    const drafts = settler(loop.clock(), () => {
        drafting = false;
        ask();
    });
    const turns = [];
    return {
        frames, turns,
        turn() {
            turns.push(loop.now);
            drafting = drafts.turn();
            ask();
        },
    };
}

// The sharp frames drawn from the second turn to the last one, and the
// first frame after the last turn that is sharp, with its delay.
function sharpFrames(p) {
    const last = p.turns[p.turns.length - 1];
    const during = p.frames.filter((f) => f.sharp && f.start >= p.turns[1] && f.start < last);
    const after = p.frames.filter((f) => f.start >= last);
    return { during, after, last };
}

const COSTS = [[0, 0], [5, 30], [15, 60], [30, 150], [60, 150], [100, 150], [150, 150], [150, 0]];

test('turns every 33, 35, 70 or 120 ms: drafts only while they come, the sharp frame after them', () => {
    for (const every of [33, 35, 70, 120])
        for (const [draft, sharp] of COSTS) {
            const name = `every ${every} ms, drafts ${draft} ms, sharp frames ${sharp} ms`;
            const loop = new Loop();
            const p = page(loop, { draft, sharp });
            for (let k = 0; k < 40; ++k)
                loop.at(1 + k * every, () => p.turn());
            loop.run(Infinity);
            assert.equal(p.turns.length, 40, name);
            const { during, after, last } = sharpFrames(p);
            assert.deepEqual(during.map((f) => f.start), [], `${name}: sharp frames while the turns came`);
            // After the last turn: its draft if not drawn yet, then the
            // sharp picture, the last frame, not before the turns have
            // paused for longer than they repeat and no later than the
            // longest pause after the frames drawn meanwhile.
            assert.ok(after.length >= 1 && after.length <= 2, `${name}: ${after.length} frames after the last turn`);
            const final = after[after.length - 1];
            assert.equal(final.sharp, true, `${name}: the last frame is a draft`);
            assert.equal(p.frames[p.frames.length - 1], final);
            const drawing = after.length === 2 ? draft : 0;
            assert.ok(final.start - last >= 50 + drawing, `${name}: sharp ${final.start - last} ms after the last turn`);
            assert.ok(final.start - last <= 200 + drawing + 2 * 1000 / 60,
                      `${name}: sharp ${final.start - last} ms after the last turn`);
        }
});

test('a held key: the first repeat after a pause, then every 33 ms; one sharp frame before the repeat', () => {
    for (const [draft, sharp] of COSTS) {
        const name = `drafts ${draft} ms, sharp frames ${sharp} ms`;
        const loop = new Loop();
        const p = page(loop, { draft, sharp });
        loop.at(0, () => p.turn());
        for (let k = 0; k < 60; ++k)
            loop.at(500 + k * 33, () => p.turn());
        loop.run(Infinity);
        const { during, after } = sharpFrames(p);
        assert.deepEqual(during.map((f) => f.start), [], `${name}: sharp frames while the key repeated`);
        assert.equal(after[after.length - 1].sharp, true, name);
        // Before the repeat the first turn's sharp frame.
        assert.ok(p.frames.some((f) => f.sharp && f.start < 500), `${name}: no sharp frame before the repeat`);
    }
});

test('single turns 600 ms apart: each turn\'s sharp frame 50 ms after its draft', () => {
    for (const [draft, sharp] of COSTS) {
        const loop = new Loop();
        const p = page(loop, { draft, sharp });
        for (let k = 0; k < 5; ++k)
            loop.at(600 * k, () => p.turn());
        loop.run(Infinity);
        // The first turn after the rest before it: sharp at once.
        const kinds = p.frames.map((f) => f.sharp);
        assert.deepEqual(kinds, [true, false, true, false, true, false, true, false, true]);
        for (let k = 1; k < 5; ++k) {
            const [d, s] = [p.frames[2 * k - 1], p.frames[2 * k]];
            assert.ok(s.start >= d.start + draft + 50 && s.start <= d.start + draft + 50 + 1000 / 60,
                      `drafts ${draft} ms: the sharp frame at ${s.start - d.start} ms after its draft`);
        }
    }
});

test('turns after a rest of more than a second: each drawn sharp at once, no draft', () => {
    for (const [draft, sharp] of COSTS) {
        const loop = new Loop();
        const p = page(loop, { draft, sharp });
        for (let k = 0; k < 5; ++k)
            loop.at(1200 * k + sharp, () => p.turn());
        loop.run(Infinity);
        assert.deepEqual(p.frames.map((f) => f.sharp), [true, true, true, true, true]);
        assert.ok(p.frames.every((f, k) => f.start - p.turns[k] <= 1000 / 60), 'a sharp frame waited');
    }
});

// The steps of a held button from 0 until release, as times, with the
// thread kept busy for cost ms after each.
function held(release, cost = 0) {
    const loop = new Loop();
    const steps = [];
    let r = null;
    loop.at(0, () => {
        r = repeater(loop.clock(), () => {
            steps.push(loop.now);
            loop.busy(cost);
        });
    });
    loop.at(release, () => r.stop());
    loop.run(release + 10000);
    return steps;
}

test('a held button: a step at once, the repeat after 400 ms, then 30 steps a second or more', () => {
    for (const cost of [0, 10, 32]) {
        const steps = held(2400, cost);
        assert.equal(steps[0], 0);
        assert.ok(steps[1] >= 400 && steps[1] <= 400 + cost, `the repeat began at ${steps[1]} ms`);
        // Every second of the repeat has at least 30 steps, however busy the
        // page is up to a step's time after each.
        for (let from = 400; from + 1000 <= 2400; from += 100) {
            const n = steps.filter((t) => t >= from && t < from + 1000).length;
            assert.ok(n >= 30, `busy ${cost} ms a step: ${n} steps from ${from} to ${from + 1000} ms`);
        }
        assert.ok(steps[steps.length - 1] <= 2400, 'a step after the release');
    }
});

test('a held button held up: a step late by more than a step is taken at once, the rest from it', () => {
    const loop = new Loop();
    const steps = [];
    const r = repeater(loop.clock(), () => steps.push(loop.now));
    // The thread busy for 200 ms from 500 ms: the step due then comes at
    // 700, and no run of steps to catch up.
    loop.at(500, () => loop.busy(200));
    loop.run(1000);
    r.stop();
    const late = steps.filter((t) => t >= 700 && t < 733);
    assert.deepEqual(late, [700], `steps ${steps}`);
    assert.ok(steps.filter((t) => t > 700).every((t, i, a) => i === 0 || t - a[i - 1] <= 33 + 1e-9));
});

test('the held button turning a page that drafts: no sharp frame from its repeat to its release, one after', () => {
    for (const [draft, sharp] of COSTS) {
        const name = `drafts ${draft} ms, sharp frames ${sharp} ms`;
        const loop = new Loop();
        const p = page(loop, { draft, sharp });
        let r = null;
        loop.at(0, () => { r = repeater(loop.clock(), () => p.turn()); });
        loop.at(3000, () => r.stop());
        loop.run(Infinity);
        // 30 steps a second while the frames leave time between them.
        if (draft <= 15)
            assert.ok(p.turns.length >= 1 + 2.6 * 30, `${name}: ${p.turns.length} turns`);
        const { during, after } = sharpFrames(p);
        assert.deepEqual(during.map((f) => f.start), [], `${name}: sharp frames while the button was held`);
        assert.equal(after[after.length - 1].sharp, true, name);
    }
});
