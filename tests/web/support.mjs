// Drives the web front end in Debian's Chromium or Firefox ESR: serves the site folder,
// opens the page, and reads what a pupil sees and what a screen reader gets.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A plain static server over the site folder, as any web server would be.
export function serve(site) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.join(site, decodeURIComponent(url.pathname));
    if (!file.startsWith(site)) { response.writeHead(403).end(); return; }
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404).end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Debian's Chromium over the DevTools protocol, or Firefox ESR over
// WebDriver BiDi.
export async function launch(browser = 'chromium') {
  if (browser === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', headless: true,
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr', args: ['--no-remote'],
    });
  }
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--window-size=800,600'],
  });
}

// Replaces the page's interval timers and its monotonic clock with ones the
// test moves itself, so that the countdown moves exactly when a test says,
// however slow the machine. __tick lets one period pass and fires the
// timers; __away lets time pass with no timer fired, as in a hidden tab,
// and __awayInCache as in a page kept in the back-forward cache, the clock
// moving on just before the page is shown again. (The waits below poll on
// animation frames, not on timers.)
function manualClock() {
  const timers = new Map();
  let next = 1, now = 0, inCache = 0;
  performance.now = () => now;
  window.setInterval = (fn, ms) => { timers.set(next, { fn, ms }); return next++; };
  window.clearInterval = (id) => { timers.delete(id); };
  window.__tick = () => {
    now += Math.min(1000, ...[...timers.values()].map((t) => t.ms));
    for (const t of [...timers.values()]) t.fn();
    return timers.size;
  };
  window.__away = (ms) => { now += ms; };
  window.__awayInCache = (ms) => { inCache = ms; };
  // Registered before the page's own scripts run, so it runs first.
  window.addEventListener('pageshow', () => { now += inCache; inCache = 0; });
}

export class Page {
  constructor(page, base) { this.page = page; this.base = base; this.errors = []; }

  static async open(browser, base, query = '',
    { realClock = false, context = null, viewport = { width: 800, height: 600 } } = {}) {
    // Each page in a context of its own, unless a test gives one: no service
    // worker or cache of an earlier test's page serves it.
    context = context || await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    const p = new Page(page, base);
    page.on('pageerror', (e) => p.errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error' || process.env.VERBOSE) p.errors.push(m.text()); });
    if (!realClock) await page.evaluateOnNewDocument(manualClock);
    await page.goto(base + '/' + query);
    await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'),
      'the settings window');
    return p;
  }

  async until(fn, what, arg) {
    try {
      return await this.page.waitForFunction(fn, { timeout: 20000, polling: 'raf' }, arg);
    } catch (e) {
      const state = await this.page.evaluate(() => JSON.stringify({
        ready: document.readyState, run: typeof Module !== 'undefined' && Module.calledRun,
        windows: [...document.querySelectorAll('section.window')].map((w) => [w.dataset.name, w.dataset.window, w.hidden, w.inert]),
      })).catch((error) => String(error));
      throw new Error(`waited in vain for ${what}; page errors: ${this.errors.join('; ')}; page: ${state}`);
    }
  }

  // What the pupil sees of a control of the main window, by its role.
  async text(role) {
    return this.page.$eval(`[data-role="${role}"]`, (c) =>
      (c.tagName === 'INPUT' || c.tagName === 'TEXTAREA') ? c.value : c.textContent);
  }
  async enabled(role) { return this.page.$eval(`[data-role="${role}"]`, (c) => !c.disabled); }
  async focused() {
    return this.page.evaluate(() => {
      const f = document.activeElement;
      return f ? (f.dataset.role || f.dataset.name || f.textContent) : null;
    });
  }
  async click(role) { await this.page.click(`[data-role="${role}"]`); }
  async type(role, text) {
    await this.page.focus(`[data-role="${role}"]`);
    await this.page.keyboard.type(text);
  }
  async fill(role, text) {
    await this.page.$eval(`[data-role="${role}"]`, (c) => { c.focus(); c.select(); });
    await this.page.keyboard.press('Backspace');
    if (text) await this.page.keyboard.type(text);
  }
  async tick(times = 1) {
    for (let i = 0; i < times; ++i) await this.page.evaluate(() => window.__tick());
  }

