'use strict';
// The page as readers change it: enlarged text (Firefox's minimum font size, the text spacing of
// WCAG 1.4.12), 400 % zoom, a phone held either way, forced colours, dark, print; copying and
// sharing; the icons an installed page needs. In every mode nothing is cut or covered and axe
// finds nothing. Each mode leaves a screenshot in build-web/shots/readers-*.png.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Entries, Root, SiteDir, fileUrl } = require('./support/calculator');

const AxeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const Shots = process.env.ZMR_WEB_SHOTS || path.join(Root, 'build-web/shots');
// Every optional control shown.
const Everything = '#battery=2500&operation=intercom&battery-saver=yes';
// The text spacing of WCAG 1.4.12, as the readers' bookmarklets add it.
const TextSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }'
  + ' p { margin-bottom: 2em !important; }';

async function violations(page) {
  await page.evaluate(AxeSource);
  return page.evaluate(async () => {
    const found = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
    return found.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

async function shot(calculator, name) {
  fs.mkdirSync(Shots, { recursive: true });
  await calculator.page.screenshot({ path: path.join(Shots, `readers-${name}.png`), fullPage: true });
}

// Chromium's emulation of the reader's colour settings (puppeteer names no forced-colors).
async function emulate(page, features) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features });
  await new Promise((resolve) => setTimeout(resolve, 200));
}

// Every text shown that its box cuts or another element covers, each brought into view in turn.
function hiddenTextInPage() {
  const found = [];
  const bar = document.getElementById('results');
  const barFixed = getComputedStyle(bar).position === 'fixed';
  const range = document.createRange();
  for (const el of document.querySelectorAll('.window .label, .window .choice span, .window output, .keep button')) {
    if (el.getClientRects().length === 0 || !el.textContent.trim())
      continue;
    const box = el.closest('.label, .choice, output, button');
    if (box.scrollWidth > box.clientWidth + 1)
      found.push(`${box.id || el.textContent}: cut, ${box.scrollWidth} px wide in ${box.clientWidth}`);
    if (!bar.contains(el) || !barFixed)
      el.scrollIntoView({ block: 'center' });
    range.selectNodeContents(el);
    for (const r of range.getClientRects()) {
      if (r.width === 0)
        continue;
      for (const [x, y] of [[r.left + 2, r.top + r.height / 2], [r.right - 2, r.top + r.height / 2]]) {
        const top = document.elementFromPoint(x, y);
        if (!top || !(box.contains(top) || top.contains(box)))
          found.push(`${box.id || el.textContent.trim()}: "${el.textContent.trim().slice(0, 30)}" covered by ${top && (top.id || top.tagName)}`);
      }
    }
  }
  scrollTo(0, 0);
  return [...new Set(found)];
}

function layoutInPage() {
  const bar = document.getElementById('results');
  const windowEl = document.querySelector('.window');
  return {
    designed: getComputedStyle(windowEl).overflow === 'hidden',
    barFixed: getComputedStyle(bar).position === 'fixed',
    barShare: bar.getBoundingClientRect().height / innerHeight,
    pageWidth: document.documentElement.scrollWidth,
    view: innerWidth,
  };
}

