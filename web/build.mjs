// Lays out the site in one folder: the page's files, the core built by
// emscripten, the window's pictures as the page's icons, and the service
// worker told the build's version and every file it must keep.
//
//   node web/build.mjs CORE_FOLDER SITE_FOLDER
//
// The page's modules are bundled and minified by esbuild (Debian's) from
// two entries, app.js and the core's wrapper pelundra.js (which the tests
// import on their own), their common code in one shared module: fewer,
// smaller files for a phone's first visit. The core's glue stays as
// emscripten writes it.
//
// The code is named by its content, as a static site's bundler names it: the
// stylesheets, every module the page imports (found from app.js by its
// imports) and the core's two files get a digest in their names
// ("pelundra-core.3f9a2c1d.wasm"), and each file names the others by those
// names, so that a page can only ever load the code it was built with:
//
//   index.html -> style.HASH.css, app.HASH.js (and a modulepreload for each module)
//   app.HASH.js -> shared.HASH.js, pelundra.HASH.js
//   pelundra.HASH.js -> pelundra-core.HASH.mjs, pelundra-core.HASH.wasm
//
// A new version adds new names; a page of the old one asks for its own files,
// which its service worker keeps or the host no longer has, never for the
// new ones. The pictures the page shows are named by their content too. Only
// the page itself (index.html), the service worker, the manifest and the
// icons the browser fetches for itself keep their names.
//
// The version is a digest of every file, so that any change makes a new
// cache and the page offers the update. The service worker is also given
// each file's SHA-256, and keeps a file only when it is this build's.

import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, extname, join, relative } from 'node:path';
import { spawnSync } from 'node:child_process';
import { tmpdir } from 'node:os';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..');
const [coreFolder, site] = process.argv.slice(2);
if (!coreFolder || !site) {
  console.error('usage: node web/build.mjs CORE_FOLDER SITE_FOLDER');
  process.exit(2);
}

function fail(message) {
  console.error(`web/build.mjs: ${message}`);
  process.exit(1);
}

// A stylesheet without its comments and indentation; quoted text as it is.
function minifiedStyle(source) {
  let text = '';
  for (let at = 0; at < source.length;) {
    const c = source[at];
    if (c === '"' || c === "'") {
      let end = at + 1;
      while (end < source.length && source[end] !== c) end += source[end] === '\\' ? 2 : 1;
      text += source.slice(at, end + 1);
      at = end + 1;
    } else if (source.startsWith('/*', at)) {
      const end = source.indexOf('*/', at + 2);
      if (end < 0) fail('style.css: a comment does not end');
      at = end + 2;
    } else {
      text += c;
      at += 1;
    }
  }
  return `${text.split('\n').map((line) => line.trim()).filter(Boolean).join('\n')}\n`;
}

const digestOf = (bytes, encoding = 'hex') => createHash('sha256').update(bytes).digest(encoding);
// "pelundra-core.mjs" and its content -> "pelundra-core.3f9a2c1d.mjs".
function hashedName(name, bytes) {
  const extension = extname(name);
  return `${name.slice(0, -extension.length)}.${digestOf(bytes).slice(0, 8)}${extension}`;
}

// The site's files by name, as they are written.
const out = new Map();
// A source name ("pelundra.js") -> the name it is served by.
const names = new Map();

