// The browser build's figures (make figures-web): what the page transfers (gzip), the time
// from navigation to the first interactive home frame, and the time of a level's frame in
// the page. Prints them with their budgets; exits 1 when one is over. A figure, not a test:
// run it on a quiet machine.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { buildDir, startServer, launch, openPage, waitConsole } from '../tests/web/page.mjs';

const kTransferBudget = 10 * 1024 * 1024;  // bytes, gzip
const kStartBudget = 3000;                  // ms, navigation to the first home frame
const kFrameBudget = 8;                     // ms, a level's frame (update and drawing)

const gz = file => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const mb = n => (n / 1024 / 1024).toFixed(2) + ' MB';
const median = a => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

// What the page downloads, and what takes the room in its data package.
let total = 0;
const rows = [];
for (const f of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
  const p = path.join(buildDir, f);
  const raw = fs.statSync(p).size, z = gz(p);
  total += z;
  rows.push(`  ${f.padEnd(12)} ${mb(raw).padStart(9)} raw ${mb(z).padStart(9)} gzip`);
}
const staged = path.join(buildDir, 'webdata');
const groups = {};
const walk = (dir, rel) => {
  for (const e of fs.readdirSync(dir, { withFileTypes: true })) {
    const p = path.join(dir, e.name), r = rel ? rel + '/' + e.name : e.name;
    if (e.isDirectory()) { walk(p, r); continue; }
    if (!e.isFile() || e.name === 'stamp') continue;
    const g = r.startsWith('fonts/emoji-atlas') ? 'emoji atlas (PNG pages + index)'
            : r.startsWith('fonts/') ? 'text fonts (DejaVu Sans, Bold)'
            : r.startsWith('assets/Levels/') ? 'level templates'
            : r.startsWith('assets/strings/') ? 'string tables' : 'other templates';
    groups[g] = groups[g] || { raw: 0, z: 0, n: 0 };
    groups[g].raw += fs.statSync(p).size;
    groups[g].z += gz(p);
    groups[g].n += 1;
  }
};
if (fs.existsSync(staged)) walk(staged, '');

console.log('Transfer (what a browser downloads, each file gzip -9):');
rows.forEach(r => console.log(r));
console.log(`  total ${mb(total)} (budget ${mb(kTransferBudget)})`);
console.log('  in index.data:');
for (const [g, v] of Object.entries(groups).sort((a, b) => b[1].z - a[1].z))
  console.log(`    ${g.padEnd(34)} ${String(v.n).padStart(4)} files ${mb(v.raw).padStart(9)} raw ${mb(v.z).padStart(9)} gzip`);

const server = await startServer(buildDir);
const browser = await launch();
let ok = total <= kTransferBudget;
try {
  // Start-up: five fresh visits, the median.
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    const t = await openPage(browser);
    await t.page.goto(server.url + 'index.html');
    const m = await waitConsole(t.lines, /fumewick: first frame at (\d+) ms/, { timeout: 30000 });
    starts.push(Number(m[1]));
    await t.context.close();
  }
  const start = median(starts);
  ok = ok && start <= kStartBudget;
  console.log(`Start-up: navigation to the first home frame ${start} ms median of ${starts.join(', ')} ` +
              `(budget ${kStartBudget} ms)`);

  // A level's frame, measured in the page around update and drawing.
  let worst = 0;
  for (const level of [1, 2, 68, 150, 299]) {
    const t = await openPage(browser);
    await t.page.goto(`${server.url}index.html?level=${level}&unlock-all&figures`);
    await waitConsole(t.lines, new RegExp(`Level ${level} opened`), { timeout: 30000 });
    // The second window of 120 frames: the first holds the level's opening.
    const re = /frame ms median ([\d.]+) p95 ([\d.]+) max ([\d.]+)/;
    await waitConsole(t.lines, re, { timeout: 30000 });
    const from = t.lines.findIndex(l => re.test(l)) + 1;
    const m = await waitConsole(t.lines, re, { from, timeout: 30000 });
    worst = Math.max(worst, Number(m[1]));
    console.log(`Level ${String(level).padStart(3)} frame: median ${m[1]} ms, p95 ${m[2]} ms, max ${m[3]} ms`);
    await t.context.close();
  }
  ok = ok && worst <= kFrameBudget;
  console.log(`Level frame: worst median ${worst} ms (budget ${kFrameBudget} ms)`);
} finally {
  await browser.close();
  await server.close();
}
console.log(ok ? 'figures within budget' : 'a figure is over its budget');
process.exit(ok ? 0 : 1);
