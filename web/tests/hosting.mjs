// The site as a host has it, for the tests of what a page downloads and of
// a new version published while a page is open:
//
//   builtName('app.js')                 // "app.98a6c854.js", the name it is served by
//   const next = anotherBuild(folder);  // another version of the site, its core changed
//   const host = await switchingHost(t, [SITE, next]);
//   await page.goto(host.url);          // served from SITE …
//   host.switchTo(1);                   // … and from now on from `next` only
//   host.downloads('/')                 // how many times a path was sent in full
//
// The host serves each folder as web/serve.mjs does (the same headers),
// through one address, and writes down every answer.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdirSync, readdirSync } from 'node:fs';
import { createServer, request as forward } from 'node:http';
import { join } from 'node:path';

import { serve } from '../serve.mjs';
import { ROOT, SITE } from './browser.mjs';

/** The core as emscripten built it, before the site was laid out: build-web/core/web, or PELUNDRA_CORE. */
export const CORE = process.env.PELUNDRA_CORE ?? join(ROOT, 'build-web', 'core', 'web');

/**
 * The name a file of the page's code is served by in `site`: the name
 * before the dot with a digest of eight hex digits, then its extension.
 */
export function builtName(file, site = SITE) {
  const dot = file.lastIndexOf('.');
  const [stem, extension] = [file.slice(0, dot), file.slice(dot)];
  const found = readdirSync(site).filter((name) =>
    name.startsWith(`${stem}.`) && name.endsWith(extension) && /^[0-9a-f]{8}$/.test(name.slice(stem.length + 1, -extension.length)));
  assert.equal(found.length, 1, `${site}: one file served for ${file} (${found.join(', ')})`);
  return found[0];
}

/**
 * Another version of the site in `folder`/site, laid out by web/build.mjs
 * from the core in CORE with both its files changed (a custom section added
 * to the .wasm, which the browser ignores; a comment to the glue), as a new
 * release of the core would change them.
 * @returns {string} the new site's folder
 */
export function anotherBuild(folder) {
  const core = join(folder, 'core');
  mkdirSync(core, { recursive: true });
  cpSync(join(CORE, 'pelundra-core.mjs'), join(core, 'pelundra-core.mjs'));
  cpSync(join(CORE, 'pelundra-core.wasm'), join(core, 'pelundra-core.wasm'));
  // A custom section: id 0, its size, its name's size and name, its bytes.
  const name = Buffer.from('another-version');
  const bytes = Buffer.from(String(Date.now()));
  appendFileSync(join(core, 'pelundra-core.wasm'),
    Buffer.concat([Buffer.from([0, 1 + name.length + bytes.length, name.length]), name, bytes]));
  appendFileSync(join(core, 'pelundra-core.mjs'), '\n// another version\n');
  const site = join(folder, 'site');
  const run = spawnSync(process.execPath, [join(ROOT, 'web', 'build.mjs'), core, site], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return site;
}

/**
 * One address serving `folders[0]` until switchTo(i); ends with the test `t`.
 * Every answer is written down: { path, site, status }.
 */
export async function switchingHost(t, folders) {
  const sites = await Promise.all(folders.map((folder) => serve(folder, { port: 0 })));
  let current = 0;
  const answers = [];
  const server = createServer((incoming, outgoing) => {
    const site = current;
    const target = new URL(incoming.url, sites[site].url);
    const upstream = forward(target, { method: incoming.method, headers: incoming.headers }, (answer) => {
      answers.push({ path: target.pathname, site, status: answer.statusCode, method: incoming.method,
        by: incoming.headers['sec-fetch-dest'] ?? '' });
      outgoing.writeHead(answer.statusCode, answer.headers);
      answer.pipe(outgoing);
    });
    upstream.on('error', () => outgoing.destroy());
    incoming.pipe(upstream);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  t.after(async () => {
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await Promise.all(sites.map((s) => s.close()));
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    switchTo: (i) => {
      current = i;
    },
    answers,
    /** How many times `path` was sent in full (a GET answered 200). */
    downloads: (path) => answers.filter((a) => a.path === path && a.status === 200 && a.method === 'GET').length,
  };
}

/** The SHA-256 of bytes, in hex. */
export function digestOf(bytes) {
  return createHash('sha256').update(bytes).digest('hex');
}
