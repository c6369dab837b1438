// Serves the built site from one folder over HTTP on this machine, as a
// static host would: the right types, compressed when the browser takes it,
// the page's Content Security Policy as a header too, and nothing cached
// past a reload (the service worker keeps the site, not the HTTP cache).
// Only files inside the folder are served: an address that is malformed or
// would lead out of it is refused (400, 403, 414), and the server goes on.
//
//   node web/serve.mjs SITE_FOLDER [PORT]        (8080 when not given; 0 for any free one)
//
// The tests start it on a free port with serve(folder, { port: 0 }).

import { createServer } from 'node:http';
import { readFile, realpath } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

export const POLICY =
  "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'; form-action 'none'";

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json; charset=utf-8',
};
const COMPRESSED = new Set(['.html', '.css', '.js', '.mjs', '.wasm', '.webmanifest', '.svg', '.json']);

// The longest path (before its query) that is looked up; the site's are short.
const LONGEST_PATH = 1024;

/**
 * The path of a request's target, decoded ("/icons/watch48.png"), or the
 * status to answer when it names no file of the site: 400 for a target that
 * is not a path, a percent sign that does not decode, a segment that is
 * empty, "." or ".." (however encoded), a backslash or a control character;
 * 414 for one too long. The query is left out.
 * @param {string} target
 * @returns {{ path: string } | { status: number }}
 */
function pathOf(target) {
  const raw = target.split(/[?#]/, 1)[0];
  if (!raw.startsWith('/')) return { status: 400 };
  if (raw.length > LONGEST_PATH) return { status: 414 };
  let path;
  try {
    path = decodeURIComponent(raw);
  } catch {
    return { status: 400 };
  }
  if (/[\\\x00-\x1f\x7f]/.test(path)) return { status: 400 };
  // The segments between slashes; the last is empty for a folder's index.
  const segments = path.slice(1).split('/');
  if (segments.slice(0, -1).some((s) => s === '') || segments.some((s) => s === '.' || s === '..')) {
    return { status: 400 };
  }
  return { path };
}

const REASONS = { 400: 'Bad request', 403: 'Forbidden', 404: 'Not found', 405: 'Method not allowed', 414: 'URI too long' };

function refuse(response, status) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' }).end(REASONS[status] ?? '');
}

/**
 * @param {string} folder
 * @param {{ port?: number, host?: string }} [options]
 * @returns {Promise<{ url: string, close: () => Promise<void>, replace: (path: string, body: string | null) => void }>}
 */
export async function serve(folder, { port = 8080, host = '127.0.0.1' } = {}) {
  const base = await realpath(resolve(folder));
  // Bodies served instead of the files, by path: for tests of a new build.
  const replaced = new Map();
  async function answer(request, response) {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      refuse(response, 405);
      return;
    }
    const target = pathOf(request.url ?? '');
    if (!('path' in target)) {
      refuse(response, target.status);
      return;
    }
    const { path } = target;
    const file = normalize(join(base, path.endsWith('/') ? `${path}index.html` : path));
    let body;
    if (replaced.has(path)) {
      body = Buffer.from(replaced.get(path));
    } else {
      // The file itself, links followed, must be in the site's folder.
      let real;
      try {
        real = await realpath(file);
      } catch {
        refuse(response, 404);
        return;
      }
      if (real !== base && !real.startsWith(base + sep)) {
        refuse(response, 403);
        return;
      }
      try {
        body = await readFile(real);
      } catch {
        refuse(response, 404);
        return;
      }
    }
    const type = extname(file);
    const headers = {
      'Content-Type': TYPES[type] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Content-Security-Policy': POLICY,
      'X-Content-Type-Options': 'nosniff',
    };
    if (COMPRESSED.has(type) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
      body = gzipSync(body);
      headers['Content-Encoding'] = 'gzip';
      headers.Vary = 'Accept-Encoding';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  }
  // Whatever one request does, the server goes on serving the next.
  const server = createServer((request, response) => {
    answer(request, response).catch(() => {
      if (response.headersSent) response.destroy();
      else response.writeHead(500).end();
    });
  });
  await new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, done);
  });
  const address = server.address();
  return {
    url: `http://${host === '127.0.0.1' ? '127.0.0.1' : 'localhost'}:${address.port}/`,
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(() => done());
    }),
    replace: (path, text) => (text === null ? replaced.delete(path) : replaced.set(path, text)),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: node web/serve.mjs SITE_FOLDER [PORT]');
    process.exit(2);
  }
  const site = await serve(folder, { port: Number(port) });
  console.log(`Pelundra: http://localhost:${new URL(site.url).port}/ で開けます（止めるには Ctrl+C）`);
  process.on('SIGINT', () => site.close().then(() => process.exit(0)));
  process.on('SIGTERM', () => site.close().then(() => process.exit(0)));
}
