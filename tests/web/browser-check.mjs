// browser-check.mjs SITE OUT: serves the site folder on 127.0.0.1, opens it
// in headless Chromium over the DevTools protocol and plays as a person
// would: a click past the intro, swipes by mouse and by touch, a won level,
// then a reload that must still find the progress. Screenshots go to OUT;
// the timings are printed as "measure:" lines. Exits 1 on the first failed
// check, and stops the server and the browser in every case.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync } from 'node:fs';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import WebSocket from 'ws';
import { decodePng, differingShare } from './png.mjs';

const [site, out] = process.argv.slice(2).map((folder) => path.resolve(folder));
const width = 1280;
const height = 720;
// The first level's own winning swipes (its committed replay), and its seed.
const replay = JSON.parse(
  readFileSync(new URL('../../content/levels/replays/TimerLevel1.replay.json', import.meta.url)));
const moves = replay.inputs.map((input) => input.direction);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) ++failures;
  return ok;
}

function serve() {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(site)) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

async function startBrowser(profile) {
  const browser = spawn('chromium', ['--headless=new', '--no-sandbox', '--no-first-run',
    '--remote-debugging-address=127.0.0.1', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    `--window-size=${width},${height}`, '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    'about:blank'], { stdio: 'ignore' });
  const portFile = path.join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 1200 && !existsSync(portFile) && browser.exitCode === null; ++i) await sleep(100);
  if (!existsSync(portFile)) {
    browser.kill();
    return null;
  }
  const [port, address] = readFileSync(portFile, 'utf8').split('\n');
  return { browser, url: `ws://127.0.0.1:${port}${address}` };
}

// A DevTools connection with one page attached.
class Page {
  static async open(url) {
    const page = new Page(new WebSocket(url, { perMessageDeflate: false }));
    await new Promise((done, fail) => { page.socket.once('open', done); page.socket.once('error', fail); });
    const { targetInfos } = await page.send('Target.getTargets');
    const target = targetInfos.find((info) => info.type === 'page');
    page.session = (await page.send('Target.attachToTarget',
      { targetId: target.targetId, flatten: true })).sessionId;
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: 1, mobile: false });
    // A screen that takes touches as well as the mouse, as on a tablet.
    await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    return page;
  }

  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.console = [];
    this.log = [];  // everything the page printed, for the test's folder
    socket.on('message', (text) => {
      const message = JSON.parse(text);
      if (message.id && this.waiting.has(message.id)) {
        const { done, fail } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        message.error ? fail(new Error(message.error.message)) : done(message.result);
      } else if (message.method === 'Runtime.consoleAPICalled') {
        const line = message.params.args.map((arg) => arg.value ?? arg.description ?? '').join(' ');
        this.console.push(line);
        this.log.push(line);
      } else if (message.method === 'Runtime.exceptionThrown') {
        const details = message.params.exceptionDetails;
        this.log.push(`exception: ${details.exception?.description ?? details.text}`);
      }
    });
  }

  send(method, params = {}) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId: this.session }));
    return new Promise((done, fail) => this.waiting.set(id, { done, fail }));
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  // Waits (at most `seconds`) until the expression holds in the page.
  async until(expression, seconds) {
    for (let waited = 0; waited < seconds * 10; ++waited) {
      if (await this.evaluate(expression).catch(() => false)) return true;
      await sleep(100);
    }
    return false;
  }

  frames() {
    return this.evaluate('Module.plenkorStats ? Module.plenkorStats.frames : 0');
  }

  // Lets the game live at least `ms` of its own time: the wall time, and
  // enough frames that it counted all of it (a frame counts at most a third
  // of a second), so a slow machine waits longer instead of cutting it short.
  async settle(ms) {
    const started = await this.frames();
    await sleep(ms);
    const wanted = started + Math.ceil(ms / 333) + 1;
    if (!(await this.until(`Module.plenkorStats.frames >= ${wanted}`, 120))) {
      throw new Error(`the page drew no frames for two minutes (waiting for frame ${wanted})`);
    }
  }

  // After an input event: a frame has passed, so that the next event lands in
  // a frame of its own however slow the page is.
  async nextFrame() {
    const started = await this.frames();
    if (!(await this.until(`Module.plenkorStats.frames > ${started}`, 120))) {
      throw new Error('the page drew no frames for two minutes');
    }
  }

  async screenshot(name) {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    const file = path.join(out, name);
    writeFileSync(file, Buffer.from(data, 'base64'));
    return decodePng(Buffer.from(data, 'base64'));
  }

  async click(x, y) {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    }
  }

  // A flick of the mouse or of a finger from the middle of the screen: the
  // game takes a swipe from one frame's movement (a finger that rests for a
  // frame starts over), so it moves in two steps, a frame or so apart.
  async swipe(direction, withTouch) {
    const [dx, dy] = { NE: [1, -1], SE: [1, 1], SW: [-1, 1], NW: [-1, -1] }[direction];
    const steps = 2;
    const reach = 160;
    // A real pointer gets to the start before it presses there (SDL puts the
    // press where the pointer last moved).
    if (!withTouch) {
      await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x: width / 2, y: height / 2 });
      await sleep(150);
      await this.nextFrame();
    }
    const at = (i) => ({ x: width / 2 + (dx * reach * i) / steps, y: height / 2 + (dy * reach * i) / steps });
    for (let i = 0; i <= steps; ++i) {
      const { x, y } = at(i);
      if (withTouch) {
        const type = i === 0 ? 'touchStart' : 'touchMove';
        await this.send('Input.dispatchTouchEvent', { type, touchPoints: [{ x, y }] });
      } else {
        const type = i === 0 ? 'mousePressed' : 'mouseMoved';
        await this.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: 1 });
      }
      await sleep(150);
      await this.nextFrame();  // each step in a frame of its own, even on a slow page
    }
    const { x, y } = at(steps);
    if (withTouch) {
      await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left' });
    }
  }

  stats() {
    return this.evaluate('Module.plenkorStats && Object.assign({}, Module.plenkorStats)');
  }
}

