// The web front end in a real Chromium: browser_test.mjs SITE-FOLDER [TEST]...
// (all tests when none is named; --list names them), or in Firefox ESR:
// browser_test.mjs --firefox SITE-FOLDER [TEST]... (--firefox --list names
// those that run there).
// Each test opens the page afresh; the countdown moves only when a test
// fires it, except in the one test that watches the real clock.
import { serve, launch, Page, solve, check, equal, nodes } from './support.mjs';

const tests = {};

// Answers the question on show, right or wrong, with Enter.
async function answer(p, right = true) {
  const question = await p.text('Question');
  const correct = solve(question);
  await p.type('AnswerBox', right ? correct : String(Number(correct) + 1));
  await p.page.keyboard.press('Enter');
  return question;
}

tests.whole_drill = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '4' });
  equal(await p.text('QuestionNumber'), '第1题，共4题', 'the first question number');
  equal(await p.text('CountBox'), '4', 'the count box');
  equal(await p.text('Countdown'), '剩余时间：16秒', 'the whole allowance at once');
  equal(await p.focused(), 'AnswerBox', 'the focus after start-up');
  equal(await p.enabled('Previous'), false, 'previous on the first question');

  await answer(p, true);
  equal(await p.text('QuestionNumber'), '第2题，共4题', 'Enter moves on');
  equal(await p.text('AnswerBox'), '', 'the next question has no answer yet');
  const wrongQuestion = await answer(p, false);
  // Back to the wrong one: its answer shows, and the button revises.
  await p.click('Previous');
  equal(await p.text('QuestionNumber'), '第2题，共4题', 'previous goes back');
  equal(await p.text('Answer'), '修改', 'an answered question is revised');
  await p.fill('AnswerBox', solve(wrongQuestion));
  await p.click('Answer');
  equal(await p.text('QuestionNumber'), '第2题，共4题', 'revising stays on the question');
  await p.click('Next');
  await p.click('Next');
  equal(await p.text('QuestionNumber'), '第4题，共4题', 'next twice');
  await p.click('Previous');
  equal(await p.text('Answer'), '答题', 'an unanswered question is answered');
  await answer(p, true);
  await answer(p, false);
  equal(await p.enabled('Next'), false, 'next past the last question');

  await p.tick(3);
  equal(await p.text('Countdown'), '剩余时间：13秒', 'three ticks');
  await p.click('HandIn');
  const box = await p.boxOpen('你确认交卷吗？');
  equal([box.title, box.buttons], ['信息：', ['是', '否']], 'the confirmation');
  await p.answerBox('是');
  const report = await p.report();
  equal(report.figures, {
    '标签1': '一共       道题，做了     道。\n你做对     道，错了     道！\n用时      秒，平均每题     秒。\n\n最后得分是         分',
    '标签2': '4', '标签9': '4', '标签3': '3', '标签4': '1', '标签5': '3', '标签8': '0.8',
    '标签6': '75', '标签7': '你才开始学习，不要气馁，加油！',
  }, 'the report');
  equal(report.verdictColour, 'rgb(255, 0, 0)', 'the verdict in its design colour');
  await p.closeReport();
  equal(await p.enabled('HandIn'), false, 'a graded drill is not handed in again');
  check(p.errors.length === 0, `page errors: ${p.errors}`);
};


tests.hand_in_refused_then_confirmed = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '3' });
  await answer(p);
  await p.click('HandIn');
  const refusal = await p.boxOpen('你还有2题没做，不可以交卷！');
  equal([refusal.title, refusal.buttons], ['信息：', ['确定']], 'the refusal');
  // Modal: the main window takes no clicks while the box is open.
  equal(await p.page.$eval('section[data-name="MainWindow"]', (w) => w.inert), true, 'the main window is blocked');
  await p.page.keyboard.press('Enter');
  await p.until(() => !document.querySelector('section.box[data-window]'), 'the refusal to close');
  equal(await p.focused(), 'AnswerBox', 'the click left the keyboard with the answer box');
  equal(await p.text('QuestionNumber'), '第2题，共3题', 'the drill as it was');
  await answer(p);
  await answer(p);
  // No keeps the drill running; Yes hands it in.
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('否');
  await p.until(() => !document.querySelector('section.box[data-window]'), 'the question to close');
  equal(await p.enabled('HandIn'), true, 'No keeps the drill');
  await p.tick();
  equal(await p.text('Countdown'), '剩余时间：11秒', 'the countdown goes on');
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.page.keyboard.press('Escape');
  await p.until(() => !document.querySelector('section.box[data-window]'), 'Escape to close the question');
  equal(await p.enabled('HandIn'), true, 'Escape answers No');
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  const report = await p.report();
  equal([report.figures['标签6'], report.figures['标签7']], ['100', '你真厉害，得了满分！'], 'full marks');
  equal(report.figures['标签5'], '1', 'one second used');
};

tests.time_out_while_a_box_is_open = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '2', '组合框1': '6' });
  await answer(p);
  await p.tick(2);
  await p.click('HandIn');
  await p.boxOpen('你还有1题没做，不可以交卷！');
  // The countdown goes on while the box is open; red from ten seconds left.
  await p.tick(1);
  equal(await p.text('Countdown'), '剩余时间：9秒', 'ticks while the box is open');
  equal(await p.page.$eval('[data-role="Countdown"]', (c) => getComputedStyle(c).color), 'rgb(255, 0, 0)', 'red at the end');
  await p.tick(9);
  const timeUp = await p.boxOpen('时间到了！\n自动交卷！');
  equal([timeUp.title, timeUp.count], ['信息：', 2], 'the time-out box above the refusal');
  await p.answerBox('确定');
  const report = await p.report();
  equal([report.figures['标签2'], report.figures['标签9'], report.figures['标签3'], report.figures['标签5'], report.figures['标签6']],
    ['2', '1', '1', '12', '50'], 'the report of the timed-out drill');
  // Grading closed the refusal: it was about a drill no longer running.
  equal((await p.top()).count, 1, 'the report alone');
  await p.closeReport();
  equal(await p.top(), null, 'no box left');
  // The click on the hand-in button left the keyboard with the answer box.
  equal(await p.focused(), 'AnswerBox', 'the keyboard back in the main window');
  equal(await p.enabled('HandIn'), false, 'handed in');
  equal(await p.page.$eval('[data-role="Countdown"]', (c) => c.style.visibility), 'hidden', 'the countdown hidden');
  equal(await p.enabled('WrongListToggle'), true, 'the wrong list ready');
  check(!(await p.page.$('section[data-name="ReportWindow"]')), 'one report only');
};

