'use strict';
// The calculator's page as a user meets it: where it is, a tiny static server for it, and a
// driver that works it with real keys, clicks and pastes and reads what it shows.

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const url = require('node:url');

const Root = path.resolve(__dirname, '../../..');
const SiteDir = process.env.ZMR_WEB_SITE ? path.resolve(process.env.ZMR_WEB_SITE) : path.join(Root, 'build-web/site');
const CasesFile = path.join(Root, 'tests/cases/behaviour.json');

const Entries = ['txtTimesDay', 'txtRespondTime', 'txtTXperUse', 'txtAvgTXTime', 'txtAvgRXTime', 'txtCustom'];
const Results = ['txtCapacity', 'txtTotalUse', 'txtBatteryLife', 'txtTransmissions'];
const Choices = ['optZMR130', 'optZMR270', 'optAlkaline', 'optNiCd', 'optCustom', 'optTurnoff', 'optIntercom', 'ckbBatterySaver'];
const Optional = ['txtCustom', 'lblCustom', 'ckbBatterySaver'];
const Limits = {
  txtTimesDay: [0, 100], txtRespondTime: [1, 255], txtTXperUse: [1, 20],
  txtAvgTXTime: [1, 255], txtAvgRXTime: [1, 255], txtCustom: [100, 100000],
};
const StartResults = ['14000', '43', '325.5', '6510'];

function fileUrl(fragment = '') {
  return url.pathToFileURL(path.join(SiteDir, 'index.html')).href + fragment;
}

function siteBuilt() {
  return fs.existsSync(path.join(SiteDir, 'index.html'));
}

function readCases() {
  return JSON.parse(fs.readFileSync(CasesFile, 'utf8')).cases;
}

const ContentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.css': 'text/css; charset=utf-8', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml', '.png': 'image/png', '.ico': 'image/x-icon',
  '.woff2': 'font/woff2', '.txt': 'text/plain; charset=utf-8',
};

/**
 * Serves a folder on 127.0.0.1 at a free port. Returns { origin, requests, close() }; requests
 * lists every path asked for, in order.
 */
