// The page in headless Chromium held like a phone: a finger's drag merges, a merge plays a turn,
// the player's data outlives a reload, the back gesture is the back key, a hidden tab saves, the
// safe area reaches the game, the board fits the screen whole, the CJK fonts come in a package
// of their own: before the first frame for a browser set to Korean, Japanese or Chinese, after it
// for any other; so do the pictures beyond the menu's; the loading screen and the notice to turn a
// phone held sideways speak the browser's language; there is no quitting; and the page installs
// and plays offline, a new build replacing the old whole.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { buttonOnPage, decodePng, fingerDrag, idle, launchChromium, launchWithProfile, onScreen, openGame, pageFolder, phone, pressUntil, probe, servePage, tileOnPage } from './support.mjs';
import { pageHandler } from '../../tools/web-serve.mjs';

let server, browser;
before(async () => {
  server = await servePage();
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Sword1 + Coin makes Sword4 (health summed) on the coin's tile; Sword1 + Sword1 makes Sword2.
const board = [
  'HealingPotion:3 Bones:1 HealingPotion:3 Bones:1 HealingPotion:3',
  'Bones:1 HealingPotion:3 Bones:1 HealingPotion:3 Bones:1',
  'HealingPotion:3 Bones:1 HealingPotion:3 Bones:1 HealingPotion:3',
  'Bones:1 HealingPotion:3 Bones:1 HealingPotion:3 Bones:1',
  'HealingPotion:3 Bones:1 HealingPotion:3 Bones:1 HealingPotion:3',
  'Sword1:2 Coin:5 Sword1:3 Sword1:4 Bones:1',
].join(';');

async function startBattle(context) {
  const page = await openGame(context, server.url + '?battle=0&probe');
  await idle(page);
  await probe(page, 'board ' + board);
  return page;
}

async function mouseDrag(page, from, to) {
  const a = await tileOnPage(page, ...from), b = await tileOnPage(page, ...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down();
  await page.mouse.move(b.x, b.y, { steps: 6 });
  await page.mouse.up();
}

// What IndexedDB itself holds for a file of /data, read without the game: its size in the current
// snapshot (0 for none). Runs in the page.
function storedFileSize(file) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('gloamvat-saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const reading = open.result.transaction(['snapshots', 'current']);
      const current = reading.objectStore('current').get('current');
      current.onsuccess = () => {
        const snapshot = reading.objectStore('snapshots').get(current.result);
        snapshot.onsuccess = () => {
          const entry = snapshot.result && snapshot.result.entries.find((e) => e.path === file);
          resolve(entry ? entry.contents.length : 0);
        };
      };
      reading.onerror = () => reject(reading.error);
    };
  });
}

const tile = (dump, column, row) => dump.board[column][row] && `${dump.board[column][row].type}:${dump.board[column][row].health}`;

test('a finger dragged across the board merges, and the merge is a turn; the mouse does the same', async () => {
  const context = await browser.newContext(phone);
  const page = await startBattle(context);
  const before = await probe(page, 'dump');
  assert.equal(before.turn, 0);
  assert.equal(tile(before, 1, 0), 'Coin:5');

  await fingerDrag(page, [0, 0], [1, 0]);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).turn === 1, null, { polling: 50 });
  let dump = await idle(page);
  assert.equal(tile(dump, 1, 0), 'Sword4:7', 'the sword and the coin became one on the coin\'s tile');
  assert.equal(tile(dump, 0, 4), 'HealingPotion:3', 'the column fell by one');
  assert.equal(dump.turn, 1);
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1],
                   'the drag neither scrolled nor zoomed the page');

  await mouseDrag(page, [3, 0], [2, 0]);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).turn === 2, null, { polling: 50 });
  dump = await idle(page);
  assert.equal(tile(dump, 2, 0), 'Sword2:7');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('sound held back by the browser starts with the first touch', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url + '?probe');
  // Headless Chromium lets any page play, so the hold a phone's browser puts on sound until the
  // first touch is made here by hand.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await page.touchscreen.tap(195, 700);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { polling: 50 });
  await context.close();
});

