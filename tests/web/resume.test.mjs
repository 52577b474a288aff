// A battle in progress outlives its tab: a battle started from the main menu and played a turn or
// two through a finger, then left by closing the tab, or by the browser being killed while the
// battle is on screen, reopens on the main menu with Continue, and Continue brings back the same
// board, score and turn count, which then plays on.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { browserProcess, fingerDrag, idle, launchWithProfile, onScreen, openGame, phone, pressUntil, probe, servePage, tileOnPage } from './support.mjs';

let server;
before(async () => { server = await servePage(); });
after(async () => { await server?.close(); });

const battleFile = '/data/Gloamvat/battleInProgress.json';
const visibleButtons = async (page, operation) => {
  const answer = await page.evaluate((op) => Module.gloamvatProbe(`button ${op} 0`), operation);
  if (!answer.startsWith('error')) {
    const second = await page.evaluate((op) => Module.gloamvatProbe(`button ${op} 1`), operation);
    return second.startsWith('error') ? 1 : 2;
  }
  return 0;
};

// A finger's tap on a tile: pressed and lifted at once, so that even a slow frame cannot make it a
// press held too long for a tap.
async function fingerTap(page, column, row) {
  const cdp = await page.context().newCDPSession(page);
  const at = await tileOnPage(page, column, row);
  await Promise.all([
    cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] }),
    cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
  ]);
  await cdp.detach();
}

// Plays one turn with a finger's tap on an item of the board that is not locked, a coin or a potion
// first; gives the dump once the battle waits for the player again.
async function tapATurn(page) {
  const before = await idle(page);
  const tiles = [];
  for (const wanted of [/^Coin$/, /Potion$/, /./]) {
    for (let column = 0; column < 5; ++column) {
      for (let row = 0; row < 6; ++row) {
        const item = before.board[column][row];
        if (item && !item.locked && wanted.test(item.type) && !tiles.some(([c, r]) => c === column && r === row))
          tiles.push([column, row]);
      }
    }
  }
  for (let pass = 0; pass < 3; ++pass) {
    for (const [column, row] of tiles) {
      await fingerTap(page, column, row);
      try {
        await page.waitForFunction((turn) => JSON.parse(Module.gloamvatProbe('dump')).turn > turn, before.turn,
                                   { polling: 50, timeout: 1500 });
      } catch {
        continue;  // a tap this tile does not answer, or one the screen still sliding in ignored
      }
      return idle(page);
    }
  }
  assert.fail(`no tap on the board played a turn:\n${JSON.stringify(before.board)}`);
}

// Closes the tab as a player closes it, its page's leaving (pagehide) run, and waits until it is gone.
async function closeTheTab(page) {
  const closed = page.waitForEvent('close');
  await page.close({ runBeforeUnload: true });
  await closed;
}

// Drags with a finger until the merge has played turn `turn` (a screen still sliding in ignores
// touches); gives the dump once the battle waits for the player again.
async function mergeATurn(page, from, to, turn) {
  for (let attempt = 0; attempt < 10; ++attempt) {
    await idle(page);
    await fingerDrag(page, from, to);
    try {
      await page.waitForFunction((t) => JSON.parse(Module.gloamvatProbe('dump')).turn === t, turn, { polling: 50, timeout: 1500 });
    } catch {
      continue;
    }
    return idle(page);
  }
  assert.fail(`the drag from ${from} to ${to} played no turn`);
}

// What a player sees of the battle, and what goes on from it: the board, score, turns, the
// character's health and effect, the held weapon and the powers.
function battleOf(dump) {
  const { level, character, turn, difficulty, score, health, maxHealth, effect, weapon, board, powers } = dump;
  return { level, character, turn, difficulty, score, health, maxHealth, effect, weapon, board, powers };
}

// The battle file as IndexedDB itself holds it in the current snapshot (null for none), read
// without the game. Runs in the page.
function storedBattle(file) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open('gloamvat-saves');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const reading = open.result.transaction(['snapshots', 'current']);
      reading.objectStore('current').get('current').onsuccess = (current) => {
        reading.objectStore('snapshots').get(current.target.result).onsuccess = (snapshot) => {
          const entry = snapshot.target.result && snapshot.target.result.entries.find((e) => e.path === file);
          open.result.close();
          resolve(entry ? JSON.parse(new TextDecoder().decode(entry.contents)).battle : null);
        };
      };
      reading.onerror = () => reject(reading.error);
    };
  });
}

