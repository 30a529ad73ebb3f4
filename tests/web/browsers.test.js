'use strict';
// Both browsers start from Debian's binaries with fresh profiles and take real keys and clicks.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { pressKey, serve } = require('./support/calculator');

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    before(async () => { started = await launch(kind); });
    after(async () => { await started?.close(); });

    test('takes typed keys, clicks and a paste on a plain page', async () => {
      // A file, as the clipboard is only there for secure pages.
      const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zmr-plain-')), 'plain.html');
      fs.writeFileSync(file, '<!doctype html><title>t</title><input id=a value=10><input id=b>');
      const page = await started.browser.newPage();
      await page.goto(url.pathToFileURL(file).href);
      await page.click('#b');
      await page.keyboard.type('12');
      await pressKey(page, 'Shift+Tab');
      await page.evaluate(() => navigator.clipboard.writeText('34'));
      await pressKey(page, 'End');
      await pressKey(page, 'Shift+Insert');
      assert.deepEqual(await page.evaluate(() => [a.value, b.value, document.activeElement.id]), ['1034', '12', 'a']);
      await page.close();
      fs.rmSync(path.dirname(file), { recursive: true });
    });

    test('reaches a server on 127.0.0.1', async () => {
      const server = await serve(__dirname);
      try {
        const page = await started.browser.newPage();
        const response = await page.goto(`${server.origin}/package.json`);
        assert.equal(response.status(), 200);
        assert.deepEqual(server.requests.filter((r) => r === '/package.json'), ['/package.json']);
        await page.close();
      } finally {
        await server.close();
      }
    });
  });
}
