// Debian's Chromium as root on a machine without network: no sandbox, and
// none of its own calls home. Shared by the tests and the benchmark.
//
//   node web/tests/chromium_flags.mjs   prints them, for a shell's command line

export const CHROMIUM_FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
];

if (import.meta.url === `file://${process.argv[1]}`) console.log(CHROMIUM_FLAGS.join(' '));