  // The topmost open window or box: its kind, title and text.
  async top() {
    return this.page.evaluate(() => {
      const open = [...document.querySelectorAll('#desk section.window[data-window]')];
      const w = open[open.length - 1];
      if (!w) return null;
      return {
        name: w.dataset.name || 'box',
        title: w.querySelector('.caption').textContent,
        message: w.querySelector('.message') ? w.querySelector('.message').textContent : null,
        buttons: [...w.querySelectorAll('.buttons button')].filter((b) => !b.hidden).map((b) => b.textContent),
        count: open.length,
      };
    });
  }
  async boxOpen(message) {
    await this.until((m) => {
      const open = [...document.querySelectorAll('#desk section.box[data-window]')];
      const top = open[open.length - 1];
      return top && top.querySelector('.message').textContent === m;
    }, `the message box "${message}"`, message);
    return this.top();
  }
  async answerBox(button) {
    await this.page.evaluate((b) => {
      const open = [...document.querySelectorAll('#desk section.window[data-window]')];
      [...open[open.length - 1].querySelectorAll('.buttons button')].find((x) => x.textContent === b).click();
    }, button);
  }
  async settings(field) {
    return this.page.$(`section[data-name="SettingsWindow"][data-window] [data-name="${field}"]`);
  }
  // The open settings window's fields, in the order of its form.
  async settingValues() {
    const values = [];
    for (const name of ['编辑框1', '编辑框2', '组合框1', '选择框1', '选择框2', '编辑框3']) {
      values.push(await (await this.settings(name)).evaluate((f) => f.type === 'checkbox' ? f.checked : f.value));
    }
    return values;
  }
  async setSetting(field, value) {
    const f = await this.settings(field);
    if (typeof value === 'boolean') {
      if (await f.evaluate((c) => c.checked) !== value) await f.click();
    } else {
      // Selected as a triple click would, which Firefox over BiDi does not.
      await f.evaluate((c) => { c.focus(); c.select(); });
      await this.page.keyboard.press('Backspace');
      if (value) await this.page.keyboard.type(value);
    }
  }
  async settingsOk() {
    await this.page.click('section[data-name="SettingsWindow"][data-window] button[data-name="按钮1"]');
  }
  // Confirms the settings window and waits for the main window.
  async start(settings = {}) {
    for (const [field, value] of Object.entries(settings)) await this.setSetting(field, value);
    await this.settingsOk();
    await this.until(() => !document.querySelector('section[data-name="MainWindow"]').hidden,
      'the main window');
  }
  async report() {
    await this.until(() => document.querySelector('section[data-name="ReportWindow"][data-window]'),
      'the report window');
    return this.page.evaluate(() => {
      const w = document.querySelector('section[data-name="ReportWindow"][data-window]');
      const figures = {};
      for (const l of w.querySelectorAll('.label[data-name]')) {
        if (l.hidden) continue;
        figures[l.dataset.name] = l.dataset.name === '标签1'
          ? [...l.querySelectorAll('.row')].map((r) => [...r.querySelectorAll('.full, .half')].map((c) => c.textContent).join('')).join('\n')
          : l.textContent;
      }
      return { figures, verdictColour: getComputedStyle(w.querySelector('[data-name="标签7"]')).color };
    });
  }
  async closeReport() {
    await this.page.click('section[data-name="ReportWindow"][data-window] button[data-name="按钮1"]');
    await this.until(() => !document.querySelector('section[data-name="ReportWindow"][data-window]'),
      'the report window to close');
  }
  async outerHeight() {
    return this.page.$eval('section[data-name="MainWindow"]', (w) => w.offsetHeight);
  }
  // Chromium's accessibility tree, windows and dialogs included.
  async snapshot() { return this.page.accessibility.snapshot({ interestingOnly: false }); }
}

// The answer to a question as the engine writes it.
export function solve(question) {
  const m = question.match(/^(-?\d+)([+\-×÷])(-?\d+)$/);
  if (!m) throw new Error(`not a question: ${question}`);
  const a = Number(m[1]), b = Number(m[3]);
  return String({ '+': a + b, '-': a - b, '×': a * b, '÷': a / b }[m[2]]);
}

export function check(condition, message) {
  if (!condition) throw new Error(message);
}

export function equal(actual, expected, what) {
  const a = JSON.stringify(actual), e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: expected ${e}, got ${a}`);
}

// Every node of an accessibility snapshot, depth first.
export function* nodes(tree) {
  if (!tree) return;
  yield tree;
  for (const child of tree.children || []) yield* nodes(child);
}
