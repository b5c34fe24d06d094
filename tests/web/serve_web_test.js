// The development server (scripts/serve_web.mjs) under requests a page of any origin can make: malformed
// paths are answered with 400 and the server goes on; only its own names are served (no DNS rebinding).
// Usage: node serve_web_test.js
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import {serve} from '../../scripts/serve_web.mjs';

let failed = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed += 1;
}

// The status of a GET of the raw path with the Host header given; 0 when the server did not answer.
function status(port, rawPath, host) {
  return new Promise(resolve => {
    const request = http.get({host: '127.0.0.1', port, path: rawPath, headers: {host}}, response => {
      response.resume();
      resolve(response.statusCode);
    });
    request.on('error', () => resolve(0));
  });
}

const directory = fs.mkdtempSync(path.join(os.tmpdir(), 'serve-web-'));
fs.writeFileSync(path.join(directory, 'index.html'), '<!doctype html>');
const {server} = await serve(directory);
const {port} = server.address();
const own = `127.0.0.1:${port}`;
try {
  const cases = [
    ['/', own, 200],
    ['/index.html', `localhost:${port}`, 200],
    ['/%', own, 400],
    ['/%E0%A4%A', own, 400],
    ['/%00', own, 400],
    ['/index.html%00.png', own, 400],
    ['/..%2F..%2Fetc%2Fpasswd', own, 404],  // stays inside the directory
    ['/missing.js', own, 404],
    ['/', `rebound.example:${port}`, 403],
    ['/', '127.0.0.1', 403],
    ['/', `127.0.0.1:${port + 1}`, 403],
    ['/', `localhost.example:${port}`, 403],
  ];
  for (const [rawPath, host, expected] of cases) {
    const got = await status(port, rawPath, host);
    check(got === expected, `GET ${rawPath} for Host ${host}: ${expected} (${got})`);
  }
  check((await status(port, '/', own)) === 200, 'the server still answers after them all');
} finally {
  server.close();
  fs.rmSync(directory, {recursive: true});
}
console.log(`serve_web: ${failed ? `${failed} failed` : 'all passed'}`);
process.exit(failed === 0 ? 0 : 1);
