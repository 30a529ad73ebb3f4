'use strict';
// Links that open a configuration: good ones start there, bad values keep their start values and
// are named on one line, nothing in a link becomes markup, a megabyte-long link opens as fast as
// a short one, and the address always holds the accepted inputs.

const assert = require('node:assert/strict');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, StartResults, fileUrl } = require('./support/calculator');
const { makeFloorSite } = require('./support/plainpage');

const Keys = ['radio', 'battery', 'operation', 'battery-saver', 'uses-per-day', 'response-time',
  'transmissions-per-use', 'transmission-length', 'message-length'];

const StartEntries = {
  txtTimesDay: '10', txtRespondTime: '10', txtTXperUse: '2', txtAvgTXTime: '5', txtAvgRXTime: '2', txtCustom: '10000',
};
const StartChecked = ['optZMR130', 'optAlkaline', 'optTurnoff'];

// Results as the command line prints them for the same options.
const Links = [
  {
    name: 'every input',
    fragment: '#radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10' +
      '&transmissions-per-use=2&transmission-length=5&message-length=2',
    checked: ['optZMR270', 'optNiCd', 'optIntercom', 'ckbBatterySaver'],
    entries: { txtTimesDay: '25' },
    results: ['5000', '1662.4', '3', '150'],
  },
  {
    name: 'a custom capacity',
    fragment: '#battery=2500',
    checked: ['optZMR130', 'optCustom', 'optTurnoff'],
    entries: { txtCustom: '2500' },
    results: ['2500', '43', '58.1', '1162'],
  },
  {
    name: 'keys left out keep their start values',
    fragment: '#radio=270&response-time=20',
    checked: ['optZMR270', 'optAlkaline', 'optTurnoff'],
    entries: { txtRespondTime: '20' },
    results: ['14000', '45.5', '307.6', '6152'],
  },
  {
    name: 'the limits themselves',
    fragment: '#operation=intercom&battery-saver=yes&battery=100000&uses-per-day=0',
    checked: ['optZMR130', 'optCustom', 'optIntercom', 'ckbBatterySaver'],
    entries: { txtCustom: '100000', txtTimesDay: '0' },
    results: ['100000', '1627.2', '61.4', '0'],
  },
  {
    name: 'exactly a day',
    fragment: '#uses-per-day=100&response-time=255&transmissions-per-use=6&transmission-length=30&message-length=29',
    entries: { txtTimesDay: '100', txtRespondTime: '255', txtTXperUse: '6', txtAvgTXTime: '30', txtAvgRXTime: '29' },
    results: ['14000', '5197.1', '2.6', '1560'],
  },
  {
    name: 'values outside their limits',
    fragment: '#uses-per-day=101&response-time=0&transmissions-per-use=21&message-length=256&battery=99',
    ignored: ['uses-per-day', 'response-time', 'transmissions-per-use', 'message-length', 'battery'],
  },
  {
    name: 'letters, signs, decimals and empty values',
    fragment: '#uses-per-day=1a&response-time=-5&transmissions-per-use=2.5&transmission-length=&message-length=+3',
    ignored: ['uses-per-day', 'response-time', 'transmissions-per-use', 'transmission-length', 'message-length'],
  },
  {
    name: 'a good value beside a bad one',
    fragment: '#uses-per-day=abc&response-time=20',
    entries: { txtRespondTime: '20' },
    results: ['14000', '48.9', '286.2', '5724'],
    ignored: ['uses-per-day'],
  },
  { name: 'an unknown radio', fragment: '#radio=999', ignored: ['radio'] },
  { name: 'an unknown battery', fragment: '#battery=lithium', ignored: ['battery'] },
  { name: 'an unknown operation', fragment: '#operation=sometimes', ignored: ['operation'] },
  { name: 'Battery Saver without Intercom', fragment: '#battery-saver=yes', ignored: ['battery-saver'] },
  { name: 'Battery Saver with Auto Turn-Off', fragment: '#operation=auto-off&battery-saver=yes', ignored: ['battery-saver'] },
];

// Markup in every place a link can carry it.
const Markup = '<img src=x onerror="window.zmrOwned=1">';
const MarkupLinks = [
  `#uses-per-day=${Markup}`,
  `#uses-per-day=${encodeURIComponent(Markup)}`,
  `#${encodeURIComponent(Markup)}=1`,
  `#radio=${encodeURIComponent('<b id=zmrBold>270</b>')}`,
  `#battery=${encodeURIComponent('"><script>window.zmrOwned=1</script>')}`,
];

