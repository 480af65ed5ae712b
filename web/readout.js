// The readout: what the pixel under the pointer shows, from the viewer's
// record of the last frame: the sample of the solid (of its shell, a page,
// a cap, the slice's section or the hue page) with its HSL colour and the
// colour shown, or the axes, the text, the background.
'use strict';
window.hslview.define('readout', { needs: ['viewer', 'colour'] }, function ({ viewer, colour }) {
    const { hslText, hslExact, hex } = colour;
    const canvas = document.getElementById('view');
    const readout = document.getElementById('readout');

    // The canvas pixel under a pointer event, or null off the picture.
    function pixelAt(e) {
        const { width, height } = viewer.size;
        const box = canvas.getBoundingClientRect();
        const x = Math.floor((e.clientX - box.left) * width / box.width);
        const y = Math.floor((e.clientY - box.top) * height / box.height);
        return x >= 0 && x < width && y >= 0 && y < height ? { x, y } : null;
    }

    const hueNames = ['red', 'yellow', 'green', 'cyan', 'blue', 'magenta'];

    // The pixel's words, in whole numbers, and its title: the exact
    // colour and the pixel, as the module has it.
    function describe(x, y) {
        const p = viewer.pixel(x, y);
        const colour = hex(...p.rgb);
        readout.title = (p.what === 'solid' || p.what === 'axis' ? hslExact(p.hsl.h, p.hsl.s, p.hsl.l) + ' ' : '') +
            'at pixel (' + x + ', ' + y + ')';
        Object.assign(readout.dataset, { x, y });
        switch (p.what) {
        case 'solid': {
            let where;
            if (p.part === 'shell')
                where = hueNames[p.patch] + '–' + hueNames[(p.patch + 1) % 6] + ' face';
            else if (p.part === 'page')
                where = hueNames[p.patch] + ' page';
            else if (p.part === 'slice')
                where = 'slice at lightness ' + Math.round(p.hsl.l * 100) + '%';
            else if (p.part === 'hue page')
                where = 'page of hue ' + p.hsl.h + '\u00b0';
            else
                where = (p.half === 0 ? 'white top' : 'black bottom') + ' cap';
            return hslText(p.hsl.h, p.hsl.s, p.hsl.l) + ' shown as ' + colour + ' (' + where + ')';
        }
        case 'axis':
            return 'lightness axis, ' + hslText(0, 0, p.hsl.l) + ' shown as ' + colour;
        case 'label':
            return 'axis label L, ' + colour;
        case 'spoke':
            return 'hue spoke toward ' + hueNames[p.corner] + ', ' + colour;
        case 'text':
            return 'text, ' + colour;
        default:
            return 'background, ' + colour;
        }
    }

    let pointed = null;  // the pixel last read out

    function show() {
        if (pointed && viewer.exports && viewer.frames > 0)
            readout.textContent = describe(pointed.x, pointed.y);
    }

    function point(e) {
        const p = pixelAt(e);
        if (p) {
            pointed = p;
            show();
        }
    }

    canvas.addEventListener('pointerdown', (e) => {
        if (e.button === 0)
            point(e);
    });
    canvas.addEventListener('pointermove', point);
    viewer.on('frame', show);
});