for (const kind of Kinds) {
  describe(`${kind}: enlarged text`, () => {
    let started;
    before(async () => {
      // Firefox's minimum font size; Chromium has no such setting headless, and gets the text
      // spacing below.
      started = await launch(kind, kind === 'firefox' ? { prefs: { 'font.minimum-size.x-western': 16 } } : {});
    });
    after(async () => { await started?.close(); });

    if (kind === 'firefox') {
      test('with a minimum font size of 16 px nothing is cut or covered', async () => {
        const calculator = await Calculator.open(started.browser, fileUrl(Everything), { width: 1280, height: 800 });
        assert.equal((await calculator.page.evaluate(layoutInPage)).designed, false, 'the page flows');
        assert.deepEqual(await calculator.page.evaluate(hiddenTextInPage), []);
        assert.deepEqual(await violations(calculator.page), []);
        await shot(calculator, `${kind}-minimum-font`);
        await calculator.page.close();
      });
    }

    // Chromium: the readers' style added to the page, past its content policy as a bookmarklet is.
    test('with the text spacing of WCAG 1.4.12 nothing is cut or covered', { skip: kind !== 'chromium' }, async () => {
      const page = await started.browser.newPage();
      await page.setViewport({ width: 1280, height: 800 });
      await page.setBypassCSP(true);
      const calculator = new Calculator(page);
      await calculator.goto(fileUrl(Everything));
      assert.equal((await calculator.page.evaluate(layoutInPage)).designed, true, 'the designed window at first');
      assert.deepEqual(await calculator.page.evaluate(hiddenTextInPage), []);
      await calculator.page.addStyleTag({ content: TextSpacing });
      await calculator.page.waitForFunction(() => document.documentElement.classList.contains('flow'), { timeout: 5000 });
      assert.deepEqual(await calculator.page.evaluate(hiddenTextInPage), []);
      assert.deepEqual(await violations(calculator.page), []);
      await shot(calculator, `${kind}-text-spacing`);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });
  });

  describe(`${kind}: screens and zoom`, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    // 1280x720 at 400 % zoom is 320x180 CSS px; a phone held sideways; a large window at 200 %.
    for (const [name, width, height] of [['zoom-400', 320, 180], ['landscape', 740, 360], ['zoom-200', 640, 360]]) {
      test(`${name} (${width}x${height}): one column, the results flow with the page, nothing hidden`, async () => {
        const calculator = await Calculator.open(started.browser, fileUrl(Everything), { width, height });
        const layout = await calculator.page.evaluate(layoutInPage);
        assert.equal(layout.designed, false);
        assert.ok(!layout.barFixed || layout.barShare <= 0.4, JSON.stringify(layout));
        assert.ok(layout.pageWidth <= layout.view, JSON.stringify(layout));
        assert.deepEqual(await calculator.page.evaluate(hiddenTextInPage), []);
        assert.deepEqual(await violations(calculator.page), []);
        await shot(calculator, `${kind}-${name}`);
        await calculator.page.close();
      });
    }

    for (const [width, height] of [[390, 844], [360, 740]]) {
      test(`a phone ${width}x${height}: an entry with the focus is in view above the bar`, async () => {
        const calculator = await Calculator.open(started.browser, fileUrl(Everything), { width, height });
        await calculator.act({ click: 'optTurnoff' });
        for (const entry of Entries.filter((e) => e !== 'txtCustom')) {
          await calculator.act({ key: 'Tab' });
          const seen = await calculator.page.evaluate(() => {
            const el = document.activeElement;
            const box = el.getBoundingClientRect();
            return { id: el.id, top: box.top, bottom: box.bottom, bar: document.getElementById('results').getBoundingClientRect().top };
          });
          assert.equal(seen.id, entry);
          assert.ok(seen.top >= 0 && seen.bottom <= seen.bar, JSON.stringify(seen));
        }
        await shot(calculator, `${kind}-phone-${width}`);
        await calculator.page.close();
      });
    }

    test('a phone: the message\'s OK is a 44 px target; the custom battery\'s unit follows its entry', async () => {
      const calculator = await Calculator.open(started.browser, fileUrl('#battery=2500'), { width: 360, height: 740 });
      const unit = await calculator.page.evaluate(() => {
        const entry = document.getElementById('txtCustom').getBoundingClientRect();
        const label = document.getElementById('lblCustom').getBoundingClientRect();
        return { sameLine: Math.abs((entry.top + entry.bottom) / 2 - (label.top + label.bottom) / 2) < 4, after: label.left >= entry.right };
      });
      assert.deepEqual(unit, { sameLine: true, after: true });
      await calculator.run([{ click: 'txtTXperUse' }, { type: '50' }]);
      await calculator.page.keyboard.press('Tab');
      await calculator.page.waitForSelector('dialog[open]', { timeout: 5000 });
      const ok = await calculator.page.evaluate(() => {
        const r = document.getElementById('message-ok').getBoundingClientRect();
        return { width: r.width, height: r.height };
      });
      assert.ok(ok.width >= 44 && ok.height >= 44, JSON.stringify(ok));
      await shot(calculator, `${kind}-phone-message`);
      await calculator.answerMessages();
      await calculator.page.close();
    });

    test('the line about an ignored link says why, readably, at the page\'s text size', async () => {
      for (const width of [1280, 360]) {
        const calculator = await Calculator.open(started.browser, fileUrl('#uses-per-day=%2B5&colour=red'), { width, height: 740 });
        const line = await calculator.page.evaluate(() => {
          const el = document.getElementById('ignored');
          return { text: el.textContent, size: parseFloat(getComputedStyle(el).fontSize), root: parseFloat(getComputedStyle(document.documentElement).fontSize) };
        });
        assert.equal(line.text, 'Ignored from the link: uses-per-day=+5 (not a whole number from 0 to 100), colour=red (no such setting)');
        assert.ok(line.size >= line.root, JSON.stringify(line));
        await calculator.page.close();
      }
    });

    test('an option with the focus shows a round ring', async () => {
      const calculator = await Calculator.open(started.browser, fileUrl(), { width: 1280, height: 800 });
      await calculator.page.focus('#optZMR130');
      await calculator.page.keyboard.press('ArrowRight');
      const ring = await calculator.page.evaluate(() => {
        const s = getComputedStyle(document.activeElement);
        return { id: document.activeElement.id, outline: s.outlineStyle, width: parseFloat(s.outlineWidth), radius: s.borderTopLeftRadius, margin: s.marginLeft };
      });
      assert.equal(ring.outline, 'solid');
      assert.ok(ring.width >= 2, JSON.stringify(ring));
      assert.equal(ring.radius, '50%');
      await calculator.page.close();
    });
  });

  describe(`${kind}: copying and sharing`, () => {
    let started;
    let calculator;
    before(async () => {
      started = await launch(kind);
      calculator = await Calculator.open(started.browser, fileUrl('#uses-per-day=25'), { width: 1280, height: 800 });
      // What the page hands the clipboard, and what a copy gives.
      await calculator.page.evaluate(() => {
        window.written = [];
        navigator.clipboard.writeText = (text) => { window.written.push(text); return Promise.resolve(); };
        window.addEventListener('copy', (e) => {
          window.copied = e.defaultPrevented ? e.clipboardData.getData('text/plain') : String(getSelection());
        });
      });
    });
    after(async () => { await started?.close(); });

    test('a double-click on a result selects its text at once', async () => {
      await calculator.page.click('#txtBatteryLife', { count: 2 });
      const selected = await calculator.page.evaluate(() => String(getSelection()).trim());
      assert.equal(selected, await calculator.page.$eval('#txtBatteryLife', (el) => el.value));
    });

    test('Ctrl+C on a focused result copies that result, not an earlier selection', async () => {
      await calculator.page.click('#txtBatteryLife', { count: 2 });
      await calculator.page.focus('#txtTotalUse');
      await calculator.page.keyboard.down('Control');
      await calculator.page.keyboard.press('KeyC', { commands: ['copy'] });
      await calculator.page.keyboard.up('Control');
      const copied = await calculator.page.evaluate(() => window.copied);
      assert.equal(copied, await calculator.page.$eval('#txtTotalUse', (el) => el.value));
    });

    test('Copy link gives the link that keeps the configuration; Copy results the results as text', async () => {
      await calculator.page.click('#copy-link');
      await calculator.page.click('#copy-results');
      const seen = await calculator.page.evaluate(() => ({
        written: window.written, status: document.getElementById('keep-status').textContent, href: location.href,
      }));
      assert.equal(seen.written[0], seen.href);
      assert.match(seen.href, /uses-per-day=25/);
      const lines = seen.written[1].split('\n');
      assert.equal(lines[0], 'ZMR Battery Life Calculator');
      const results = await calculator.page.evaluate(() => ({
        txtBatteryLife: document.getElementById('txtBatteryLife').value, txtTotalUse: document.getElementById('txtTotalUse').value,
      }));
      assert.ok(lines.includes(`Battery Life: ${results.txtBatteryLife} Days`), seen.written[1]);
      assert.ok(lines.includes(`Total Daily Use: ${results.txtTotalUse} mAH`), seen.written[1]);
      assert.equal(lines.at(-1), seen.href);
      assert.equal(seen.status, 'Results copied.');
    });
  });
}

