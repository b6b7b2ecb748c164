// Benchmarks of the browser build, for the release notes: the site's transfer size (raw and
// gzip), navigation -> first drawn title frame in headless chromium (a first visit and a visit
// from the offline cache), the game scene's frame time in the page, and memory (wasm heap + JS
// heap). Build first (tests/web/run, or cmake --preset web && cmake --build build/web), then:
//   node bench/web_bench.mjs [--site build/web/site] [--runs 5]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { SiteServer, openBrowser, PHONE, query, waitReady, waitFor, waitFrames, press } from '../tests/web/lib.mjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const site = path.resolve(option('--site', path.join(repo, 'build/web/site')));
const runs = Math.max(1, Number(option('--runs', '5')) || 5);

const mb = (n) => (n / 1048576).toFixed(2) + ' MiB';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Transfer size: every file a first visit downloads, as sent raw and gzip-compressed.
const listing = JSON.parse(fs.readFileSync(path.join(site, 'files.json'), 'utf8'));
let raw = 0;
let gz = 0;
const biggest = [];
for (const f of [...listing.files, 'files.json']) {
  const bytes = fs.readFileSync(path.join(site, f));
  const packed = zlib.gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  gz += packed;
  biggest.push([f, bytes.length, packed]);
}
biggest.sort((a, b) => b[2] - a[2]);
console.log(`site: ${listing.files.length + 1} files, ${mb(raw)} raw, ${mb(gz)} gzip (goal <= 3 MB gzip)`);
for (const [f, r, g] of biggest.slice(0, 4)) console.log(`  ${f}: ${mb(r)} raw, ${mb(g)} gzip`);

const server = new SiteServer(site);
await server.start();
try {
  const cold = [];
  const warm = [];
  for (let i = 0; i < runs; i++) {
    const b = await openBrowser(PHONE);
    try {
      for (const list of [cold, warm]) {
        if (list === warm) {
          // The second visit comes from the service worker's cache.
          await b.page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 120000 });
        }
        await b.page.goto(server.url + '?reset=1');
        await waitReady(b.page);
        await b.page.waitForFunction(() => window.fiverooms.firstTitleFrameAt != null, null, { timeout: 120000 });
        list.push(await b.page.evaluate(() => window.fiverooms.firstTitleFrameAt));
      }
    } finally {
      await b.close();
    }
  }
  const fmt = (xs) => `median ${median(xs).toFixed(0)} ms (${xs.map((x) => x.toFixed(0)).join(', ')})`;
  console.log(`navigation -> first title frame, first visit: ${fmt(cold)}`);
  console.log(`navigation -> first title frame, from the offline cache: ${fmt(warm)}`);

  const b = await openBrowser(PHONE);
  try {
    const { page, context } = b;
    await page.goto(server.url + '?reset=1');
    await waitReady(page);
    await waitFor(page, 'scene', '', 'Menu');
    await press(page, '/Canvas/Buttons/StartButton', 'touch');
    await waitFor(page, 'scene', '', 'Game');
    await waitFrames(page, 120); // past the fade-in
    const before = await page.evaluate(() => ({ s: window.fiverooms.stats(), t: performance.now() }));
    await waitFrames(page, 300);
    const after = await page.evaluate(() => ({ s: window.fiverooms.stats(), t: performance.now() }));
    const perFrame = (after.t - before.t) / (after.s.frames - before.s.frames);
    console.log(`game scene (phone viewport, DPR 3): ${after.s.frameMsAvg.toFixed(2)} ms of work a frame ` +
      `(the program's average), ${perFrame.toFixed(2)} ms between frames (${(1000 / perFrame).toFixed(0)} fps)`);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    await cdp.send('HeapProfiler.collectGarbage');
    const { metrics } = await cdp.send('Performance.getMetrics');
    const js = metrics.find((m) => m.name === 'JSHeapUsedSize').value;
    const jsTotal = metrics.find((m) => m.name === 'JSHeapTotalSize').value;
    console.log(`memory in the game scene: wasm heap ${mb(after.s.wasmHeapBytes)}, JS heap ${mb(js)} used ` +
      `(${mb(jsTotal)} reserved), together ${mb(after.s.wasmHeapBytes + js)}`);
    console.log(`scene ${await query(page, 'scene')}, camera ${await query(page, 'camera')}`);
  } finally {
    await b.close();
  }
} finally {
  await server.stop();
}