tests.nothing_done = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '1', '组合框1': '3' });
  await p.tick(3);
  await p.boxOpen('时间到了！\n自动交卷！');
  await p.page.keyboard.press('Enter');
  const report = await p.report();
  equal(report.figures, { '标签7': '本次练习没有做！！！' }, 'only the verdict speaks');
  // Escape closes the report as its button does.
  await p.page.keyboard.press('Escape');
  await p.until(() => !document.querySelector('section[data-name="ReportWindow"][data-window]'),
    'Escape to close the report');
  equal(await p.page.$eval('section[data-name="MainWindow"]', (w) => w.inert), false, 'the main window free again');
};

tests.wrong_answer_list = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '3' });
  const first = await answer(p, false);
  await answer(p, true);
  const third = await answer(p, false);
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  await p.report();
  await p.closeReport();
  equal(await p.outerHeight(), 240, 'the normal height');
  const listStop = () => p.page.$eval('[data-role="WrongList"]', (l) => l.tabIndex);
  equal(await listStop(), -1, 'the hidden list is no Tab stop');
  await p.click('WrongListToggle');
  equal(await p.outerHeight(), 440, 'stretched');
  equal(await p.text('WrongListToggle'), '关闭错题', 'the button closes the list');
  const line = (q) => `${q}=${solve(q)}    你的答案${Number(solve(q)) + 1}\n`;
  equal(await p.text('WrongList'), line(first) + line(third), 'the wrong answers');
  equal(await listStop(), 0, 'the list in sight is a Tab stop');
  await p.click('WrongListToggle');
  equal([await p.outerHeight(), await p.text('WrongListToggle')], [240, '列出错题'], 'closed again');
};

tests.settings_refusals = async (browser, base) => {
  const p = await Page.open(browser, base);
  const refusals = [
    [{ '编辑框1': '', '编辑框2': '' }, '请正确输入最小数！', '信息：', '按钮1'],
    [{ '编辑框1': '3' }, '请正确输入最大数！', '信息：', '按钮1'],
    [{ '编辑框2': '20', '选择框1': false }, '请选择题目类型', '', '按钮1'],
    [{ '选择框2': true, '组合框1': '0' }, '请正确输入秒数！', '信息：', '组合框1'],
  ];
  for (const [fields, message, title, focus] of refusals) {
    for (const [field, value] of Object.entries(fields)) await p.setSetting(field, value);
    await p.settingsOk();
    const box = await p.boxOpen(message);
    equal([box.title, box.buttons], [title, ['确定']], message);
    await p.answerBox('确定');
    await p.until(() => !document.querySelector('section.box[data-window]'), 'the box to close');
    equal(await p.focused(), focus, `the focus after "${message}"`);
    check(await p.page.$('section[data-name="SettingsWindow"][data-window]'), 'the window stays open');
  }
  await p.setSetting('组合框1', '7');
  await p.setSetting('编辑框3', '0');
  await p.settingsOk();
  // A count of 0 is refused when the drill is made.
  const zero = await p.boxOpen('题目数不可为0');
  equal(zero.title, '信息：', 'the zero count');
  await p.answerBox('确定');
  await p.until(() => !document.querySelector('section.window[data-window]'), 'the box to close');
  equal([await p.text('CountBox'), await p.focused()], ['0', 'CountBox'], 'the count box to fix');
  equal(await p.text('Question'), '题目', 'no drill yet');
  await p.fill('CountBox', '100001');
  await p.click('Generate');
  await p.boxOpen('题目数不可超过100000');
  await p.answerBox('确定');
  await p.until(() => !document.querySelector('section.window[data-window]'), 'the box to close');
  await p.fill('CountBox', '2');
  await p.click('Generate');
  equal(await p.text('QuestionNumber'), '第1题，共2题', 'a drill of the typed count');
  check(/^\d+[×÷]\d+$/.test(await p.text('Question')), 'multiplication and division only');
  equal(await p.text('Countdown'), '剩余时间：14秒', 'seven seconds a question, from 3 to 20');
};

tests.count_box_filter = async (browser, base) => {
  const p = await Page.open(browser, base);
  // The largest count fits both count boxes, drawn in the narrow face.
  const fits = (box) => box.scrollWidth <= box.clientWidth;
  await p.setSetting('编辑框3', '100000');
  equal(await (await p.settings('编辑框3')).evaluate(fits), true, '"100000" fits the settings window\'s box');
  await p.setSetting('编辑框3', '10');
  await p.start();
  await p.fill('CountBox', '');
  await p.type('CountBox', '12a-x');
  equal(await p.text('CountBox'), '12-', 'typed letters refused');
  await p.fill('CountBox', '007');
  await p.page.keyboard.press('Tab');
  equal(await p.text('CountBox'), '7', 'tidied when left');
  await p.fill('CountBox', '0');
  await p.page.keyboard.press('Tab');
  equal(await p.text('CountBox'), '', '0 leaves the box empty');
  await p.fill('CountBox', '100000');
  equal(await p.page.$eval('[data-role="CountBox"]', fits), true, '"100000" fits the main window\'s box');
  // An input method's commit passes the same filter.
  const cdp = await p.page.createCDPSession();
  await p.page.focus('[data-role="AnswerBox"]');
  await p.page.$eval('[data-role="AnswerBox"]', (b) => { b.value = '4'; b.setSelectionRange(1, 1); });
  await cdp.send('Input.imeSetComposition', { text: 'ｓｈｉ', selectionStart: 3, selectionEnd: 3 });
  await cdp.send('Input.insertText', { text: '十2' });
  equal(await p.text('AnswerBox'), '42', 'only the digit of the commit');
  await cdp.send('Input.imeSetComposition', { text: 'ba', selectionStart: 2, selectionEnd: 2 });
  await cdp.send('Input.insertText', { text: '八' });
  equal(await p.text('AnswerBox'), '42', 'a refused commit changes nothing');
  await p.page.keyboard.type('x5');
  equal(await p.text('AnswerBox'), '425', 'keys after the commits');
};

