// What the page's idle main menu costs the game: headless Chromium held like a phone, the page as
// `make serve` serves it, a first visit (the main menu, between its idle animations most of the
// time). Once the start-up animations are over, the renderer's script time (the game's module and
// its glue, from DevTools' Performance metrics) is taken over the same seconds, as percent of one
// core, beside the goal.
// Usage: node bench/web_idle_cpu.mjs [SECONDS]   (after `make web`; `make bench-web` runs it)
import { launchChromium, openGame, phone, servePage } from '../tests/web/support.mjs';

const seconds = Math.max(1, Number(process.argv[2]) || 8);
const goalPercent = 5;
const settleMs = 5000;

const server = await servePage();
const browser = await launchChromium();
let met = false;
try {
  const context = await browser.newContext({ ...phone, locale: 'en-US' });
  const page = await openGame(context, server.url);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable');
  const scriptSeconds = async () => {
    const { metrics } = await cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'ScriptDuration').value;
  };
  await page.waitForTimeout(settleMs);
  const before = await scriptSeconds();
  await page.waitForTimeout(seconds * 1000);
  const percent = (100 * (await scriptSeconds() - before)) / seconds;
  met = percent <= goalPercent;
  console.log(`idle main menu on the page: the game's script ${percent.toFixed(2)} % of a core over ${seconds} s ` +
              `(goal at most ${goalPercent} %)` + (met ? '' : '  << goal missed'));
  if (page.problems.length) console.log(`the page reported: ${page.problems.join('; ')}`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
process.exitCode = met ? 0 : 1;