function clockChanged(a, b) {
  for (let y = 20; y < 90; ++y) {
    for (let x = 80; x < 280; ++x) {
      const at = (y * a.width + x) * a.channels;
      if (Math.abs(a.pixels[at] - b.pixels[at]) > 40) return true;
    }
  }
  return false;
}

async function play(page, origin) {
  const loadStarted = Date.now();
  // A slow machine may miss the page's start (the browser itself still
  // starting): one more load is allowed, nothing after it is tried twice.
  let started = false;
  for (let attempt = 0; attempt < 2 && !started; ++attempt) {
    await page.send('Page.navigate', { url: `${origin}/index.html?scene=TimerLevel1&seed=${replay.seed}` });
    started = await page.until('Module.plenkorStats && Module.plenkorStats.frames > 2', 120);
  }
  if (!check(started, 'the page starts and draws frames')) {
    await page.screenshot('0-not-started.png');
    console.log(`page: ${JSON.stringify(await page.evaluate(
      '({ state: document.readyState, title: document.title, status: document.getElementById("status")?.textContent, stats: typeof Module })'))}`);
    return;
  }
  const firstFrame = await page.evaluate('Module.plenkorStats.firstFrameAt');
  console.log(`measure: page load to first frame ${firstFrame.toFixed(0)} ms ` +
    `(${Date.now() - loadStarted} ms until seen by the test)`);
  await page.settle(1000);
  const intro = await page.screenshot('1-intro.png');
  // The intro's Skip button, in the bottom right corner.
  await page.click(width - 104, height - 42);
  await page.settle(1500);
  const ready = await page.screenshot('2-after-click.png');
  check(differingShare(intro, ready, 0.02) > 0.01, 'a click on Skip ends the intro');

  const before = await page.stats();
  for (const [i, move] of moves.entries()) {
    const previous = await page.screenshot(`4-before-swipe-${i}.png`);
    await page.swipe(move, false);
    // Long enough for the longest slide: a swipe during one is not taken.
    await page.settle(2200);
    const after = await page.screenshot(`5-after-swipe-${i}-${move}.png`);
    check(differingShare(previous, after, 0.02) > 0.005, `mouse swipe ${move} moves the shopper`);
    if (i === 0) {
      // The clock starts with the first swipe; it sits in the top left corner.
      await page.settle(1000);
      const later = await page.screenshot('3-a-second-later.png');
      check(clockChanged(after, later), 'the clock runs after the first swipe');
    }
  }
  await page.settle(2500);
  await page.screenshot('6-won.png');
  check(await page.until(`Module.plenkorStats.savesSynced > ${before.savesSynced}`, 60),
    'winning saves the progress into the browser\'s storage');
  const stats = await page.stats();
  const times = [...stats.frameTimes].sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(`measure: browser frame cost median=${median.toFixed(2)} ` +
    `mean=${(stats.frameMs / stats.frames).toFixed(2)} ms over ${stats.frames} frames`);
}