async function serve(dir = SiteDir) {
  const requests = [];
  const sockets = new Set();
  const server = http.createServer((req, res) => {
    const pathname = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    requests.push(pathname);
    let file = path.normalize(path.join(dir, pathname));
    if (!file.startsWith(path.normalize(dir))) {
      res.writeHead(403).end();
      return;
    }
    if (pathname.endsWith('/'))
      file = path.join(file, 'index.html');
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      res.writeHead(200, {
        'Content-Type': ContentTypes[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      res.end(body);
    });
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    requests,
    async close() {
      for (const socket of sockets)
        socket.destroy();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// Keys by the names the window's tests use.
const NamedKeys = {
  Tab: ['Tab'], 'Shift+Tab': ['Tab', 'Shift'], Enter: ['Enter'], KpEnter: ['NumpadEnter'],
  Backspace: ['Backspace'], Delete: ['Delete'], Escape: ['Escape'], Space: [' '],
  Home: ['Home'], End: ['End'], Left: ['ArrowLeft'], Right: ['ArrowRight'], Up: ['ArrowUp'], Down: ['ArrowDown'],
  'Shift+Insert': ['Insert', 'Shift'],
};

async function pressKey(page, name) {
  let key = NamedKeys[name];
  if (!key) {
    const ctrl = /^Ctrl\+([A-Z])$/.exec(name);
    if (!ctrl)
      throw new Error(`unknown key ${name}`);
    key = [`Key${ctrl[1]}`, 'Control'];
  }
  const [code, modifier] = key;
  if (modifier)
    await page.keyboard.down(modifier);
  await page.keyboard.press(code);
  if (modifier)
    await page.keyboard.up(modifier);
}

// What the page shows, in the words of the behaviour table.
function observeInPage(names) {
  const el = (id) => document.getElementById(id);
  const textOf = (id) => {
    const e = el(id);
    if (!e)
      return null;
    return e instanceof HTMLInputElement || e instanceof HTMLOutputElement || e instanceof HTMLTextAreaElement ? e.value : e.textContent;
  };
  const colours = (id) => {
    const style = getComputedStyle(el(id));
    return [style.backgroundColor, style.color];
  };
  const shown = (id) => {
    const e = el(id);
    return !!e && e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
  };
  const focused = document.activeElement;
  const focus = focused && focused !== document.body && focused.id ? focused.id : '(none)';
  const entries = {};
  for (const id of names.Entries)
    entries[id] = textOf(id);
  const black = (id) => colours(id).join() === 'rgb(0, 0, 0),rgb(255, 255, 255)';
  const white = (id) => colours(id).join() === 'rgb(255, 255, 255),rgb(0, 0, 0)';
  const highlighted = names.Entries.filter(black);
  // The entry the user is in. While the browser's own controls or another tab have the keyboard
  // (no element of the page has it), the page keeps the entry it was left in, as the window keeps
  // its focus while inactive.
  let held = names.Entries.includes(focus) ? focus : null;
  const away = !focused || focused === document.body;
  if (!held && away && highlighted.length === 1)
    held = highlighted[0];
  const problems = [];
  for (const id of names.Entries) {
    if (id === held && !black(id))
      problems.push(`${id} has the focus but is not highlighted`);
    if (id !== held && !white(id))
      problems.push(`${id} has no focus but is not at rest`);
  }
  const selected = focused && names.Entries.includes(focused.id)
    ? focused.value.substring(focused.selectionStart, focused.selectionEnd) : '';
  return {
    results: names.Results.map(textOf),
    entries,
    focus,
    selected,
    highlighted,
    checked: names.Choices.filter((id) => el(id) && (el(id).checked === true || el(id).getAttribute('aria-checked') === 'true')),
    shown: names.Optional.filter(shown),
    held,
    colourProblem: problems.join('; '),
    fields: fieldsSeen(),
  };
  // The panels under the window: the switch, the entries' texts and the results shown.
  function fieldsSeen() {
    if (!el('fields'))
      return null;
    const result = (id) => (el(id).closest('[hidden]') ? '' : el(id).textContent);
    return {
      on: el('fld-on').checked,
      entries: ['temperature', 'self-discharge', 'reserve', 'target-days'].map((w) => el(`fld-${w}`).value),
      life: result('fld-life'),
      mostUses: result('fld-most-uses'),
      smallestCapacity: result('fld-smallest-capacity'),
    };
  }
}

// The open message, if any: its title (the dialog's accessible name) and text (its description,
// else its paragraph).
function openDialogInPage() {
  const dialog = [...document.querySelectorAll('dialog')].find((d) => d.open);
  if (!dialog)
    return null;
  const byIds = (attr) => {
    const ids = dialog.getAttribute(attr);
    return ids ? ids.split(/\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' ') : null;
  };
  const title = byIds('aria-labelledby') ?? dialog.getAttribute('aria-label')
    ?? dialog.querySelector('h1, h2, h3, header')?.textContent ?? '';
  const text = byIds('aria-describedby') ?? dialog.querySelector('p')?.textContent ?? '';
  return { title, text, buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent.trim()) };
}

// Lets the page finish what a user action started: two frames and the tasks between them.
async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(() => requestAnimationFrame(() => setTimeout(resolve, 0)), 0));
  }));
}

// Notes when the page's document is made (window.zmrDocumentAt, before any of its scripts run),
// when the page says its start results are written (window.zmrReadyAt: zmrReady becomes true, or
// the promise it holds gives true) and the first frame after that (window.zmrShownAt), in ms
// since the navigation started.
function noteReadyTime() {
  window.zmrDocumentAt = performance.now();
  let ready;
  Object.defineProperty(window, 'zmrReady', {
    configurable: true,
    get: () => ready,
    set: (value) => {
      ready = value;
      const mark = (done) => {
        if (done === true && window.zmrReadyAt === undefined) {
          window.zmrReadyAt = performance.now();
          requestAnimationFrame(() => { window.zmrShownAt = performance.now(); });
        }
      };
      if (value && typeof value.then === 'function')
        value.then(mark, () => {});
      else
        mark(value);
    },
  });
}

