'use strict';
// A visitor whose browser asks for German gets the decimal comma, as the window takes its
// locale's separator; the behaviour cases give the same results with a comma.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, fileUrl, readCases } = require('./support/calculator');

// Cases whose results have decimals, or whose typing would take a separator.
const Names = [
  'start values',
  'letters, signs and separators are discarded',
  'Battery Saver checked',
  'a digit replaces the selected text',
  'a custom capacity of 50 is restored on leaving',
  'more seconds than a day and out of limits',
];
const cases = readCases().filter((c) => Names.includes(c.name));

const comma = (text) => text.replace('.', ',');

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    let calculator;
    before(async () => {
      started = await launch(kind, { lang: 'de-DE' });
      calculator = await Calculator.open(started.browser);
    });
    after(async () => { await started?.close(); });

    test('the browser asks for German', async () => {
      const languages = await calculator.page.evaluate(() => navigator.languages);
      assert.match(languages[0], /^de\b/);
    });

    test('every case is in the table', () => {
      assert.equal(cases.length, Names.length);
    });

    for (const c of cases) {
      test(c.name, async () => {
        await calculator.page.goto('about:blank');
        await calculator.goto(fileUrl());
        calculator.answer = c.answer || 'click';
        await calculator.run(c.actions);
        const seen = await calculator.observe();
        assert.deepEqual(seen.results, c.expected.results.map(comma));
        assert.deepEqual(seen.entries, c.expected.entries);
        assert.deepEqual(seen.focus, c.expected.focus);
        assert.deepEqual(seen.messages, c.expected.messages);
        assert.deepEqual(calculator.consoleErrors, []);
      });
    }

    test('a comma typed into an entry is discarded', async () => {
      await calculator.page.goto('about:blank');
      await calculator.goto(fileUrl());
      await calculator.run([{ click: 'txtAvgTXTime' }, { key: 'End' }, { type: ',5' }]);
      const seen = await calculator.observe();
      assert.equal(seen.entries.txtAvgTXTime, '55');
    });
  });
}