tests.popup_settings = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start();
  await p.type('AnswerBox', '1');
  const button = await p.page.$('[data-role="Generate"]');
  const box = await button.boundingBox();
  await p.page.mouse.move(box.x + 10, box.y + 10);
  await p.page.mouse.down({ button: 'right' });
  const menu = await p.page.$eval('.menu', (m) => ({ hidden: m.hidden, items: [...m.querySelectorAll('[role=menuitem]')].map((i) => i.textContent), at: m.getBoundingClientRect().toJSON() }));
  await p.page.mouse.up({ button: 'right' });
  equal([menu.hidden, menu.items], [false, ['设置']], 'the menu');
  equal([Math.round(menu.at.x), Math.round(menu.at.y)], [Math.round(box.x + 13), Math.round(box.y + 13)], '3 pixels right of and below the pointer');
  equal(await p.focused(), 'AnswerBox', 'the focus stays in the answer box');
  // Dismissed: typing goes on in the answer box.
  await p.page.keyboard.press('Escape');
  equal(await p.page.$eval('.menu', (m) => m.hidden), true, 'Escape dismisses the menu');
  equal(await p.page.$eval('section[data-name="MainWindow"]', (w) => w.hidden), false, 'and only the menu');
  await p.page.keyboard.type('2');
  equal(await p.text('AnswerBox'), '12', 'digits still reach the answer box');

  // From the keyboard: the context-menu key on the button, dismissed again;
  // then Shift+F10 and the item.
  await p.page.focus('[data-role="Generate"]');
  await p.page.keyboard.press('ContextMenu');
  equal([await p.page.$eval('.menu', (m) => m.hidden), await p.focused()], [false, '设置'], 'the context-menu key');
  await p.page.keyboard.press('Escape');
  equal([await p.page.$eval('.menu', (m) => m.hidden), await p.focused()], [true, 'Generate'], 'dismissed to the button');
  await p.page.keyboard.down('Shift');
  await p.page.keyboard.press('F10');
  await p.page.keyboard.up('Shift');
  equal(await p.focused(), '设置', 'the item has the keyboard');
  await p.page.keyboard.press('Enter');
  await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'the settings window');
  const question = await p.text('Question');
  await p.tick();
  equal(await p.text('Countdown'), '剩余时间：39秒', 'the countdown goes on behind the settings window');
  await p.setSetting('编辑框3', '20');
  await p.setSetting('选择框1', false);
  await p.setSetting('选择框2', true);
  await p.settingsOk();
  await p.until(() => !document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'the window to close');
  equal(await p.text('CountBox'), '20', 'the stored count in the count box');
  equal([await p.text('Question'), await p.text('QuestionNumber')], [question, '第1题，共10题'], 'the running drill keeps its questions');
  await p.click('Generate');
  equal(await p.text('QuestionNumber'), '第1题，共20题', 'the next drill takes the settings');
  check(/^\d+[×÷]\d+$/.test(await p.text('Question')), 'multiplication and division');
  // Closing the window any other way stores nothing.
  await p.page.mouse.click(box.x + 10, box.y + 10, { button: 'right' });
  await p.page.click('.menu [role=menuitem]');
  await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'the settings window');
  equal(await (await p.settings('编辑框3')).evaluate((f) => f.value), '10', 'the count field opens at 10');
  await p.setSetting('编辑框3', '5');
  await p.page.keyboard.press('Escape');
  await p.until(() => !document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'Escape to close the window');
  equal(await p.text('CountBox'), '20', 'nothing stored');
  equal(await p.focused(), 'AnswerBox', 'the keyboard back in the answer box');
};


tests.accessibility = async (browser, base) => {
  const p = await Page.open(browser, base);
  const named = (tree) => [...nodes(tree)].filter((n) => n.name).map((n) => `${n.role}: ${n.name}`);
  const settings = named(await p.snapshot());
  for (const expected of ['dialog: 设置', 'textbox: 最小数', 'textbox: 最大数', 'combobox: 秒做1道题',
    'StaticText: 秒做1道题', 'checkbox: 加减', 'checkbox: 乘除', 'textbox: 题目数', 'button: 确定']) {
    check(settings.includes(expected), `settings window: no ${expected} in ${settings.join(', ')}`);
  }
  await p.start({ '编辑框3': '3' });
  await p.until(() => document.getElementById('spoken').textContent.startsWith('第1题，共3题：'), 'the first question said');
  const main = named(await p.snapshot());
  for (const expected of ['region: Numbrio', 'StaticText: 第1题，共3题', 'StaticText: 出题数', 'textbox: 出题数',
    'button: 出题', 'StaticText: 答案：', 'textbox: 答案', 'button: 答题', 'button: 上一题', 'button: 下一题',
    'button: 交卷', 'button: 列出错题']) {
    check(main.includes(expected), `main window: no ${expected} in ${main.join(', ')}`);
  }
  // Each question shown is said through the live region, with its number
  // and any answer on show.
  const live = await p.page.$eval('#spoken', (r) => [r.getAttribute('role'), r.getAttribute('aria-live')]);
  equal(live, ['status', 'polite'], 'the live region');
  const question = await answer(p);
  const second = await p.text('Question');
  equal(await p.page.$eval('#spoken', (r) => r.textContent), `第2题，共3题：${second}`, 'the next question said');
  await p.click('Previous');
  equal(await p.page.$eval('#spoken', (r) => r.textContent), `第1题，共3题：${question}，答案${solve(question)}`, 'with its answer');
  await p.click('HandIn');
  await p.boxOpen('你还有2题没做，不可以交卷！');
  const box = [...nodes(await p.snapshot())].find((n) => n.role === 'alertdialog');
  check(box && box.name === '信息：' && box.description === '你还有2题没做，不可以交卷！', `the box as an alertdialog: ${JSON.stringify(box)}`);
  // Only the box can be reached: the window below is out of the tree.
  check(!named(await p.snapshot()).includes('button: 交卷'), 'the blocked window is out of reach');
  await p.answerBox('确定');
  await p.tick(1);
  check(await p.page.$eval('#spoken', (r) => r.textContent) !== '还剩10秒', 'eleven seconds left, not said');
  await p.tick(1);
  equal(await p.page.$eval('#spoken', (r) => r.textContent), '还剩10秒', 'ten seconds left said');
  await p.tick(10);
  await p.boxOpen('时间到了！\n自动交卷！');
  await p.answerBox('确定');
  await p.report();
  const report = [...nodes(await p.snapshot())].find((n) => n.role === 'dialog');
  equal([report.name, report.description], ['本次练习情况统计',
    '一共3道题，做了1道。你做对1道，错了2道！用时12秒，平均每题12秒。最后得分是33.3分。太差了，你应该感到羞耻！'],
    'the report read as one sentence');
};