test('the player\'s data is kept in the browser: a discovered recipe outlives a reload and a new tab', async () => {
  const context = await browser.newContext(phone);
  let page = await startBattle(context);
  assert.ok(page.messages.some((m) => /setting default values/.test(m)), 'a new player at first');
  const recipesBefore = (await probe(page, 'player listOfUnlockedAlchemyRecipes')).value;
  await fingerDrag(page, [0, 0], [1, 0]);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).turn === 1, null, { polling: 50 });
  await idle(page);
  const recipesAfter = (await probe(page, 'player listOfUnlockedAlchemyRecipes')).value;
  assert.notEqual(recipesAfter, recipesBefore, 'the merge discovered a recipe');
  await page.evaluate(() => Module.gloamvatSaved());

  page.messages.length = 0;
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
  assert.equal((await probe(page, 'player listOfUnlockedAlchemyRecipes')).value, recipesAfter);
  // The main copy comes back from the browser's storage. The spare copy in the application
  // folder is written only on leaving the game or on the menus' saving screens, which this
  // player never reached, so the loader's line that it is missing is no fault.
  assert.ok(page.messages.includes('Game save file 1 load successfull'), page.messages.join('\n'));
  assert.ok(!page.messages.some((m) => /setting default values|save copy [12] is|WARNING!/.test(m)), page.messages.join('\n'));

  // A new tab of the same site reads the same storage.
  await page.close();
  page = await openGame(context, server.url + '?probe');
  assert.equal((await probe(page, 'player listOfUnlockedAlchemyRecipes')).value, recipesAfter);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the browser\'s back gesture is the back key: it opens and closes the battle\'s quit panel', async () => {
  const context = await browser.newContext(phone);
  const page = await startBattle(context);
  assert.equal((await probe(page, 'panels')).battleQuit, false);
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('panels')).battleQuit === true, null, { polling: 50 });
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('panels')).battleQuit === false, null, { polling: 50 });
  assert.equal(new URL(page.url()).host, new URL(server.url).host, 'the page is still the game');

  // After a reload the page neither piles up history entries nor loses the gesture.
  const entries = await page.evaluate(() => history.length);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
  await idle(page);
  assert.equal(await page.evaluate(() => history.length), entries);
  await page.evaluate(() => history.back());
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('panels')).battleQuit === true, null, { polling: 50 });
  await context.close();
});

test('a hidden tab writes the save to the browser\'s storage at once, and its game time stands still until shown', async () => {
  const context = await browser.newContext(phone);
  const page = await startBattle(context);
  await page.evaluate(() => Module.gloamvatSaved());
  // Change the record without any screen switch (which would save by itself), then hide the tab.
  await fingerDrag(page, [0, 0], [1, 0]);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).turn === 1, null, { polling: 50 });
  await idle(page);
  await page.evaluate(() => Module.gloamvatSaved());
  const writes = await page.evaluate(() => Module.gloamvatSaveWrites);
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction((n) => Module.gloamvatSaveWrites > n, writes, { polling: 50 });
  const stored = await page.evaluate(storedFileSize, '/data/Gloamvat/gameSave.dat');
  assert.ok(stored > 0, 'the main save file is in IndexedDB');

  // Headless Chromium goes on painting a "hidden" page, so the frames keep coming: the game
  // itself stands still.
  const frames = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const time = async () => (await probe(page, 'screen')).time;
  const hiddenAt = await time();
  for (let i = 0; i < 30; ++i) await frames();  // longer than the longest frame the game counts (1/3 s)
  assert.equal(await time(), hiddenAt, 'no game time passes in the background');
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction((t) => JSON.parse(Module.gloamvatProbe('screen')).time > t, hiddenAt, { polling: 20 });
  const shownAt = await time();
  assert.ok(shownAt - hiddenAt < 0.3, `the time away is not counted (${shownAt - hiddenAt} s of game time)`);
  await context.close();
});

