// What the page needs to show the first plan, and the whole site, in bytes
// as they travel compressed (gzip at its best level, as static hosts serve
// text and WebAssembly).
//
//   node bench/web/sizes.mjs SITE_FOLDER

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { basename, dirname, join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/sizes.mjs SITE_FOLDER');
  process.exit(2);
}

// The page, its style and scripts, the core, and the two pictures it shows;
// the code and the pictures by their names before the build named them by
// their content ("pelundra.js" is served as "pelundra.98a6c854.js").
const FIRST_PLAN = ['index.html', 'style.css', 'app.js', 'state.js', 'view.js', 'storage.js', 'links.js', 'offline.js',
  'pelundra.js', 'plans.js', 'pelundra-core.mjs', 'pelundra-core.wasm', 'baby.png', 'icons/watch.svg'];

function builtName(file) {
  const folder = dirname(file);
  const served = readdirSync(join(site, folder));
  const name = basename(file);
  const dot = name.lastIndexOf('.');
  const hashed = served.filter((f) => f.startsWith(`${name.slice(0, dot)}.`) && f.endsWith(name.slice(dot)) &&
    /^[0-9a-f]{8}$/.test(f.slice(dot + 1, -(name.length - dot))));
  const found = hashed.length ? hashed : served.filter((f) => f === name);
  if (found.length !== 1) throw new Error(`${site}: ${found.length} files for ${file}`);
  return folder === '.' ? found[0] : `${folder}/${found[0]}`;
}

const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

let total = 0;
console.log('Needed for the first plan (gzip -9):');
for (const file of FIRST_PLAN.map(builtName)) {
  const size = gzipped(file);
  total += size;
  console.log(`  ${file.padEnd(28)} ${kb(statSync(join(site, file)).size).padStart(9)} -> ${kb(size).padStart(9)}`);
}
console.log(`  ${'total'.padEnd(28)} ${''.padStart(9)}    ${kb(total).padStart(9)}`);

const all = (folder) => readdirSync(folder).flatMap((name) => {
  const path = join(folder, name);
  return statSync(path).isDirectory() ? all(path) : [relative(site, path)];
});
const files = all(site);
console.log(`The whole site, ${files.length} files: ${kb(files.reduce((sum, f) => sum + gzipped(f), 0))} (gzip -9)`);