// A drill of four, the third answer wrong, handed in after three seconds:
// the report of whole_drill.
async function handInFourWithOneWrong(p) {
  await p.start({ '编辑框3': '4' });
  for (const right of [true, true, false, true]) await answer(p, right);
  await p.tick(3);
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  await p.report();
}

// The texts a screen reader walks in the topmost window of a role, in order.
async function textsOf(p, role) {
  const win = [...nodes(await p.snapshot())].filter((n) => n.role === role).pop();
  return { win, texts: [...nodes(win)].filter((n) => n.role === 'StaticText').map((n) => n.name) };
}

// Whether drawing more of the page hides any of the dark pixels that `alone`
// draws in the area `clip`: a screenshot with only those shown against one
// with everything.
async function inkHidden(p, clip, alone, arg) {
  const all = await p.page.screenshot({ clip, encoding: 'base64' });
  await p.page.evaluate(alone, arg);
  const part = await p.page.screenshot({ clip, encoding: 'base64' });
  return p.page.evaluate(async (a, b) => {
    const pixels = async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const g = canvas.getContext('2d');
      g.drawImage(image, 0, 0);
      return g.getImageData(0, 0, image.width, image.height).data;
    };
    const [whole, only] = [await pixels(a), await pixels(b)];
    const dark = (d, i) => d[i] + d[i + 1] + d[i + 2] < 300;
    let hidden = 0;
    for (let i = 0; i < only.length; i += 4) if (dark(only, i) && !dark(whole, i)) hidden += 1;
    return hidden;
  }, all, part);
}

async function emulateForcedColours(p, on) {
  const cdp = await p.page.createCDPSession();
  await cdp.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: on ? 'active' : 'none' }] });
}

// A screen reader reads the report line by line, each line one text with
// its figures, and by touch a figure gives its line; the verdict is there
// once, and the window is described by the whole report. The pupil sees
// nothing of the readers' text.
tests.report_read_as_text = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.page.setViewport({ width: 1366, height: 768 });
  await handInFourWithOneWrong(p);
  const { win, texts } = await textsOf(p, 'dialog');
  equal(texts, ['本次练习情况统计', '×', '一共4道题，做了4道。', '你做对3道，错了1道！', '用时3秒，平均每题0.8秒。',
    '最后得分是75分', '你才开始学习，不要气馁，加油！', '确定'], 'the report as a screen reader walks it');
  equal(win.description, '一共4道题，做了4道。你做对3道，错了1道！用时3秒，平均每题0.8秒。最后得分是75分。你才开始学习，不要气馁，加油！',
    'the window described by the whole report');
  const touched = await p.page.$$eval('section[data-name="ReportWindow"] .label[data-name]:not([data-name="标签1"]):not([data-name="标签7"])',
    (figures) => figures.map((f) => {
      const r = f.getBoundingClientRect();
      const at = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
      return [f.textContent, at.textContent];
    }));
  equal(touched, [['4', '一共4道题，做了4道。'], ['4', '一共4道题，做了4道。'], ['3', '你做对3道，错了1道！'],
    ['1', '你做对3道，错了1道！'], ['3', '用时3秒，平均每题0.8秒。'], ['0.8', '用时3秒，平均每题0.8秒。'],
    ['75', '最后得分是75分']], 'each figure touched gives its line');
  // What the pupil sees, with forced colours or without, is the same with the
  // readers' text taken out.
  const report = await p.page.$('section[data-name="ReportWindow"]');
  for (const forced of [false, true]) {
    await emulateForcedColours(p, forced);
    const seen = await report.screenshot({ encoding: 'base64' });
    await p.page.$$eval('.spoken-line', (lines) => lines.forEach((l) => { l.style.display = 'none'; }));
    equal(await report.screenshot({ encoding: 'base64' }) === seen, true, `the readers' text unseen (forced colours: ${forced})`);
    await p.page.$$eval('.spoken-line', (lines) => lines.forEach((l) => { l.style.display = ''; }));
  }

  // Nothing done: the verdict alone, read once.
  const none = await Page.open(browser, base);
  await none.start({ '编辑框3': '1', '组合框1': '3' });
  await none.tick(3);
  await none.boxOpen('时间到了！\n自动交卷！');
  await none.page.keyboard.press('Enter');
  await none.report();
  const nothing = await textsOf(none, 'dialog');
  equal([nothing.texts, nothing.win.description], [['本次练习情况统计', '×', '本次练习没有做！！！', '确定'], '本次练习没有做！！！'],
    'the nothing-done report');
};

// A message box without a title is known by its message, and not told twice.
tests.boxes_without_a_title = async (browser, base) => {
  const p = await Page.open(browser, base);
  const box = async (message) => {
    await p.boxOpen(message);
    const { win } = await textsOf(p, 'alertdialog');
    await p.answerBox('确定');
    await p.until(() => !document.querySelector('section.box[data-window]'), 'the box to close');
    return [win.name, win.description || ''];
  };
  await p.setSetting('选择框1', false);
  await p.settingsOk();
  equal(await box('请选择题目类型'), ['请选择题目类型', ''], 'the settings window\'s refusal');
  await p.setSetting('选择框1', true);
  await p.start();
  await p.click('Answer');
  equal(await box('请输入答案'), ['请输入答案', ''], 'an empty answer');
};

// A revision and the wrong-answer list change nothing a reader would be told
// of otherwise: the live region says them.
tests.revision_and_wrong_list_said = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start({ '编辑框3': '2' });
  const spoken = () => p.page.$eval('#spoken', (r) => r.textContent);
  const first = await answer(p, false);
  const wrong = String(Number(solve(first)) + 1);
  await p.click('Previous');
  equal(await spoken(), `第1题，共2题：${first}，答案${wrong}`, 'the question with its answer');
  for (const [how, typed, said] of [
    ['button', solve(first), `第1题，共2题：答案改为${solve(first)}`],
    ['button', '', '第1题，共2题：答案已清空'],
    ['Enter', wrong, `第1题，共2题：答案改为${wrong}`],
  ]) {
    await p.fill('AnswerBox', typed);
    if (how === 'Enter') await p.page.keyboard.press('Enter');
    else await p.click('Answer');
    equal(await spoken(), said, `revised to "${typed}" by ${how}`);
  }
  await p.click('Next');
  await answer(p, true);
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  await p.report();
  await p.closeReport();
  await p.click('WrongListToggle');
  equal(await spoken(), '错题列表已打开，共1道错题', 'the list opened');
  await p.click('WrongListToggle');
  equal(await spoken(), '错题列表已关闭', 'the list closed');
  // Full marks: the list opens empty.
  await p.click('Generate');
  await answer(p);
  await answer(p);
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  await p.report();
  await p.closeReport();
  await p.click('WrongListToggle');
  equal(await spoken(), '错题列表已打开，没有错题', 'an empty list opened');
};

