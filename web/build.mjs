// Lays out the site in one folder: the page's files, the core built by
// emscripten, the window's pictures as the page's icons, and the service
// worker told the build's version and every file it must keep.
//
//   node web/build.mjs CORE_FOLDER SITE_FOLDER
//
// The page's code is one file: its modules and the core's glue bundled and
// minified by esbuild (Debian's) from app.js, which also hands the tests
// and the benchmark the core's loader. The stylesheets are minified by
// esbuild too. A phone's first visit downloads few, small files.
//
// The code is named by its content, as a static site's bundler names it: the
// stylesheets, the page's code and the core's .wasm get a digest in their
// names ("pelundra-core.3f9a2c1d.wasm"), and each file names the others by
// those names, so that a page can only ever load the code it was built with:
//
//   index.html -> style.HASH.css, print.HASH.css, app.HASH.js
//   app.HASH.js -> pelundra-core.HASH.wasm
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

// esbuild's output for `args`, the input given on its standard input.
function esbuild(args, input) {
  const run = spawnSync('esbuild', [...args, '--log-level=warning'], { input, encoding: 'utf8' });
  if (run.error || run.status !== 0) fail(`esbuild: ${run.error?.message ?? run.stderr}`);
  return run.stdout;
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
    (names.has(name) ? `${quote}./${names.get(name)}${quote}` : whole));
}

function addHashed(name, bytes) {
  const served = hashedName(name, bytes);
  names.set(name, served);
  out.set(served, bytes);
}

// The core's .wasm, which the page's code names.
addHashed('pelundra-core.wasm', readFileSync(join(coreFolder, 'pelundra-core.wasm')));

// The page's code: its modules and the core's glue, as esbuild bundles them
// from a copy of the page's folder with the glue beside them.
const sources = mkdtempSync(join(tmpdir(), 'pelundra-sources-'));
process.on('exit', () => rmSync(sources, { recursive: true, force: true }));
for (const name of readdirSync(here).filter((f) => f.endsWith('.js'))) {
  writeFileSync(join(sources, name), readFileSync(join(here, name)));
}
const glue = readFileSync(join(coreFolder, 'pelundra-core.mjs'), 'utf8');
writeFileSync(join(sources, 'pelundra-core.mjs'), glue.replaceAll('pelundra-core.wasm', names.get('pelundra-core.wasm')));
const code = esbuild([join(sources, 'app.js'), '--bundle', '--format=esm', '--minify', '--legal-comments=none']);
if (/\bimport\s*[{("'*]|\bfrom\s*["']/.test(code.replace(/import\.meta/g, ''))) {
  fail('app.js: the bundle still imports a module');
}
addHashed('app.js', Buffer.from(renamed(code)));
for (const sheet of ['style.css', 'print.css']) {
  addHashed(sheet, Buffer.from(esbuild(['--loader=css', '--minify'], readFileSync(join(here, sheet), 'utf8'))));
}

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
// The page without its comments and indentation (it has no <pre> or
// <textarea>, whose spaces would count).
if (/<(pre|textarea)\b/i.test(page)) fail('index.html: a <pre> or <textarea> would lose its spaces');
out.set('index.html', Buffer.from(page
  .replace(/<!--[\s\S]*?-->\n?/g, '')
  .replace(/^[ \t]+/gm, '')
  .replace('href="style.css"', `href="${names.get('style.css')}"`)
  .replace('href="print.css"', `href="${names.get('print.css')}"`)
  .replace(script, `<script type="module" src="${names.get('app.js')}"></script>`)));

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