function startTimesInPage() {
  return { document: window.zmrDocumentAt, ready: window.zmrReadyAt, shown: window.zmrShownAt };
}

/** Works one calculator page in one browser tab and keeps what its console said. */
class Calculator {
  constructor(page) {
    this.page = page;
    this.messages = [];
    this.consoleErrors = [];
    this.answer = 'click';
    page.on('console', (message) => {
      if (message.type() === 'error' || message.type() === 'assert')
        this.consoleErrors.push(message.text());
    });
    page.on('pageerror', (error) => this.consoleErrors.push(String(error && error.message || error)));
    this.hooked = page.evaluateOnNewDocument(noteReadyTime);
  }

  static async open(browser, address = fileUrl(), options = {}) {
    const page = await browser.newPage();
    if (options.width)
      await page.setViewport({ width: options.width, height: options.height || 800 });
    const calculator = new Calculator(page);
    await calculator.goto(address);
    return calculator;
  }

  // Opens the address and waits until the start results are written.
  async goto(address) {
    await this.hooked;
    this.messages = [];
    await this.page.goto(address, { waitUntil: 'load' });
    // zmrReady is true, or a promise of true, once the start results are written.
    await this.page.waitForFunction(() => window.zmrReady !== undefined, { timeout: 20000, polling: 20 });
    const ready = await this.page.evaluate(() => Promise.race([
      Promise.resolve(window.zmrReady),
      new Promise((resolve) => setTimeout(() => resolve('not ready after 20 s'), 20000)),
    ]));
    if (ready !== true)
      throw new Error(`the page is not ready: ${JSON.stringify(ready)}`);
    await settle(this.page);
  }

  async act(action) {
    const page = this.page;
    if ('click' in action) {
      await page.click(`#${action.click}`).catch((error) => {
        throw new Error(`clicking ${action.click}: ${error.message}`);
      });
    } else if ('type' in action) {
      for (const c of action.type) {
        await page.keyboard.type(c);
        await this.answerMessages();
      }
    } else if ('key' in action) {
      await pressKey(page, action.key);
    } else if ('away' in action) {
      // Another tab takes the page's place for a moment.
      const other = await page.browser().newPage();
      await other.bringToFront();
      await settle(other);
      await other.close();
      await page.bringToFront();
    } else if ('paste' in action || 'clipboard' in action) {
      const text = action.paste ?? action.clipboard;
      const ok = await page.evaluate((t) => navigator.clipboard.writeText(t).then(() => true, (e) => String(e)), text);
      if (ok !== true)
        throw new Error(`the clipboard does not take "${text}": ${ok}`);
      if ('paste' in action)
        await pressKey(page, 'Shift+Insert');
    } else {
      throw new Error(`unknown action ${JSON.stringify(action)}`);
    }
    await this.answerMessages();
  }

  async run(actions) {
    for (const action of actions)
      await this.act(action);
  }

  async openMessage() {
    return this.page.evaluate(openDialogInPage);
  }

  // Answers every message the page shows, as this.answer says, and keeps "title|text" of each.
  async answerMessages() {
    for (let i = 0; i < 10; ++i) {
      await settle(this.page);
      const open = await this.openMessage();
      if (!open)
        return;
      this.messages.push(`${open.title}|${open.text}`);
      await this.answerOpen(this.answer);
    }
    throw new Error('the page keeps showing messages');
  }

  async answerOpen(how) {
    if (how === 'click')
      await this.page.click('dialog[open] button');
    else
      await pressKey(this.page, how);
  }

  async observe() {
    const seen = await this.page.evaluate(observeInPage, { Entries, Results, Choices, Optional });
    seen.messages = [...this.messages];
    return seen;
  }

  // Times of the last opening, in ms since its navigation started.
  async startTimes() {
    await this.page.waitForFunction(() => window.zmrShownAt !== undefined, { timeout: 5000 });
    return this.page.evaluate(startTimesInPage);
  }

  async results() {
    return (await this.observe()).results;
  }
}

module.exports = {
  Calculator, Choices, Entries, Limits, Optional, Results, Root, SiteDir, StartResults,
  fileUrl, pressKey, readCases, serve, settle, siteBuilt,
};