test('held upright at 390 x 844 CSS pixels and 3x, the canvas has every device pixel and the board shows whole', async () => {
  const context = await browser.newContext(phone);
  // The level's own board, once its items have grown in.
  const page = await openGame(context, server.url + '?battle=0&probe');
  await idle(page);
  await page.waitForTimeout(1000);
  const screen = await probe(page, 'screen');
  assert.deepEqual([screen.width, screen.height], [1170, 2532], 'a high-DPI canvas');
  assert.deepEqual(screen.safe, [0, 0, 1170, 2532], 'no insets on this screen');

  const corners = [await probe(page, 'tile 0 0'), await probe(page, 'tile 4 5')];
  const half = (corners[1].x - corners[0].x) / 8;  // half a tile, in pixels
  const left = corners[0].x - half, right = corners[1].x + half, top = corners[1].y - half, bottom = corners[0].y + half;
  assert.ok(left >= 0 && top >= 0 && right <= 1170 && bottom <= 2532, `board ${left},${top} - ${right},${bottom}`);

  const shot = await page.screenshot();
  const folder = path.join(pageFolder, '..', 'web-test');
  mkdirSync(folder, { recursive: true });
  writeFileSync(path.join(folder, 'phone-390x844@3x.png'), shot);
  const picture = decodePng(shot);
  assert.deepEqual([picture.width, picture.height], [1170, 2532]);
  // Every tile's middle is drawn: brighter than the dark page behind the board.
  for (let column = 0; column < 5; ++column) {
    for (let row = 0; row < 6; ++row) {
      const at = await probe(page, `tile ${column} ${row}`);
      let lit = 0, counted = 0;
      for (let dy = -half * 0.8; dy <= half * 0.8; dy += 6) {
        for (let dx = -half * 0.8; dx <= half * 0.8; dx += 6) {
          const i = (Math.round(at.y + dy) * picture.width + Math.round(at.x + dx)) * 4;
          ++counted;
          if (picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2] > 120) ++lit;
        }
      }
      assert.ok(lit > counted / 3, `tile ${column} ${row} is drawn (${lit} of ${counted} points lit)`);
    }
  }
  await context.close();
});

test('the safe area the browser reports (a notch and a home indicator) reaches the game in device pixels', async (t) => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  try {
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, bottom: 34, left: 0, right: 0 } });
  } catch (error) {
    t.skip(`this Chromium cannot emulate a safe area: ${error.message}`);
    await context.close();
    return;
  }
  await page.goto(server.url + '?battle=0&probe');
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('screen')).safe[1] > 0, null, { polling: 50 });
  const screen = await probe(page, 'screen');
  assert.deepEqual(screen.safe, [0, 47 * 3, 1170, 2532 - (47 + 34) * 3]);
  await context.close();
});

// The CJK fonts: where they are packed, and the fonts the game draws with as they arrive.
const cjkFolder = '/usr/share/fonts/opentype/noto/';
const fullCjk = (face) => `${cjkFolder}NotoSansCJK-Regular.ttc#${face}`;
const standIn = (face) => `${cjkFolder}NotoSansCJK-Names.ttc#${face}`;
const kText = 0, kKorean = 4, kJapanese = 5, kSimplified = 6, kTraditional = 7;
const fontLines = (page) => page.messages.filter((m) => /fonts (have arrived|could not be fetched)|font .* is missing/.test(m));

