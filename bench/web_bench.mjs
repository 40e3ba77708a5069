// The browser build's figures, in one run of headless Chromium:
//   node bench/web_bench.mjs WEB-BUILD NATIVE-BUILD [RUNS]
// WEB-BUILD is the Emscripten build folder (./build.sh web makes build-web),
// NATIVE-BUILD a Release build with the benchmarks (build-bench). Prints
// - the time from navigation to the settings window's first drawing, against
//   a static copy of the page without its scripts that draws the same window
//   (the floor), and to the window filled in by the engine and answering:
//   the engine has written its fields and waits for the pupil's events;
// - the site's size, each file gzip'd;
// - generation, grading and the wrong-answer list at 100,000 questions as
//   WebAssembly in Chromium against the same program built natively: the
//   median once the browser has optimised the code, and the first run.
// Needs the browser tests' driver: npm ci in tests/web.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch } from '../tests/web/support.mjs';

const [webBuild, nativeBuild, runsArg] = process.argv.slice(2);
if (!webBuild || !nativeBuild) {
  console.error('usage: node bench/web_bench.mjs WEB-BUILD NATIVE-BUILD [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg || 20);
const site = path.resolve(webBuild, 'web/site');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The floor: the same page and style sheet, without any script.
const floorSite = fs.mkdtempSync(path.join(os.tmpdir(), 'numbrio-floor-'));
for (const file of fs.readdirSync(site)) fs.copyFileSync(path.join(site, file), path.join(floorSite, file));
fs.writeFileSync(path.join(floorSite, 'index.html'),
  fs.readFileSync(path.join(site, 'index.html'), 'utf8').replace(/<script[^>]*>[\s\S]*?<\/script>/g, ''));

const browser = await launch();
const servers = [await serve(site), await serve(floorSite), await serve(path.resolve(webBuild, 'web/bench'))];
const address = (server) => `http://127.0.0.1:${server.address().port}/`;

// Milliseconds from navigation to the first contentful paint, and to the
// engine's filling of the settings window where there is an engine. The
// engine opens the window, fills it and waits for an event in one go; the
// observer's callback runs once it waits, so the time is when it answers.
async function load(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    new MutationObserver((_, observer) => {
      if (document.querySelector('section[data-window]')) {
        window.__filled = performance.now();
        observer.disconnect();
      }
    }).observe(document, { subtree: true, childList: true, attributes: true });
  });
  await page.goto(url, { waitUntil: 'load' });
  const figures = await page.waitForFunction(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint && { paint: paint.startTime, filled: window.__filled };
  }, { polling: 'raf', timeout: 20000 }).then((h) => h.jsonValue());
  if (url === address(servers[0]) && figures.filled === undefined) {
    figures.filled = await page.waitForFunction(() => window.__filled, { polling: 'raf' }).then((h) => h.jsonValue());
  }
  await context.close();
  return figures;
}

const page = { paint: [], filled: [] }, floor = { paint: [] };
for (let i = 0; i < runs; ++i) {
  const a = await load(address(servers[0]));
  const b = await load(address(servers[1]));
  page.paint.push(a.paint); page.filled.push(a.filled); floor.paint.push(b.paint);
}

let gzipped = 0, raw = 0;
const sizes = [];
for (const file of fs.readdirSync(site).sort()) {
  if (/\.(woff2?|ttf|otf)$/.test(file)) continue;  // fonts: none are shipped
  const data = fs.readFileSync(path.join(site, file));
  const packed = zlib.gzipSync(data, { level: 9 }).length;
  raw += data.length; gzipped += packed;
  sizes.push(`${file} ${packed}`);
}

// The drill operations, in Chromium and natively.
const timing = await browser.newPage();
const printed = new Promise((resolve) => timing.on('console', (m) => {
  if (m.text().startsWith('{')) resolve(JSON.parse(m.text()));
}));
await timing.goto(address(servers[2]));
const wasm = await printed;
const native = JSON.parse(execFileSync(path.resolve(nativeBuild, 'bench/numbrio_bench_drill_timing'), { encoding: 'utf8' }));

await browser.close();
for (const s of servers) s.close();
fs.rmSync(floorSite, { recursive: true });

const ms = (x) => `${x.toFixed(1)} ms`;
const ratio = (a, b) => `${(a / b).toFixed(2)}×`;
console.log(`first drawing of the settings window (median of ${runs}): page ${ms(median(page.paint))}, floor ${ms(median(floor.paint))}, ${ratio(median(page.paint), median(floor.paint))} (target ≤ 1.5×)`);
// Each page load is paired with the floor's load right after it: on a busy
// machine the median of the pairs' ratios moves less than the ratio of the
// medians.
const paired = (xs) => `${median(xs.map((x, i) => x / floor.paint[i])).toFixed(2)}×`;
console.log(`settings window filled in by the engine and answering (median of ${runs}): ${ms(median(page.filled))}, ${ratio(median(page.filled), median(floor.paint))} of the floor (target ≤ 1.3×); by pairs of loads: first drawing ${paired(page.paint)}, filled in ${paired(page.filled)}`);
console.log(`site: ${(gzipped / 1024).toFixed(1)} KiB gzip'd (${(raw / 1024).toFixed(1)} KiB as served), no fonts (target ≤ 1024 KiB): ${sizes.join(', ')}`);
for (const op of ['generate', 'grade', 'wrongList']) {
  const first = `first${op[0].toUpperCase()}${op.slice(1)}`;
  console.log(`${op} at 100,000 questions, median after the warm-up: WebAssembly ${ms(wasm[op])}, native ${ms(native[op])}, ${ratio(wasm[op], native[op])} (target ≤ 3×); first run: ${ms(wasm[first])} and ${ms(native[first])}`);
}