describe('chromium: colours and paper', { skip: !Kinds.includes('chromium') }, () => {
  let started;
  before(async () => { started = await launch('chromium'); });
  after(async () => { await started?.close(); });

  for (const [width, height] of [[1280, 800], [360, 740]]) {
    test(`forced colours, ${width} px: focus rings, frames and the bar's line stay; the logo reads`, async () => {
      const calculator = await Calculator.open(started.browser, fileUrl(Everything), { width, height });
      await emulate(calculator.page, [{ name: 'forced-colors', value: 'active' }, { name: 'prefers-color-scheme', value: 'dark' }]);
      await calculator.run([{ click: 'txtTimesDay' }, { key: 'Enter' }]);
      const seen = await calculator.page.evaluate(() => {
        const focused = getComputedStyle(document.activeElement);
        const frame = getComputedStyle(document.getElementById('radio'));
        const logo = getComputedStyle(document.getElementById('Image1'));
        return {
          result: document.activeElement.tagName, ring: focused.outlineStyle, frame: frame.outlineStyle,
          logo: logo.filter, adjust: logo.forcedColorAdjust,
        };
      });
      // On the dark canvas the navy logo is drawn light.
      assert.deepEqual(seen, { result: 'OUTPUT', ring: 'solid', frame: 'solid', logo: 'invert(1) hue-rotate(180deg)', adjust: 'none' });
      if (width === 360) {
        const line = await calculator.page.$eval('#results', (el) => getComputedStyle(el).borderTopStyle);
        assert.equal(line, 'solid');
      }
      assert.deepEqual(await violations(calculator.page), []);
      await shot(calculator, `forced-colours-${width}`);
      await calculator.page.close();
    });

    test(`dark, ${width} px: the page is dark; the designed window keeps its colours`, async () => {
      const calculator = await Calculator.open(started.browser, fileUrl(Everything), { width, height });
      await emulate(calculator.page, [{ name: 'prefers-color-scheme', value: 'dark' }]);
      const seen = await calculator.page.evaluate(() => {
        const light = (c) => c.match(/\d+/g).slice(0, 3).reduce((a, b) => a + Number(b), 0) > 600;
        return {
          page: light(getComputedStyle(document.body).backgroundColor),
          window: light(getComputedStyle(document.querySelector('.window')).backgroundColor),
          designed: getComputedStyle(document.querySelector('.window')).overflow === 'hidden',
        };
      });
      assert.equal(seen.page, false);
      if (seen.designed)
        assert.equal(seen.window, true);
      assert.deepEqual(await violations(calculator.page), []);
      await shot(calculator, `dark-${width}`);
      await calculator.page.close();
    });
  }

  for (const width of [1280, 360]) {
    test(`print from ${width} px: one page on A4 and Letter with the results, chart, link and date`, async () => {
      const calculator = await Calculator.open(started.browser, fileUrl('#uses-per-day=25'), { width, height: 800 });
      await calculator.page.emulateMediaType('print');
      const seen = await calculator.page.evaluate(() => ({
        printed: document.getElementById('printed').textContent,
        shown: getComputedStyle(document.getElementById('printed')).display,
        chart: document.querySelector('#chart svg') !== null,
        band: getComputedStyle(document.getElementById('Label1')).borderTopStyle,
        href: location.href,
      }));
      assert.equal(seen.shown, 'block');
      assert.ok(seen.printed.includes(seen.href) && /Printed: \S/.test(seen.printed), seen.printed);
      assert.ok(seen.chart);
      assert.equal(seen.band, 'solid');
      assert.deepEqual(await violations(calculator.page), []);
      await shot(calculator, `print-${width}`);
      for (const format of ['A4', 'Letter']) {
        const pdf = Buffer.from(await calculator.page.pdf({ format })).toString('latin1');
        assert.equal((pdf.match(/\/Type\s*\/Page\b/g) || []).length, 1, `${format} from ${width} px`);
      }
      await calculator.page.close();
    });
  }
});

describe('installing', () => {
  test('the manifest has a short name under a home-screen icon and PNG icons of each size', () => {
    const manifest = JSON.parse(fs.readFileSync(path.join(SiteDir, 'manifest.webmanifest'), 'utf8'));
    assert.ok(manifest.short_name.length <= 12, manifest.short_name);
    for (const size of [180, 192, 512]) {
      const png = fs.readFileSync(path.join(SiteDir, `icon-${size}.png`));
      // The PNG's width and height, from its header.
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size]);
      if (size !== 180)
        assert.ok(manifest.icons.some((i) => i.src === `icon-${size}.png` && i.sizes === `${size}x${size}` && i.type === 'image/png'));
    }
    const html = fs.readFileSync(path.join(SiteDir, 'index.html'), 'utf8');
    assert.match(html, /<link rel="apple-touch-icon" href="icon-180.png">/);
  });
});