// Every "./name" a script names in quotes, where name is a file of the site
// named by its content: replaced by that name.
function renamed(text) {
  return text.replace(/(['"])\.\/([\w.-]+)\1/g, (whole, quote, name) =>
    (names.has(bundledName(name)) ? `${quote}./${names.get(bundledName(name))}${quote}` : whole));
}

function addHashed(name, bytes) {
  const served = hashedName(name, bytes);
  names.set(name, served);
  out.set(served, bytes);
}

// The core: its .wasm, then its glue, which names it.
const coreWasm = readFileSync(join(coreFolder, 'pelundra-core.wasm'));
addHashed('pelundra-core.wasm', coreWasm);
const glue = readFileSync(join(coreFolder, 'pelundra-core.mjs'), 'utf8');
addHashed('pelundra-core.mjs', Buffer.from(glue.replaceAll('pelundra-core.wasm', names.get('pelundra-core.wasm'))));

// The page's modules, each after the modules it imports (whose names it
// then holds), from app.js.
const importPattern = /(?:\bfrom|\bimport)\s*\(?\s*(['"])\.\/([\w.-]+\.m?js)\1/g;
const statics = new Map(); // module -> the modules it imports statically
const visiting = new Set();
// The page's modules as esbuild bundles them: the two entries under their
// own names, their common code in "shared.js" (one chunk, named by esbuild
// by its content: renamed here).
const bundled = mkdtempSync(join(tmpdir(), 'pelundra-bundle-'));
process.on('exit', () => rmSync(bundled, { recursive: true, force: true }));
const esbuild = spawnSync('esbuild', ['app.js', 'pelundra.js', '--bundle', '--splitting', '--format=esm', '--minify',
  '--legal-comments=none', '--external:./pelundra-core.mjs', '--entry-names=[name]', '--chunk-names=shared-[hash]',
  `--outdir=${bundled}`, '--log-level=warning'], { cwd: here, encoding: 'utf8' });
if (esbuild.error || esbuild.status !== 0) fail(`esbuild: ${esbuild.error?.message ?? esbuild.stderr}`);
const chunks = readdirSync(bundled).filter((f) => f.startsWith('shared-'));
if (chunks.length > 1) fail(`esbuild wrote ${chunks.length} shared modules`);
const bundledName = (name) => (chunks.includes(name) ? 'shared.js' : name);

function addModule(name) {
  if (names.has(bundledName(name))) return;
  if (visiting.has(name)) fail(`${name} imports itself through other modules`);
  visiting.add(name);
  const text = readFileSync(join(bundled, name), 'utf8');
  statics.set(bundledName(name), []);
  for (const [whole, , imported] of text.matchAll(importPattern)) {
    if (!imported.startsWith('pelundra-core.')) addModule(imported);
    if (!/\bimport\s*\(/.test(whole)) statics.get(bundledName(name)).push(bundledName(imported));
  }
  visiting.delete(name);
  addHashed(bundledName(name), Buffer.from(renamed(text)));
}
addModule('app.js');
addModule('pelundra.js');
for (const sheet of ['style.css', 'print.css']) {
  addHashed(sheet, Buffer.from(minifiedStyle(readFileSync(join(here, sheet), 'utf8'))));
}

// Every module the page loads with app.js: preloaded with it, in one round
// trip, rather than found one import after another.
const preloaded = new Set();
(function preload(name) {
  for (const imported of statics.get(name) ?? []) {
    if (preloaded.has(imported)) continue;
    preloaded.add(imported);
    preload(imported);
  }
})('app.js');

let page = readFileSync(join(here, 'index.html'), 'utf8');
// The pictures the page shows, named by their content too: the browser's
// own fetch of an icon (for the tab, for the home screen) is then never the
// page's, and the page's is downloaded once.
const shown = new Set();
page = page.replace(/(<img\b[^>]*\bsrc=")([^"]+)"/g, (whole, start, src) => {
  const from = src === 'baby.png' ? join(root, 'window/resources/baby.png') : join(root, 'window/resources', src.replace(/^icons\//, ''));
  const bytes = readFileSync(from);
  const served = `${dirname(src) === '.' ? '' : `${dirname(src)}/`}${hashedName(src.split('/').at(-1), bytes)}`;
  out.set(served, bytes);
  shown.add(served);
  return `${start}${served}"`;
});
const script = '<script type="module" src="app.js"></script>';
if (!page.includes(script) || !page.includes('href="style.css"') || !page.includes('href="print.css" media="print"')) {
  fail('index.html: its script or stylesheets were not found');
}
const links = [...preloaded].map((name) => `<link rel="modulepreload" href="${names.get(name)}">\n`).join('');
// The page without its comments and indentation (it has no <pre> or
// <textarea>, whose spaces would count).
if (/<(pre|textarea)\b/i.test(page)) fail('index.html: a <pre> or <textarea> would lose its spaces');
out.set('index.html', Buffer.from(page
  .replace(/<!--[\s\S]*?-->\n?/g, '')
  .replace(/^[ \t]+/gm, '')
  .replace('href="style.css"', `href="${names.get('style.css')}"`)
  .replace('href="print.css"', `href="${names.get('print.css')}"`)
  .replace(script, `${links}<script type="module" src="${names.get('app.js')}"></script>`)));

// What keeps its name: the manifest, and the pictures the browser fetches
// for itself (the tab's icon, the icons the manifest names).
out.set('manifest.webmanifest', readFileSync(join(here, 'manifest.webmanifest')));
for (const icon of ['watch.svg', 'watch32.png', 'watch48.png', 'watch128.png', 'watch256.png']) {
  out.set(`icons/${icon}`, readFileSync(join(root, 'window/resources', icon)));
}

rmSync(site, { recursive: true, force: true });
for (const [name, bytes] of out) {
  mkdirSync(dirname(join(site, name)), { recursive: true });
  writeFileSync(join(site, name), bytes);
}

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

const files = filesUnder(site).map((path) => relative(site, path).split('\\').join('/')).sort();
const digest = createHash('sha256');
for (const file of files) digest.update(file).update('\0').update(readFileSync(join(site, file)));
const version = digest.digest('hex').slice(0, 16);

// What the service worker keeps: the page, as the site's address ("./"),
// which a visit to index.html finds too; its code and style; the pictures it
// shows. What the browser fetches for itself (the manifest, the icons it
// names, the tab's icon) is the browser's to keep: the service worker's copy
// would be a second download.
const kept = ['./', ...files.filter((f) => f !== 'index.html' && f !== 'manifest.webmanifest' &&
  (!/\.(png|svg)$/.test(f) || shown.has(f)))];
const integrity = Object.fromEntries(kept.map((file) =>
  [file, `sha256-${digestOf(readFileSync(join(site, file === './' ? 'index.html' : file)), 'base64')}`]));

const worker = readFileSync(join(here, 'sw.js'), 'utf8');
const written = worker
  .replace(/^const VERSION = .*;$/m, `const VERSION = '${version}';`)
  .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(kept)};`)
  .replace(/^const INTEGRITY = .*;$/m, `const INTEGRITY = ${JSON.stringify(integrity)};`);
if (!written.includes(version) || written.includes('const FILES = [];') || written.includes('const INTEGRITY = {};')) {
  fail('sw.js: its VERSION, FILES and INTEGRITY lines were not found');
}
writeFileSync(join(site, 'sw.js'), written);
console.log(`Site ${version}: ${files.length + 1} files in ${site}`);
for (const [name, served] of names) console.log(`  ${name.padEnd(20)} ${served}`);
