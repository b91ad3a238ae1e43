// The browser build in a real browser: Debian's headless Chromium at a phone's size with
// touch. Levels 1 to 3 are played by real touch events (level 2 needs a two-finger spread),
// the progress must survive a reload, and walkthroughs of every kind play in the page
// through the harness language (index.html?script=...).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { buildDir, outDir, startServer, launch, openPage, waitConsole, frames, query, nodePoint,
         tap, drag, slash, pinch, readPng, stored } from './page.mjs';

let server, browser;

before(async () => {
  assert.ok(fs.existsSync(path.join(buildDir, 'index.html')), `no page in ${buildDir}: run make web`);
  fs.mkdirSync(outDir, { recursive: true });
  server = await startServer(buildDir);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
});

// Closes the local ad network's interstitial, as a player does, once its close button shows.
async function closeAd(t) {
  const x = await query(t.page, 'node', 'btnAdClose');
  if (!x.shown) return false;
  await tap(t, x);
  return true;
}

// Waits until level is being played and nothing covers it (an interstitial may come first).
async function waitPlaying(t, level, from) {
  await waitConsole(t.lines, new RegExp(`Level ${level} opened`), { from });
  let clear = 0;
  for (let i = 0; i < 600 && clear < 40; ++i) {
    const s = await query(t.page, 'state');
    const adUp = (await query(t.page, 'node', 'Countdown')).shown;  // the ad's card
    if (await closeAd(t) || adUp) clear = 0;
    else clear = s.playing && s.level === level ? clear + 2 : 0;
    await frames(t.page, 2);
  }
  if (clear < 40) throw new Error(`level ${level} did not start`);
}

async function tapNode(t, name) {
  const p = await nodePoint(t.page, name);
  assert.ok(p.shown, `${name} is not shown`);
  await tap(t, p);
}

// Taps a button once a finger can press it (it may be growing in or not yet switched on),
// as a player waits for it.
async function tapButton(t, name) {
  let b;
  for (let i = 0; i < 300 && !(b = await nodePoint(t.page, name)).pressable; ++i) await frames(t.page, 2);
  assert.ok(b.pressable, `${name} cannot be pressed`);
  await frames(t.page, 10);  // the last of its tween
  await tap(t, await nodePoint(t.page, name));
}

// After a win: the popup's Next button (the rate prompt, if it came up, is closed first).
async function next(t, solved) {
  await waitConsole(t.lines, new RegExp(`Level ${solved} solved`), { timeout: 15000 });
  for (let i = 0; i < 200; ++i) {
    const rate = await query(t.page, 'node', 'btnClose');
    if (rate.shown) { await tap(t, rate); continue; }
    const n = await query(t.page, 'node', 'buttonNext');
    if (n.shown) { await tapButton(t, 'buttonNext'); return; }
    await frames(t.page, 5);
  }
  throw new Error('the win popup did not come up');
}

test('levels 1 to 3 by touch at phone size, and the progress survives a reload', async () => {
  const t = await openPage(browser);
  await t.page.goto(server.url + 'index.html');
  await waitConsole(t.lines, /fumewick: first frame at (\d+) ms/, { timeout: 30000 });
  await frames(t.page, 30);
  await t.page.screenshot({ path: path.join(outDir, 'home-phone.png') });

  // Sound starts at the first tap. (Headless Chromium counts the page's opening as a gesture
  // already, so the sound is held here as a phone's browser holds it before any tap.)
  const audio = () => t.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  await t.page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await audio(), 'suspended');
  let mark = t.lines.length;
  await tapNode(t, 'btnPlay');
  for (let i = 0; i < 20 && await audio() !== 'running'; ++i) await frames(t.page, 1);
  assert.equal(await audio(), 'running');
  await waitPlaying(t, 1, mark);
  // The tab hidden pauses the game at once (the music holds), shown again it goes on.
  const visibility = hidden => t.page.evaluate(h => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  assert.equal((await query(t.page, 'state')).paused, true);
  await visibility(false);
  await frames(t.page, 3);  // SDL's own window events of the change come in with a frame
  assert.equal((await query(t.page, 'state')).paused, false);
  // Level 1: a slow slide over the rope cuts nothing; a quick slash across it drops the present.
  const rope = await nodePoint(t.page, 'Rope');
  const across = d => ({ x: rope.x + d * rope.unitX, y: rope.y });
  await drag(t, across(-100), across(100), { step: 3 });
  await frames(t.page, 30);
  assert.ok(!t.lines.some(l => /Level 1 solved/.test(l)), 'a slow slide over the rope must not win');
  await slash(t, across(-150), across(150));

  mark = t.lines.length;
  await next(t, 1);
  await waitPlaying(t, 2, mark);
  // Level 2: two fingers spread on the arm grow the muscle; then the dumbbell goes up.
  const arm = await nodePoint(t.page, 'Arm');
  await pinch(t, arm, 30 * arm.unitX, 150 * arm.unitX);
  await frames(t.page, 40);
  await drag(t, await nodePoint(t.page, 'Dumbbell'), await nodePoint(t.page, 'Lifter'));

  mark = t.lines.length;
  await next(t, 2);
  await waitPlaying(t, 3, mark);
  await t.page.screenshot({ path: path.join(outDir, 'level-3-phone.png') });
  // Level 3: the apple drops to the kid.
  await tapNode(t, 'Apple');
  await waitConsole(t.lines, /Level 3 solved/, { timeout: 15000 });
  await frames(t.page, 90);
  await t.page.screenshot({ path: path.join(outDir, 'level-3-won-phone.png') });
  assert.ok(!t.lines.some(l => /pageerror|\[error\]/.test(l)), t.lines.filter(l => /error/.test(l)).join('\n'));

  // On to level 4 (the game stores the progress as the next level starts); it reaches
  // IndexedDB, and after a reload Play continues there.
  mark = t.lines.length;
  await next(t, 3);
  await waitConsole(t.lines, /Level 4 opened/, { from: mark });
  await stored(t.page);
  t.lines.length = 0;
  await t.page.reload();
  await waitConsole(t.lines, /fumewick: first frame at/, { timeout: 30000 });
  await frames(t.page, 30);
  mark = t.lines.length;
  await tapNode(t, 'btnPlay');
  await waitConsole(t.lines, /Level (\d+) opened/, { from: mark }).then(m =>
    assert.equal(m[1], '4', 'after a reload Play should continue at level 4'));
  await t.context.close();
});

