// The page's side of Numbrio's web port: the in-page windows, their
// controls and message boxes, the countdown's interval, and the queue of what
// the pupil does. The engine (numbrio.js, WebAssembly) decides everything; it
// takes the events from the queue one at a time, also while it waits inside
// an operation for a message box to close.
'use strict';

const NumbrioPage = (() => {
  // The page protocol's constants, which the page generator writes into the
  // page before this script from the engine's side (web/protocol.h): a name
  // that the protocol does not have stops the script at once.
  const protocol = (group) => new Proxy(NumbrioProtocol[group], {
    get(constants, name) {
      if (!(name in constants)) throw new Error(`the page protocol has no ${group} ${String(name)}`);
      return constants[name];
    },
  });
  // The kinds of event.
  const { Click, KeyDown, Edited, FocusLeft, Tick, SettingsMenu, Quit, Confirm, Closed } = protocol('event');
  // The engine's key code of Enter, the one key it acts on.
  const { Enter: EnterKey } = protocol('key');
  // Window and message box results.
  const { Ok, Cancel, Yes, No } = protocol('result');
  // The main window's controls by role, as numbers of the controls array.
  const Role = protocol('role');

  const queue = [];
  let waiting = null;  // the engine's wake-up while it waits for an event

  function post(kind, a = 0, b = 0) {
    queue.push({ kind, a, b });
    if (waiting) {
      const wake = waiting;
      waiting = null;
      wake(queue.shift());
    }
  }

  function nextEvent(wake) {
    if (queue.length > 0) wake(queue.shift());
    else waiting = wake;
  }

  const desk = () => document.getElementById('desk');
  const mainWindow = () => document.querySelector('section[data-name="MainWindow"]');
  const controls = [];  // the main window's controls, by the engine's role number

  // --- Windows and their modality -------------------------------------

  // Open modal windows and boxes, the topmost last; each remembers where its
  // focus was, so that it gets it back when the one above it closes.
  const stack = [];
  let nextWindow = 1;
  let mainFocus = null;

  // A window larger than the page (on a phone) is drawn smaller, in its
  // designed proportions, so that all of it is in reach; a window that fits
  // is drawn at its designed size. Returns the scale.
  function fit(win) {
    const area = desk();
    const scale = Math.min(1, area.clientWidth / win.offsetWidth, area.clientHeight / win.offsetHeight);
    win.style.transform = scale < 1 ? `scale(${scale})` : '';
    return scale;
  }

  // A window's drawn size, after any scaling to fit.
  function drawnSize(win) {
    const r = win.getBoundingClientRect();
    return { width: r.width, height: r.height, scale: r.width / win.offsetWidth };
  }

  function place(win) {
    fit(win);
    const area = desk(), size = drawnSize(win);
    win.style.left = Math.max(0, Math.round((area.clientWidth - size.width) / 2)) + 'px';
    win.style.top = Math.max(0, Math.round((area.clientHeight - size.height) / 2)) + 'px';
  }

  // A window moves by its title bar, which stays in the page, so that the
  // window can always be taken back. As on the desktop, moving it leaves
  // the keyboard where it was.
  function movable(win) {
    const bar = win.querySelector('.title');
    bar.addEventListener('mousedown', (e) => {
      if (!e.target.closest('.close')) e.preventDefault();
    });
    bar.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || e.target.closest('.close')) return;
      const start = { x: e.clientX - win.offsetLeft, y: e.clientY - win.offsetTop };
      bar.setPointerCapture(e.pointerId);
      const move = (m) => {
        const area = desk(), size = drawnSize(win);
        const right = area.clientWidth - size.width, bottom = area.clientHeight - bar.offsetHeight * size.scale;
        win.style.left = Math.round(Math.max(0, Math.min(right, m.clientX - start.x))) + 'px';
        win.style.top = Math.round(Math.max(0, Math.min(bottom, m.clientY - start.y))) + 'px';
      };
      bar.addEventListener('pointermove', move);
      bar.addEventListener('lostpointercapture', () => bar.removeEventListener('pointermove', move), { once: true });
    });
  }

  function blockBelow() {
    const top = stack.length ? stack[stack.length - 1].element : null;
    for (const win of desk().querySelectorAll('section.window')) win.inert = top !== null && win !== top;
  }

  function focusTop() {
    if (stack.length) {
      const top = stack[stack.length - 1];
      const target = top.focus && top.element.contains(top.focus) ? top.focus : top.element.querySelector('[data-autofocus]');
      if (target) target.focus();
    } else if (mainFocus && !mainWindow().hidden) {
      mainFocus.focus();
    }
  }

  function openModal(element, onEscape) {
    const id = nextWindow++;
    element.dataset.window = id;
    if (!element.isConnected) desk().appendChild(element);
    element.inert = false;
    const entry = { id, element, focus: null, onEscape };
    stack.push(entry);
    element.addEventListener('focusin', (e) => { entry.focus = e.target; });
    element.querySelector('.close').addEventListener('click', onEscape);
    element.addEventListener('keydown', (e) => {
      if (e.key === 'Tab') keepTabInside(element, e);
    });
    blockBelow();
    place(element);
    movable(element);
    return id;
  }

  // Tab and Shift+Tab go round the window's own controls.
  function keepTabInside(element, e) {
    const stops = [...element.querySelectorAll('input, button:not(.close), textarea')]
      .filter((c) => !c.disabled && c.tabIndex >= 0 && c.offsetParent !== null);
    // A link's notice, while it shows, is the first stop: its close button.
    const dismiss = document.querySelector('#notice:not([hidden]) .dismiss');
    if (dismiss) stops.unshift(dismiss);
    if (!stops.length) return;
    const first = stops[0], last = stops[stops.length - 1];
    if (!e.shiftKey && document.activeElement === last) { e.preventDefault(); first.focus(); }
    if (e.shiftKey && document.activeElement === first) { e.preventDefault(); last.focus(); }
  }

  function closeWindow(id) {
    const at = stack.findIndex((w) => w.id === id);
    if (at < 0) return;
    stack[at].element.remove();
    stack.splice(at, 1);
    blockBelow();
    focusTop();
  }

  function finish(id, result) {
    closeWindow(id);
    post(Closed, id, result);
  }

  function fromTemplate(name) {
    return document.getElementById(name).content.firstElementChild.cloneNode(true);
  }

  // --- Number boxes ---------------------------------------------------

  function accepted(text) {
    for (const c of text) {
      if (!Module._numbrio_typed_accepted(c.codePointAt(0))) return false;
    }
    return true;
  }
  function kept(text) {
    return [...text].filter((c) => accepted(c)).join('');
  }

  // Typed characters that cannot belong to an integer are refused, whether
  // they come as keys or as an input method's commit; pasted text and the
  // program's own writes pass as they are.
  function filterTyping(box, onEdited) {
    let before = null;
    box.addEventListener('beforeinput', (e) => {
      if (e.inputType === 'insertText' && e.data && !accepted(e.data)) e.preventDefault();
    });
    box.addEventListener('compositionstart', () => {
      before = { value: box.value, start: box.selectionStart, end: box.selectionEnd };
    });
    box.addEventListener('compositionend', (e) => {
      if (!before) return;
      const commit = kept(e.data || '');
      if (commit !== (e.data || '')) {
        box.value = before.value.slice(0, before.start) + commit + before.value.slice(before.end);
        if (commit) box.setSelectionRange(before.start + commit.length, before.start + commit.length);
        else box.setSelectionRange(before.start, before.end);
      }
      const changed = box.value !== before.value;
      before = null;
      if (changed && onEdited) onEdited();
    });
    box.addEventListener('input', (e) => {
      if (!e.isComposing && before === null && onEdited) onEdited();
    });
  }

  // --- The main window ------------------------------------------------

  // The generate button's menu lies over every window, as a desktop popup
  // does: wireMainWindow moves it out of the main window into the page.
  const menu = () => document.querySelector('.menu');
  let menuReturn = null;

  // The menu opens 3 px right of and below the point, or to the left of it
  // or above it where it would leave the page.
  function openMenu(x, y, byKeyboard) {
    const m = menu();
    m.hidden = false;
    const page = document.documentElement;
    const left = x + 3 + m.offsetWidth <= page.clientWidth ? x + 3 : x - m.offsetWidth;
    const top = y + 3 + m.offsetHeight <= page.clientHeight ? y + 3 : y - m.offsetHeight;
    m.style.left = Math.max(0, Math.round(left)) + 'px';
    m.style.top = Math.max(0, Math.round(top)) + 'px';
    menuReturn = document.activeElement;
    if (byKeyboard) m.querySelector('[role=menuitem]').focus();
  }

  function closeMenu() {
    const m = menu();
    if (m.hidden) return false;
    m.hidden = true;
    if (m.contains(document.activeElement) && menuReturn) menuReturn.focus();
    return true;
  }

  // Touch has no right press: a finger held on the generate button opens its
  // menu where it is held, and lifting it then starts no drill.
  function openMenuOnLongPress(generate) {
    let hold = null, opened = false;
    const release = () => { clearTimeout(hold); hold = null; };
    generate.addEventListener('pointerdown', (e) => {
      opened = false;
      if (e.pointerType !== 'touch') return;
      const x = e.clientX, y = e.clientY;
      hold = setTimeout(() => { hold = null; opened = true; openMenu(x, y, false); }, 500);
    });
    for (const end of ['pointerup', 'pointercancel', 'pointerleave']) generate.addEventListener(end, release);
    // Before the button's own click listener.
    mainWindow().addEventListener('click', (e) => {
      if (opened && e.target === generate) e.stopPropagation();
      opened = false;
    }, true);
  }

  function wireMainWindow() {
    document.body.appendChild(menu());
    for (const c of mainWindow().querySelectorAll('[data-ctl]')) controls[Number(c.dataset.ctl)] = c;
    for (const b of mainWindow().querySelectorAll('button[data-ctl]')) {
      b.addEventListener('click', () => post(Click, Number(b.dataset.ctl)));
    }
    const answer = controls[Role.AnswerBox];
    filterTyping(answer, null);
    answer.addEventListener('keydown', (e) => {
      // Keys that an input method's composition takes are not the pupil's.
      if (e.isComposing || e.keyCode === 229 || e.key !== 'Enter') return;
      e.preventDefault();
      post(KeyDown, EnterKey);
    });
    // A left press on a drill button gives the keyboard to the answer box
    // before the click runs, so that the pupil types on without reaching
    // for it; the buttons stay Tab stops.
    for (const drillButton of [Role.Previous, Role.Next, Role.HandIn, Role.Answer]) {
      controls[drillButton].addEventListener('mousedown', (e) => {
        if (e.button !== 0) return;
        e.preventDefault();
        answer.focus();
      });
    }
    const count = controls[Role.CountBox];
    filterTyping(count, () => post(Edited, Number(count.dataset.ctl)));
    count.addEventListener('focusout', () => {
      count.dataset.caret = count.selectionStart;
      post(FocusLeft, Number(count.dataset.ctl));
    });

    // The generate button's menu: a right press (not the release) at the
    // pointer, the context-menu key or Shift+F10 below the button. A right
    // press leaves the focus where it was.
    const generate = controls[Role.Generate];
    generate.addEventListener('mousedown', (e) => {
      if (e.button !== 2) return;
      e.preventDefault();
      openMenu(e.clientX, e.clientY, false);
    });
    generate.addEventListener('contextmenu', (e) => {
      e.preventDefault();
      if (e.pointerType === 'touch') return;  // a long press, opened above
      // A context menu from the keyboard; the mouse's opened at its press.
      const byKeyboard = e.button !== 2 || (e.clientX === 0 && e.clientY === 0);
      if (byKeyboard && menu().hidden) {
        const r = generate.getBoundingClientRect();
        openMenu(r.left - 3, r.bottom - 3, true);
      }
    });
    generate.addEventListener('keydown', (e) => {
      if (e.key === 'F10' && e.shiftKey) {
        e.preventDefault();
        const r = generate.getBoundingClientRect();
        openMenu(r.left - 3, r.bottom - 3, true);
      }
    });
    openMenuOnLongPress(generate);
    const item = menu().querySelector('[role=menuitem]');
    // An item may be chosen with either mouse button.
    item.addEventListener('mouseup', () => { closeMenu(); post(SettingsMenu); });
    item.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); closeMenu(); post(SettingsMenu); }
    });
    item.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('mousedown', (e) => {
      if (!menu().contains(e.target) && e.target !== generate) closeMenu();
    });

    mainWindow().addEventListener('keydown', (e) => {
      if (e.key === 'Tab') keepTabInside(mainWindow(), e);
    });
    mainWindow().addEventListener('focusin', (e) => {
      if (!menu().contains(e.target)) mainFocus = e.target;
    });
    mainWindow().querySelector('.close').addEventListener('click', () => post(Quit));
    // Escape closes the topmost window: a box or modal window as its escape
    // button would, the main window by ending the program.
    document.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.isComposing) return;
      e.preventDefault();
      if (closeMenu()) return;
      if (stack.length) stack[stack.length - 1].onEscape();
      else if (!mainWindow().hidden) post(Quit);
    });
  }

  function refuseEnterOnButtons(root) {
    // Enter clicks none of the designed buttons; Space does.
    root.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && e.target.matches('button.button')) e.preventDefault();
    });
  }

  // --- The engine's controls ------------------------------------------

  function text(control) {
    const c = controls[control];
    return 'value' in c && c.tagName !== 'BUTTON' ? c.value : c.textContent;
  }

  function setText(control, value) {
    const c = controls[control];
    if (c.tagName === 'INPUT' || c.tagName === 'TEXTAREA') {
      c.value = value;
      if (c.dataset.caret !== undefined && c !== document.activeElement) {
        const caret = Math.min(Number(c.dataset.caret), value.length);
        c.setSelectionRange(caret, caret);
      }
    } else {
      c.textContent = value;
      if (control === Role.QuestionNumber) fitQuestionNumber(c);
    }
  }

  // The widest question numbers are drawn a size smaller rather than cut.
  function fitQuestionNumber(label) {
    if (!label.dataset.size) label.dataset.size = getComputedStyle(label).fontSize;
    label.style.fontSize = label.dataset.size;
    let size = parseFloat(label.dataset.size);
    while (label.scrollWidth > label.clientWidth && size > 1) {
      size -= 1;
      label.style.fontSize = size + 'px';
    }
  }

  // A control that loses the keyboard by being disabled hands it on to the
  // next one in Tab order, as on the desktop.
  function setEnabled(control, on) {
    const c = controls[control];
    c.disabled = !on;
    if (on || mainFocus !== c) return;
    const stops = [...mainWindow().querySelectorAll('input, button[data-ctl], textarea')]
      .filter((x) => x === c || (!x.disabled && x.tabIndex >= 0));
    const at = stops.indexOf(c);
    const next = stops.slice(at + 1).concat(stops.slice(0, at))[0];
    if (next) {
      mainFocus = next;
      if (!stack.length && !mainWindow().hidden) next.focus();
    }
  }

  function setClientHeight(height) {
    const win = mainWindow();
    const client = win.querySelector('.client');
    const frame = parseInt(win.style.height, 10) - parseInt(client.style.height, 10);
    client.style.height = height + 'px';
    win.style.height = height + frame + 'px';
    // The window grows downwards, drawn smaller if it no longer fits the
    // page, and moves up if it would leave the page.
    fit(win);
    const room = desk().clientHeight - drawnSize(win).height;
    if (win.offsetTop > room) win.style.top = Math.max(0, Math.floor(room)) + 'px';
    // Tab reaches the wrong-answer list only while it is in sight.
    const list = controls[Role.WrongList];
    const group = list.closest('.group');
    list.tabIndex = parseInt(group.style.top, 10) < height ? 0 : -1;
  }

  // A control drawn in another colour than its design's (the countdown's
  // last seconds) is marked, so that forced colours, which override the
  // colour, can show it otherwise.
  function setTextColour(control, r, g, b) {
    const c = controls[control];
    if (c.dataset.colour === undefined) c.dataset.colour = c.style.color;
    c.style.color = `rgb(${r},${g},${b})`;
    c.classList.toggle('recoloured', c.style.color !== c.dataset.colour);
  }

  // The countdown counts the time that really passed, on a monotonic clock:
  // each whole period since it started is one tick. The interval only wakes
  // the page, and a hidden tab's throttled interval, or a page kept frozen in
  // the back-forward cache, wakes it too seldom, so the page catches up as
  // soon as it is shown again. Ticks due while away run one by one, a
  // time-out among them.
  let timer = null, period = 0, started = 0, ticked = 0;
  function deliverTicks() {
    if (timer === null) return;
    // An interval may fire a hair before its period is full by the clock;
    // without some slack, its tick would come one period late.
    const due = Math.floor((performance.now() - started) / period + 0.05);
    // A time-out among them stops the timer, and the rest with it.
    for (; timer !== null && ticked < due; ++ticked) post(Tick);
  }
  document.addEventListener('visibilitychange', deliverTicks);
  window.addEventListener('pageshow', deliverTicks);

  function setTimerPeriod(ms) {
    if (ms === period && timer !== null) return;  // keeps its rhythm
    if (timer !== null) clearInterval(timer);
    timer = null;
    period = ms;
    if (ms > 0) {
      started = performance.now();
      ticked = 0;
      timer = setInterval(deliverTicks, ms);
    } else {
      // A stopped timer delivers nothing more.
      for (let i = queue.length - 1; i >= 0; --i) if (queue[i].kind === Tick) queue.splice(i, 1);
    }
  }

  // Each sentence is a new element of the live region, so that the same
  // sentence twice is heard twice.
  function announce(sentence) {
    const region = document.getElementById('spoken');
    region.replaceChildren();
    const said = document.createElement('p');
    said.textContent = sentence;
    region.appendChild(said);
  }

  // --- Settings, report, message boxes --------------------------------

  function field(id, name) {
    const win = stack.find((w) => w.id === id);
    return win ? win.element.querySelector(`[data-name="${name}"]`) : null;
  }

  function openSettings() {
    let win = desk().querySelector('section[data-first]');
    if (win) delete win.dataset.first;
    else win = fromTemplate('settings-window');
    const id = openModal(win, () => finish(id, Cancel));
    for (const box of win.querySelectorAll('input[data-filter]')) filterTyping(box, null);
    refuseEnterOnButtons(win);
    win.querySelector('input[type=text]').dataset.autofocus = '';
    win.querySelector('button[data-name]').addEventListener('click', () => post(Confirm, id));
    focusTop();
    return id;
  }

  // The sentence frame lays its text out on a character grid: a Chinese
  // character is one em wide, any other half an em, each line centred, so
  // that the blanks stay under the figures whatever font draws it. A screen
  // reader gets each line as one text, its blanks filled in, in an unseen
  // copy that lies over the line, figures included, for reading by line or
  // by touch.
  function layOutFrame(frame, spoken) {
    const lines = frame.textContent.split('\n');
    frame.replaceChildren();
    frame.classList.add('frame');
    lines.forEach((line, at) => {
      const row = document.createElement('div');
      row.className = 'row';
      for (const c of line) {
        const cell = document.createElement('span');
        cell.className = c.codePointAt(0) < 0x80 ? 'half' : 'full';
        cell.textContent = c;
        cell.setAttribute('aria-hidden', 'true');
        row.appendChild(cell);
      }
      if (spoken[at]) {
        const said = document.createElement('span');
        said.className = 'spoken-line';
        said.textContent = spoken[at];
        row.appendChild(said);
      }
      frame.appendChild(row);
    });
  }

  // A figure wider than its blank is drawn in the narrow face, and smaller
  // if need be.
  function fitFigure(label) {
    if (label.scrollWidth <= label.clientWidth) return;
    label.classList.add('narrow');
    let size = parseFloat(getComputedStyle(label).fontSize);
    while (label.scrollWidth > label.clientWidth && size > 1) {
      size -= 1;
      label.style.fontSize = size + 'px';
    }
  }

  function openReport(report) {
    const win = fromTemplate('report-window');
    const id = openModal(win, () => finish(id, Ok));
    refuseEnterOnButtons(win);
    const label = (name) => win.querySelector(`[data-name="${name}"]`);
    const frame = win.querySelector('.label');  // the lowest: the sentence frame
    layOutFrame(frame, report.nothingDone ? [] : report.lines);
    const verdict = label(report.verdictLabel);
    verdict.textContent = report.verdict;
    if (report.verdictColour) verdict.style.color = `rgb(${report.verdictColour.join(',')})`;
    if (report.nothingDone) {
      frame.hidden = true;
      for (const name of Object.keys(report.figures)) label(name).hidden = true;
    } else {
      // The frame's lines say the figures.
      for (const [name, figure] of Object.entries(report.figures)) {
        label(name).textContent = figure;
        label(name).setAttribute('aria-hidden', 'true');
        label(name).classList.add('figure');
        fitFigure(label(name));
      }
    }
    // The whole report, figures and verdict, is read when the window opens;
    // hidden, its text is read only as the window's description.
    const description = document.createElement('div');
    description.hidden = true;
    description.id = `report-${id}`;
    description.textContent = report.nothingDone ? report.verdict : report.sentence + report.verdict;
    win.appendChild(description);
    win.setAttribute('aria-describedby', description.id);
    const ok = win.querySelector('button[data-name]');
    ok.dataset.autofocus = '';
    ok.addEventListener('click', () => finish(id, Ok));
    focusTop();
    return id;
  }

  function openMessageBox(message, title, question) {
    const box = fromTemplate('message-box');
    // Closing a question any other way than by Yes is a refusal.
    const id = openModal(box, () => finish(id, question ? No : Ok));
    box.querySelector('.caption').textContent = title;
    const text = box.querySelector('.message');
    text.textContent = message;
    text.id = `message-${id}`;
    // A box without a title is known by its message.
    if (title.trim()) {
      box.setAttribute('aria-label', title);
      box.setAttribute('aria-describedby', text.id);
    } else {
      box.setAttribute('aria-labelledby', text.id);
    }
    box.querySelector('.icon').hidden = !question;
    for (const b of box.querySelectorAll('.buttons button')) {
      const result = Number(b.dataset.result);
      b.hidden = question ? result === Ok : result !== Ok;
      b.addEventListener('click', () => finish(id, result));
      if (result === (question ? Yes : Ok)) b.dataset.autofocus = '';
    }
    focusTop();
    return id;
  }

  // --- Start, end, notices --------------------------------------------

  function showMainWindow() {
    const win = mainWindow();
    win.hidden = false;
    place(win);
    fitQuestionNumber(controls[Role.QuestionNumber]);
    blockBelow();
    focusTop();
  }

  function showEnd() {
    closeMenu();
    for (const win of desk().querySelectorAll('section.window')) win.hidden = true;
    const end = document.getElementById('end');
    end.hidden = false;
    end.querySelector('button').focus();
  }

  // The notice's close button takes part in the Tab round of the topmost
  // window; closing the notice gives the keyboard back to that window.
  function showNotice(message) {
    const notice = document.getElementById('notice');
    notice.querySelector('[role=alert]').textContent = message;
    notice.hidden = false;
    const dismiss = notice.querySelector('.dismiss');
    dismiss.addEventListener('click', () => { notice.hidden = true; focusTop(); });
    dismiss.addEventListener('keydown', (e) => {
      if (e.key === 'Tab') keepTabInside(stack.length ? stack[stack.length - 1].element : mainWindow(), e);
    });
  }

  document.addEventListener('DOMContentLoaded', () => {
    wireMainWindow();
    refuseEnterOnButtons(mainWindow());
    movable(mainWindow());
    const first = desk().querySelector('section[data-first]');
    if (first) place(first);
    // A turned tablet or a resized browser window: the windows come back
    // into the middle.
    window.addEventListener('resize', () => {
      for (const win of desk().querySelectorAll('section.window')) if (!win.hidden) place(win);
    });
    document.getElementById('restart').addEventListener('click', () => location.reload());
    // Once the page has loaded: the worker's first copy of the site would
    // otherwise share the network and the processor with the engine's start.
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js').catch(() => {}));
    }
  });

  return {
    nextEvent, text, setText,
    setEnabled,
    setVisible: (c, on) => { controls[c].style.visibility = on ? '' : 'hidden'; },
    setTextColour,
    setFocus: (c) => { mainFocus = controls[c]; if (!stack.length && !mainWindow().hidden) mainFocus.focus(); },
    setClientHeight, setTimerPeriod, announce, showMainWindow, showEnd, showNotice,
    openSettings, openReport, openMessageBox, closeWindow,
    settingsField: (id, name) => field(id, name).value,
    settingsChecked: (id, name) => field(id, name).checked,
    setSettingsField: (id, name, value) => { field(id, name).value = value; },
    setSettingsChecked: (id, name, on) => { field(id, name).checked = on; },
    focusSettingsField: (id, name) => { field(id, name).focus(); },
  };
})();

var Module = {
  noExitRuntime: true,
  // The engine compiled while the page loaded (numbrioEngine, in the page's
  // head), instantiated with numbrio.js's imports.
  instantiateWasm(imports, receive) {
    numbrioEngine
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch((error) => abort(error));
    return {};
  },
};