// The page is as high as the window, with a sentence in the live region
// too: no scroll bar for nothing.
tests.page_fits_the_window = async (browser, base) => {
  for (const [width, height, phone] of [[1366, 768, false], [768, 1024, true], [390, 844, true]]) {
    // Set before the page loads: a change to touch reloads the page.
    const p = await Page.open(browser, base, '', { viewport: { width, height, isMobile: phone, hasTouch: phone } });
    await p.start();
    await p.until(() => document.getElementById('spoken').textContent, 'the question said');
    const page = await p.page.evaluate(() => [document.documentElement.scrollHeight, innerHeight]);
    equal(page[0], page[1], `the page's height at ${width}×${height}`);
    await p.page.close();
  }
};

// Forced colours (a high-contrast theme) cut no glyph of the report, and the
// countdown's last seconds are shown by more than their red.
tests.forced_colours = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.page.setViewport({ width: 1366, height: 768 });
  await emulateForcedColours(p, true);
  await p.start({ '编辑框3': '2', '组合框1': '6' });
  const cue = () => p.page.$eval('[data-role="Countdown"]', (c) => {
    const s = getComputedStyle(c);
    return [c.textContent, s.fontWeight, s.outlineStyle];
  });
  await p.tick(1);
  equal(await cue(), ['剩余时间：11秒', '400', 'none'], 'no cue before the last ten seconds');
  await p.tick(1);
  equal(await cue(), ['剩余时间：10秒', '700', 'solid'], 'the last ten seconds');
  await emulateForcedColours(p, false);
  equal(await cue(), ['剩余时间：10秒', '400', 'none'], 'in red alone without forced colours');
  await emulateForcedColours(p, true);

  await answer(p);
  await answer(p);
  await p.click('HandIn');
  await p.boxOpen('你确认交卷吗？');
  await p.answerBox('是');
  await p.report();
  const frame = await (await p.page.$('section[data-name="ReportWindow"] [data-name="标签1"]')).boundingBox();
  for (const row of [1, 2, 3, 5]) {
    const hidden = await inkHidden(p, frame, (n) => {
      const win = document.querySelector('section[data-name="ReportWindow"]');
      for (const r of win.querySelectorAll('.row')) r.style.visibility = 'hidden';
      for (const l of win.querySelectorAll('.label[data-name]:not([data-name="标签1"])')) l.style.visibility = 'hidden';
      win.querySelectorAll('.row')[n - 1].style.visibility = '';
    }, row);
    await p.page.evaluate(() => {
      for (const e of document.querySelectorAll('section[data-name="ReportWindow"] [style*="visibility"]')) e.style.visibility = '';
    });
    equal(hidden, 0, `pixels of the report's line ${row} covered`);
  }
};

tests.presets_from_the_address = async (browser, base) => {
  const p = await Page.open(browser, base, '?min=5&max=9&seconds=7&kinds=all&count=3');
  equal(await p.settingValues(), ['5', '9', '7', true, true, '3'], 'the settings window opens with the presets');
  equal(await p.page.$eval('#notice', (n) => n.hidden), true, 'no notice');
  await p.start();
  equal([await p.text('QuestionNumber'), await p.text('Countdown')], ['第1题，共3题', '剩余时间：21秒'], 'the drill of the presets');
  // The link's count is the count box's at every opening, as the launcher's is.
  await p.page.focus('[data-role="Generate"]');
  await p.page.keyboard.down('Shift');
  await p.page.keyboard.press('F10');
  await p.page.keyboard.up('Shift');
  await p.page.keyboard.press('Enter');
  await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'the settings window');
  equal(await p.settingValues(), ['5', '9', '7', true, true, '3'], 'the settings window opened again');

  const bad = await Page.open(browser, base, '?min=x&seconds=0&count=100001&kinds=mul&max=20&colour=red');
  equal(await bad.settingValues(), ['0', '20', '4', true, false, '10'], 'defaults for the bad values, the good one kept');
  const notice = await bad.page.$eval('#notice', (n) => [n.hidden, n.querySelector('[role=alert]').textContent]);
  equal(notice, [false, '网址中的“min=x”无效（应为整数）；网址中的“seconds=0”无效（应为不小于1的整数）；' +
    '网址中的“count=100001”无效（应为1到100000的整数）；网址中的“kinds=mul”无效（应为 addsub、muldiv 或 all）；' +
    '网址中的“colour=red”无效（没有这个设置）。这些设置用默认值。'], 'the notice');

  // A setting named twice, once badly, keeps its default, as the notice says.
  const twice = await Page.open(browser, base, '?min=5&min=x&count=3');
  equal(await twice.settingValues(), ['0', '10', '4', true, false, '3'], 'min named twice');
  equal(await twice.page.$eval('#notice [role=alert]', (n) => n.textContent), '网址中的“min=x”无效（应为整数）。这些设置用默认值。', 'its notice');
};

const desktop = { width: 1366, height: 768 };

// Links the settings window would take field by field but not as a whole,
// or whose names hide a space: refused with the link's notice, the settings
// window opening with the defaults, and 确定 starting the default drill.
tests.link_refusals = async (browser, base) => {
  const rows = [
    ['?seconds=2147483647&count=2', '网址中的“seconds=2147483647”和“count=2”无效（总时间不可超过2147483647秒）。这些设置用默认值。'],
    ['?seconds=300000000&min=3', '网址中的“seconds=300000000”无效（总时间不可超过2147483647秒）。这些设置用默认值。'],
    ['?%20count=20', '网址中的“ count=20”无效（没有这个设置）。这些设置用默认值。'],
  ];
  for (const [query, text] of rows) {
    const p = await Page.open(browser, base, query, { viewport: desktop });
    equal(await p.page.$eval('#notice [role=alert]', (n) => n.textContent), text, `the notice of ${query}`);
    const min = query.includes('min=3') ? '3' : '0';
    equal(await p.settingValues(), [min, '10', '4', true, false, '10'], `the settings of ${query}`);
    await p.start();
    equal([await p.text('QuestionNumber'), await p.text('Countdown')], ['第1题，共10题', '剩余时间：40秒'], `the drill of ${query}`);
    check(p.errors.length === 0, `page errors: ${p.errors}`);
  }
};

