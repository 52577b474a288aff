// The page on a phone held upright (390 x 844 CSS pixels at 3x, touch only, a notch and a home
// indicator): on the main menu, the recipe book, the settings and the battle, every control is at
// least 44 CSS pixels in its smaller side, every number the player reads is at least 14 CSS
// pixels tall, and no control lies under the safe-area insets.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { buttonOnPage, idle, launchChromium, openGame, phone, probe, servePage, tileOnPage } from './support.mjs';

const insets = { top: 47, bottom: 34, left: 0, right: 0 };  // a phone's notch and home indicator
const smallestTouch = 44;
const smallestNumber = 14;

let server, browser;
before(async () => {
  server = await servePage();
  browser = await launchChromium();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A page with the phone's insets: Chromium's own emulation of the safe area where it has one,
// otherwise the page's measure of env(safe-area-inset-*) is given the insets itself.
async function openPhone(query) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  let emulated = true;
  try {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  } catch {
    emulated = false;
  }
  await openGame(context, server.url + query, { page });
  if (!emulated) {
    await page.addStyleTag({ content: `#safe-area { padding: ${insets.top}px ${insets.right}px ${insets.bottom}px ${insets.left}px !important; }` });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
  }
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('screen')).safe[1] > 0, null, { polling: 50 });
  return { context, page };
}

// The probe's layout in CSS pixels of the page.
async function layoutOnPage(page) {
  const layout = await probe(page, 'layout');
  const canvas = await page.evaluate(() => {
    const element = document.getElementById('canvas');
    const box = element.getBoundingClientRect();
    return { sx: box.width / element.width, sy: box.height / element.height, left: box.left, top: box.top };
  });
  const place = (r) => ({ ...r, x: canvas.left + r.x * canvas.sx, y: canvas.top + r.y * canvas.sy, w: r.w * canvas.sx, h: r.h * canvas.sy });
  return {
    controls: layout.controls.map(place),
    numbers: layout.numbers.map((n) => ({ ...place(n), lineHeight: n.lineHeight * canvas.sy })),
  };
}

// What a player meets on the view shown: controls too small or under the insets, numbers too small.
// `scrolling` names the controls of a list that scrolls under the screen's bars on purpose.
async function faultsOf(page, where, { scrolling = [] } = {}) {
  await page.waitForTimeout(700);  // the screen's fade and its elements' entrances are over
  const { controls, numbers } = await layoutOnPage(page);
  const viewport = page.viewportSize();
  const faults = [];
  const onScreen = (r) => r.x < viewport.width && r.x + r.w > 0 && r.y < viewport.height && r.y + r.h > 0;
  for (const c of controls.filter(onScreen)) {
    const size = `${c.w.toFixed(0)} x ${c.h.toFixed(0)} CSS px`;
    if (Math.min(c.w, c.h) < smallestTouch - 0.5) faults.push(`${where}: ${c.name} is ${size}, under ${smallestTouch}`);
    if (scrolling.includes(c.name)) continue;
    const slack = 1;
    if (c.y < insets.top - slack || c.y + c.h > viewport.height - insets.bottom + slack ||
        c.x < insets.left - slack || c.x + c.w > viewport.width - insets.right + slack) {
      faults.push(`${where}: ${c.name} (${size} at ${c.x.toFixed(0)}, ${c.y.toFixed(0)}) lies under the safe-area insets`);
    }
  }
  for (const n of numbers.filter(onScreen)) {
    if (n.lineHeight < smallestNumber - 0.1) {
      faults.push(`${where}: the number "${n.text}" (${n.name}) is ${n.lineHeight.toFixed(1)} CSS px tall, under ${smallestNumber}`);
    }
  }
  assert.ok(controls.length > 0, `${where}: the probe sees the controls`);
  return faults;
}

async function tap(page, operation) {
  const at = await buttonOnPage(page, operation);
  await page.touchscreen.tap(at.x, at.y);
}

test('on a phone every control of the menus can be touched and lies inside the safe area, and every number can be read', async () => {
  const { context, page } = await openPhone('?probe');
  const faults = [];
  faults.push(...await faultsOf(page, 'main menu'));
  await tap(page, 'PressRecipesButton');
  await page.waitForFunction(() => JSON.parse(Module.gloamvatProbe('dump')).screen !== 'mainMenuScreen', null, { polling: 50 })
    .catch(() => {});
  // The recipe rows scroll under the bar of filters and out of the screen on purpose.
  faults.push(...await faultsOf(page, 'recipe book', { scrolling: ['Result', 'First Ingredient', 'Second Ingredient', 'Unlock Touch'] }));
  await tap(page, 'BackButtonPressed');
  await page.waitForTimeout(700);
  await tap(page, 'PreferencesButtonClicked');
  faults.push(...await faultsOf(page, 'settings'));
  assert.deepEqual(faults, []);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test('on a phone every control of the battle can be touched and lies inside the safe area, and every number can be read', async () => {
  const { context, page } = await openPhone('?battle=0&probe');
  await idle(page);
  // A sword of 12 in the lower left corner, which a tap hands to the character.
  const rows = Array.from({ length: 5 }, (_, i) => (i % 2 ? 'Bones:1 HealingPotion:3 ' : 'HealingPotion:3 Bones:1 ').repeat(3).trim()
    .split(' ').slice(0, 5).join(' '));
  await probe(page, 'board ' + [...rows, 'Sword3:12 Bones:1 HealingPotion:3 Bones:1 HealingPotion:3'].join(';'));
  await idle(page);
  const faults = await faultsOf(page, 'battle');
  const corner = await tileOnPage(page, 0, 0);
  await page.touchscreen.tap(corner.x, corner.y);
  await idle(page);
  faults.push(...await faultsOf(page, 'battle with a sword in hand'));
  const { numbers } = await layoutOnPage(page);
  assert.ok(numbers.some((n) => n.name === 'Health Text'), 'the character\'s health is among the numbers');
  assert.ok(numbers.filter((n) => n.name === 'HealthText').length >= 20, 'the items\' numbers are among them');
  assert.ok(numbers.some((n) => n.text === '12'), 'the held sword\'s number is among them');
  assert.deepEqual(faults, []);
  assert.deepEqual(page.problems, []);
  await context.close();
});
