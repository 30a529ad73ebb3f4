'use strict';
// The page on a phone 360 CSS px wide: one column with no sideways scrolling, touch targets at
// least 44 px tall, text at least 16 px, number keypads, and the results in view while typing.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Choices, Entries, Results, Root, fileUrl } = require('./support/calculator');

const Width = 360;
const Height = 740;
const Shots = process.env.ZMR_WEB_SHOTS || path.join(Root, 'build-web/shots');

// Every control the user touches, with the label that belongs to it (a tap on either acts).
function targetsInPage(ids) {
  return ids.map((id) => {
    const el = document.getElementById(id);
    if (!el || el.getClientRects().length === 0)
      return { id, shown: false };
    const rects = [el.getBoundingClientRect()];
    for (const label of [el.closest('label'), ...(el.labels || [])].filter(Boolean))
      rects.push(label.getBoundingClientRect());
    return { id, shown: true, height: Math.max(...rects.map((r) => r.height)), width: Math.max(...rects.map((r) => r.width)) };
  });
}

// Every piece of text shown, with its font size.
function smallTextInPage(minimum) {
  const small = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (!node.textContent.trim() || !parent || parent.getClientRects().length === 0)
      continue;
    if (parent.closest('dialog:not([open]), [hidden], script, style, noscript'))
      continue;
    // The chart is one picture (role img, its words in its description), read by zooming it.
    if (parent.closest('svg[role="img"]'))
      continue;
    const size = parseFloat(getComputedStyle(parent).fontSize);
    if (size < minimum)
      small.push(`${node.textContent.trim().slice(0, 40)}: ${size}px`);
  }
  for (const input of document.querySelectorAll('input, output')) {
    if (input.getClientRects().length > 0 && input.type !== 'radio' && input.type !== 'checkbox') {
      const size = parseFloat(getComputedStyle(input).fontSize);
      if (size < minimum)
        small.push(`#${input.id}: ${size}px`);
    }
  }
  return small;
}

function resultsInViewInPage(ids) {
  return ids.filter((id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    const inside = r.height > 0 && r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
    // Nothing else covers the result's middle.
    const top = inside && document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return !(top && (top.id === id || document.getElementById(id).contains(top)));
  });
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    let calculator;
    before(async () => {
      started = await launch(kind, { width: Width, height: Height });
      calculator = await Calculator.open(started.browser, fileUrl('#operation=intercom&battery=2500'), { width: Width, height: Height });
    });
    after(async () => { await started?.close(); });

    test('no sideways scrolling', async () => {
      const widths = await calculator.page.evaluate(() => ({
        page: document.documentElement.scrollWidth, body: document.body.scrollWidth, view: innerWidth,
      }));
      assert.equal(widths.view, Width);
      assert.ok(widths.page <= widths.view && widths.body <= widths.view, JSON.stringify(widths));
    });

    test('every entry and option is a touch target at least 44 px tall', async () => {
      const targets = await calculator.page.evaluate(targetsInPage, [...Entries, ...Choices]);
      for (const t of targets) {
        assert.ok(t.shown, `${t.id} is shown`);
        assert.ok(t.height >= 44, `${t.id} is ${t.height} px tall`);
        assert.ok(t.width <= Width, `${t.id} is ${t.width} px wide`);
      }
    });

    test('text is at least 16 px', async () => {
      assert.deepEqual(await calculator.page.evaluate(smallTextInPage, 16), []);
    });

    test('entries ask for a number keypad', async () => {
      const modes = await calculator.page.evaluate((ids) => ids.map((id) => document.getElementById(id).getAttribute('inputmode')), Entries);
      assert.deepEqual(modes, Entries.map(() => 'numeric'));
    });

    test('the results stay in view while the user types', async () => {
      for (const entry of ['txtTimesDay', 'txtAvgRXTime', 'txtCustom']) {
        await calculator.act({ click: entry });
        await calculator.act({ type: '3' });
        assert.deepEqual(await calculator.page.evaluate(resultsInViewInPage, Results), [], `typing in ${entry}`);
        await calculator.act({ key: 'Tab' });
      }
      const shot = path.join(Shots, `phone-${kind}.png`);
      fs.mkdirSync(Shots, { recursive: true });
      await calculator.page.screenshot({ path: shot });
      assert.deepEqual(calculator.consoleErrors, []);
    });

    test('the controls follow the focus order from top to bottom', async () => {
      const tops = await calculator.page.evaluate((ids) => ids.map((id) => {
        const el = document.getElementById(id);
        return el.getBoundingClientRect().top + scrollY;
      }), ['optZMR130', 'optAlkaline', 'optTurnoff', 'txtTimesDay', 'txtRespondTime', 'txtTXperUse', 'txtAvgTXTime', 'txtAvgRXTime']);
      for (let i = 1; i < tops.length; ++i)
        assert.ok(tops[i] > tops[i - 1], `control ${i} is below control ${i - 1}: ${tops}`);
    });
  });
}
