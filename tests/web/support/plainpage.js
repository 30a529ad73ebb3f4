'use strict';
// The floor a page's speed is measured against: a copy of the site beside a plain page with the
// calculator's elements, styles and fonts as the page shows them at start, whose one small script
// writes fixed results (and fixed results for given entry texts) and no WebAssembly.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const { Calculator, Entries, Results, SiteDir } = require('./calculator');

function plainScript(fixed) {
  return `'use strict';
// Fixed results, written as the calculator writes its own.
(() => {
  const fixed = ${JSON.stringify(fixed)};
  const set = (id, text) => {
    const e = document.getElementById(id);
    if (e instanceof HTMLInputElement || e instanceof HTMLOutputElement)
      e.value = text;
    else
      e.textContent = text;
  };
  const write = (results) => fixed.results.forEach((id, i) => set(id, results[i]));
  for (const [id, text] of Object.entries(fixed.entries))
    set(id, text);
  write(fixed.start);
  // A click into an entry selects its text, as in the calculator.
  document.addEventListener('focusin', (event) => {
    if (event.target instanceof HTMLInputElement && fixed.entries[event.target.id] !== undefined)
      event.target.select();
  });
  document.addEventListener('input', (event) => {
    const results = fixed.keys[event.target.id + ':' + event.target.value];
    if (results)
      write(results);
  });
  window.zmrReady = true;
})();
`;
}

/**
 * Copies the site into a temporary folder and adds plain.html beside its index.html, made from
 * the page as the browser shows it once started. fixedKeys maps "entry:text" to the four results
 * the plain page writes when an entry comes to hold that text.
 */
async function makeFloorSite(browser, fixedKeys = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zmr-floor-'));
  fs.cpSync(SiteDir, dir, { recursive: true });
  const pageUrl = (fragment = '') => url.pathToFileURL(path.join(dir, 'index.html')).href + fragment;
  const plainUrl = (fragment = '') => url.pathToFileURL(path.join(dir, 'plain.html')).href + fragment;

  const calculator = await Calculator.open(browser, pageUrl());
  const { html, start, entries } = await calculator.page.evaluate((ids) => {
    const clone = document.documentElement.cloneNode(true);
    for (const script of clone.querySelectorAll('script'))
      script.remove();
    const text = (id) => {
      const e = document.getElementById(id);
      return e instanceof HTMLInputElement || e instanceof HTMLOutputElement ? e.value : e.textContent;
    };
    return {
      html: `<!doctype html>\n${clone.outerHTML}`,
      start: ids.results.map(text),
      entries: Object.fromEntries(ids.entries.map((id) => [id, text(id)])),
    };
  }, { results: Results, entries: Entries });
  await calculator.page.close();

  const fixed = { results: Results, start, entries, keys: fixedKeys };
  fs.writeFileSync(path.join(dir, 'plain.js'), plainScript(fixed));
  fs.writeFileSync(path.join(dir, 'plain.html'), html.replace('</body>', '<script src="plain.js"></script></body>'));
  return { dir, pageUrl, plainUrl, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

module.exports = { makeFloorSite };
