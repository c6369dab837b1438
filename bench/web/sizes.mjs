// What the page needs to show the first plan, and the whole site, in bytes
// as they travel compressed (gzip at its best level, as static hosts serve
// text and WebAssembly).
//
//   node bench/web/sizes.mjs SITE_FOLDER

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/sizes.mjs SITE_FOLDER');
  process.exit(2);
}

// The page and what it names for the screen: its stylesheet (not the one
// for print), every module it preloads and its script, the pictures it
// shows; and the core's .wasm, which its code fetches.
const page = readFileSync(join(site, 'index.html'), 'utf8');
const named = [...page.matchAll(/<(link|script|img)\b([^>]*)>/g)].flatMap(([, tag, attributes]) => {
  const value = (name) => attributes.match(new RegExp(`\\b${name}="([^"]*)"`))?.[1];
  if (tag === 'link' && value('rel') === 'stylesheet' && value('media') !== 'print') return [value('href')];
  if (tag === 'link' && value('rel') === 'modulepreload') return [value('href')];
  if (tag === 'script' || tag === 'img') return [value('src')];
  return [];
});
const wasm = readdirSync(site).filter((f) => /^pelundra-core\.[0-9a-f]{8}\.wasm$/.test(f));
if (wasm.length !== 1 || named.length < 4) throw new Error(`${site}: not a built site`);
const FIRST_PLAN = ['index.html', ...named, ...wasm];

const gzipped = (file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

let total = 0;
console.log('Needed for the first plan (gzip -9):');
for (const file of FIRST_PLAN) {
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
