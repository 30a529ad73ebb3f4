'use strict';
// Seeded random use of the page (keys, clicks, pastes, switching tabs, messages answered in every
// way) with the window's monkey rules checked after each action, and no error in the console.
// ZMR_WEB_MONKEY_SEEDS (default 1,2) and ZMR_WEB_MONKEY_ACTIONS (default 150 per seed) set the run.
// The results are compared with the command line's for the inputs shown (ZMR_PROGRAM, default
// build/app/zmr-battery-life); without it that rule is left out, and the test says so.

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, Choices, Entries, Limits, Results, Root } = require('./support/calculator');

const Seeds = (process.env.ZMR_WEB_MONKEY_SEEDS || '1,2').split(',').map(Number);
const Actions = Number(process.env.ZMR_WEB_MONKEY_ACTIONS || 150);
const Program = process.env.ZMR_PROGRAM || path.join(Root, process.env.ZMR_BUILD_DIR || 'build', 'app/zmr-battery-life');
const HaveProgram = fs.existsSync(Program);

const LimitTitle = 'Entered value is outside of limits';
const KnownMessages = new Set([
  'Data entry error|The Callbox operation you have specified is not possible.  There isn\'t that many seconds in a day.',
  ...Object.values(Limits).map(([low, high]) => `${LimitTitle}|Value must be between  ${low} and  ${high}`),
]);

// SplitMix64, as the window's monkey uses.
function random(seed) {
  let state = BigInt(seed);
  const mask = (1n << 64n) - 1n;
  const next = () => {
    state = (state + 0x9e3779b97f4a7c15n) & mask;
    let z = state;
    z = ((z ^ (z >> 30n)) * 0xbf58476d1ce4e5b9n) & mask;
    z = ((z ^ (z >> 27n)) * 0x94d049bb133111ebn) & mask;
    return z ^ (z >> 31n);
  };
  const below = (n) => Number(next() % BigInt(n));
  return { below, pick: (list) => list[below(list.length)], between: (low, high) => low + below(high - low + 1) };
}

const Keys = ['Tab', 'Shift+Tab', 'Enter', 'Backspace', 'Delete', 'Home', 'End', 'Left', 'Right', 'Up', 'Down',
  'Escape', 'Space', 'Ctrl+A', 'Ctrl+V', 'Ctrl+X', 'Ctrl+Z'];
const Odd = ['1e9', 'inf', 'NaN', '0x10', '12.5', '1,5', '\t', '5\n', '\u0661\u0662', '\uff11\uff12', '-0', '+5', '5 5',
  '<b>1</b>', '1_000'];
const Clickable = [...Entries, ...Choices, ...Results, 'lblCustom'];

function randomPaste(r) {
  const digits = (n) => Array.from({ length: n }, () => String(r.below(10))).join('');
  switch (r.below(6)) {
    case 0: return digits(r.between(1, 7));
    case 1: return ` ${digits(r.between(1, 6))}`;
    case 2: return ' '.repeat(r.between(1, 3));
    case 3: return r.pick(Odd);
    case 4: return digits(r.between(8, 200));
    default: return Array.from({ length: r.between(1, 8) }, () => String.fromCharCode(r.between(0x20, 0x7e))).join('');
  }
}

function randomAction(r) {
  const n = r.below(100);
  if (n < 35)
    return { type: String(r.below(10)) };
  if (n < 40)
    return { type: r.pick(['a', '.', ',', '-', '+', 'e', ' ', 'Z']) };
  if (n < 62)
    return { key: r.pick(Keys) };
  if (n < 88)
    return { click: r.pick(Clickable) };
  if (n < 96)
    return { paste: randomPaste(r) };
  return { away: r.pick(Entries) };
}

function wholeWithin(text, [low, high]) {
  const match = /^ *([0-9]+) *$/.exec(text);
  return !!match && Number(match[1]) >= low && Number(match[1]) <= high;
}

