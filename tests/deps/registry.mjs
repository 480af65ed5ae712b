// A local npm registry for the set-up script's tests: the packages of a
// package-lock.json, their tarballs taken from npm's cache, where npm ci
// put them when the tree was set up. Nothing is fetched from elsewhere.
//   node registry.mjs LOCK CACHE
// Writes its address to stdout once it listens, and serves until killed.
// Exits 77 if the cache lacks a tarball of the lock file.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const [lockfile, cache] = process.argv.slice(2);
const lock = JSON.parse(fs.readFileSync(lockfile, 'utf8'));

// npm's cache keeps each tarball under the hex digest of its integrity.
const content = (integrity) => {
    const [algorithm, digest] = integrity.split('-');
    const hex = Buffer.from(digest, 'base64').toString('hex');
    return path.join(cache, 'content-v2', algorithm, hex.slice(0, 2), hex.slice(2, 4), hex.slice(4));
};

// name -> version -> the lock file's entry
const packages = new Map();
for (const [where, entry] of Object.entries(lock.packages)) {
    if (!where)
        continue;
    const name = entry.name || where.slice(where.lastIndexOf('node_modules/') + 'node_modules/'.length);
    if (!fs.existsSync(content(entry.integrity))) {
        console.error(`npm's cache ${cache} lacks the tarball of ${name}@${entry.version}`);
        process.exit(77);
    }
    if (!packages.has(name))
        packages.set(name, new Map());
    packages.get(name).set(entry.version, entry);
}

const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://registry');
    const tarball = url.pathname.match(/^\/-\/tarball\/(.+)\/([^/]+)\.tgz$/);
    const name = decodeURIComponent(tarball ? tarball[1] : url.pathname.slice(1));
    const versions = packages.get(name);
    if (!versions || (tarball && !versions.has(tarball[2]))) {
        res.writeHead(404, { 'content-type': 'application/json' });
        res.end('{"error":"not found"}');
        return;
    }
    if (tarball) {
        res.writeHead(200, { 'content-type': 'application/octet-stream' });
        fs.createReadStream(content(versions.get(tarball[2]).integrity)).pipe(res);
        return;
    }
    // The packument: each version as its lock entry describes it.
    const doc = { name, 'dist-tags': { latest: [...versions.keys()][0] }, versions: {} };
    for (const [version, e] of versions) {
        doc.versions[version] = {
            name, version,
            dependencies: e.dependencies, optionalDependencies: e.optionalDependencies,
            peerDependencies: e.peerDependencies, peerDependenciesMeta: e.peerDependenciesMeta,
            bin: e.bin, engines: e.engines, os: e.os, cpu: e.cpu, license: e.license,
            dist: {
                tarball: `http://${req.headers.host}/-/tarball/${encodeURIComponent(name)}/${version}.tgz`,
                integrity: e.integrity,
            },
        };
    }
    res.writeHead(200, { 'content-type': 'application/json' });
    res.end(JSON.stringify(doc));
});
server.listen(0, '127.0.0.1', () => console.log(`http://127.0.0.1:${server.address().port}/`));