test('links open in a new tab without a handle back, and Share downloads the picture', async () => {
  const t = await openPage(browser);
  // Nothing leaves the machine: requests to other hosts are answered here and noted.
  const outside = [];
  await t.context.route(u => !u.href.startsWith(server.url), r => {
    outside.push(r.request().url());
    return r.fulfill({ contentType: 'text/html', body: '<!doctype html><title>store</title>' });
  });
  await t.page.goto(server.url + 'index.html?level=5&unlock-all');
  await waitConsole(t.lines, /fumewick: first frame at/, { timeout: 30000 });
  await waitPlaying(t, 5, 0);
  await drag(t, await nodePoint(t.page, 'Bucket'), await nodePoint(t.page, 'Rim'));
  await waitConsole(t.lines, /Level 5 solved/, { timeout: 15000 });
  // Level 5's win brings the rate prompt; its button opens the store page in a new tab.
  let rate;
  for (let i = 0; i < 300 && !(rate = await query(t.page, 'node', 'btnRate')).shown; ++i) await frames(t.page, 5);
  assert.ok(rate.shown, 'the rate prompt did not come up');
  const tab = t.context.waitForEvent('page');
  await tapButton(t, 'btnRate');
  const opened = await tab;
  await opened.waitForLoadState();
  assert.deepEqual(await opened.evaluate(() => [window.opener, document.referrer]), [null, ''],
                   'the new tab must not reach back to the game');
  await waitConsole(t.lines, /Open link: https:\/\/example\.com\/fumewick\/store\/game/);
  for (let i = 0; i < 50 && outside.length === 0; ++i) await new Promise(r => setTimeout(r, 50));
  assert.deepEqual(outside, ['https://example.com/fumewick/store/game']);
  await opened.close();

  // Share: headless Chromium on Linux shares no files, so the picture is downloaded.
  const download = t.page.waitForEvent('download');
  await tapButton(t, 'buttonShare');
  const d = await download;
  assert.equal(d.suggestedFilename(), 'fumewick.png');
  const png = fs.readFileSync(await d.path());
  assert.deepEqual([...png.subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
  await waitConsole(t.lines, /share: picture downloaded/);
  await t.context.close();
});

test('the cross-promotion widget downloads its videos through fetch and plays them in a video element', async () => {
  // Two small H.264 videos made here, each a second of one colour and then of another,
  // beside a third address that does not exist; the catalogue comes as remote settings.
  const promo = path.join(buildDir, 'promo');
  fs.mkdirSync(promo, { recursive: true });
  const colours = { 3: ['red', 'lime'], 8: ['blue', 'yellow'] };
  for (const [id, [a, b]] of Object.entries(colours)) {
    execFileSync('ffmpeg', ['-v', 'error', '-y', '-filter_complex',
      `color=c=${a}:s=160x200:d=1:r=30[a];color=c=${b}:s=160x200:d=1:r=30[b];[a][b]concat=n=2:v=1`,
      '-c:v', 'libx264', '-pix_fmt', 'yuv420p', path.join(promo, `v${id}.mp4`)]);
  }
  const entry = (id, file) => `${id}-${server.url}promo/${file}-https://example.com/store/${id}-Game${id}`;
  fs.writeFileSync(path.join(promo, 'config.json'), JSON.stringify({
    ad_inhouse: [entry(3, 'v3.mp4'), entry(8, 'v8.mp4'), entry(5, 'missing.mp4')].join(';') }));

  const t = await openPage(browser);
  await t.page.goto(server.url + 'index.html?remote-config=promo/config.json');
  await waitConsole(t.lines, /Remote config: fetched 1 value/);
  for (let saved = 0; saved < 2;) {
    await waitConsole(t.lines, /File Saved!/, { from: t.lines.findLastIndex(l => /File Saved!/.test(l)) + 1 });
    saved = t.lines.filter(l => /File Saved!/.test(l)).length;
  }
  await waitConsole(t.lines, /download errorHTTP 404/);
  // A failed download leaves neither the file nor its part file.
  const files = await t.page.evaluate(() => Module.FS.readdir('/data').filter(f => f.startsWith('cache')));
  assert.deepEqual(files.sort(), ['cache', 'cache3.mp4', 'cache8.mp4']);
  await stored(t.page);  // the downloads reach IndexedDB

  // The next start finds the cached videos and the home screen's widget plays one.
  t.lines.length = 0;
  await t.page.reload();
  await waitConsole(t.lines, /fumewick: first frame at/, { timeout: 30000 });
  let tv;
  for (let i = 0; i < 200 && !(tv = await query(t.page, 'node', 'Screen')).shown; ++i) await frames(t.page, 5);
  assert.ok(tv.shown, 'the widget did not come up');
  await frames(t.page, 40);  // its opening tween
  const named = { red: [255, 0, 0], lime: [0, 255, 0], blue: [0, 0, 255], yellow: [255, 255, 0] };
  const seen = new Set();
  for (let i = 0; i < 60 && seen.size < 2; ++i) {
    const shot = readPng(await t.page.screenshot());
    const p = shot.at(tv.x * 3, tv.y * 3);  // the screenshot is at the page's 3x density
    for (const [name, c] of Object.entries(named))
      if (c.every((v, k) => Math.abs(v - p[k]) < 60)) seen.add(name);
    await t.page.waitForTimeout(150);
  }
  await t.page.screenshot({ path: path.join(outDir, 'home-video-phone.png') });
  const pair = Object.values(colours).find(([a, b]) => seen.has(a) && seen.has(b));
  assert.ok(pair, `the widget should show both colours of one video; it showed ${[...seen].join(', ') || 'neither'}`);
  await t.context.close();
  fs.rmSync(promo, { recursive: true, force: true });
});

test('the page at a desktop size with the mouse, in the browser\'s language', async () => {
  const t = await openPage(browser, { size: { width: 1280, height: 800 }, touch: false, scale: 1, locale: 'de-DE' });
  await t.page.goto(server.url + 'index.html');
  await waitConsole(t.lines, /fumewick: first frame at/, { timeout: 30000 });
  assert.equal((await nodePoint(t.page, 'btnPlay')).text, 'SPIELEN');
  await frames(t.page, 30);
  await t.page.screenshot({ path: path.join(outDir, 'home-desktop.png') });
  const play = await nodePoint(t.page, 'btnPlay');
  const mark = t.lines.length;
  await t.page.mouse.click(play.x, play.y);
  await waitConsole(t.lines, /Level 1 opened/, { from: mark });
  // No scrollbars and no zoom: the canvas is the viewport.
  const box = await t.page.evaluate(() => ({
    w: document.documentElement.scrollWidth, h: document.documentElement.scrollHeight,
    cw: Module.canvas.width, ch: Module.canvas.height }));
  assert.deepEqual([box.w, box.h], [1280, 800]);
  assert.deepEqual([box.cw, box.ch], [1280, 800]);
  await t.context.close();
});

// One or more walkthroughs of each kind of interaction.
const walkthroughs = {
  'drag onto a target': 'level_68.txt',
  'drag an obstacle away': 'level_158.txt',
  'tap count': 'level_107.txt',
  'tap count, three of them': 'level_299.txt',
  'swipe': 'level_100.txt',
  'pinch in': 'level_102.txt',
  'pinch out': 'level_272.txt',
  'dial': 'level_78.txt',
  'knob': 'level_17.txt',
  'rope cut': 'level_114.txt',
  'character win': 'level_24.txt',
  'pull many times': 'level_11.txt'
};

for (const [kind, file] of Object.entries(walkthroughs)) {
  test(`walkthrough in the page: ${kind} (${file})`, async () => {
    const t = await openPage(browser);
    await t.page.goto(`${server.url}index.html?script=${file}`);
    const m = await waitConsole(t.lines, /fumewick: exit (\d+)/, { timeout: 120000 });
    const verdict = t.lines.find(l => /script passed|walkthroughs\//.test(l)) || '(no verdict)';
    assert.equal(m[1], '0', verdict);
    assert.ok(t.lines.includes('script passed'), verdict);
    await t.context.close();
  });
}

test('a walkthrough that does not hold fails in the page, naming its line', async () => {
  const file = 'zz-browser-test-fails.txt';
  const where = path.join(buildDir, 'walkthroughs', file);
  fs.writeFileSync(where, '# Nothing is done, so nothing is won.\nlevel 1\nexpect win\n');
  try {
    const t = await openPage(browser);
    await t.page.goto(`${server.url}index.html?script=${file}`);
    const m = await waitConsole(t.lines, /fumewick: exit (\d+)/, { timeout: 120000 });
    assert.equal(m[1], '1');
    assert.ok(t.lines.some(l => l.includes(`${file}:3: expect win`)), t.lines.slice(-5).join('\n'));
    await t.context.close();
  } finally {
    fs.rmSync(where, { force: true });
  }
});
