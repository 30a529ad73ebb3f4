'use strict';
// The chart under the window: the sweep of the entry that has the focus (or had it last), over
// its whole range, with the value it holds marked, redrawn as the user types and as wide as the
// page allows.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, fileUrl } = require('./support/calculator');

function chartInPage() {
  const svg = document.querySelector('#chart svg');
  if (!svg)
    return null;
  return {
    title: svg.querySelector('title')?.textContent || '',
    desc: svg.querySelector('desc')?.textContent || '',
    width: svg.getBoundingClientRect().width,
    page: document.documentElement.scrollWidth,
  };
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    let calculator;
    before(async () => {
      started = await launch(kind);
      calculator = await Calculator.open(started.browser, fileUrl());
    });
    after(async () => { await started?.close(); });

    test('at start the chart sweeps uses per day and marks 10', async () => {
      const chart = await calculator.page.evaluate(chartInPage);
      assert.ok(chart, 'no chart under the window');
      assert.match(chart.title, /uses per day$/);
      assert.match(chart.desc, /The line marks 10\b/);
    });

    test('typing into another entry redraws it for that entry and moves the mark', async () => {
      await calculator.act({ click: 'txtAvgTXTime' });
      let chart = await calculator.page.evaluate(chartInPage);
      assert.match(chart.title, /transmission length$/);
      assert.match(chart.desc, /The line marks 5 seconds\./);
      await calculator.act({ type: '50' });
      chart = await calculator.page.evaluate(chartInPage);
      assert.match(chart.desc, /The line marks 50 seconds\./);
      // Leaving for a result keeps the chart of the entry edited last.
      await calculator.act({ key: 'Enter' });
      chart = await calculator.page.evaluate(chartInPage);
      assert.match(chart.title, /transmission length$/);
      assert.deepEqual(calculator.consoleErrors, []);
    });

    test('on a phone the chart fits the page', async () => {
      await calculator.page.setViewport({ width: 360, height: 740 });
      await calculator.page.waitForFunction(() => {
        const svg = document.querySelector('#chart svg');
        return svg && svg.getBoundingClientRect().width <= innerWidth;
      }, { timeout: 5000, polling: 50 });
      const chart = await calculator.page.evaluate(chartInPage);
      assert.ok(chart.width <= 360 && chart.page <= 360, JSON.stringify(chart));
    });
  });
}
