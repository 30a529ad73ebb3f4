'use strict';
// The window's behaviour cases (tests/cases/behaviour.json) played on the page with real keys,
// clicks and pastes; every result, entry text, focus, selection, highlight, option and message
// compared to the character with what the Qt window showed.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Entries, fileUrl, readCases } = require('./support/calculator');

const cases = readCases().filter((c) => !c.faces || c.faces.includes('page'));

// Leaving the page and coming back by a click follows the window's one leaving rule: the cases
// whose last action is a click out of an entry end the same with the user away in another tab
// just before it.
const comingBack = [];
for (const c of cases) {
  const last = c.actions[c.actions.length - 1];
  const entry = c.actions.length >= 2 && Entries.includes(c.actions[0].click);
  if (!last || !last.click || !entry || c.actions.slice(1, -1).some((a) => !a.type))
    continue;
  comingBack.push({ ...c, name: `${c.name}, back from another tab`, actions: [...c.actions.slice(0, -1), { away: 'tab' }, last] });
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    for (const c of [...cases, ...comingBack]) {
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
