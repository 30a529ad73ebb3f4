'use strict';
// The page's speed and size, measured in headless Chromium against a plain page with the same
// elements, styles and fonts, fixed results and no WebAssembly (see support/plainpage.js), the
// two opened in turn in one run. Prints the figures and their ratios; fails only when the page
// cannot be measured. ZMR_WEB_BENCH_RUNS sets the runs of each (default 15); ZMR_WEB_BENCH_LINK
// opens the page at a link (for instance the panels' conditions and a target life, which the page
// then counts after every keystroke too).
//
//   node tests/web/bench.js
//   ZMR_WEB_BENCH_LINK='#v=1&temperature=-10&reserve=20&target-days=150' node tests/web/bench.js

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { launch } = require('./support/browsers');
const { Calculator, Results, SiteDir, pressKey, serve, settle } = require('./support/calculator');
const { makeFloorSite } = require('./support/plainpage');

const Runs = Number(process.env.ZMR_WEB_BENCH_RUNS || 15);
const Link = process.env.ZMR_WEB_BENCH_LINK || '';
const Goals = { start: 1.5, key: 1.25, raw: 250 * 1024, gzip: 130 * 1024 };

// Keys typed into txtTimesDay after a click has selected its text, and the text each leaves.
const Keystrokes = [['3', '3'], ['7', '37'], ['Backspace', '3'], ['Backspace', ''], ['1', '1'], ['0', '10']];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Arms the page to time its next keystroke: from the keydown reaching the window to the results
// changed (written), seen between tasks, and to the frame after that (shown).
function armKeyTiming(ids) {
  const text = () => ids.map((id) => {
    const e = document.getElementById(id);
    return e instanceof HTMLInputElement || e instanceof HTMLOutputElement ? e.value : e.textContent;
  }).join('|');
  const before = text();
  window.zmrKeyTiming = new Promise((resolve, reject) => {
    let down;
    const channel = new MessageChannel();
    const poll = () => {
      if (text() !== before) {
        const written = performance.now();
        requestAnimationFrame(() => resolve({ written: written - down, shown: performance.now() - down }));
      } else if (performance.now() - down > 5000) {
        reject(new Error('the results did not change'));
      } else {
        channel.port1.onmessage = poll;
        channel.port2.postMessage(0);
      }
    };
    addEventListener('keydown', () => { down = performance.now(); poll(); }, { capture: true, once: true });
  });
}

async function typeTimed(page, key) {
  await page.evaluate(armKeyTiming, Results);
  if (key.length === 1)
    await page.keyboard.type(key);
  else
    await pressKey(page, key);
  return page.evaluate(() => window.zmrKeyTiming);
}

async function resultsOf(page) {
  return page.evaluate((ids) => ids.map((id) => {
    const e = document.getElementById(id);
    return e instanceof HTMLInputElement || e instanceof HTMLOutputElement ? e.value : e.textContent;
  }), Results);
}

// The four results the page shows after each keystroke, for the plain page to write.
async function recordKeyResults(browser) {
  const calculator = await Calculator.open(browser);
  await calculator.act({ click: 'txtTimesDay' });
  const keys = {};
  for (const [key, text] of Keystrokes) {
    await calculator.act(key.length === 1 ? { type: key } : { key });
    keys[`txtTimesDay:${text}`] = await resultsOf(calculator.page);
  }
  await calculator.page.close();
  return keys;
}

