'use strict';
// The page's speed and size, measured in headless Chromium and Firefox ESR, as wide as a desktop
// window and as a phone, against a plain page with the same elements, styles, fonts and chart,
// fixed results and no WebAssembly (see support/plainpage.js), the two opened in turn in one
// run. The start is timed to the page's full first view: the first frame with both the results
// and the chart. Prints the figures and their ratios; fails only when the page cannot be
// measured. ZMR_WEB_BENCH_RUNS sets the runs of each (default 15); ZMR_BROWSERS the browsers;
// ZMR_WEB_BENCH_LINK opens the page at a link in the cells of both sizes. One more cell, as wide
// as a desktop window, always opens the page with the panels' conditions on and a target life,
// which the page then counts after every keystroke too; the panels and the chart follow each
// keystroke after the frame that shows its results.
//
//   node tests/web/bench.js
//   ZMR_WEB_BENCH_LINK='#v=1&temperature=-10&reserve=20&target-days=150' node tests/web/bench.js

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Results, SiteDir, pressKey, serve, settle } = require('./support/calculator');
const { makeFloorSite } = require('./support/plainpage');

const Runs = Number(process.env.ZMR_WEB_BENCH_RUNS || 15);
const Link = process.env.ZMR_WEB_BENCH_LINK || '';
const Goals = { start: 1.5, key: 1.25, raw: 250 * 1024, gzip: 100 * 1024 };
const PanelsLink = '#v=1&temperature=-10&reserve=20&target-days=150';
// Each cell: its name, the window's size and the link the page opens at.
const Cells = [
  ['desktop', 1280, 800, Link], ['phone', 360, 740, Link],
  ['desktop, panels open (conditions on, a target life)', 1280, 800, PanelsLink],
];

// Keys typed into txtTimesDay after a click has selected its text, and the text each leaves.
const Keystrokes = [['3', '3'], ['7', '37'], ['Backspace', '3'], ['Backspace', ''], ['1', '1'], ['0', '10']];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Arms the page to time its next keystroke: from the keydown reaching the window to the results
// changed (written), seen between tasks, and to the first frame that paints them (shown): a
// frame callback on each frame from the keydown, the first to find the results changed.
function armKeyTiming(ids) {
  const text = () => ids.map((id) => {
    const e = document.getElementById(id);
    return e instanceof HTMLInputElement || e instanceof HTMLOutputElement ? e.value : e.textContent;
  }).join('|');
  const before = text();
  window.zmrKeyTiming = new Promise((resolve, reject) => {
    let down;
    let written;
    let shown;
    const done = () => {
      if (written !== undefined && shown !== undefined)
        resolve({ written: written - down, shown: shown - down });
    };
    const channel = new MessageChannel();
    const poll = () => {
      if (text() !== before) {
        written = performance.now();
        done();
      } else if (performance.now() - down > 5000) {
        reject(new Error('the results did not change'));
      } else {
        channel.port1.onmessage = poll;
        channel.port2.postMessage(0);
      }
    };
    const frame = () => {
      if (text() !== before) {
        shown = performance.now();
        done();
      } else if (performance.now() - down <= 5000) {
        requestAnimationFrame(frame);
      }
    };
    addEventListener('keydown', () => {
      down = performance.now();
      window.zmrKeyDownAt = down;
      poll();
      requestAnimationFrame(frame);
    }, { capture: true, once: true });
  });
}

// Notes when the chart first stands in the page and the frame after that (window.zmrChartShownAt),
// when it is drawn again (window.zmrChartDrawnAt, the last time) and when the panels under the
// window last changed (window.zmrFieldsDrawnAt).
function noteChartTime() {
  let chart = null;
  const drawn = (mutations) => {
    // The live region is said a second after typing pauses, not written with the panels.
    const panels = document.getElementById('fields');
    const said = document.getElementById('fld-announce');
    if (panels && mutations.some((m) => panels.contains(m.target) && !(said && said.contains(m.target))))
      window.zmrFieldsDrawnAt = performance.now();
    const svg = document.querySelector('#chart svg');
    if (!svg || svg === chart)
      return;
    chart = svg;
    window.zmrChartDrawnAt = performance.now();
    if (window.zmrChartShownAt === undefined) {
      window.zmrChartShownAt = null;
      requestAnimationFrame(() => { window.zmrChartShownAt = performance.now(); });
    }
  };
  new MutationObserver(drawn).observe(document, { childList: true, subtree: true, characterData: true, attributes: true });
}

// The full first view: the first frame that shows both the start results and the chart.
async function fullViewTime(page) {
  await page.waitForFunction(() => window.zmrShownAt !== undefined && typeof window.zmrChartShownAt === 'number',
    { timeout: 10000, polling: 20 });
  return page.evaluate(() => Math.max(window.zmrShownAt, window.zmrChartShownAt));
}