// The command line's results for the inputs shown, or null when it refuses them (over a day).
const programResults = new Map();
function resultsOf(seen) {
  const on = (id) => seen.checked.includes(id);
  const args = ['--calculate', '--format', 'json',
    '--radio', on('optZMR270') ? '270' : '130',
    '--battery', on('optCustom') ? seen.entries.txtCustom.trim() : on('optNiCd') ? 'nicd' : 'alkaline',
    '--operation', on('optIntercom') ? 'intercom' : 'auto-off',
    ...(on('ckbBatterySaver') ? ['--battery-saver'] : []),
    '--uses-per-day', seen.entries.txtTimesDay.trim(), '--response-time', seen.entries.txtRespondTime.trim(),
    '--transmissions-per-use', seen.entries.txtTXperUse.trim(), '--transmission-length', seen.entries.txtAvgTXTime.trim(),
    '--message-length', seen.entries.txtAvgRXTime.trim()];
  const key = args.join(' ');
  if (!programResults.has(key)) {
    let results = null;
    try {
      const out = execFileSync(Program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
      // The numbers' own text, as the window writes them.
      results = ['battery_capacity_mah', 'total_daily_use_mah', 'battery_life_days', 'total_transmissions']
        .map((name) => new RegExp(`"${name}": ([^,\\n]+)`).exec(out)[1]);
    } catch (error) {
      if (error.status !== 1)
        throw new Error(`${Program} ${key}: exit ${error.status}`);
    }
    programResults.set(key, results);
  }
  return programResults.get(key);
}

// The first rule the page breaks, or an empty string.
function brokenRule(seen, messages) {
  for (const message of messages)
    if (!KnownMessages.has(message))
      return `unknown message ${message}`;
  const boxes = [...Object.values(seen.entries), ...seen.results];
  if (boxes.some((text) => /\p{L}/u.test(text)))
    return `number form: ${JSON.stringify(boxes)}`;
  for (const id of Entries)
    if (seen.held !== id && !wholeWithin(seen.entries[id], Limits[id]))
      return `entry left: ${id} holds "${seen.entries[id]}" without the focus`;
  if (seen.colourProblem)
    return `entry colours: ${seen.colourProblem}`;
  const on = (id) => seen.checked.includes(id);
  const one = (ids) => ids.filter(on).length === 1;
  if (!one(['optZMR130', 'optZMR270']) || !one(['optAlkaline', 'optNiCd', 'optCustom']) || !one(['optTurnoff', 'optIntercom']))
    return `selections: ${seen.checked}`;
  const capacity = on('optCustom') ? seen.entries.txtCustom : on('optNiCd') ? '5000' : '14000';
  if (seen.results[0] !== capacity)
    return `capacity "${seen.results[0]}", expected "${capacity}"`;
  const shown = (id) => seen.shown.includes(id);
  if (shown('txtCustom') !== on('optCustom') || shown('lblCustom') !== on('optCustom'))
    return `custom entry shown ${shown('txtCustom')}, label ${shown('lblCustom')}, with optCustom ${on('optCustom')}`;
  if (shown('ckbBatterySaver') !== on('optIntercom') || (!on('optIntercom') && on('ckbBatterySaver')))
    return `Battery Saver shown ${shown('ckbBatterySaver')}, checked ${on('ckbBatterySaver')}, Intercom ${on('optIntercom')}`;
  if (HaveProgram) {
    const inEntry = seen.held !== null;
    if (inEntry && !wholeWithin(seen.entries[seen.held], Limits[seen.held]))
      return '';
    if (inEntry && seen.held === 'txtCustom' && !on('optCustom'))
      return '';
    const expected = resultsOf(seen);
    if (expected === null)
      return inEntry ? '' : 'over a day with no entry focused';
    // The capacity shows the custom entry's text as it is, a restored leading space included.
    const results = [seen.results[0].trim(), ...seen.results.slice(1)];
    if (JSON.stringify(results) !== JSON.stringify(expected))
      return `results ${JSON.stringify(seen.results)}, the command line ${JSON.stringify(expected)}`;
  }
  return '';
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    for (const seed of Seeds) {
      test(`seed ${seed}, ${Actions} actions`, async (t) => {
        if (!HaveProgram)
          t.diagnostic(`no command line at ${Program}: results are not compared`);
        const calculator = await Calculator.open(started.browser);
        const r = random(seed);
        const played = [];
        for (let i = 0; i < Actions; ++i) {
          const action = randomAction(r);
          played.push(action);
          calculator.answer = r.pick(['click', 'Enter', 'Space', 'Escape']);
          const before = calculator.messages.length;
          const target = action.away || action.click;
          // Only what a user can click: shown, and on top at its middle once scrolled to.
          const clickable = target && await calculator.page.evaluate((id) => {
            const el = document.getElementById(id);
            if (el.getClientRects().length === 0)
              return false;
            el.scrollIntoView({ block: 'nearest' });
            const r = el.getBoundingClientRect();
            const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return !!top && (el === top || el.contains(top) || top.contains(el) || (el.labels && [...el.labels].includes(top)));
          }, target);
          if (action.away) {
            // Another tab, then back by clicking an entry.
            await calculator.act({ away: 'tab' });
            if (clickable)
              await calculator.act({ click: action.away });
          } else if (!action.click || clickable) {
            await calculator.act(action);
          }
          const seen = await calculator.observe();
          const problem = brokenRule(seen, seen.messages.slice(before)) ||
            (calculator.consoleErrors.length ? `console: ${calculator.consoleErrors.join('; ')}` : '');
          assert.equal(problem, '', `seed ${seed}, action ${i + 1}: ${JSON.stringify(action)}; ` +
            `the last actions: ${played.slice(-25).map((a) => JSON.stringify(a)).join(' ')}`);
        }
        await calculator.page.close();
      });
    }
  });
}