async function progressAfterReload(page, origin) {
  page.console.length = 0;
  await page.send('Page.navigate', { url: `${origin}/index.html?print-progress` });
  await page.until('false', 0);
  // The progress comes line by line: wait until the printed JSON is whole.
  const whole = (text) => {
    try {
      JSON.parse(text.slice(text.indexOf('{'), text.lastIndexOf('}') + 1));
      return text.includes('{');
    } catch {
      return false;
    }
  };
  for (let i = 0; i < 1200 && !whole(page.console.join('\n')); ++i) await sleep(100);
  const printed = page.console.join('\n');
  writeFileSync(path.join(out, 'progress-after-reload.txt'), printed + '\n');
  // A new player has the first level open (1); a won one holds its stars.
  check(!/No save file/.test(printed) && /"LevelId": 0,\s*"Progress": [2-9]/.test(printed),
    'after a reload the saved progress holds the won level');
  await page.send('Page.navigate', { url: `${origin}/index.html?scene=TimerLevel1&seed=${replay.seed}` });
  await page.until('Module.plenkorStats && Module.plenkorStats.frames > 30', 120);
  await page.settle(1000);
  await page.click(width - 104, height - 42);
  await page.settle(1500);
  const before = await page.screenshot('7-after-reload.png');
  await page.swipe(moves[0], true);
  await page.settle(1200);
  const after = await page.screenshot(`8-after-touch-swipe-${moves[0]}.png`);
  check(differingShare(before, after, 0.02) > 0.005, `touch swipe ${moves[0]} moves the shopper`);
}

const server = await serve();
const profile = mkdtempSync(path.join(tmpdir(), 'plenkor-chromium-'));
// Starting the browser may be tried twice on a slow machine.
const { browser, url } = (await startBrowser(profile)) ?? (await startBrowser(profile)) ??
  { browser: null, url: null };
// The test stops by itself, whatever happens in the page.
// Generous: a loaded two-core machine draws the page several times slower.
const deadline = setTimeout(() => { console.log('FAILED: the browser check ran out of time'); finish(1); }, 900000);
async function finish(code) {
  clearTimeout(deadline);
  if (browser) {
    const exited = new Promise((done) => browser.once('exit', done));
    browser.kill();
    await Promise.race([exited, sleep(5000)]);
  }
  server.close();
  server.closeAllConnections();
  rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
  process.exit(code);
}
let page;
try {
  if (!browser) throw new Error('Chromium did not start (no DevTools port after two tries of 120 s)');
  page = await Page.open(url);
  const origin = `http://127.0.0.1:${server.address().port}`;
  await play(page, origin);
  await progressAfterReload(page, origin);
} catch (error) {
  console.log(`FAILED: ${error.message}`);
  ++failures;
}
if (page) writeFileSync(path.join(out, 'page-console.txt'), page.log.join('\n') + '\n');
await finish(failures ? 1 : 0);
