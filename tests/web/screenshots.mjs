// Pictures of the browser version for the README, in headless Chromium:
// screenshots.mjs SITE-FOLDER OUTPUT-FOLDER
import path from 'node:path';
import { serve, launch, Page, solve } from './support.mjs';

const [site, out] = process.argv.slice(2);
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();
const shot = (p, name) => p.page.screenshot({ path: path.join(out, `web-${name}.png`) });
try {
  const p = await Page.open(browser, base, '?min=0&max=20&seconds=5&kinds=all&count=4');
  await p.page.setViewport({ width: 520, height: 480 });
  await shot(p, 'settings');
  await p.start();
  await p.tick(3);
  await shot(p, 'main');
  for (let i = 0; i < 4; ++i) {
    const q = await p.text('Question');
    await p.type('AnswerBox', i === 1 ? String(Number(solve(q)) + 2) : solve(q));
    await p.page.keyboard.press('Enter');
  }
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await shot(p, 'confirm');
  await p.answerBox('是');
  await p.report();
  await shot(p, 'report');
  await p.closeReport();
  await p.click('WrongListToggle');
  await p.page.setViewport({ width: 520, height: 520 });
  await shot(p, 'wrong-list');
  await p.page.keyboard.press('Escape');
  await p.until(() => !document.getElementById('end').hidden, 'the end state');
  await p.page.setViewport({ width: 520, height: 240 });
  await shot(p, 'end');
} finally {
  await browser.close();
  server.close();
}