// The lines of the page's text that name a value of any of the link keys ("key=").
async function linesNaming(calculator, keys) {
  const text = await calculator.page.evaluate(() => document.body.innerText);
  return text.split('\n').filter((line) => keys.some((key) => line.includes(`${key}=`)));
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    let calculator;
    before(async () => {
      started = await launch(kind);
      calculator = await Calculator.open(started.browser);
    });
    after(async () => { await started?.close(); });

    async function openLink(fragment) {
      await calculator.page.goto('about:blank');
      await calculator.goto(fileUrl(fragment));
      await calculator.answerMessages();
      return calculator.observe();
    }

    for (const link of Links) {
      test(`link: ${link.name}`, async () => {
        const seen = await openLink(link.fragment);
        assert.deepEqual(seen.checked, link.checked || StartChecked);
        assert.deepEqual(seen.entries, { ...StartEntries, ...link.entries });
        assert.deepEqual(seen.results, link.results || StartResults);
        assert.deepEqual(seen.messages, []);
        const ignored = link.ignored || [];
        const lines = await linesNaming(calculator, Keys);
        if (ignored.length === 0) {
          assert.deepEqual(lines, [], 'a good link names no values');
        } else {
          assert.equal(lines.length, 1, `one line names the values ignored: ${JSON.stringify(lines)}`);
          for (const key of ignored)
            assert.ok(lines[0].includes(`${key}=`), `the line names ${key}: ${lines[0]}`);
          for (const key of Keys.filter((k) => !ignored.includes(k) && link.fragment.includes(`${k}=`)))
            assert.ok(!lines[0].includes(`${key}=`), `the line names the accepted ${key}: ${lines[0]}`);
        }
        assert.deepEqual(calculator.consoleErrors, []);
      });
    }

    test('nothing from a link becomes markup', async () => {
      const plain = await openLink('#uses-per-day=abc');
      const elements = await calculator.page.evaluate(() => document.getElementsByTagName('*').length);
      for (const fragment of MarkupLinks) {
        const seen = await openLink(fragment);
        await new Promise((resolve) => setTimeout(resolve, 100));
        const found = await calculator.page.evaluate(() => ({
          owned: window.zmrOwned,
          images: document.querySelectorAll('img[src="x"], [onerror], #zmrBold, body script:not([src])').length,
          elements: document.getElementsByTagName('*').length,
        }));
        assert.equal(found.owned, undefined, fragment);
        assert.equal(found.images, 0, fragment);
        assert.equal(found.elements, elements, `${fragment}: the page has as many elements as with a plain bad link`);
        assert.deepEqual(seen.entries, plain.entries, fragment);
        assert.deepEqual(seen.results, StartResults, fragment);
      }
      assert.deepEqual(calculator.consoleErrors, []);
    });

    test('a megabyte-long link opens as fast as a short one', async (t) => {
      // Firefox takes addresses up to 1 MiB.
      const long = `#uses-per-day=25&response-time=${'1'.repeat(500000)}&${'x'.repeat(480000)}=1`;
      const short = '#uses-per-day=25&response-time=11';
      // A browser takes its time over a long address whatever the page does; a plain page with
      // the same elements and files opened with the same links is the floor.
      const floor = await makeFloorSite(started.browser);
      const times = { page: { short: [], long: [] }, plain: { short: [], long: [] } };
      try {
        for (let i = 0; i < 5; ++i) {
          for (const [which, address] of [['page', floor.pageUrl], ['plain', floor.plainUrl]]) {
            for (const [length, fragment] of [['short', short], ['long', long]]) {
              await calculator.page.goto('about:blank');
              await calculator.goto(address(fragment));
              times[which][length].push((await calculator.startTimes()).shown);
            }
          }
        }
      } finally {
        floor.remove();
      }
      const m = (which, length) => median(times[which][length]);
      const ratio = (m('page', 'long') / m('plain', 'long')) / (m('page', 'short') / m('plain', 'short'));
      t.diagnostic(`from navigation to results, median of 5: a link of ${long.length} characters ` +
        `${m('page', 'long').toFixed(1)} ms (plain page ${m('plain', 'long').toFixed(1)} ms), a short one ` +
        `${m('page', 'short').toFixed(1)} ms (plain page ${m('plain', 'short').toFixed(1)} ms); ratio to the floor, long ` +
        `over short: ${ratio.toFixed(2)}`);
      await calculator.page.goto('about:blank');
      await calculator.goto(fileUrl(long));
      const seen = await calculator.observe();
      assert.equal(seen.entries.txtTimesDay, '25');
      assert.equal(seen.entries.txtRespondTime, '10');
      // Generous, so that only work growing with the link's length fails, not a busy machine.
      assert.ok(ratio < 3, `ratio ${ratio.toFixed(2)}`);
      assert.deepEqual(calculator.consoleErrors, []);
    });

    test('the address always holds the accepted inputs', async () => {
      await openLink('');
      await calculator.run([
        { click: 'optZMR270' }, { click: 'optCustom' }, { click: 'txtCustom' }, { type: '2500' }, { key: 'Tab' },
        { click: 'optIntercom' }, { click: 'ckbBatterySaver' },
        { click: 'txtTimesDay' }, { type: '25' }, { key: 'Tab' }, { type: '300' }, { key: 'Tab' },
      ]);
      const before = await calculator.observe();
      assert.equal(before.messages.length, 1, 'the response time of 300 s was refused');
      const hash = decodeURIComponent(await calculator.page.evaluate(() => location.hash));
      for (const part of ['radio=270', 'battery=2500', 'operation=intercom', 'battery-saver=yes', 'uses-per-day=25'])
        assert.ok(hash.includes(part), `${hash} holds ${part}`);
      assert.ok(!hash.includes('300'), `${hash} holds no refused value`);

      // The link opens the same configuration in a new tab.
      const address = await calculator.page.evaluate(() => location.href);
      const other = await Calculator.open(started.browser, address);
      const seen = await other.observe();
      await other.page.close();
      const trimmed = (entries) => Object.fromEntries(Object.entries(entries).map(([k, v]) => [k, v.trim()]));
      assert.deepEqual(seen.entries, trimmed(before.entries));
      for (const field of ['results', 'checked', 'shown'])
        assert.deepEqual(seen[field].map((v) => v.trim()), before[field].map((v) => v.trim()), field);
      assert.deepEqual(seen.messages, []);
    });
  });
}
