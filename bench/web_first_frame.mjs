// How soon the page shows its first frame in headless Chromium held like a phone: from the start
// of navigation to the game's first drawn frame (the page marks it "gloamvat-first-frame"), with
// an empty browser cache each time, as a first visit. The goal is within two seconds.
// Usage: node bench/web_first_frame.mjs [RUNS]   (after `make web`; `make bench-web` does both)
import { launchChromium, openGame, phone, servePage } from '../tests/web/support.mjs';

const runs = Math.max(1, Number(process.argv[2]) || 7);
const goal = 2000;
const server = await servePage();
const browser = await launchChromium();
const times = [];
try {
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext(phone);
    const page = await openGame(context, server.url);
    times.push(await page.evaluate(() => performance.getEntriesByName('gloamvat-first-frame')[0].startTime));
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`first frame over ${runs} loads: median ${median.toFixed(0)} ms, best ${times[0].toFixed(0)} ms, ` +
            `worst ${times[times.length - 1].toFixed(0)} ms (goal: within ${goal} ms)`);
process.exitCode = median <= goal ? 0 : 1;
