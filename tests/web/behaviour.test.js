'use strict';
// The window's behaviour cases (tests/cases/behaviour.json) played on the page with real keys,
// clicks and pastes; every result, entry text, focus, selection, highlight, option and message
// compared to the character with what the Qt window showed.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, fileUrl, readCases } = require('./support/calculator');

const cases = readCases().filter((c) => !c.faces || c.faces.includes('page'));

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    for (const c of cases) {
      test(c.name, async () => {
        // A tab of its own: a case that ends outside the page leaves nothing behind.
        const calculator = await Calculator.open(started.browser, fileUrl());
        try {
          calculator.answer = c.answer || 'click';
          await calculator.run(c.actions);
          const seen = await calculator.observe();
          assert.equal(seen.colourProblem, '');
          for (const [field, expected] of Object.entries(c.expected))
            assert.deepEqual(seen[field], expected, `${field}`);
          assert.deepEqual(calculator.consoleErrors, []);
        } finally {
          await calculator.page.close();
        }
      });
    }
  });
}
