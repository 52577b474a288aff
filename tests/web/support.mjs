// Shared by the page's tests and its benchmark: a static server for build/web and Debian's
// Chromium, headless, driven by playwright-core (which never downloads a browser of its own).
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = process.env.GLOAMVAT_WEB_DIR || path.resolve(here, '../../build/web');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
};

// Serves the page's folder on a free port of 127.0.0.1; only files inside it, GET and HEAD only.
export async function servePage(folder = pageFolder) {
  if (!existsSync(path.join(folder, 'index.html'))) {
    throw new Error(`no page in ${folder}: run \`make web\` first`);
  }
  const root = path.resolve(folder);
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.resolve(root, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if ((request.method !== 'GET' && request.method !== 'HEAD') || !file.startsWith(root + path.sep) ||
        !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                              'Cache-Control': 'no-store' });
    if (request.method === 'HEAD') response.end(); else createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export function chromiumPath() {
  if (process.env.GLOAMVAT_CHROMIUM) return process.env.GLOAMVAT_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not installed (tools/setup installs Debian\'s)');
  }
}

export async function launchChromium() {
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required'];
  // Chromium refuses to run as root with its sandbox; only then is it turned off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// A phone held upright: 390 x 844 CSS pixels at three device pixels each, touch first.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the page and waits for the game's first frame; gives the page.
export async function openGame(context, url, { timeout = 60000 } = {}) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.on('console', (message) => { if (/ERROR!/.test(message.text())) problems.push(message.text()); });
  page.problems = problems;
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true, null, { timeout });
  return page;
}