async function typeTimed(page, key) {
  await page.evaluate(armKeyTiming, Results);
  if (key.length === 1)
    await page.keyboard.type(key);
  else
    await pressKey(page, key);
  const timing = await page.evaluate(() => window.zmrKeyTiming);
  return timing;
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

async function measureSpeed(browser, width, height, link) {
  const keys = await recordKeyResults(browser);
  const floor = await makeFloorSite(browser, keys);
  const start = { page: [], plain: [] };
  const key = { page: { written: [], shown: [] }, plain: { written: [], shown: [] } };
  // After each of the page's keystrokes: how long after the results' frame the chart was drawn
  // again, and how often it came before that frame.
  const chart = { after: [], early: 0 };
  // The same for the panels under the window.
  const panels = { after: [], early: 0 };
  const tab = new Calculator(await browser.newPage());
  await tab.page.setViewport({ width, height });
  await tab.page.evaluateOnNewDocument(noteChartTime);
  try {
    for (let run = 0; run < Runs; ++run) {
      for (const [which, address] of [['page', floor.pageUrl() + link], ['plain', floor.plainUrl()]]) {
        await tab.page.goto('about:blank');
        await tab.goto(address);
        start[which].push(await fullViewTime(tab.page));
        // On a phone the entry comes into the middle of the screen, clear of the results bar.
        await tab.page.$eval('#txtTimesDay', (el) => el.scrollIntoView({ block: 'center' }));
        await tab.page.click('#txtTimesDay');
        await settle(tab.page);
        for (const [k, text] of Keystrokes) {
          if (which === 'page')
            await tab.page.evaluate(() => { window.zmrFieldsDrawnAt = undefined; });
          const timing = await typeTimed(tab.page, k).catch((e) => { throw new Error(`${which}, key ${k}: ${e.message}`); });
          const shown = await resultsOf(tab.page);
          if (JSON.stringify(shown) !== JSON.stringify(keys[`txtTimesDay:${text}`]))
            throw new Error(`${which}: after ${k} the results are ${shown}, expected ${keys[`txtTimesDay:${text}`]}`);
          key[which].written.push(timing.written);
          key[which].shown.push(timing.shown);
          if (which === 'page') {
            await settle(tab.page);
            const drawn = await tab.page.evaluate(() => window.zmrChartDrawnAt - window.zmrKeyDownAt);
            chart.after.push(drawn - timing.shown);
            if (drawn < timing.shown)
              chart.early += 1;
            const fields = await tab.page.evaluate(() => (window.zmrFieldsDrawnAt === undefined ? null : window.zmrFieldsDrawnAt - window.zmrKeyDownAt));
            if (fields !== null) {
              panels.after.push(fields - timing.shown);
              if (fields < timing.shown)
                panels.early += 1;
            }
          }
        }
      }
    }
  } finally {
    floor.remove();
    await tab.page.close();
  }
  return { start, key, chart, panels };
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
  const ms = (v) => `${v.toFixed(1)} ms`;
  const lines = [];
  const w = [60, 12, 12, 7, 7, 4];
  let sizes = null;
  for (const kind of Kinds) {
    // Firefox rounds performance.now() to whole milliseconds by default, which makes a ratio of
    // two keystrokes of a few milliseconds move in steps of 25 % or more: the bench reads it
    // unrounded. Chromium's is fine-grained already.
    const started = await launch(kind, { prefs: { 'privacy.reduceTimerPrecision': false } });
    try {
      for (const [name, width, height, link] of Cells) {
        const { start, key, chart, panels } = await measureSpeed(started.browser, width, height, link);
        if (link)
          lines.push(`the page opened at ${link}`);
        lines.push(row([`${kind}, ${name} ${width}x${height} (median of runs)`, 'page', 'plain page', 'ratio', 'goal', 'met'], w));
        const add = (what, page, plain, goal) => {
          const ratio = page / plain;
          lines.push(row([what, ms(page), ms(plain), ratio.toFixed(2), `${goal}x`, ratio <= goal ? 'yes' : 'no'], w));
        };
        add(`navigation to the full first view, chart included (${Runs} runs)`, median(start.page), median(start.plain), Goals.start);
        add(`keystroke to results written (${Runs * Keystrokes.length} keys)`, median(key.page.written), median(key.plain.written), Goals.key);
        add('keystroke to results shown, next frame', median(key.page.shown), median(key.plain.shown), Goals.key);
        lines.push(`  the chart redrawn ${ms(median(chart.after))} after the results' frame (median); ` +
          `before it: ${chart.early} of ${chart.after.length} keys`);
        if (panels.after.length)
          lines.push(`  the panels written ${ms(median(panels.after))} after the results' frame (median); ` +
            `before it: ${panels.early} of ${panels.after.length} keys`);
        lines.push('');
      }
      if (kind === 'chromium')
        sizes = await measureSizes(started.browser);
    } finally {
      await started.close();
    }
  }
  if (sizes) {
    const sw = [40, 12, 12];
    lines.push(row(['file the page loads', 'bytes', 'gzip -9'], sw));
    for (const s of sizes)
      lines.push(row([s.file + (s.missing ? ' (missing)' : ''), s.raw, s.gzip], sw));
    const raw = sizes.reduce((a, s) => a + s.raw, 0);
    const gzip = sizes.reduce((a, s) => a + s.gzip, 0);
    lines.push(row(['total', raw, gzip], sw));
    lines.push(`goal: at most ${Goals.raw} bytes (${raw <= Goals.raw ? 'met' : 'not met'}), ` +
      `${Goals.gzip} gzipped (${gzip <= Goals.gzip ? 'met' : 'not met'})`);
  }
  console.log(lines.join('\n'));
}

main().catch((error) => {
  console.error(`bench: ${error.stack || error}`);
  process.exit(1);
});