// The files of a package as its loader lists them: path and size.
function packageFiles(loader) {
  const metadata = /loadPackage\((\{"files":.*?"package_uuid": *"[^"]*"\})\)/s.exec(readFileSync(path.join(pageFolder, loader), 'utf8'));
  assert.ok(metadata, `no package list in ${loader}`);
  return Object.fromEntries(JSON.parse(metadata[1]).files.map((f) => [f.filename, f.end - f.start]));
}

// Holds the CJK package's requests until released; says whether the game had drawn its first
// frame when the page asked for it.
async function holdCjkPackage(page) {
  const held = { requests: 0, afterFirstFrame: [] };
  let release;
  held.released = new Promise((resolve) => { release = resolve; });
  held.release = release;
  await page.route('**/fonts-cjk.data', async (route) => {
    ++held.requests;
    held.afterFirstFrame.push(await page.evaluate(() => !!(window.Module && Module.gloamvatReady)));
    await held.released;
    await route.continue();
  });
  return held;
}

const inLanguage = (id) => `JSON.parse(Module.gloamvatProbe('fonts')).language === ${id}`;

test('the first download holds the game and the language list\'s names; the CJK fonts are a package of their own', () => {
  const first = packageFiles('index.js'), cjk = packageFiles('fonts-cjk.js');
  const size = (file) => statSync(path.join(pageFolder, file)).size;
  console.log(`index.data ${(size('index.data') / 1e6).toFixed(2)} MB, fonts-cjk.data ${(size('fonts-cjk.data') / 1e6).toFixed(2)} MB`);
  for (const name of ['NotoSansCJK-Regular.ttc', 'NotoSansCJK-Bold.ttc']) {
    assert.ok(!((cjkFolder + name) in first), `${name} is not in index.data`);
    assert.ok(cjk[cjkFolder + name] > 1e6, `${name} is in fonts-cjk.data, at the path the game opens`);
  }
  assert.ok(first[cjkFolder + 'NotoSansCJK-Names.ttc'] < 200e3, 'the names\' cut is small');
  assert.ok('/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf' in first, 'the Latin and Cyrillic font starts with the game');
  assert.ok(size('index.data') < size('fonts-cjk.data'), 'the CJK fonts were most of the first download');
});

test('a browser set to Japanese waits for the CJK fonts: its first frame draws Japanese with the full font', async () => {
  // The fonts may come in after the rest of the start, or before the game's module is there.
  for (const fontsLast of [true, false]) {
    const context = await browser.newContext({ ...phone, locale: 'ja-JP' });
    const page = await context.newPage();
    const held = await holdCjkPackage(page);
    let fontsIn = false;
    if (!fontsLast) {
      held.release();
      page.on('requestfinished', (request) => { if (request.url().endsWith('/fonts-cjk.data')) fontsIn = true; });
      await page.route('**/index.wasm', async (route) => {
        while (!fontsIn) await new Promise((resolve) => setTimeout(resolve, 20));
        await route.continue();
      });
    }
    const opening = openGame(context, server.url + '?probe', { page });
    if (fontsLast) {
      while (held.requests === 0) await new Promise((resolve) => setTimeout(resolve, 50));
      await new Promise((resolve) => setTimeout(resolve, 1500));  // longer than the rest takes to load
      assert.equal(await page.evaluate(() => !!(window.Module && Module.gloamvatReady)), false, 'no frame before the fonts are in');
      held.release();
    }
    await opening;
    assert.deepEqual(held.afterFirstFrame, [false], 'asked for once, before the game started');
    const fonts = await probe(page, 'fonts');
    assert.equal(fonts.language, 20, 'the game speaks the browser\'s language');
    assert.equal(fonts.roles[kText], fullCjk(0));
    assert.deepEqual([kKorean, kSimplified, kTraditional].map((role) => fonts.roles[role]), [fullCjk(1), fullCjk(2), fullCjk(3)]);
    assert.equal(await page.evaluate(() => Module.gloamvatCjkFonts), 'arrived');
    assert.deepEqual(fontLines(page), [], 'nothing to say about fonts');
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

test('an English browser gets the CJK fonts after its first frame; Japanese picked before they arrive is drawn with them once in', async () => {
  const context = await browser.newContext({ ...phone, locale: 'en-GB' });
  const page = await context.newPage();
  const held = await holdCjkPackage(page);
  await openGame(context, server.url + '?probe', { page });
  await page.waitForFunction(() => Module.gloamvatCjkFonts === 'loading', null, { polling: 50 });
  assert.deepEqual(held.afterFirstFrame, [true], 'asked for after the first frame');
  let fonts = await probe(page, 'fonts');
  assert.equal(fonts.language, 10);
  assert.deepEqual([kKorean, kJapanese, kSimplified, kTraditional].map((role) => fonts.roles[role]),
                   [standIn(1), standIn(0), standIn(2), standIn(3)], 'the language list\'s names have their stand-in');

  await pressUntil(page, 'PreferencesButtonClicked', 0, onScreen('preferencesScreen'));
  await pressUntil(page, 'LanguageButtonPressed', 0, onScreen('languagesScreen'));
  await page.waitForTimeout(800);  // the list fades in
  // Each CJK name as drawn with the stand-in, once Japanese (the 11th, highlighted) is picked.
  const names = [9, 11, 12];
  const shoot = async () => Promise.all(names.map(async (n) => {
    const at = await buttonOnPage(page, 'ClickOnThisButton', n);
    return page.screenshot({ clip: { x: at.x - 50, y: at.y - 12, width: 100, height: 24 } });
  }));
  await pressUntil(page, 'ClickOnThisButton', 10, inLanguage(20));
  await page.waitForFunction((file) => JSON.parse(Module.gloamvatProbe('fonts')).roles[0] === file, standIn(0), { polling: 50 });
  await page.waitForTimeout(300);
  const before = await shoot();
  for (const [i, shot] of before.entries()) {
    const picture = decodePng(shot);
    let dark = 0;
    for (let p = 0; p < picture.rgba.length; p += 4) if (picture.rgba[p] + picture.rgba[p + 1] + picture.rgba[p + 2] < 200) ++dark;
    assert.ok(dark > 100, `name ${names[i]} is drawn (${dark} dark pixels)`);
  }
  held.release();
  await page.waitForFunction(() => Module.gloamvatCjkFonts === 'arrived', null, { polling: 50 });
  // No touch, no new screen: the game draws its texts again with the full font.
  await page.waitForFunction((file) => JSON.parse(Module.gloamvatProbe('fonts')).roles[0] === file, fullCjk(0), { polling: 50 });
  fonts = await probe(page, 'fonts');
  assert.deepEqual([kKorean, kJapanese, kSimplified, kTraditional].map((role) => fonts.roles[role]),
                   [fullCjk(1), fullCjk(0), fullCjk(2), fullCjk(3)]);
  await page.waitForTimeout(300);
  const after = await shoot();
  for (const [i, shot] of after.entries())
    assert.ok(shot.equals(before[i]), `name ${names[i]} looks the same with the stand-in as with the full font`);
  assert.equal(held.requests, 1);
  assert.deepEqual(fontLines(page), ['the Korean, Japanese and Chinese fonts have arrived']);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('CJK fonts that cannot be fetched leave the game running with what it has, said once in the log', async () => {
  for (const locale of ['en-US', 'zh-CN']) {
    const context = await browser.newContext({ ...phone, locale });
    const page = await context.newPage();
    let requests = 0;
    await page.route('**/fonts-cjk.data', (route) => { ++requests; return route.abort('connectionfailed'); });
    await openGame(context, server.url + '?probe', { page });
    await page.waitForFunction(() => Module.gloamvatCjkFonts === 'failed', null, { polling: 50 });
    assert.equal(requests, 3, `${locale}: tried three times`);
    const lines = fontLines(page);
    assert.equal(lines.length, 1, lines.join('\n'));
    assert.match(lines[0], /^WARNING! the Korean, Japanese and Chinese fonts could not be fetched \(fonts-cjk.data could not be reached\)/);
    const fonts = await probe(page, 'fonts');
    assert.equal(fonts.language, locale === 'zh-CN' ? 21 : 10);
    assert.equal(fonts.roles[kSimplified], standIn(2), `${locale}: the names still show`);
    const time = (await probe(page, 'screen')).time;
    await page.waitForFunction((t) => JSON.parse(Module.gloamvatProbe('screen')).time > t + 0.5, time, { polling: 50 });
    assert.deepEqual(page.problems, []);
    await context.close();
  }
});

// ---- The light first download, the loading screen, a phone held sideways, no quitting ----

test('the first download holds the menu\'s pictures only; the rest come after the first frame, compressed on the way', async () => {
  const first = Object.keys(packageFiles('index.js')).filter((f) => f.startsWith('/generated/'));
  const later = Object.keys(packageFiles('pictures.js'));
  assert.ok(first.includes('/generated/Atlases/atlas.txt'), 'the list of every picture starts with the game');
  assert.ok(first.filter((f) => f.endsWith('.png')).every((f) => /\/menu_\d+\.png$/.test(f)), first.join(' '));
  assert.ok(later.some((f) => /items/.test(f)) && later.some((f) => /tiles/.test(f)), later.join(' '));
  // Every page is a palette PNG (colour type 3) that keeps the pictures as drawn: on average a
  // colour channel moves by less than two steps in 255, and hardly any pixel by more than 24.
  const built = path.join(pageFolder, '..', 'web-cmake');
  for (const file of [...first, ...later].filter((f) => f.endsWith('.png'))) {
    const name = file.replace('/generated/', '');
    const stored = readFileSync(path.join(built, first.includes(file) ? 'pictures-start' : 'pictures-later', name));
    assert.equal(stored[25], 3, `${file} is a palette PNG`);
    const packed = decodePng(stored), drawn = decodePng(readFileSync(path.join(built, 'generated', name)));
    assert.deepEqual([packed.width, packed.height], [drawn.width, drawn.height]);
    let sum = 0, far = 0;
    for (let i = 0; i < drawn.rgba.length; i += 4) {
      // Colours count as seen: weighted by how opaque the pixel is.
      const a = drawn.rgba[i + 3] / 255;
      let most = Math.abs(packed.rgba[i + 3] - drawn.rgba[i + 3]);
      for (let c = 0; c < 3; ++c) most = Math.max(most, a * Math.abs(packed.rgba[i + c] - drawn.rgba[i + c]));
      sum += most;
      if (most > 24) ++far;
    }
    const pixels = drawn.rgba.length / 4;
    assert.ok(sum / pixels < 2 && far / pixels < 0.001, `${file}: mean ${(sum / pixels).toFixed(2)}, ${far} pixels far off`);
  }

  const context = await browser.newContext({ ...phone, locale: 'en-US' });
  const page = await context.newPage();
  const encodings = {};
  page.on('response', async (response) => {
    encodings[new URL(response.url()).pathname] = (await response.allHeaders())['content-encoding'] || 'none';
  });
  const held = { release: null };
  const released = new Promise((resolve) => { held.release = resolve; });
  await page.route('**/pictures.data', async (route) => { await released; await route.continue(); });
  await openGame(context, server.url + '?probe', { page });
  await page.waitForTimeout(500);
  assert.deepEqual(await page.evaluate(() => Module.gloamvatAwaitedPictures || []), [], 'the menu waits for no picture');
  assert.equal(await page.evaluate(() => Module.gloamvatPictures), 'loading', 'the rest is asked for after the first frame');
  held.release();
  await page.waitForFunction(() => Module.gloamvatPictures === 'arrived', null, { polling: 50 });
  for (const file of ['/index.wasm', '/index.data', '/index.js']) assert.equal(encodings[file], 'br', `${file} came compressed`);
  assert.deepEqual(page.problems, []);
  await context.close();

  // A page opened on a battle waits for the pictures: its first frame draws the board whole.
  const battle = await browser.newContext(phone);
  const onBattle = await openGame(battle, server.url + '?battle=0&probe');
  assert.equal(await onBattle.evaluate(() => Module.gloamvatPictures), 'arrived');
  assert.deepEqual(await onBattle.evaluate(() => Module.gloamvatAwaitedPictures || []), []);
  assert.ok(!onBattle.messages.some((m) => /could not load picture/.test(m)), onBattle.messages.join('\n'));
  await battle.close();
});

test('pictures that cannot be fetched leave the game running, said once in the log', async () => {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  let requests = 0;
  await page.route('**/pictures.data', (route) => { ++requests; return route.abort('connectionfailed'); });
  await openGame(context, server.url + '?probe', { page });
  await page.waitForFunction(() => Module.gloamvatPictures === 'failed', null, { polling: 50 });
  assert.equal(requests, 3, 'tried three times');
  const lines = page.messages.filter((m) => /pictures of items and dungeons/.test(m));
  assert.deepEqual(lines, ['WARNING! the pictures of items and dungeons could not be fetched (pictures.data could not be reached); they are not drawn']);
  await pressUntil(page, 'PressRecipesButton', 0, onScreen('recipesScreen'));
  const time = (await probe(page, 'screen')).time;
  await page.waitForFunction((t) => JSON.parse(Module.gloamvatProbe('screen')).time > t + 0.5, time, { polling: 50 });
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('the loading screen shows the game\'s name and art and speaks the browser\'s language', async () => {
  for (const [locale, words] of [['fr-FR', 'Chargement…'], ['ja-JP', '読み込み中…'], ['uk-UA', 'Загрузка…'], ['zh', 'Loading…']]) {
    const context = await browser.newContext({ ...phone, locale });
    const page = await context.newPage();
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await page.route('**/index.data', async (route) => { await released; await route.continue(); });
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('loading-track') &&
                               document.querySelector('#loading img').complete, null, { polling: 50 });
    const shown = await page.evaluate(() => ({
      status: document.getElementById('status').textContent, title: document.querySelector('#loading h1').textContent,
      art: document.querySelector('#loading img').naturalWidth, visible: getComputedStyle(document.getElementById('loading')).display,
    }));
    assert.deepEqual(shown, { status: words, title: 'Gloamvat', art: 192, visible: 'flex' }, locale);
    release();
    await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
    await context.close();
  }
});

test('a phone held sideways is asked, in its language, to turn upright; held upright it plays', async () => {
  for (const [locale, words] of [['de-DE', 'Halte dein Handy hochkant, um zu spielen'], ['ko-KR', '게임을 하려면 휴대폰을 세로로 돌려 주세요']]) {
    const context = await browser.newContext({ ...phone, locale, viewport: { width: 844, height: 390 } });
    const page = await openGame(context, server.url);
    const notice = () => page.evaluate(() => ({ shown: getComputedStyle(document.getElementById('turn')).display !== 'none',
                                                 text: document.getElementById('turn-text').textContent }));
    assert.deepEqual(await notice(), { shown: true, text: words }, locale);
    await page.setViewportSize({ width: 390, height: 844 });
    assert.equal((await notice()).shown, false, 'upright: no notice');
    await context.close();
  }
});

test('the page\'s words follow the language picked in the game: the notice at once, the loading screen on the next visit', async () => {
  const context = await browser.newContext({ ...phone, locale: 'en-US' });
  const page = await openGame(context, server.url + '?probe');
  await probe(page, 'save languageID 18');  // Ukrainian, which no browser starts the game in
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('turn-text').textContent === 'Поверніть телефон вертикально, щоб грати',
                             null, { polling: 50 });
  await page.setViewportSize({ width: 390, height: 844 });
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await page.route('**/index.data', async (route) => { await released; await route.continue(); });
  await page.reload();
  await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, { polling: 20 });
  assert.equal(await page.evaluate(() => document.getElementById('status').textContent), 'Завантаження…');
  release();
  await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
  await context.close();
});

test('the page offers no quitting: no Quit button on the menu, and the back gesture opens no quit panel', async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url + '?probe');
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).screen === 'mainMenuScreen', null, { polling: 50 });
  await page.waitForTimeout(800);
  assert.match(await page.evaluate(() => Module.gloamvatProbe('button Click 0')), /^error/, 'no visible Quit button');
  await page.evaluate(() => history.back());
  for (let i = 0; i < 10; ++i) await page.evaluate(() => new Promise(requestAnimationFrame));
  assert.equal((await probe(page, 'panels')).menuQuit, false);
  assert.equal(new URL(page.url()).host, new URL(server.url).host, 'the page is still the game');
  await context.close();
});

// ---- Installable and offline ----

// Opens the page and waits until its service worker has the whole build in its cache.
async function openUntilKept(context, url) {
  const page = await openGame(context, url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  return page;
}
// The build the page's active service worker serves.
const workerBuild = (page) => page.evaluate(async () => {
  const worker = (await navigator.serviceWorker.ready).active;
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => resolve(e.data);
    worker.postMessage('build', [channel.port2]);
  });
});

test('the manifest names the game, its icons drawn at 192 and 512 pixels, upright and standalone; Chromium finds it installable', async () => {
  const manifest = JSON.parse(readFileSync(path.join(pageFolder, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Gloamvat');
  assert.equal(manifest.short_name, 'Gloamvat');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}` && i.purpose === 'any');
    assert.ok(icon, `an icon of ${size} pixels`);
    const picture = decodePng(readFileSync(path.join(pageFolder, icon.src)));
    assert.deepEqual([picture.width, picture.height], [size, size]);
    // The knight's portrait lies on an opaque dark plate: its corner is the plate, the portrait's
    // light ring lies a third of the icon above the middle.
    const at = (x, y) => picture.rgba.subarray((y * size + x) * 4, (y * size + x) * 4 + 4);
    const corner = at(2, 2), ring = at(size / 2, Math.round(size / 2 - size * 0.334));
    assert.equal(corner[3], 255, 'opaque corner');
    assert.ok(corner[0] + corner[1] + corner[2] < 120, 'a dark plate');
    assert.ok(ring[0] + ring[1] + ring[2] > 400, `the portrait's ring is drawn (${ring})`);
  }

  // A profile of its own: Chromium installs nothing from a passing (incognito) context.
  const profile = mkdtempSync(path.join(tmpdir(), 'gloamvat-profile-'));
  const context = await launchWithProfile(profile, phone);
  try {
    const page = await openUntilKept(context, server.url);
    const cdp = await context.newCDPSession(page);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('after one visit the page opens and plays a turn with the network off', async () => {
  const context = await browser.newContext(phone);
  const first = await openUntilKept(context, server.url + '?probe');
  await first.close();
  await context.setOffline(true);
  const page = await startBattle(context);
  await fingerDrag(page, [0, 0], [1, 0]);
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).turn === 1, null, { polling: 50 });
  const dump = await idle(page);
  assert.equal(tile(dump, 1, 0), 'Sword4:7');
  assert.equal(await page.evaluate(() => Module.gloamvatPictures), 'arrived', 'the pictures came from the cache');
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('a new build served over an old cache replaces it whole, once no tab runs the old one', async () => {
  const root = mkdtempSync(path.join(tmpdir(), 'gloamvat-builds-'));
  const [oldBuild, newBuild] = ['old', 'new'].map((name) => path.join(root, name));
  cpSync(pageFolder, oldBuild, { recursive: true });
  cpSync(pageFolder, newBuild, { recursive: true });
  const html = path.join(newBuild, 'index.html');
  writeFileSync(html, readFileSync(html, 'utf8').replace('<title>', '<!-- the new build -->\n<title>'));
  const source = path.resolve(pageFolder, '../../src/platform/web');
  execFileSync('node', [path.resolve(pageFolder, '../../tools/web-finish'), newBuild, path.join(source, 'service-worker.js'),
                        path.join(source, 'manifest.webmanifest')]);
  let serving = pageHandler(oldBuild);
  const switching = createServer((request, response) => serving(request, response));
  await new Promise((resolve) => switching.listen(0, '127.0.0.1', resolve));
  const url = `http://127.0.0.1:${switching.address().port}/`;
  try {
    const context = await browser.newContext(phone);
    let page = await openUntilKept(context, url);
    const oldName = await workerBuild(page);
    await page.close();

    serving = pageHandler(newBuild);
    // The next visit still runs the build it started with, whole, while the new one is fetched.
    page = await openGame(context, url);
    assert.ok(!(await page.content()).includes('the new build'));
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (!registration.waiting) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    await page.close();

    page = await openGame(context, url);
    assert.ok((await page.content()).includes('the new build'), 'the new build runs');
    const newName = await workerBuild(page);
    assert.notEqual(newName, oldName);
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const files = {};
      for (const name of names) for (const request of await (await caches.open(name)).keys()) {
        const bytes = await (await (await caches.open(name)).match(request)).arrayBuffer();
        files[new URL(request.url).pathname.slice(1)] = Array.from(new Uint8Array(await crypto.subtle.digest('SHA-256', bytes)),
                                                                  (b) => b.toString(16).padStart(2, '0')).join('');
      }
      return { names, files };
    });
    assert.deepEqual(kept.names, ['gloamvat-' + newName], 'only the new build\'s cache is left');
    for (const [file, digest] of Object.entries(kept.files)) {
      assert.equal(digest, createHash('sha256').update(readFileSync(path.join(newBuild, file))).digest('hex'), `${file} is the new build's`);
    }
    assert.ok(Object.keys(kept.files).includes('index.wasm') && Object.keys(kept.files).length >= 10);
    await context.close();
  } finally {
    await new Promise((resolve) => { switching.closeAllConnections(); switching.close(resolve); });
    rmSync(root, { recursive: true, force: true });
  }
});
