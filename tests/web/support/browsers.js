'use strict';
// Starts Debian's Chromium and Firefox ESR through puppeteer-core, each with a fresh profile.

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const Executables = {
  chromium: process.env.ZMR_CHROMIUM || '/usr/bin/chromium',
  firefox: process.env.ZMR_FIREFOX || '/usr/bin/firefox-esr',
};

// The browsers to test in: ZMR_BROWSERS=chromium,firefox (the default) or one of them.
const Kinds = (process.env.ZMR_BROWSERS || 'chromium,firefox').split(',').map((k) => k.trim()).filter(Boolean);

// Chromium talks to nothing but the page: no updates, no sync, no first-run tour. CI runs as
// root, where Chromium's sandbox cannot start.
const ChromiumArgs = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--no-default-browser-check',
  '--disable-default-apps',
  '--disable-extensions',
];

/**
 * Launches one browser. options.lang: the visitor's language ("de-DE"); options.width and
 * options.height: the first window's size; options.prefs: Firefox preferences a reader sets
 * (a minimum font size).
 * Returns { browser, kind, close() }; close() also removes the profile.
 */
async function launch(kind, options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `zmr-${kind}-`));
  const width = options.width || 1280;
  const height = options.height || 1024;
  let launchOptions;
  if (kind === 'chromium') {
    const args = [...ChromiumArgs, `--window-size=${width},${height}`];
    if (options.lang)
      args.push(`--lang=${options.lang}`, `--accept-lang=${options.lang}`);
    launchOptions = {
      browser: 'chrome',
      executablePath: Executables.chromium,
      headless: true,
      userDataDir: profile,
      args,
      defaultViewport: { width, height },
      env: { ...process.env, ...(options.lang ? { LANGUAGE: options.lang.replace('-', '_') } : {}) },
    };
  } else if (kind === 'firefox') {
    const prefs = {
      // No update checks, telemetry or remote settings: the test machine has no network.
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'toolkit.telemetry.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      // Service workers on plain http to 127.0.0.1 in the tests.
      'dom.serviceWorkers.enabled': true,
    };
    Object.assign(prefs, options.prefs || {});
    if (options.lang)
      Object.assign(prefs, { 'intl.accept_languages': options.lang, 'intl.locale.requested': options.lang });
    launchOptions = {
      browser: 'firefox',
      protocol: 'webDriverBiDi',
      executablePath: Executables.firefox,
      headless: true,
      userDataDir: profile,
      extraPrefsFirefox: prefs,
      args: [`--width=${width}`, `--height=${height}`],
      defaultViewport: { width, height },
    };
  } else {
    throw new Error(`unknown browser ${kind}`);
  }
  const browser = await puppeteer.launch({ ...launchOptions, protocolTimeout: 60000 });
  return {
    browser,
    kind,
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

module.exports = { Kinds, launch };
