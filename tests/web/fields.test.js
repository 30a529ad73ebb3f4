'use strict';
// The panels under the window: where the charge goes follows the window, the field conditions and
// the target life through their own entries (the worked rows of the field model among them), the
// entries' check on leaving, the replace-by date, one column on a phone and no axe violation.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Root, fileUrl } = require('./support/calculator');

const AxeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const Shots = process.env.ZMR_WEB_SHOTS || path.join(Root, 'build-web/shots');

// What the panels show, in their own words.
function fieldsInPage() {
  const text = (id) => document.getElementById(id)?.textContent ?? null;
  const shown = (id) => {
    const el = document.getElementById(id);
    return !!el && !el.closest('[hidden]') && el.getClientRects().length > 0;
  };
  const uses = [];
  for (let i = 0; i < 6; ++i) {
    uses.push({
      name: document.querySelector(`#fld-use-${i}-mah`).closest('tr').querySelector('th').textContent,
      mah: text(`fld-use-${i}-mah`),
      share: text(`fld-use-${i}-share`),
      bar: document.getElementById(`fld-use-${i}-bar`).getBoundingClientRect().width,
    });
  }
  const chain = [];
  for (let i = 0; i < 6; ++i)
    chain.push(`${text(`fld-chain-${i}-label`)} ${text(`fld-chain-${i}-value`)}`);
  const value = (id) => document.getElementById(id).value;
  return {
    uses,
    bar: document.querySelector('.fld-bar').getBoundingClientRect().width,
    on: document.getElementById('fld-on').checked,
    entries: {
      temperature: value('fld-temperature'), selfDischarge: value('fld-self-discharge'),
      reserve: value('fld-reserve'), targetDays: value('fld-target-days'),
    },
    fieldShown: shown('fld-life'),
    chain,
    life: text('fld-life'),
    transmissions: text('fld-transmissions'),
    installed: value('fld-installed'),
    replaceBy: document.querySelector('#fld-replace-by time')?.dateTime ?? null,
    replaceByText: text('fld-replace-by'),
    answersShown: shown('fld-most-uses'),
    mostUses: text('fld-most-uses'),
    smallestCapacity: text('fld-smallest-capacity'),
    announced: text('fld-announce'),
    focus: document.activeElement?.id ?? '',
  };
}

function todayInPage() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

async function fields(calculator) {
  return calculator.page.evaluate(fieldsInPage);
}

async function setDate(calculator, iso) {
  await calculator.page.evaluate((value) => {
    const el = document.getElementById('fld-installed');
    el.value = value;
    el.dispatchEvent(new Event('input', { bubbles: true }));
    el.dispatchEvent(new Event('change', { bubbles: true }));
  }, iso);
  await calculator.answerMessages();
}

function isoPlusDays(iso, days) {
  return new Date(Date.parse(`${iso}T00:00:00Z`) + days * 86400000).toISOString().slice(0, 10);
}

