// The saves in the browser's storage survive a browser killed at any moment: each round plays
// saves one after another (a new gold amount, copies 1 and 2, the write-back to IndexedDB) and
// kills the whole browser (SIGKILL, its main process) at a random point of them; the next start
// must load the last save whose write-back had completed, or one that was under way, intact.
// Also: a tab sent to the background writes at once the copy it saves on leaving.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { browserProcess, launchChromium, launchWithProfile, openGame, phone, probe, servePage } from './support.mjs';

let server;
before(async () => { server = await servePage(); });
after(async () => { await server?.close(); });

const gold = async (page) => Number((await probe(page, 'player goldInPosession')).value);

test('a browser killed during 50 rounds of saves starts every time with the last completed save', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'gloamvat-kill-'));
  let completed = 0, next = 1;
  try {
    for (let round = 0; round <= 50; ++round) {
      const context = await launchWithProfile(profile, phone);
      const page = await openGame(context, server.url + '?probe');
      const loaded = await gold(page);
      if (round > 0) {
        // The save under way at the kill may or may not have reached the storage.
        assert.ok(loaded === completed || loaded === completed + 1,
                  `round ${round}: loaded ${loaded} gold, the last completed save had ${completed}`);
        assert.ok(page.messages.includes('Game save file 1 load successfull'), page.messages.join('\n'));
        assert.ok(!page.messages.some((m) => /setting default values|damaged|could not be kept/.test(m)), page.messages.join('\n'));
        next = Math.max(next, loaded + 1);
      }
      if (round === 50) {
        await context.close();
        break;
      }
      // Each save waits until the test has heard that its write-back completed, so that `completed`
      // is exact when the browser dies: only the save under way may be ahead of it.
      let reported = null;
      const started = new Promise((resolve) => { reported = resolve; });
      await page.exposeFunction('gloamvatTestSaved', (n) => {
        completed = Math.max(completed, n);
        reported();
      });
      page.evaluate(async (from) => {
        for (let n = from; ; ++n) {
          Module.gloamvatProbe(`save goldInPosession ${n}`);
          await Module.gloamvatSaved();
          await window.gloamvatTestSaved(n);
        }
      }, next).catch(() => {});
      // Killed while the saves go on, at any point of one.
      await started;
      await new Promise((resolve) => setTimeout(resolve, Math.random() * 250));
      const pid = browserProcess(profile);
      assert.ok(pid, 'the browser\'s process is found');
      process.kill(pid, 'SIGKILL');
      await context.close().catch(() => {});
      next = completed + 2;
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a tab hidden and then killed keeps the copy it writes on leaving (copy 3)', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'gloamvat-hide-'));
  try {
    let context = await launchWithProfile(profile, phone);
    let page = await openGame(context, server.url + '?probe');
    await probe(page, 'save goldInPosession 4321');
    await page.evaluate(() => Module.gloamvatSaved());
    const writes = await page.evaluate(() => Module.gloamvatSaveWrites);
    // A phone's browser sends the page to the background before it may end it without a word.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => Module.gloamvatSaveWrites > n, writes, { polling: 10 });
    process.kill(browserProcess(profile), 'SIGKILL');
    await context.close().catch(() => {});

    context = await launchWithProfile(profile, phone);
    page = await openGame(context, server.url + '?probe');
    assert.equal(await gold(page), 4321);
    assert.ok(!page.messages.some((m) => /save copy [123] is missing/.test(m)), page.messages.join('\n'));
    await context.close();
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test('saves kept by an earlier build of the page (one IndexedDB entry per file) load, and become the first snapshot', async () => {
  const browser = await launchChromium();
  try {
    // A player of an earlier build: their files as that build kept them, from a save made now.
    let context = await browser.newContext(phone);
    let page = await openGame(context, server.url + '?probe');
    await probe(page, 'save goldInPosession 777');
    await page.evaluate(() => Module.gloamvatSaved());
    const files = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open('gloamvat-saves').onsuccess = (e) => {
        const reading = e.target.result.transaction(['snapshots', 'current']);
        reading.objectStore('current').get('current').onsuccess = (c) => {
          reading.objectStore('snapshots').get(c.target.result).onsuccess = (s) =>
            resolve(s.target.result.entries.map((x) => ({ ...x, contents: x.contents && Array.from(x.contents) })));
        };
      };
    }));
    await context.close();

    context = await browser.newContext(phone);
    page = await context.newPage();
    await page.goto(server.url + 'manifest.webmanifest');
    await page.evaluate((entries) => new Promise((resolve, reject) => {
      const open = indexedDB.open('/data', 21);
      open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      open.onsuccess = () => {
        const writing = open.result.transaction('FILE_DATA', 'readwrite');
        for (const entry of entries)
          writing.objectStore('FILE_DATA').put({ timestamp: new Date(entry.mtime || Date.now()), mode: entry.mode,
                                                 ...(entry.contents ? { contents: new Uint8Array(entry.contents) } : {}) }, entry.path);
        writing.oncomplete = () => { open.result.close(); resolve(); };
        writing.onerror = () => reject(writing.error);
      };
    }), files);
    page = await openGame(context, server.url + '?probe', { page });
    assert.equal(Number((await probe(page, 'player goldInPosession')).value), 777);
    assert.ok(page.messages.includes('Game save file 1 load successfull'), page.messages.join('\n'));
    await page.evaluate(() => Module.gloamvatSaved());
    assert.ok(await page.evaluate(() => Module.gloamvatSaveWrites) >= 1, 'written back as this build keeps saves');
    await context.close();
  } finally {
    await browser.close();
  }
});

test('every file of the data folder is kept, not only the save copies: one the game adds comes back, and one it removes stays away', async () => {
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(phone);
    let page = await openGame(context, server.url + '?probe');
    await page.evaluate(async () => {
      Module.gloamvatFS.writeFile('/data/Gloamvat/battle-in-progress.dat', new Uint8Array([1, 2, 3, 4]));
      Module.gloamvatFS.mkdir('/data/Gloamvat/kept');
      Module.gloamvatFS.writeFile('/data/Gloamvat/kept/old.txt', 'old');
      await Module.gloamvatSaved();
      Module.gloamvatFS.unlink('/data/Gloamvat/kept/old.txt');
      await Module.gloamvatSaved();
    });
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.gloamvatReady === true);
    const found = await page.evaluate(() => {
      const fs = Module.gloamvatFS;
      return { battle: Array.from(fs.readFile('/data/Gloamvat/battle-in-progress.dat')),
               kept: fs.readdir('/data/Gloamvat/kept').filter((n) => n !== '.' && n !== '..') };
    });
    assert.deepEqual(found, { battle: [1, 2, 3, 4], kept: [] });
    await context.close();
  } finally {
    await browser.close();
  }
});

test('a browser whose storage cannot be opened plays on, says once that nothing is kept, and never hangs a save', async () => {
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(phone);
    await context.addInitScript(() => {
      IDBFactory.prototype.open = function () { throw new DOMException('storage is off', 'InvalidStateError'); };
    });
    const page = await openGame(context, server.url + '?probe');
    await probe(page, 'save goldInPosession 12');
    await page.evaluate(() => Module.gloamvatSaved());
    const lines = page.messages.filter((m) => /storage could not be opened/.test(m));
    assert.equal(lines.length, 1, page.messages.join('\n'));
    assert.equal(Number((await probe(page, 'player goldInPosession')).value), 12);
    await context.close();
  } finally {
    await browser.close();
  }
});