async function measureSpeed(browser) {
  const keys = await recordKeyResults(browser);
  const floor = await makeFloorSite(browser, keys);
  const start = { page: [], plain: [] };
  const key = { page: { written: [], shown: [] }, plain: { written: [], shown: [] } };
  const tab = new Calculator(await browser.newPage());
  try {
    for (let run = 0; run < Runs; ++run) {
      for (const [which, address] of [['page', floor.pageUrl() + Link], ['plain', floor.plainUrl()]]) {
        await tab.page.goto('about:blank');
        await tab.goto(address);
        start[which].push((await tab.startTimes()).shown);
        await tab.page.click('#txtTimesDay');
        await settle(tab.page);
        for (const [k, text] of Keystrokes) {
          const timing = await typeTimed(tab.page, k).catch((e) => { throw new Error(`${which}, key ${k}: ${e.message}`); });
          const shown = await resultsOf(tab.page);
          if (JSON.stringify(shown) !== JSON.stringify(keys[`txtTimesDay:${text}`]))
            throw new Error(`${which}: after ${k} the results are ${shown}, expected ${keys[`txtTimesDay:${text}`]}`);
          key[which].written.push(timing.written);
          key[which].shown.push(timing.shown);
        }
      }
    }
  } finally {
    floor.remove();
  }
  return { start, key };
}

// Every file the page asks for when served, its size and its size gzipped.
async function measureSizes(browser) {
  const server = await serve();
  try {
    const page = await browser.newPage();
    const calculator = new Calculator(page);
    await calculator.goto(`${server.origin}/`);
    // The service worker fetches what it keeps for offline use.
    await page.evaluate(() => Promise.race([navigator.serviceWorker?.ready, new Promise((r) => setTimeout(r, 5000))]));
    await new Promise((r) => setTimeout(r, 500));
    await page.close();
    const files = [...new Set(server.requests.map((r) => (r.endsWith('/') ? `${r}index.html` : r)))];
    return files.map((file) => {
      const full = path.join(SiteDir, file);
      if (!fs.existsSync(full))
        return { file, raw: 0, gzip: 0, missing: true };
      const body = fs.readFileSync(full);
      return { file, raw: body.length, gzip: zlib.gzipSync(body, { level: 9 }).length };
    });
  } finally {
    await server.close();
  }
}

function row(cells, widths) {
  return cells.map((c, i) => (i === 0 ? String(c).padEnd(widths[i]) : String(c).padStart(widths[i]))).join('  ');
}

async function main() {
  const started = await launch('chromium');
  try {
    const { start, key } = await measureSpeed(started.browser);
    const sizes = await measureSizes(started.browser);
    const ms = (v) => `${v.toFixed(1)} ms`;
    const lines = [];
    const w = [52, 12, 12, 7, 7, 4];
    lines.push(row(['measure (median of runs, headless Chromium)', 'page', 'plain page', 'ratio', 'goal', 'met'], w));
    const add = (name, page, plain, goal) => {
      const ratio = page / plain;
      lines.push(row([name, ms(page), ms(plain), ratio.toFixed(2), `${goal}x`, ratio <= goal ? 'yes' : 'no'], w));
    };
    if (Link)
      lines.push(`the page opened at ${Link}`);
    add(`navigation to first results shown (${Runs} runs)`, median(start.page), median(start.plain), Goals.start);
    add(`keystroke to results written (${Runs * Keystrokes.length} keys)`, median(key.page.written), median(key.plain.written), Goals.key);
    add(`keystroke to results shown, next frame`, median(key.page.shown), median(key.plain.shown), Goals.key);
    lines.push('');
    const sw = [40, 12, 12];
    lines.push(row(['file the page loads', 'bytes', 'gzip -9'], sw));
    for (const s of sizes)
      lines.push(row([s.file + (s.missing ? ' (missing)' : ''), s.raw, s.gzip], sw));
    const raw = sizes.reduce((a, s) => a + s.raw, 0);
    const gzip = sizes.reduce((a, s) => a + s.gzip, 0);
    lines.push(row(['total', raw, gzip], sw));
    lines.push(`goal: at most ${Goals.raw} bytes (${raw <= Goals.raw ? 'met' : 'not met'}), ` +
      `${Goals.gzip} gzipped (${gzip <= Goals.gzip ? 'met' : 'not met'})`);
    console.log(lines.join('\n'));
  } finally {
    await started.close();
  }
}

main().catch((error) => {
  console.error(`bench: ${error.stack || error}`);
  process.exit(1);
});
