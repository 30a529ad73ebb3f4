'use strict';
// axe-core finds no accessibility violation on the page, as wide as the window and 360 px wide,
// with every optional control shown and with a message open.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, fileUrl } = require('./support/calculator');

const AxeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page) {
  // Evaluated through the automation protocol, which the page's content policy does not govern.
  await page.evaluate(AxeSource);
  const result = await page.evaluate(async () => {
    // No preload: axe would fetch the style sheets itself, which file:// refuses.
    const found = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
    return found.violations.map((v) => `${v.id} (${v.impact}): ${v.help}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return result;
}

const States = [
  { name: 'start', fragment: '', actions: [] },
  { name: 'every optional control shown', fragment: '#battery=2500&operation=intercom&battery-saver=yes', actions: [] },
  { name: 'a result with the focus', fragment: '', actions: [{ click: 'txtTimesDay' }, { key: 'Enter' }] },
];

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    for (const width of [1280, 360]) {
      for (const state of States) {
        test(`${width} px wide, ${state.name}`, async () => {
          const calculator = await Calculator.open(started.browser, fileUrl(state.fragment), { width, height: 900 });
          await calculator.run(state.actions);
          assert.deepEqual(await violations(calculator.page), []);
          assert.deepEqual(calculator.consoleErrors, []);
          await calculator.page.close();
        });
      }

      test(`${width} px wide, a message open`, async () => {
        const calculator = await Calculator.open(started.browser, fileUrl(), { width, height: 900 });
        await calculator.run([{ click: 'txtTXperUse' }, { type: '50' }]);
        await calculator.page.keyboard.press('Tab');
        await calculator.page.waitForSelector('dialog[open]', { timeout: 5000 });
        const open = await calculator.openMessage();
        assert.equal(open.title, 'Entered value is outside of limits');
        assert.deepEqual(open.buttons, ['OK']);
        const role = await calculator.page.evaluate(() => document.querySelector('dialog[open]').getAttribute('role'));
        assert.equal(role, 'alertdialog');
        assert.deepEqual(await violations(calculator.page), []);
        await calculator.answerMessages();
        await calculator.page.close();
      });
    }
  });
}
