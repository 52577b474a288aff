#!/usr/bin/env node
// Serves the page's folder (build/web) as a phone's browser should get it: every file from inside
// the folder only, GET and HEAD only, with its type, and compressed where the folder holds a
// precompressed copy beside it (NAME.br, NAME.gz; tools/web-finish writes them) and the browser
// takes it. Files are revalidated on every visit (an ETag answers "not modified"), so a new build
// is seen at once; offline play comes from the page's service worker, not from the HTTP cache.
//   node tools/web-serve.mjs [FOLDER] [--port N] [--host ADDRESS]
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};
// Chosen in this order when the browser accepts more than one.
const encodings = [['br', '.br'], ['gzip', '.gz']];

function isFile(file) {
  try {
    return statSync(file).isFile();
  } catch {
    return false;
  }
}

// A request handler for FOLDER; `onRequest(request, file)` lets a test see what was asked for.
export function pageHandler(folder, { onRequest = null } = {}) {
  const root = path.resolve(folder);
  return (request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if ((request.method !== 'GET' && request.method !== 'HEAD') || !file.startsWith(root + path.sep) ||
        file.endsWith('.br') || file.endsWith('.gz') || !isFile(file)) {
      response.writeHead(404).end();
      return;
    }
    if (onRequest) onRequest(request, file);
    const accepted = String(request.headers['accept-encoding'] || '').split(',').map((e) => e.trim().split(';')[0]);
    let body = file, encoding = null;
    for (const [name, suffix] of encodings) {
      if (accepted.includes(name) && isFile(file + suffix) && statSync(file + suffix).mtimeMs >= statSync(file).mtimeMs) {
        body = file + suffix;
        encoding = name;
        break;
      }
    }
    const stat = statSync(file);
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache', 'ETag': tag, 'Vary': 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = statSync(body).size;
    response.writeHead(200, headers);
    if (request.method === 'HEAD') response.end(); else createReadStream(body).pipe(response);
  };
}

export async function servePageFolder(folder, { port = 0, host = '127.0.0.1', onRequest = null } = {}) {
  if (!existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}: run \`make web\` first`);
  const server = createServer(pageHandler(folder, { onRequest }));
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, resolve);
  });
  const shown = host === '0.0.0.0' ? '127.0.0.1' : host;
  return { url: `http://${shown}:${server.address().port}/`, server,
           close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }) };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  let folder = 'build/web', port = 8080, host = '0.0.0.0';
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--port') port = Number(args[++i]);
    else if (args[i] === '--host') host = args[++i];
    else folder = args[i];
  }
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('tools/web-serve.mjs: --port takes a number from 0 to 65535');
    process.exit(2);
  }
  try {
    const served = await servePageFolder(folder, { port, host });
    console.log(`serving ${path.resolve(folder)} on ${host}:${served.server.address().port}`);
  } catch (error) {
    console.error(`tools/web-serve.mjs: ${error.message}`);
    process.exit(1);
  }
}
