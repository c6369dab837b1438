// What weighs in the core's .wasm: its sections, the code by where it comes
// from, the largest functions and the data. It reads a build of the core
// that keeps the functions' names (emscripten's --profiling-funcs, the same
// code as the site's: bench/web/run links one), whose code and data are the
// site's byte for byte, its name section aside.
//
//   node bench/web/sizemap.mjs CORE.wasm [TOP]      (TOP functions, default 25)
//
// Sizes are in bytes as built; the share of the .wasm's gzip is each part's
// bytes gzipped alone (parts compress a little better together).

import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const [file, topText = '25'] = process.argv.slice(2);
if (!file) {
  console.error('usage: node bench/web/sizemap.mjs CORE.wasm [TOP]');
  process.exit(2);
}
const bytes = readFileSync(file);
if (bytes.readUInt32LE(0) !== 0x6d736100) throw new Error(`${file}: not WebAssembly`);

let at = 8;
function u32() {
  let value = 0;
  let shift = 0;
  for (;;) {
    const byte = bytes[at++];
    value += (byte & 0x7f) * 2 ** shift;
    if (byte < 0x80) return value;
    shift += 7;
  }
}
const text = (length) => bytes.toString('utf8', at, (at += length));

const SECTIONS = ['custom', 'type', 'import', 'function', 'table', 'memory', 'global', 'export', 'start',
  'element', 'code', 'data', 'data count'];
const sections = [];
const bodies = []; // [start, end) of each function defined here, in order
const segments = [];
let imported = 0;
const names = new Map();
while (at < bytes.length) {
  const id = bytes[at++];
  const size = u32();
  const end = at + size;
  let name = SECTIONS[id];
  if (id === 0) name = `custom "${text(u32())}"`;
  sections.push({ name, start: at, end });
  if (id === 2) {
    for (let n = u32(); n > 0; --n) {
      text(u32());
      text(u32());
      const kind = bytes[at++];
      if (kind === 0) {
        imported += 1;
        u32();
      } else if (kind === 1) {
        at += 1;
        const flags = u32();
        u32();
        if (flags & 1) u32();
      } else if (kind === 2) {
        const flags = u32();
        u32();
        if (flags & 1) u32();
      } else {
        at += 2;
      }
    }
  } else if (id === 10) {
    for (let n = u32(); n > 0; --n) {
      const length = u32();
      bodies.push([at, at + length]);
      at += length;
    }
  } else if (id === 11) {
    for (let n = u32(); n > 0; --n) {
      const start = at;
      const flags = u32();
      if (flags === 2) u32();
      if (flags !== 1) {
        // The offset, a constant expression up to its end (0x0b).
        while (bytes[at++] !== 0x0b);
      }
      const length = u32();
      segments.push({ start, end: at + length, length });
      at += length;
    }
  } else if (name === 'custom "name"') {
    while (at < end) {
      const kind = bytes[at++];
      const length = u32();
      const next = at + length;
      if (kind === 1) {
        for (let n = u32(); n > 0; --n) {
          const index = u32();
          names.set(index, text(u32()));
        }
      }
      at = next;
    }
  }
  at = end;
}
if (!names.size) throw new Error(`${file}: no function names (link it with --profiling-funcs)`);

const gz = (start, end) => gzipSync(bytes.subarray(start, end), { level: 9 }).length;
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const row = (label, size, zipped) =>
  console.log(`  ${label.padEnd(60)} ${kb(size).padStart(9)}${zipped === undefined ? '' : ` ${kb(zipped).padStart(9)} gzip`}`);

const shipped = sections.filter((s) => !s.name.startsWith('custom "name"'));
const shippedSize = 8 + shipped.reduce((sum, s) => sum + (s.end - s.start) + 6, 0);
console.log(`The core's .wasm by section (${kb(bytes.length)} with names, about ${kb(shippedSize)} without):`);
for (const s of shipped) row(s.name, s.end - s.start, gz(s.start, s.end));

// Where a function comes from, by its name.
function origin(name) {
  if (/pelundra::web::|^pelundra_/.test(name.split('(')[0])) return 'the binding (web/bindings.cpp, with what it inlines)';
  if (/^(?:[\w:<>, *&]+ )?(?:pelundra::|\(anonymous namespace\)::)/.test(name) && !/^[\w:<>, *&]*std::__2::/.test(name.split('(')[0])) {
    return 'the core (calendar, milestones, plan)';
  }
  if (/std::__2::/.test(name)) return 'libc++ (std::string, vector, map, variant, sort)';
  if (name === '__wasm_call_ctors') return 'static tables set up at start (__wasm_call_ctors)';
  if (/^(?:malloc|free|realloc|calloc|memalign|sbrk|claim_more_memory|attempt_allocate|emmalloc|emscripten_builtin)/.test(name)) return 'malloc (emmalloc)';
  if (/^(?:__cxa|__cxxabiv1|__dynamic_cast|__gxx|_Unwind|abort_message|__cxx|operator new|operator delete)/.test(name)) return 'C++ runtime (new, delete, terminate)';
  if (/^__(?:add|sub|mul|div)tf3$|tf2$|^__float\w*tf$|^__(?:extend|trunc)\w*tf|^(?:fmodl|scalbnl|copysignl|__multi3|__ashlti3|__lshrti3)$/.test(name)) {
    return 'long double arithmetic (strtod, fmodl)';
  }
  if (/^(?:printf_core|pop_arg|out|pad|getint|sn_write|v?snprintf|fmt_\w+|wctomb|wcrtomb|__getTypeName)$/.test(name)) {
    return 'snprintf';
  }
  return 'C library (sin, cos, fmod, memcpy, …)';
}

const functions = bodies.map(([start, end], i) => ({ name: names.get(imported + i) ?? `function ${imported + i}`, size: end - start, start, end }));
const groups = new Map();
for (const f of functions) {
  const g = groups.get(origin(f.name)) ?? { size: 0, count: 0, parts: [] };
  g.size += f.size;
  g.count += 1;
  g.parts.push(f);
  groups.set(origin(f.name), g);
}
console.log(`The code (${functions.length} functions) by where it comes from:`);
for (const [label, g] of [...groups].sort((a, b) => b[1].size - a[1].size)) {
  const zipped = gzipSync(Buffer.concat(g.parts.map((f) => bytes.subarray(f.start, f.end))), { level: 9 }).length;
  row(`${label} (${g.count})`, g.size, zipped);
}

const top = Number(topText);
console.log(`The ${top} largest functions:`);
for (const f of [...functions].sort((a, b) => b.size - a.size).slice(0, top)) {
  const short = f.name.length > 110 ? `${f.name.slice(0, 107)}...` : f.name;
  console.log(`  ${String(f.size).padStart(7)} B  ${short}`);
}

console.log(`The data (${segments.length} segments, the texts and tables the code reads):`);
for (const s of [...segments].sort((a, b) => b.length - a.length).slice(0, 5)) {
  row(`segment at ${s.start}`, s.length, gz(s.start, s.end));
}
