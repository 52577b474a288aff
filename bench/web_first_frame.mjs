// How soon the page shows its first frame on a phone's link, and how much it downloads before it:
// headless Chromium held like a phone, its network slowed by DevTools to 10 Mbit/s each way with
// 100 ms round trips, an empty browser cache each time (a first visit), the page served as `make
// serve` serves it (compressed). Timed from the start of navigation to the game's first drawn
// frame (the page marks it "gloamvat-first-frame"); the bytes are what came over the wire (headers
// and compressed bodies) for every request finished by then. Once for an English browser and once
// for a Japanese one, which waits for the CJK fonts.
// Usage: node bench/web_first_frame.mjs [RUNS]   (after `make web`; `make bench-web` does both)
import { launchChromium, openGame, phone, servePage } from '../tests/web/support.mjs';

const runs = Math.max(1, Number(process.argv[2]) || 5);
const link = { offline: false, latency: 100, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const browsers = [
  { name: 'English', locale: 'en-US', goalMs: 2000, goalBytes: 1.5e6 },
  { name: 'Japanese', locale: 'ja-JP', goalMs: 3000, goalBytes: 2.5e6 },
];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const server = await servePage();
const browser = await launchChromium();
let allMet = true;
try {
  for (const kind of browsers) {
    const times = [], sizes = [];
    for (let i = 0; i < runs; ++i) {
      const context = await browser.newContext({ ...phone, locale: kind.locale });
      const page = await context.newPage();
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
      await cdp.send('Network.emulateNetworkConditions', link);
      await openGame(context, server.url, { page });
      const { time, bytes } = await page.evaluate(() => {
        const at = performance.getEntriesByName('gloamvat-first-frame')[0].startTime;
        let sum = 0;
        for (const entry of [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')])
          if (entry.responseEnd <= at) sum += entry.transferSize;
        return { time: at, bytes: sum };
      });
      times.push(time);
      sizes.push(bytes);
      await context.close();
    }
    const ms = median(times), sent = median(sizes);
    const met = ms <= kind.goalMs && sent <= kind.goalBytes;
    allMet &&= met;
    console.log(`${kind.name} browser, first frame over ${runs} loads: median ${ms.toFixed(0)} ms ` +
                `(best ${Math.min(...times).toFixed(0)}, worst ${Math.max(...times).toFixed(0)}; goal within ${kind.goalMs} ms), ` +
                `${(sent / 1e6).toFixed(2)} MB sent before it (goal at most ${(kind.goalBytes / 1e6).toFixed(1)} MB)` +
                (met ? '' : '  << goal missed'));
  }
} finally {
  await browser.close();
  await server.close();
}
process.exitCode = allMet ? 0 : 1;
