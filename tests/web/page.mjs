// Shared by the browser tests and the figures script: a static server for the page folder
// on 127.0.0.1 (a free port), Debian's Chromium in headless mode driven by playwright-core
// through the DevTools protocol, a phone-sized page with touch, and real touch input sent as
// Input.dispatchTouchEvent.
//
// Environment (tools/web-test.sh sets it): FUMEWICK_WEB_BUILD (the page folder),
// FUMEWICK_NODE_MODULES (where playwright-core is), FUMEWICK_TEST_OUT (screenshots),
// CHROMIUM (the browser; default: chromium on PATH).
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const require = createRequire(path.join(process.env.FUMEWICK_NODE_MODULES || '.', 'x.js'));
const { chromium } = require('playwright-core');

export const buildDir = process.env.FUMEWICK_WEB_BUILD || 'build-web';
export const outDir = process.env.FUMEWICK_TEST_OUT || path.join(buildDir, 'test-output');
export const phone = { width: 390, height: 844 };

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png', '.json': 'application/json', '.mp4': 'video/mp4'
};

// Serves root on 127.0.0.1 at a free port; only files inside root, GET and HEAD only.
export function startServer(root) {
  const base = fs.realpathSync(root);
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    let file = path.join(base, decodeURIComponent(url.pathname));
    if (url.pathname.endsWith('/')) file = path.join(file, 'index.html');
    let real;
    try { real = fs.realpathSync(file); } catch { real = null; }
    if (req.method !== 'GET' && req.method !== 'HEAD') { res.writeHead(405); res.end(); return; }
    if (!real || (real !== base && !real.startsWith(base + path.sep)) || !fs.statSync(real).isFile()) {
      res.writeHead(404); res.end('not found'); return;
    }
    res.writeHead(200, { 'Content-Type': types[path.extname(real)] || 'application/octet-stream',
                         'Cache-Control': 'no-store' });
    if (req.method === 'HEAD') { res.end(); return; }
    fs.createReadStream(real).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise(r => server.close(r))
  })));
}

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try { return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim(); }
  catch { throw new Error('no chromium on PATH (tools/install-web-deps.sh installs it) and CHROMIUM is not set'); }
}

// Headless Chromium with the machine's networking quiet: no background connections, and
// WebGL through the software rasteriser (there is no GPU).
export function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
           '--enable-unsafe-swiftshader']
  });
}

// A page at phone size with touch (or at size with a mouse), its console lines collected.
export async function openPage(browser, { size = phone, touch = true, scale = 3, locale = 'en-US' } = {}) {
  const ctx = await browser.newContext({
    viewport: size, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch, locale
  });
  const page = await ctx.newPage();
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.on('pageerror', e => lines.push('pageerror: ' + e.message));
  const cdp = await ctx.newCDPSession(page);
  return { context: ctx, page, cdp, lines };
}

// Waits until a console line matches re (only lines from index `from` on); returns the match.
export async function waitConsole(lines, re, { from = 0, timeout = 20000 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    for (let i = from; i < lines.length; ++i) {
      const m = re.exec(lines[i]);
      if (m) return m;
    }
    if (Date.now() > end)
      throw new Error(`no console line like ${re} within ${timeout} ms; the last lines:\n` +
                      lines.slice(-15).join('\n'));
    await new Promise(r => setTimeout(r, 25));
  }
}

// Lets n animation frames pass in the page (the game takes queued input at a frame's start).
export function frames(page, n = 1) {
  return page.evaluate(n => new Promise(resolve => {
    const step = k => (k <= 0 ? resolve() : requestAnimationFrame(() => step(k - 1)));
    step(n);
  }), n);
}

// Waits until what the game wrote (settings, downloads) has reached IndexedDB: a few frames
// for a write the last step asked for, then until no sync is on its way.
export async function stored(page) {
  await frames(page, 10);
  for (let i = 0; i < 400 && await page.evaluate(() => Module.fwPersistBusy()); ++i)
    await new Promise(r => setTimeout(r, 25));
}

// What the game tells a driver: a node's centre and the size of a canvas unit (CSS pixels),
// or the level on and whether it is being played.
export async function query(page, what, name = '') {
  return JSON.parse(await page.evaluate(([w, n]) => Module.ccall('fw_web_query', 'string',
    ['string', 'string'], [w, n]), [what, name]));
}

export async function nodePoint(page, name) {
  const q = await query(page, 'node', name);
  if (q.error) throw new Error(`node ${name}: ${q.error}`);
  return q;
}

// Real touches: each call is one Input.dispatchTouchEvent, a frame apart.
async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i, radiusX: 4, radiusY: 4, force: 1 }))
  });
}

export async function tap(t, p) {
  await touch(t.cdp, 'touchStart', [p]);
  await frames(t.page, 2);
  await touch(t.cdp, 'touchEnd', []);
  await frames(t.page, 3);
}

export async function drag(t, a, b, { step = 12 } = {}) {
  const n = Math.max(2, Math.ceil(Math.hypot(b.x - a.x, b.y - a.y) / step));
  await touch(t.cdp, 'touchStart', [a]);
  await frames(t.page, 2);
  for (let i = 1; i <= n; ++i) {
    await touch(t.cdp, 'touchMove', [{ x: a.x + (b.x - a.x) * i / n, y: a.y + (b.y - a.y) * i / n }]);
    await frames(t.page, 1);
  }
  await touch(t.cdp, 'touchEnd', []);
  await frames(t.page, 3);
}

// A quick slash from a to b: the finger goes down, crosses in one move, and goes up.
export async function slash(t, a, b) {
  await touch(t.cdp, 'touchStart', [a]);
  await frames(t.page, 1);
  await touch(t.cdp, 'touchMove', [b]);
  await frames(t.page, 1);
  await touch(t.cdp, 'touchEnd', []);
  await frames(t.page, 3);
}

// Two fingers about c, horizontally, from half-distance `from` to `to` (CSS pixels).
export async function pinch(t, c, from, to, { steps = 20 } = {}) {
  const at = h => [{ x: c.x - h, y: c.y, id: 0 }, { x: c.x + h, y: c.y, id: 1 }];
  await touch(t.cdp, 'touchStart', at(from));
  await frames(t.page, 2);
  for (let i = 1; i <= steps; ++i) {
    await touch(t.cdp, 'touchMove', at(from + (to - from) * i / steps));
    await frames(t.page, 1);
  }
  await touch(t.cdp, 'touchEnd', []);
  await frames(t.page, 3);
}

// Decodes an 8-bit RGB or RGBA PNG (as Chromium's screenshots are): at(x, y) gives [r, g, b].
export function readPng(buf) {
  const zlibSync = require('node:zlib');
  let pos = 8, w = 0, h = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos), kind = buf.toString('latin1', pos + 4, pos + 8);
    const body = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      w = body.readUInt32BE(0); h = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error('unsupported PNG');
      type = body[9];
    } else if (kind === 'IDAT') idat.push(body);
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = w * bpp;
  const raw = zlibSync.inflateSync(Buffer.concat(idat));
  const px = Buffer.alloc(stride * h);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? px[y * stride + i - bpp] : 0, b = y ? px[(y - 1) * stride + i] : 0;
      const c = i >= bpp && y ? px[(y - 1) * stride + i - bpp] : 0;
      let v = src[i];
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                          v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      px[y * stride + i] = v & 255;
    }
  }
  return { w, h, at: (x, y) => { const o = (Math.round(y) * w + Math.round(x)) * bpp; return [px[o], px[o + 1], px[o + 2]]; } };
}