// The link's notice closes by its button, named for a screen reader, with
// the keyboard (Shift+Tab from the window's first field reaches it), the
// mouse or a finger; the keyboard then goes back to the settings window.
tests.link_notice_closes = async (browser, base) => {
  const ways = {
    keyboard: async (p) => {
      await p.page.keyboard.down('Shift');
      await p.page.keyboard.press('Tab');
      await p.page.keyboard.up('Shift');
      equal(await p.page.evaluate(() => document.activeElement.getAttribute('aria-label')), '关闭提示', 'Shift+Tab to the close button');
      await p.page.keyboard.press('Enter');
    },
    mouse: async (p) => { await p.page.click('#notice .dismiss'); },
    touch: async (p) => {
      const box = await (await p.page.$('#notice .dismiss')).boundingBox();
      await p.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    },
  };
  for (const [way, close] of Object.entries(ways)) {
    if (way === 'touch' && firefox) continue;  // Firefox ESR over BiDi cannot touch
    const viewport = way === 'touch' ? { ...desktop, hasTouch: true } : desktop;
    const p = await Page.open(browser, base, '?count=0', { viewport });
    const name = await p.page.$eval('#notice .dismiss', (b) => [b.tagName, b.getAttribute('aria-label')]);
    equal(name, ['BUTTON', '关闭提示'], 'a button with a name');
    await p.page.focus('section[data-name="SettingsWindow"][data-window] [data-name="编辑框1"]');
    await close(p);
    await p.until(() => document.getElementById('notice').hidden, `the notice closed by ${way}`);
    equal(await p.focused(), '编辑框1', `the keyboard back in the settings window after ${way}`);
    check(p.errors.length === 0, `page errors: ${p.errors}`);
  }
};

// Closing the first settings window by its close box keeps the link's
// settings, its count among them.
tests.link_kept_when_settings_closed = async (browser, base) => {
  const p = await Page.open(browser, base, '?count=7&seconds=5', { viewport: desktop });
  await p.page.click('section[data-name="SettingsWindow"][data-window] .close');
  await p.until(() => !document.querySelector('section[data-name="MainWindow"]').hidden, 'the main window');
  equal(await p.top(), null, 'no message box');
  equal([await p.text('QuestionNumber'), await p.text('Countdown'), await p.text('CountBox')],
    ['第1题，共7题', '剩余时间：35秒', '7'], 'the drill of the link');
  check(p.errors.length === 0, `page errors: ${p.errors}`);
};

tests.end_and_reload = async (browser, base) => {
  const p = await Page.open(browser, base);
  await p.start();
  await p.page.keyboard.press('Escape');
  await p.until(() => !document.getElementById('end').hidden, 'the end state');
  equal(await p.page.$eval('#end', (e) => e.innerText.replace(/\s+/g, ' ').trim()), 'Numbrio 已结束。 重新载入本页即可重新开始。 重新开始', 'the end');
  equal(await p.page.$eval('section[data-name="MainWindow"]', (w) => w.hidden), true, 'the window gone');
  // The countdown's timer is stopped: nothing ticks on in an ended page.
  equal(await p.page.evaluate(() => window.__tick()), 0, 'no timer after the end');
  await Promise.all([p.page.waitForNavigation(), p.page.click('#restart')]);
  await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'a fresh start');
  // The close box ends it as well.
  await p.start();
  await p.page.click('section[data-name="MainWindow"] .close');
  await p.until(() => !document.getElementById('end').hidden, 'the end state');
};

tests.tab_order = async (browser, base) => {
  const p = await Page.open(browser, base);
  const order = [];
  for (let i = 0; i < 8; ++i) { order.push(await p.focused()); await p.page.keyboard.press('Tab'); }
  equal(order, ['编辑框1', '编辑框2', '组合框1', '选择框1', '选择框2', '编辑框3', '按钮1', '编辑框1'], 'the settings window, round');
  await p.start();
  order.length = 0;
  for (let i = 0; i < 8; ++i) { order.push(await p.focused()); await p.page.keyboard.press('Tab'); }
  equal(order, ['AnswerBox', 'Answer', 'Next', 'HandIn', 'CountBox', 'Generate', 'AnswerBox', 'Answer'],
    'the main window: disabled buttons and the hidden list skipped');
  // Enter answers; it clicks no button.
  await p.tick();
  await p.page.focus('[data-role="Generate"]');
  await p.page.keyboard.press('Enter');
  equal(await p.text('Countdown'), '剩余时间：39秒', 'Enter on a button does nothing');
  await p.page.keyboard.press(' ');
  equal([await p.text('Countdown'), await p.focused()], ['剩余时间：40秒', 'AnswerBox'],
    'Space clicks: a new drill, with the focus in the answer box');
};

