// A tiny static server for the web pages (./run.sh --web, the browser tests):
//   node scripts/serve_web.mjs DIRECTORY [PORT]
// Listens on 127.0.0.1 only, on the port given or a free one, and prints "Serving http://127.0.0.1:PORT/"
// once it listens.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The file a request's path names inside root, or null when the path is malformed (a bad escape, a NUL)
// or leaves root.
function fileOf(root, url) {
  let urlPath;
  try {
    urlPath = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (urlPath.includes('\0')) return null;
  const file = path.join(root, path.normalize(urlPath));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return urlPath.endsWith('/') ? path.join(file, 'index.html') : file;
}

// Starts serving the directory; resolves to the server and its address. Only requests for this server by
// its own name are answered (Host 127.0.0.1 or localhost with its port), so that a page of another name
// that resolves to 127.0.0.1 cannot read through it.
export function serve(directory, port = 0) {
  const root = path.resolve(directory);
  const server = http.createServer((request, response) => {
    try {
      answer(request, response);
    } catch (error) {
      console.error(`Answering ${request.url} failed:`, error);
      if (!response.headersSent) response.writeHead(500);
      response.end();
    }
  });
  const answer = (request, response) => {
    const {port: listening} = server.address();
    if (![`127.0.0.1:${listening}`, `localhost:${listening}`].includes(request.headers.host)) {
      response.writeHead(403, {'Content-Type': 'text/plain'}).end('Forbidden\n');
      return;
    }
    const file = fileOf(root, request.url);
    if (file === null) {
      response.writeHead(400, {'Content-Type': 'text/plain'}).end('Bad request\n');
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('Not found\n');
        return;
      }
      response.writeHead(200, {
        'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      response.end(data);
    });
  };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({server, url: `http://127.0.0.1:${server.address().port}/`});
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [directory, port] = process.argv.slice(2);
  if (!directory) {
    console.error('Usage: node serve_web.mjs DIRECTORY [PORT]');
    process.exit(2);
  }
  serve(directory, Number(port || 0)).then(({url}) => console.log(`Serving ${url}`), error => {
    if (error.code === 'EADDRINUSE') {
      console.error(`Port ${port} of 127.0.0.1 is taken by another program. Pick another one: ` +
                    `./run.sh --web --port N (or node serve_web.mjs DIRECTORY N).`);
    } else {
      console.error(`Cannot serve on port ${port}: ${error.message}`);
    }
    process.exit(1);
  });
}