// Opens the page again in a browser on the same profile: the main menu offers Continue, once, and
// Continue brings back `left`, with the Continue button gone; gives the page.
async function continueTheBattle(context, left) {
  const page = await openGame(context, server.url + '?probe');
  await page.waitForFunction(onScreen('mainMenuScreen'), null, { polling: 50 });
  await page.waitForFunction(() => !Module.gloamvatProbe('button ContinueBattleClicked 0').startsWith('error'), null,
                             { polling: 50, timeout: 5000 }).catch(() => {});
  assert.equal(await visibleButtons(page, 'ContinueBattleClicked'), 1, `the main menu shows one Continue button\n${page.messages.join('\n')}`);
  await pressUntil(page, 'ContinueBattleClicked', 0, onScreen('battleScreen'));
  const back = await idle(page);
  assert.deepEqual(battleOf(back), left, 'the same battle, tile for tile');
  assert.ok(page.messages.some((m) => new RegExp(`^the saved battle \\w+ goes on at turn ${left.turn}$`).test(m)),
            page.messages.join('\n'));
  assert.equal(await visibleButtons(page, 'ContinueBattleClicked'), 0, 'no Continue button is left');
  return page;
}

test('a tab closed in the middle of a battle started from the menu reopens with Continue and the same board', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'gloamvat-resume-'));
  let context;
  try {
    context = await launchWithProfile(profile, phone);
    let page = await openGame(context, server.url + '?probe');
    await page.waitForFunction(onScreen('mainMenuScreen'), null, { polling: 50 });
    assert.equal(await visibleButtons(page, 'ContinueBattleClicked'), 0, 'a new player has no battle to continue');
    await pressUntil(page, 'PressPlayButton', 0, `${onScreen('levelSelectionScreen')} || ${onScreen('levelSelectionScreen2')}`);
    await pressUntil(page, 'ClickOnTheButton', 0, onScreen('battleScreen'));
    // A new player's first battle opens on its tutorial.
    await pressUntil(page, 'HideMainTutorialButton', 0,
                     () => Module.gloamvatProbe('button HideMainTutorialButton 0').startsWith('error'));
    // Two turns played by a finger on a board of known items, once the tutorial has gone.
    await idle(page);
    await probe(page, 'board ' + board);
    await mergeATurn(page, [0, 0], [1, 0], 1);
    const left = battleOf(await mergeATurn(page, [3, 0], [2, 0], 2));
    assert.equal(left.turn, 2);
    assert.deepEqual(page.problems, []);

    // The tab is closed as a player closes it, at once: nothing waits for the storage first. A new
    // tab of the same browser continues the battle.
    await closeTheTab(page);
    page = await continueTheBattle(context, left);
    const again = battleOf(await tapATurn(page));
    assert.equal(again.turn, left.turn + 1, 'the battle plays on');
    assert.deepEqual(page.problems, []);

    // Closed again, with the browser this time; a browser started anew continues it too.
    await closeTheTab(page);
    await context.close();
    context = await launchWithProfile(profile, phone);
    page = await continueTheBattle(context, again);
    const next = await tapATurn(page);
    assert.equal(next.turn, again.turn + 1, 'the battle plays on');
    assert.deepEqual(page.problems, []);
    await context.close();
  } finally {
    await context?.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  }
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
const tile = (dump, column, row) => dump.board[column][row] && `${dump.board[column][row].type}:${dump.board[column][row].health}`;

test('a browser killed while a battle is on screen, after its turn ended, reopens with Continue and the same board', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'gloamvat-resume-kill-'));
  let context;
  try {
    context = await launchWithProfile(profile, phone);
    let page = await openGame(context, server.url + '?battle=0&probe');
    await idle(page);
    await probe(page, 'board ' + board);
    let dump = await mergeATurn(page, [0, 0], [1, 0], 1);
    assert.equal(tile(dump, 1, 0), 'Sword4:7', 'the sword and the coin became one on the coin\'s tile');
    const left = battleOf(dump);
    // The turn that ended reaches the browser's storage, written by the game on its own.
    let stored = null;
    for (let attempt = 0; attempt < 100 && !(stored && stored.turns === left.turn); ++attempt) {
      if (attempt) await page.waitForTimeout(100);
      stored = await page.evaluate(storedBattle, battleFile);
    }
    assert.equal(stored?.turns, left.turn, 'the battle file in IndexedDB holds the turn that ended');
    assert.equal(stored.score, left.score);
    assert.deepEqual(page.problems, []);

    process.kill(browserProcess(profile), 'SIGKILL');
    await context.close().catch(() => {});

    context = await launchWithProfile(profile, phone);
    page = await continueTheBattle(context, left);
    // The battle plays on from the board it was left with.
    dump = await mergeATurn(page, [3, 0], [2, 0], 2);
    assert.equal(tile(dump, 2, 0), 'Sword2:7');
    assert.deepEqual(page.problems, []);
    await context.close();
  } finally {
    await context?.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  }
});