// Once it has been loaded, the page starts and drills with the network gone,
// a class link included: a tablet taken offline, or the school's server down.
tests.works_offline_once_loaded = async (browser, base, site) => {
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}`;
  const context = await browser.createBrowserContext();
  const online = await Page.open(browser, address, '', { context });
  await online.until(() => navigator.serviceWorker.controller, 'the service worker to take the page');
  await online.page.close();
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));

  const p = await Page.open(browser, address, '?count=2&kinds=muldiv', { context });
  equal((await p.settingValues())[5], '2', 'the class link read offline');
  await p.start();
  equal(await p.text('QuestionNumber'), '第1题，共2题', 'a drill offline');
  await answer(p);
  equal(await p.text('QuestionNumber'), '第2题，共2题', 'answering offline');
  check(p.errors.length === 0, `page errors: ${p.errors}`);
};

tests.real_countdown = async (browser, base) => {
  const p = await Page.open(browser, base, '', { realClock: true });
  await p.start();
  await p.until(() => document.querySelector('[data-role="Countdown"]').textContent === '剩余时间：39秒', 'the first real tick');
};

// A Chromebook, a tablet and a phone; the last two by touch.
const viewports = [
  { width: 1366, height: 768 },
  { width: 768, height: 1024, isMobile: true, hasTouch: true },
  { width: 390, height: 844, isMobile: true, hasTouch: true },
];
const sizeOf = (v) => `${v.width}×${v.height}`;

// Where an element is drawn, whether all of it lies in the page, and whether
// a press at its centre reaches it.
async function inSight(p, selector) {
  return p.page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    const page = document.documentElement;
    const at = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    return {
      rect: { x: r.x, y: r.y, width: r.width, height: r.height },
      inside: r.left >= 0 && r.top >= 0 && r.right <= page.clientWidth + 0.5 && r.bottom <= page.clientHeight + 0.5,
      reached: at !== null && e.contains(at),
    };
  });
}

// Drags a window by its title bar with the mouse, from its middle by
// (dx, dy), the pointer held within the page.
async function drag(p, win, dx, dy) {
  const bar = await (await p.page.$(`${win} .title`)).boundingBox();
  const v = p.page.viewport();
  const x = bar.x + bar.width / 2, y = bar.y + bar.height / 2;
  const clamp = (n, most) => Math.max(0, Math.min(most - 1, n));
  await p.page.mouse.move(x, y);
  await p.page.mouse.down();
  await p.page.mouse.move(clamp(x + dx / 2, v.width), clamp(y + dy / 2, v.height), { steps: 2 });
  await p.page.mouse.move(clamp(x + dx, v.width), clamp(y + dy, v.height), { steps: 2 });
  await p.page.mouse.up();
}

// The generate button's menu lies over every window and inside the page,
// to the left of or above the pointer where it would not fit, and its item
// takes a click at its centre.
tests.popup_menu_in_sight = async (browser, base) => {
  for (const viewport of viewports) {
    const p = await Page.open(browser, base, '', { viewport });
    await p.start();
    const menuAt = async (x, y) => {
      await p.page.mouse.move(x, y);
      await p.page.mouse.down({ button: 'right' });
      await p.page.mouse.up({ button: 'right' });
      const item = await inSight(p, '.menu [role=menuitem]');
      const menu = await inSight(p, '.menu');
      await p.page.keyboard.press('Escape');
      return { item, menu };
    };
    const button = await (await p.page.$('[data-role="Generate"]')).boundingBox();
    for (const [where, x] of [['centre', button.x + button.width / 2], ['right edge', button.x + button.width - 1]]) {
      const y = button.y + button.height / 2;
      const { item, menu } = await menuAt(x, y);
      const what = `the menu from the ${where} of 出题 at ${sizeOf(viewport)}`;
      equal([menu.inside, item.reached], [true, true], `${what}: in the page, its item reachable`);
      const right = menu.rect.x > x;
      check(right ? Math.round(menu.rect.x) === Math.round(x + 3) : menu.rect.x + menu.rect.width <= x + 0.5,
        `${what}: right of the pointer, or left of it where it does not fit (${JSON.stringify(menu.rect)}, x ${x})`);
      check(Math.round(menu.rect.y) === Math.round(y + 3), `${what}: below the pointer`);
    }
    // The window moved down until the button is at the bottom of the page:
    // the menu opens upwards.
    await drag(p, 'section[data-name="MainWindow"]', 0, viewport.height - 4 - (button.y + button.height));
    const low = await (await p.page.$('[data-role="Generate"]')).boundingBox();
    check(low.y + low.height <= viewport.height && low.y + low.height > viewport.height - 10,
      `出题 near the bottom at ${sizeOf(viewport)}: ${JSON.stringify(low)}`);
    const y = low.y + low.height / 2;
    const { item, menu } = await menuAt(low.x + 5, y);
    equal([menu.inside, item.reached], [true, true], `the menu near the bottom at ${sizeOf(viewport)}`);
    check(menu.rect.y + menu.rect.height <= y + 0.5, `the menu above the pointer at ${sizeOf(viewport)}: ${JSON.stringify(menu.rect)}`);
    await p.page.close();
  }
};

// A window larger than the page is drawn smaller in its proportions, every
// control in sight and in reach; a window that fits keeps its designed size.
tests.windows_fit_the_page = async (browser, base) => {
  // A phone turned sideways too, lower than the main window with its list.
  for (const viewport of [...viewports, { width: 844, height: 390, isMobile: true, hasTouch: true }]) {
    const p = await Page.open(browser, base, '', { viewport });
    const at = sizeOf(viewport);
    const drawn = (win) => p.page.$eval(win, (w) => {
      const r = w.getBoundingClientRect();
      return [r.width / w.offsetWidth, r.height / w.offsetHeight];
    });
    const fits = (width, height) => Math.min(1, viewport.width / width, viewport.height / height);
    const windowSeen = async (win, width, height, what) => {
      const [sx, sy] = await drawn(win);
      const scale = fits(width, height);
      check(Math.abs(sx - scale) < 0.002 && Math.abs(sy - scale) < 0.002,
        `${what} at ${at}: drawn at ${sx}×${sy}, not ${scale} in its proportions`);
      equal((await inSight(p, win)).inside, true, `${what} in the page at ${at}`);
    };
    await windowSeen('section[data-name="SettingsWindow"][data-window]', 147, 233, 'the settings window');
    await p.start({ '编辑框3': '2' });
    const main = 'section[data-name="MainWindow"]';
    const reached = async (what) => {
      for (const role of ['Generate', 'CountBox', 'AnswerBox', 'Answer', 'Next', 'HandIn', 'WrongListToggle']) {
        equal(await inSight(p, `[data-role="${role}"]`).then((s) => [s.inside, s.reached]), [true, true], `${role} ${what} at ${at}`);
      }
      equal(await inSight(p, `${main} .close`).then((s) => [s.inside, s.reached]), [true, true], `the close box ${what} at ${at}`);
    };
    await windowSeen(main, 448, 240, 'the main window');
    await reached('in reach');
    await p.click('HandIn');
    await p.boxOpen('你还有2题没做，不可以交卷！');
    equal((await inSight(p, 'section.box[data-window]')).inside, true, `the message box in the page at ${at}`);
    await p.answerBox('确定');
    await answer(p, false);
    await answer(p, true);
    await p.click('HandIn');
    await p.boxOpen('你确认交卷吗？');
    await p.answerBox('是');
    await p.report();
    await windowSeen('section[data-name="ReportWindow"][data-window]', 380, 250, 'the report');
    await p.closeReport();
    await p.click('WrongListToggle');
    await windowSeen(main, 448, 440, 'the main window with its wrong-answer list');
    await reached('with the list open');
    equal(await inSight(p, '[data-role="WrongList"]').then((s) => [s.inside, s.reached]), [true, true], `the wrong-answer list at ${at}`);
    await p.page.close();
  }
};

// Touch has no right press: a finger held on 出题 opens its menu and starts
// no drill; a tap still starts one.
tests.long_press_opens_the_menu = async (browser, base) => {
  for (const viewport of viewports.filter((v) => v.hasTouch)) {
    const p = await Page.open(browser, base, '', { viewport });
    const at = sizeOf(viewport);
    await p.start();
    await p.tick();
    const question = await p.text('Question');
    const button = await (await p.page.$('[data-role="Generate"]')).boundingBox();
    const touch = await p.page.touchscreen.touchStart(button.x + button.width / 2, button.y + button.height / 2);
    await p.until(() => !document.querySelector('.menu').hidden, `the menu of a long press at ${at}`);
    await touch.end();
    equal((await inSight(p, '.menu [role=menuitem]')).reached, true, `the item in reach at ${at}`);
    equal([await p.text('Question'), await p.text('Countdown')], [question, '剩余时间：39秒'], `no new drill at ${at}`);
    const item = await (await p.page.$('.menu [role=menuitem]')).boundingBox();
    await p.page.touchscreen.tap(item.x + item.width / 2, item.y + item.height / 2);
    await p.until(() => document.querySelector('section[data-name="SettingsWindow"][data-window]'), `the settings window at ${at}`);
    await p.page.keyboard.press('Escape');
    await p.until(() => !document.querySelector('section[data-name="SettingsWindow"][data-window]'), 'the settings window to close');
    await p.page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
    await p.until(() => document.querySelector('[data-role="Countdown"]').textContent === '剩余时间：40秒', `a tap to start a drill at ${at}`);
    await p.page.close();
  }
};

// Moving a window by its title bar leaves the keyboard in the answer box,
// and however far the pointer goes, the title bar stays in the page.
tests.window_drag_keeps_focus_and_title = async (browser, base) => {
  for (const viewport of viewports) {
    const p = await Page.open(browser, base, '', { viewport });
    const at = sizeOf(viewport);
    await p.start();
    await p.type('AnswerBox', '1');
    const main = 'section[data-name="MainWindow"]';
    for (const [dx, dy] of [[viewport.width, viewport.height], [-viewport.width, -viewport.height], [viewport.width, 0]]) {
      await drag(p, main, dx, dy);
      equal((await inSight(p, `${main} .title`)).inside, true, `the title bar after a drag by ${dx}, ${dy} at ${at}`);
    }
    await p.page.keyboard.type('2');
    equal([await p.focused(), await p.text('AnswerBox')], ['AnswerBox', '12'], `typing on after the drags at ${at}`);
    // The same in a modal window.
    await p.click('HandIn');
    await p.boxOpen('你还有10题没做，不可以交卷！');
    await drag(p, 'section.box[data-window]', viewport.width, viewport.height);
    equal([(await inSight(p, 'section.box[data-window] .title')).inside, await p.focused()], [true, '确定'],
      `the message box dragged at ${at}`);
    await p.page.close();
  }
};

// The countdown counts the time that really passed while the tab was hidden
// or the page was kept in the back-forward cache, a time-out included.
tests.countdown_counts_time_away = async (browser, base) => {
  const context = await browser.createBrowserContext();
  const p = await Page.open(browser, base, '', { context });
  await p.start();
  await p.tick();
  equal(await p.text('Countdown'), '剩余时间：39秒', 'one tick');
  const other = await context.newPage();
  const away = async (page, ms) => {
    await other.bringToFront();
    await page.until(() => document.visibilityState === 'hidden', 'the tab hidden');
    await page.page.evaluate((t) => window.__away(t), ms);
    await page.page.bringToFront();
  };
  await away(p, 6000);
  await p.until(() => document.querySelector('[data-role="Countdown"]').textContent === '剩余时间：33秒',
    'six seconds counted for a hidden tab');
  await p.tick();
  equal(await p.text('Countdown'), '剩余时间：32秒', 'and on in its rhythm');
  await p.page.evaluate(() => window.__awayInCache(5000));
  await p.page.goto(base + '/icon.svg');
  // Back as the browser's button goes (Firefox over BiDi reports no
  // navigation for a page from the cache, so goBack would wait in vain).
  await p.page.evaluate(() => history.back());
  await p.until(() => document.querySelector('section[data-name="MainWindow"]'), 'the page back');
  check(await p.page.$eval('section[data-name="MainWindow"]', (w) => !w.hidden), 'the page back from the cache, not reloaded');
  await p.until(() => document.querySelector('[data-role="Countdown"]').textContent === '剩余时间：27秒',
    'five seconds counted for a page in the cache');
  // A time-out that fell due while away runs as it does in sight.
  const t = await Page.open(browser, base, '', { context });
  await t.start({ '编辑框3': '1', '组合框1': '3' });
  await answer(t);
  await away(t, 10000);
  await t.boxOpen('时间到了！\n自动交卷！');
  await t.answerBox('确定');
  const report = await t.report();
  equal([report.figures['标签5'], report.figures['标签6']], ['3', '100'], 'the time used, the whole allowance');
};

// The tests that also run in Firefox ESR: the others read Chromium's
// accessibility tree or send it DevTools commands, which WebDriver BiDi does
// not offer, or touch the page, which Firefox ESR over BiDi cannot.
const firefoxTests = ['whole_drill', 'hand_in_refused_then_confirmed', 'time_out_while_a_box_is_open',
  'nothing_done', 'wrong_answer_list', 'settings_refusals', 'revision_and_wrong_list_said',
  'presets_from_the_address', 'link_refusals', 'link_notice_closes', 'link_kept_when_settings_closed', 'end_and_reload', 'tab_order', 'works_offline_once_loaded', 'page_fits_the_window',
  'popup_menu_in_sight', 'windows_fit_the_page', 'window_drag_keeps_focus_and_title', 'countdown_counts_time_away'];

const args = process.argv.slice(2);
const firefox = args[0] === '--firefox';
if (firefox) args.shift();
if (args[0] === '--list') {
  console.log((firefox ? firefoxTests : Object.keys(tests)).join('\n'));
  process.exit(0);
}
const [site, ...names] = args;
const server = await serve(site);
const base = `http://127.0.0.1:${server.address().port}`;
const browser = await launch(firefox ? 'firefox' : 'chromium');
let failed = 0;
try {
  for (const name of names.length ? names : firefox ? firefoxTests : Object.keys(tests)) {
    try {
      await tests[name](browser, base, site);
      console.log(`ok ${name}`);
    } catch (e) {
      failed += 1;
      console.log(`FAILED ${name}: ${e.stack || e}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
