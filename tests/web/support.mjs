// Shared by the page's tests and its benchmark: a static server for build/web and Debian's
// Chromium, headless, driven by playwright-core (which never downloads a browser of its own).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { servePageFolder } from '../../tools/web-serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFolder = process.env.GLOAMVAT_WEB_DIR || path.resolve(here, '../../build/web');

// Serves the page's folder as `make serve` does (tools/web-serve.mjs: compressed copies, types,
// revalidation), on a free port of 127.0.0.1. `onRequest(request, file)` sees every request.
export async function servePage(folder = pageFolder, { onRequest = null } = {}) {
  return servePageFolder(folder, { onRequest });
}

export function chromiumPath() {
  if (process.env.GLOAMVAT_CHROMIUM) return process.env.GLOAMVAT_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not installed (tools/setup installs Debian\'s)');
  }
}

function chromiumArguments() {
  // WebGL drawn in software, as there is no GPU.
  const args = ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'];
  // Chromium refuses to run as root with its sandbox; only then is it turned off.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export async function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: chromiumArguments() });
}

// A browser with a profile of its own in FOLDER, kept across launches (its storage outlives the
// browser, as a phone's does); gives its one context. `options` are the context's (phone, locale).
export async function launchWithProfile(folder, options = {}) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), headless: true,
                                                    args: chromiumArguments(), ...options });
}

// A phone held upright: 390 x 844 CSS pixels at three device pixels each, touch first.
export const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Opens the page and waits for the game's first frame; gives the page.
// A page of the context's own may be given, to set it up (routes) before it opens.
export async function openGame(context, url, { timeout = 60000, page = null } = {}) {
  page = page || await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(String(error)));
  page.messages = [];
  page.on('console', (message) => {
    page.messages.push(message.text());
    if (/ERROR!/.test(message.text())) problems.push(message.text());
  });
  page.problems = problems;
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true, null, { timeout });
  return page;
}

// The game's answer to a probe request (the page must be opened with ?probe), as an object.
export async function probe(page, request) {
  const answer = await page.evaluate((r) => Module.gloamvatProbe(r), request);
  if (answer.startsWith('error: ')) throw new Error(`probe '${request}': ${answer}`);
  return JSON.parse(answer);
}

// Waits until the battle waits for the player (state 2, both timers run out), as the simulator's
// `idle` does; gives the dump.
export async function idle(page, { timeout = 30000 } = {}) {
  await page.waitForFunction(() => {
    const dump = JSON.parse(Module.gloamvatProbe('dump'));
    return dump.state === 'WAITING_FOR_PLAYER_INPUT_WHILE_POWER_IS_NOT_PENDING' &&
      dump.timers[0] <= 0 && dump.timers[1] <= 0;
  }, null, { timeout, polling: 50 });
  return probe(page, 'dump');
}

// A tile's centre in CSS pixels of the page.
export async function tileOnPage(page, column, row) {
  return canvasToPage(page, await probe(page, `tile ${column} ${row}`));
}

// The centre of the N-th visible button bound to an operation, in CSS pixels of the page.
export async function buttonOnPage(page, operation, index = 0) {
  return canvasToPage(page, await probe(page, `button ${operation} ${index}`));
}

// A condition for page.waitForFunction: the game shows that screen.
export const onScreen = (name) => `JSON.parse(Module.gloamvatProbe('dump')).screen === '${name}'`;

// Presses a button with a finger until `done` holds (a screen still fading in ignores touches).
export async function pressUntil(page, operation, index, done) {
  for (let attempt = 0; attempt < 10; ++attempt) {
    await page.waitForFunction(([op, n]) => !Module.gloamvatProbe(`button ${op} ${n}`).startsWith('error'),
                               [operation, index], { polling: 50 });
    const at = await buttonOnPage(page, operation, index);
    await page.touchscreen.tap(at.x, at.y);
    try {
      await page.waitForFunction(done, null, { polling: 50, timeout: 1000 });
      return;
    } catch {}
  }
  assert.fail(`pressing ${operation} ${index} did nothing`);
}

async function canvasToPage(page, at) {
  const scale = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { x: box.width / canvas.width, y: box.height / canvas.height, left: box.left, top: box.top };
  });
  return { x: scale.left + at.x * scale.x, y: scale.top + at.y * scale.y };
}

// Decodes an 8-bit RGB, RGBA or palette PNG (Chromium's screenshots, the page's atlas pages) into
// width, height and RGBA bytes.
export function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, colourType = 0, palette = null, alphas = null;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0); height = body.readUInt32BE(4); colourType = body[9];
      if (body[8] !== 8 || ![2, 3, 6].includes(colourType) || body[12] !== 0) throw new Error('unexpected PNG kind');
    } else if (type === 'PLTE') palette = body;
    else if (type === 'tRNS') alphas = body;
    else if (type === 'IDAT') data.push(body);
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const channels = colourType === 6 ? 4 : colourType === 2 ? 3 : 1, stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; ++x) {
      if (channels === 1) {
        const index = line[x];
        out.set([palette[index * 3], palette[index * 3 + 1], palette[index * 3 + 2],
                 alphas && index < alphas.length ? alphas[index] : 255], (y * width + x) * 4);
        continue;
      }
      out[(y * width + x) * 4] = line[x * channels];
      out[(y * width + x) * 4 + 1] = line[x * channels + 1];
      out[(y * width + x) * 4 + 2] = line[x * channels + 2];
      out[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    previous = line;
  }
  return { width, height, rgba: out };
}

// A finger pressed on one tile's centre, slid to another's over a few frames, and lifted.
export async function fingerDrag(page, from, to) {
  const cdp = await page.context().newCDPSession(page);
  const a = await tileOnPage(page, ...from), b = await tileOnPage(page, ...to);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
  await touch('touchStart', a);
  for (let step = 1; step <= 6; ++step) {
    await page.evaluate(() => new Promise(requestAnimationFrame));
    await touch('touchMove', { x: a.x + (b.x - a.x) * step / 6, y: a.y + (b.y - a.y) * step / 6 });
  }
  await page.evaluate(() => new Promise(requestAnimationFrame));
  await touch('touchEnd');
  await cdp.detach();
}

// The main process of the Chromium that runs with this profile (the one without a --type).
export function browserProcess(profile) {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let line;
    try {
      line = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    } catch {
      continue;
    }
    if (line.some((a) => a === `--user-data-dir=${profile}`) && !line.some((a) => a.startsWith('--type='))) return Number(pid);
  }
  return null;
}
