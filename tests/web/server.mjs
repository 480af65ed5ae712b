// A static server on 127.0.0.1 for the page's files.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
                '.css': 'text/css; charset=utf-8', '.png': 'image/png', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json' };

// Serves the files of directory on 127.0.0.1 and a port the system chose,
// each response with headers; resolves to { url, requests, close() }, where
// requests lists the paths asked for.
export function serve(directory, headers = {}) {
    const requests = [];
    const server = http.createServer((req, res) => {
        const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
        requests.push(name);
        const file = path.join(directory, path.normalize(name).replace(/^(\.\.[/\\])+/, ''));
        fs.readFile(file, (err, body) => {
            if (err) {
                res.writeHead(404, headers);
                res.end();
                return;
            }
            res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                 'Cache-Control': 'no-store', ...headers });
            res.end(body);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => resolve({
            url: `http://127.0.0.1:${server.address().port}/`,
            requests,
            close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
        }));
    });
}
