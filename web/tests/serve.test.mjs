// The site's server (web/serve.mjs, as `scripts/web` starts it) against
// malformed and hostile addresses, sent byte for byte as written: each is
// answered with its status and never with a file from outside the site's
// folder, and after each the same process still serves the page.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';

const SERVE = join(dirname(fileURLToPath(import.meta.url)), '..', 'serve.mjs');

const SECRET = 'a file beside the site, never to be served';
const PAGE = '<!doctype html><title>the page</title>';
const ICON = '<svg xmlns="http://www.w3.org/2000/svg"/>';

// A site of two files, a link out of it, and beside it a file of its own.
function makeSite() {
  const top = mkdtempSync(join(tmpdir(), 'pelundra-serve-'));
  const site = join(top, 'site');
  mkdirSync(join(site, 'icons'), { recursive: true });
  writeFileSync(join(site, 'index.html'), PAGE);
  writeFileSync(join(site, 'icons', 'watch.svg'), ICON);
  writeFileSync(join(top, 'secret.txt'), SECRET);
  symlinkSync(join(top, 'secret.txt'), join(site, 'outside.txt'));
  return { top, site };
}

// [method, request target as sent, status]
const REFUSED = [
  // Percent signs that do not decode.
  ['GET', '/%', 400],
  ['GET', '/%zz', 400],
  ['GET', '/index.html%', 400],
  ['GET', '/index.html%2', 400],
  ['GET', '/%e0%80%80', 400],
  ['GET', '/%c0%ae%c0%ae/secret.txt', 400],
  // Out of the folder, however the dots and slashes are written.
  ['GET', '/../secret.txt', 400],
  ['GET', '/icons/../../secret.txt', 400],
  ['GET', '/..%2fsecret.txt', 400],
  ['GET', '/..%2f..%2fetc/passwd', 400],
  ['GET', '/%2e%2e/secret.txt', 400],
  ['GET', '/%2E%2E%2Fsecret.txt', 400],
  ['GET', '/.%2e/secret.txt', 400],
  ['GET', '/icons/%2e%2e/%2e%2e/secret.txt', 400],
  ['GET', '/..', 400],
  ['GET', '/./index.html', 400],
  ['GET', '/icons/.', 400],
  // Backslashes, as sent and encoded.
  ['GET', '/..\\secret.txt', 400],
  ['GET', '/..%5csecret.txt', 400],
  ['GET', '/icons%5c..%5c..%5csecret.txt', 400],
  ['GET', '/icons\\watch.svg', 400],
  // A NUL or another control character.
  ['GET', '/index.html%00', 400],
  ['GET', '/index.html%00.svg', 400],
  ['GET', '/%00/../secret.txt', 400],
  ['GET', '/%0aindex.html', 400],
  ['GET', '/index.html%7f', 400],
  // Empty segments, which a client may read as a host.
  ['GET', '//', 400],
  ['GET', '//secret.txt', 400],
  ['GET', '//etc/passwd', 400],
  ['GET', '/icons//watch.svg', 400],
  ['GET', '/%2fsecret.txt', 400],
  // Not a path of this site.
  ['GET', 'secret.txt', 400],
  ['GET', '*', 400],
  ['GET', 'http://127.0.0.1/../secret.txt', 400],
  // A link in the folder to a file outside it.
  ['GET', '/outside.txt', 403],
  ['HEAD', '/outside.txt', 403],
  // Long paths: the server's own limit, then Node's on the request's head.
  ['GET', `/${'a'.repeat(1100)}`, 414],
  ['GET', `/${'../'.repeat(400)}secret.txt`, 414],
  ['GET', `/${'a'.repeat(20_000)}`, 431],
  // Files that are not there: a name too long for the file system, a folder.
  ['GET', `/${'a'.repeat(300)}`, 404],
  ['GET', '/icons', 404],
  ['GET', '/icons/', 404],
  ['GET', '/secret.txt', 404],
  // Only reading.
  ['POST', '/index.html', 405],
  ['DELETE', '/../secret.txt', 405],
];

// [request target, the file's text]: odd but harmless addresses of files
// in the folder.
const SERVED = [
  ['/', PAGE],
  ['/index.html', PAGE],
  ['/%69ndex.html', PAGE],
  ['/icons/watch.svg', ICON],
  ['/icons%2fwatch.svg', ICON],
  ['/?%', PAGE],
  ['/index.html?../../secret.txt', PAGE],
  [`/?${'q'.repeat(2000)}`, PAGE],
];

// One request written as it stands, on a connection of its own: its status
// and body. Node may answer an oversized head and close before it is all
// written; the answer is what counts.
function send(port, method, target) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1');
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', () => {});
    socket.on('close', () => {
      const text = Buffer.concat(chunks).toString('utf8');
      const status = text.match(/^HTTP\/1\.1 (\d{3}) /);
      if (!status) {
        fail(new Error(`no answer to ${method} ${target.slice(0, 60)}`));
        return;
      }
      done({ status: Number(status[1]), body: text.slice(text.indexOf('\r\n\r\n') + 4) });
    });
    // Written, not ended: the server closes the connection once it has answered.
    socket.write(`${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`, 'latin1');
  });
}

// The server as `node web/serve.mjs SITE 0` starts it, and the port it says.
async function start(t, site) {
  const server = spawn(process.execPath, [SERVE, site, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  server.stderr.on('data', (chunk) => { stderr += chunk; });
  t.after(() => server.kill());
  const port = await new Promise((done, fail) => {
    let stdout = '';
    server.stdout.on('data', (chunk) => {
      stdout += chunk;
      const found = stdout.match(/localhost:(\d+)/);
      if (found) done(Number(found[1]));
    });
    server.on('exit', (code) => fail(new Error(`the server ended (${code}): ${stderr}`)));
  });
  return { server, port, stderr: () => stderr };
}

const label = (method, target) => `${method} ${JSON.stringify(target.length > 60 ? `${target.slice(0, 60)}…` : target)}`;

test('hostile addresses are refused, and the page is served after each', async (t) => {
  const { top, site } = makeSite();
  t.after(() => rmSync(top, { recursive: true, force: true }));
  const { server, port, stderr } = await start(t, site);

  for (const [method, target, status] of REFUSED) {
    await t.test(label(method, target), async () => {
      const answer = await send(port, method, target);
      assert.equal(answer.status, status);
      assert.ok(!answer.body.includes(SECRET), 'nothing from outside the folder');
      // The same process goes on: the page as it is.
      assert.equal(server.exitCode, null, 'the server is still running');
      const page = await send(port, 'GET', '/');
      assert.equal(page.status, 200);
      assert.equal(page.body, PAGE);
    });
  }
  assert.equal(stderr(), '');
});

test('odd addresses of files in the folder are served', async (t) => {
  const { top, site } = makeSite();
  t.after(() => rmSync(top, { recursive: true, force: true }));
  const { port } = await start(t, site);

  for (const [target, body] of SERVED) {
    await t.test(label('GET', target), async () => {
      assert.deepEqual(await send(port, 'GET', target), { status: 200, body });
    });
  }
});
