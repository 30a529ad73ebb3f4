'use strict';
// The page served from 127.0.0.1 and opened from a folder: it asks for nothing but its own files,
// stores nothing but them, can be installed (manifest and service worker) and opens again once
// the server has stopped.

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const url = require('node:url');
const { after, before, describe, test } = require('node:test');
const { Kinds, launch } = require('./support/browsers');
const { Calculator, SiteDir, StartResults, fileUrl, serve } = require('./support/calculator');

// Every address the page asks for, from the moment it opens.
function recordRequests(page) {
  const asked = [];
  page.on('request', (request) => asked.push(request.url()));
  return asked;
}

async function openRecorded(browser, address) {
  const page = await browser.newPage();
  const asked = recordRequests(page);
  const calculator = new Calculator(page);
  await calculator.goto(address);
  return { calculator, asked };
}

async function storedInPage() {
  const databases = indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [];
  return { local: localStorage.length, session: sessionStorage.length, cookie: document.cookie, databases };
}

for (const kind of Kinds) {
  describe(kind, () => {
    let started;
    let server;
    before(async () => {
      started = await launch(kind);
      server = await serve();
    });
    after(async () => {
      await server?.close();
      await started?.close();
    });

    test('from a folder: only its own files, and it works', async () => {
      const { calculator, asked } = await openRecorded(started.browser, fileUrl());
      await calculator.run([{ click: 'txtTimesDay' }, { type: '2' }, { key: 'Enter' }]);
      assert.deepEqual((await calculator.observe()).results, ['14000', '23.9', '585.7', '2342.8']);
      const site = url.pathToFileURL(SiteDir).href;
      const foreign = asked.filter((a) => !a.startsWith(site) && !a.startsWith('data:') && !a.startsWith('blob:'));
      assert.deepEqual(foreign, []);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    test('served: only its own files, a policy that allows only them, and nothing stored', async () => {
      const { calculator, asked } = await openRecorded(started.browser, `${server.origin}/`);
      const foreign = asked.filter((a) => !a.startsWith(`${server.origin}/`) && !a.startsWith('data:') && !a.startsWith('blob:'));
      assert.deepEqual(foreign, []);
      for (const requested of server.requests)
        assert.ok(requested === '/' || fs.existsSync(path.join(SiteDir, requested)), `${requested} is one of the page's files`);
      const policy = await calculator.page.evaluate(() =>
        document.querySelector('meta[http-equiv="Content-Security-Policy" i]')?.getAttribute('content') ?? '');
      assert.match(policy, /default-src 'self'|default-src 'none'/, policy);
      assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|https?:/, policy);
      await calculator.run([{ click: 'optIntercom' }, { click: 'txtTimesDay' }, { type: '5' }, { key: 'Tab' }]);
      assert.deepEqual(await calculator.page.evaluate(storedInPage), { local: 0, session: 0, cookie: '', databases: [] });
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    test('installable: a manifest with name, icon and theme, and a service worker', async () => {
      const calculator = await Calculator.open(started.browser, `${server.origin}/`);
      const manifestHref = await calculator.page.evaluate(() => document.querySelector('link[rel="manifest"]')?.href);
      assert.ok(manifestHref, 'the page links a manifest');
      const manifest = await calculator.page.evaluate(async (href) => (await fetch(href)).json(), manifestHref);
      assert.ok(manifest.name && manifest.name.includes('ZMR Battery Life Calculator'), manifest.name);
      assert.ok(manifest.theme_color, 'theme_color');
      assert.ok(Array.isArray(manifest.icons) && manifest.icons.length > 0, 'icons');
      for (const icon of manifest.icons) {
        const status = await calculator.page.evaluate(async (src, base) => (await fetch(new URL(src, base))).status, icon.src, manifestHref);
        assert.equal(status, 200, icon.src);
      }
      assert.ok(manifest.start_url !== undefined || manifest.display, 'start_url or display');
      const scope = await calculator.page.evaluate(async () => {
        const registration = await Promise.race([
          navigator.serviceWorker.ready,
          new Promise((resolve) => setTimeout(() => resolve(null), 15000)),
        ]);
        return registration && registration.active ? registration.scope : null;
      });
      assert.equal(scope, `${server.origin}/`);
      assert.deepEqual(calculator.consoleErrors, []);
      await calculator.page.close();
    });

    test('opens again once the server has stopped', async () => {
      // Once to install, once more so the service worker serves the page.
      const first = await Calculator.open(started.browser, `${server.origin}/`);
      await first.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
      }).catch(() => {});
      const origin = server.origin;
      await server.close();
      server = null;
      await first.page.goto('about:blank');
      await first.goto(`${origin}/`);
      assert.deepEqual((await first.observe()).results, StartResults);
      await first.run([{ click: 'optNiCd' }]);
      assert.deepEqual((await first.observe()).results, ['5000', '43', '116.2', '2324']);
      // A link opens offline too.
      await first.page.goto('about:blank');
      await first.goto(`${origin}/#radio=270`);
      assert.deepEqual((await first.observe()).results, ['14000', '39.6', '353.5', '7070']);
      assert.deepEqual(first.consoleErrors, []);
      await first.page.close();
    });
  });
}
