// Lays out the site in one folder: the page's files, the core built by
// emscripten, the window's pictures as the page's icons, and the service
// worker told the build's version and every file it must keep.
//
//   node web/build.mjs CORE_FOLDER SITE_FOLDER
//
// The version is a digest of every file, so that any change makes a new
// cache and the page offers the update.

import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..');
const [coreFolder, site] = process.argv.slice(2);
if (!coreFolder || !site) {
  console.error('usage: node web/build.mjs CORE_FOLDER SITE_FOLDER');
  process.exit(2);
}

const copies = [
  ...['index.html', 'style.css', 'app.js', 'pelundra.js', 'plans.js', 'manifest.webmanifest'].map((f) => [join(here, f), f]),
  [join(coreFolder, 'pelundra-core.mjs'), 'pelundra-core.mjs'],
  [join(coreFolder, 'pelundra-core.wasm'), 'pelundra-core.wasm'],
  [join(root, 'window/resources/baby.png'), 'baby.png'],
  ...['watch.svg', 'watch32.png', 'watch48.png', 'watch128.png', 'watch256.png'].map((f) =>
    [join(root, 'window/resources', f), `icons/${f}`]),
];

rmSync(site, { recursive: true, force: true });
for (const [from, to] of copies) {
  mkdirSync(dirname(join(site, to)), { recursive: true });
  copyFileSync(from, join(site, to));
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

const worker = readFileSync(join(here, 'sw.js'), 'utf8');
const written = worker
  .replace(/^const VERSION = .*;$/m, `const VERSION = '${version}';`)
  .replace(/^const FILES = .*;$/m, `const FILES = ${JSON.stringify(['./', ...files])};`);
if (!written.includes(version) || written.includes('const FILES = [];')) {
  console.error('web/sw.js: its VERSION and FILES lines were not found');
  process.exit(1);
}
writeFileSync(join(site, 'sw.js'), written);
console.log(`Site ${version}: ${files.length + 1} files in ${site}`);