async function violations(page) {
  await page.evaluate(AxeSource);
  return page.evaluate(async () => {
    const found = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
    return found.violations.map((v) => `${v.id} (${v.impact}): ${v.help}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// The worked rows of the field model, typed into the panels with otherwise the start values.
const WorkedRows = [
  {
    name: 'Alkaline, -10 °C, reserve 20 %, self-discharge 0.25',
    actions: [{ click: 'fld-temperature' }, { type: '-10' }, { key: 'Tab' }, { click: 'fld-reserve' }, { type: '20' }, { key: 'Tab' }],
    selfDischarge: '0.25', usable: '6720', life: '155.2', battery: '325.5',
  },
  {
    name: 'NiCd, 20 °C, self-discharge 15',
    actions: [{ click: 'optNiCd' }, { click: 'fld-self-discharge' }, { type: '15' }, { key: 'Tab' }],
    selfDischarge: '15', usable: '5000', life: '90.4', battery: '116.2',
  },
];

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    const open = (fragment = '', options = {}) => Calculator.open(started.browser, fileUrl(fragment), options);

    test('where the charge goes follows typing in the window', async () => {
      const calculator = await open();
      const check = async (total) => {
        const seen = await fields(calculator);
        const sum = seen.uses.reduce((s, u) => s + Number(u.mah), 0);
        // Each part is rounded to a tenth on its own: six of them stay within 0.3 of the total.
        assert.ok(Math.abs(sum - Number(total)) <= 0.3, `${JSON.stringify(seen.uses)} against ${total}`);
        const shares = seen.uses.reduce((s, u) => s + Number(u.share.replace(' %', '')), 0);
        assert.ok(Math.abs(shares - 100) <= 0.3, `shares add up to ${shares}`);
        for (const u of seen.uses) {
          assert.match(u.mah, /^\d+\.\d$/);
          const drawn = u.bar / seen.bar * 100;
          assert.ok(Math.abs(drawn - Number(u.share.replace(' %', ''))) <= 1, `${u.name}: ${drawn} of the bar for ${u.share}`);
        }
        return seen.uses;
      };
      assert.deepEqual((await calculator.results())[1], '43');
      const before = await check('43');
      assert.deepEqual(before.map((u) => u.name), ['Answering a call', 'Transmitting', 'Receiving', 'Start of each transmission', 'Reset time', 'Standby']);
      await calculator.run([{ click: 'txtTimesDay' }, { type: '2' }]);
      const total = (await calculator.results())[1];
      assert.equal(total, '23.9');
      const after = await check(total);
      assert.notDeepEqual(after.map((u) => u.mah), before.map((u) => u.mah));
      const seen = await fields(calculator);
      assert.equal(seen.on, false);
      assert.equal(seen.fieldShown, false);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    for (const row of WorkedRows) {
      test(`worked row: ${row.name}`, async () => {
        const calculator = await open();
        await calculator.run(row.actions);
        const seen = await fields(calculator);
        assert.equal((await calculator.results())[2], row.battery);
        assert.equal(seen.on, true, 'a condition given turns the conditions on');
        assert.equal(seen.entries.selfDischarge, row.selfDischarge);
        assert.equal(seen.fieldShown, true);
        assert.equal(seen.life, row.life);
        assert.ok(seen.chain.includes(`Usable ${row.usable} mAH`), seen.chain.join(' | '));
        assert.equal(seen.chain[5], `Field life ${row.life} days`);
        // The replace-by date counts the whole days of the field life from today.
        assert.equal(seen.installed, await calculator.page.evaluate(todayInPage));
        assert.equal(seen.replaceBy, isoPlusDays(seen.installed, Math.floor(Number(row.life))));
        // The field life is said once typing pauses.
        await calculator.page.waitForFunction((life) => document.getElementById('fld-announce').textContent.includes(`Field life ${life} days`),
          { timeout: 5000, polling: 100 }, row.life);
        assert.deepEqual(calculator.messages, []);
        assert.deepEqual(calculator.consoleErrors, []);
        await calculator.page.close();
      });
    }

    test('the panels follow a keystroke after the frame that shows its results', async () => {
      const calculator = await open('#v=1&temperature=-10');
      await calculator.run([{ click: 'txtTimesDay' }]);
      const before = await fields(calculator);
      assert.equal(before.on, true);
      // Seen at the end of the keystroke's own events, after the page's: the results are written,
      // the panels not yet.
      await calculator.page.evaluate(() => {
        document.addEventListener('input', () => {
          const value = (id) => document.getElementById(id).value ?? document.getElementById(id).textContent;
          window.zmrAtKeystroke = { total: value('txtTotalUse'), life: document.getElementById('fld-life').textContent,
            use: document.getElementById('fld-use-0-mah').textContent };
        }, { once: true });
      });
      await calculator.run([{ type: '2' }]);
      const atKeystroke = await calculator.page.evaluate(() => window.zmrAtKeystroke);
      assert.equal(atKeystroke.total, '23.9');
      assert.equal(atKeystroke.life, before.life);
      assert.equal(atKeystroke.use, before.uses[0].mah);
      // And in a frame after it, the panels follow.
      const after = await fields(calculator);
      assert.notEqual(after.life, before.life);
      assert.notEqual(after.uses[0].mah, before.uses[0].mah);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    test('self-discharge follows the battery until the user types one', async () => {
      const calculator = await open();
      const shown = async () => (await fields(calculator)).entries.selfDischarge;
      assert.equal(await shown(), '0.25');
      await calculator.run([{ click: 'optNiCd' }]);
      assert.equal(await shown(), '15');
      await calculator.run([{ click: 'optCustom' }]);
      assert.equal(await shown(), '0');
      await calculator.run([{ click: 'fld-self-discharge' }, { type: '2.5' }, { key: 'Tab' }, { click: 'optAlkaline' }]);
      assert.equal(await shown(), '2.5');
      await calculator.page.close();
    });

    test('a value outside its limits is refused on leaving with the limit message and put back', async () => {
      const calculator = await open();
      await calculator.run([{ click: 'fld-temperature' }, { type: '-10' }, { key: 'Tab' }]);
      assert.equal((await fields(calculator)).life, '193.7');
      await calculator.run([{ click: 'fld-temperature' }, { type: '60' }]);
      // While typing, the last text within the limits counts: 6 °C, not 60.
      assert.equal((await fields(calculator)).life, '276.8');
      await calculator.run([{ key: 'Tab' }]);
      assert.deepEqual(calculator.messages, ['Entered value is outside of limits|Value must be between  -20 and  50']);
      let seen = await fields(calculator);
      assert.equal(seen.entries.temperature, '-10');
      assert.equal(seen.life, '193.7');
      assert.equal(seen.focus, 'fld-temperature');
      // Keys the entry cannot take are discarded: letters, and a minus sign where no value is below 0.
      await calculator.run([{ type: 'x5' }, { key: 'Tab' }, { click: 'fld-reserve' }, { type: '-3' }]);
      seen = await fields(calculator);
      assert.equal(seen.entries.temperature, '5');
      assert.equal(seen.entries.reserve, '3');
      // Self-discharge takes two decimals at most, and its limit message names its limits.
      calculator.messages = [];
      await calculator.run([{ key: 'Tab' }, { click: 'fld-self-discharge' }, { type: '50.5' }, { key: 'Tab' }]);
      assert.deepEqual(calculator.messages, ['Entered value is outside of limits|Value must be between  0 and  50']);
      assert.equal((await fields(calculator)).entries.selfDischarge, '0.25');
      // An emptied entry gets its value back without a message.
      calculator.messages = [];
      await calculator.run([{ key: 'Backspace' }, { key: 'Tab' }]);
      assert.deepEqual(calculator.messages, []);
      assert.equal((await fields(calculator)).entries.selfDischarge, '0.25');
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    test('the target life answers with the most uses a day and the smallest capacity', async () => {
      const calculator = await open();
      let seen = await fields(calculator);
      assert.equal(seen.answersShown, false);
      // Enter runs the check, as leaving does.
      await calculator.run([{ click: 'fld-target-days' }, { type: '150' }, { key: 'Enter' }]);
      seen = await fields(calculator);
      assert.equal(seen.answersShown, true);
      const most = Number(seen.mostUses);
      const smallest = Number(seen.smallestCapacity);
      assert.ok(most > 10 && most <= 100, seen.mostUses);
      assert.ok(smallest >= 100 && smallest < 14000, seen.smallestCapacity);
      // The answers are exact: the window's own results reach 150 days with them and not one step beyond.
      const lifeWith = async (actions) => {
        const c = await open();
        await c.run(actions);
        const life = Number((await c.results())[2]);
        await c.page.close();
        return life;
      };
      assert.ok(await lifeWith([{ click: 'txtTimesDay' }, { type: String(most) }, { key: 'Tab' }]) >= 150);
      if (most < 100)
        assert.ok(await lifeWith([{ click: 'txtTimesDay' }, { type: String(most + 1) }, { key: 'Tab' }]) < 150);
      const custom = (mah) => [{ click: 'optCustom' }, { click: 'txtCustom' }, { type: String(mah) }, { key: 'Tab' }];
      assert.ok(await lifeWith(custom(smallest)) >= 150);
      assert.ok(await lifeWith(custom(smallest - 1)) < 150);
      // A life no battery within the limits reaches.
      const erase = (n) => Array.from({ length: n }, () => ({ key: 'Backspace' }));
      await calculator.run([{ key: 'End' }, ...erase(3), { type: '36500' }, { key: 'Enter' }]);
      seen = await fields(calculator);
      assert.equal(seen.smallestCapacity, 'none within the limits');
      // Emptied, the target asks for nothing.
      await calculator.run([...erase(5), { key: 'Enter' }]);
      assert.deepEqual(calculator.messages, []);
      assert.equal((await fields(calculator)).answersShown, false);
      await calculator.page.close();
    });

    test('the replace-by date counts from the install date the user gives', async () => {
      const calculator = await open();
      await setDate(calculator, '2025-01-01');
      let seen = await fields(calculator);
      assert.equal(seen.replaceBy, isoPlusDays('2025-01-01', 325));
      assert.ok(seen.replaceByText.length > 0);
      // With the conditions on the field life counts instead of Battery Life.
      await calculator.run([{ click: 'fld-on' }]);
      seen = await fields(calculator);
      assert.equal(seen.on, true);
      assert.equal(seen.life, '321.2');
      assert.equal(seen.replaceBy, isoPlusDays('2025-01-01', 321));
      // Turned off again, Battery Life counts.
      await calculator.run([{ click: 'fld-on' }]);
      assert.equal((await fields(calculator)).replaceBy, isoPlusDays('2025-01-01', 325));
      await calculator.page.close();
    });

    test('the link carries the panels\' inputs behind v=1, and opens them again', async () => {
      const calculator = await open('#v=1&temperature=-10&reserve=20&installed=2025-01-01&target-days=150');
      let seen = await fields(calculator);
      assert.equal(seen.on, true);
      assert.deepEqual(seen.entries, { temperature: '-10', selfDischarge: '0.25', reserve: '20', targetDays: '150' });
      assert.equal(seen.life, '155.2');
      assert.equal(seen.installed, '2025-01-01');
      assert.equal(seen.replaceBy, isoPlusDays('2025-01-01', 155));
      assert.equal(seen.answersShown, true);
      // Typing into the panels writes the link at once.
      await calculator.run([{ click: 'fld-reserve' }, { key: 'End' }, { key: 'Backspace' }, { key: 'Backspace' }, { type: '30' }, { key: 'Tab' }]);
      const hash = await calculator.page.evaluate(() => location.hash);
      assert.match(hash, /^#v=1&/);
      assert.match(hash, /&temperature=-10&/);
      assert.match(hash, /&reserve=30&/);
      assert.match(hash, /&installed=2025-01-01&target-days=150$/);
      seen = await fields(calculator);
      const again = await open(hash);
      assert.deepEqual(await fields(again), { ...seen, announced: (await fields(again)).announced, focus: (await fields(again)).focus });
      assert.deepEqual(await again.results(), await calculator.results());
      // A link of before the version key opens with the conditions off, as it did.
      const old = await open('#radio=270&battery=nicd');
      seen = await fields(old);
      assert.equal(seen.on, false);
      assert.equal(seen.entries.selfDischarge, '15');
      const oldHash = await old.page.evaluate(() => location.hash);
      assert.match(oldHash, /^#radio=270&battery=nicd&/);
      assert.doesNotMatch(oldHash, /v=1|temperature|installed|target-days/);
      for (const c of [calculator, again, old]) {
        assert.deepEqual(c.consoleErrors, []);
        await c.page.close();
      }
    });

    test('leaving the window for the panels runs the window\'s check; F6 moves between the two', async () => {
      const calculator = await open();
      await calculator.run([{ click: 'txtTXperUse' }, { type: '25' }, { click: 'fld-temperature' }]);
      assert.deepEqual(calculator.messages, ['Entered value is outside of limits|Value must be between  1 and  20']);
      let seen = await calculator.observe();
      assert.equal(seen.entries.txtTXperUse, ' 2');
      assert.equal(seen.focus, 'txtTXperUse');
      await calculator.page.keyboard.press('F6');
      await calculator.answerMessages();
      assert.equal((await fields(calculator)).focus, 'fld-on');
      // The window's entry was left with a value within its limits: no message, at rest.
      seen = await calculator.observe();
      assert.deepEqual(seen.highlighted, []);
      await calculator.page.keyboard.press('F6');
      await calculator.answerMessages();
      assert.equal((await calculator.observe()).focus, 'optZMR130');
      assert.deepEqual(calculator.messages, ['Entered value is outside of limits|Value must be between  1 and  20']);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    for (const width of [1280, 360]) {
      test(`${width} px wide, panels open: no axe violation`, async () => {
        const calculator = await open('', { width, height: 900 });
        await calculator.run([{ click: 'fld-on' }, { click: 'fld-target-days' }, { type: '150' }, { key: 'Tab' }]);
        assert.deepEqual(await violations(calculator.page), []);
        const shot = path.join(Shots, `fields-${width}-${kind}.png`);
        fs.mkdirSync(Shots, { recursive: true });
        await calculator.page.screenshot({ path: shot, fullPage: true });
        await calculator.page.close();
      });
    }

    test('on a phone the panels stand in one column without sideways scrolling', async () => {
      const calculator = await open('', { width: 360, height: 740 });
      await calculator.run([{ click: 'fld-on' }]);
      const layout = await calculator.page.evaluate(() => {
        const boxes = [...document.querySelectorAll('.fld-panel')].map((p) => p.getBoundingClientRect());
        const targets = ['fld-on', 'fld-temperature', 'fld-self-discharge', 'fld-reserve', 'fld-installed', 'fld-target-days']
          .map((id) => {
            const el = document.getElementById(id);
            const box = (el.closest('label') || el).getBoundingClientRect();
            return { id, height: box.height, right: box.right };
          });
        return { boxes: boxes.map((b) => ({ left: b.left, right: b.right, top: b.top, bottom: b.bottom })), targets, page: document.documentElement.scrollWidth };
      });
      assert.ok(layout.page <= 360, `the page is ${layout.page} px wide`);
      assert.equal(layout.boxes.length, 3);
      for (let i = 1; i < layout.boxes.length; ++i) {
        assert.equal(layout.boxes[i].left, layout.boxes[0].left);
        assert.ok(layout.boxes[i].top >= layout.boxes[i - 1].bottom, 'each panel below the one before');
      }
      for (const t of layout.targets) {
        assert.ok(t.height >= 44, `${t.id} is ${t.height} px tall`);
        assert.ok(t.right <= 360, `${t.id} ends at ${t.right}`);
      }
      await calculator.page.close();
    });
  });
}
