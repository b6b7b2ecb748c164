// Helpers for the browser tests: a static server for the site, Debian's chromium driven over the
// DevTools protocol, and real taps and clicks at the places the game reports for its objects.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.play': 'text/plain; charset=utf-8',
  '.md': 'text/plain; charset=utf-8', '.data': 'application/octet-stream',
};

// Serves ROOT on 127.0.0.1. stop() closes it and every open connection (the "offline" test),
// start() opens it again on the same port.
export class SiteServer {
  constructor(root) {
    this.root = path.resolve(root);
    this.port = 0;
    this.requests = [];
    this.server = null;
  }

  handle(req, res) {
    const url = new URL(req.url, 'http://127.0.0.1');
    this.requests.push(url.pathname);
    let rel;
    try {
      rel = decodeURIComponent(url.pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(this.root, '.' + rel);
    if (!file.startsWith(this.root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    res.writeHead(200, {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    res.end(fs.readFileSync(file));
  }

  start() {
    return new Promise((resolve, reject) => {
      this.server = http.createServer((req, res) => this.handle(req, res));
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', () => {
        this.port = this.server.address().port;
        resolve();
      });
    });
  }

  stop() {
    return new Promise((resolve) => {
      if (!this.server) return resolve();
      this.server.close(() => resolve());
      this.server.closeAllConnections();
      this.server = null;
    });
  }

  get url() {
    return `http://127.0.0.1:${this.port}/`;
  }
}

export function findChromium() {
  const candidates = process.env.CHROMIUM ? [process.env.CHROMIUM] : ['chromium', 'chromium-browser'];
  for (const name of candidates) {
    if (name.includes('/')) {
      if (fs.existsSync(name)) return name;
      continue;
    }
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH
    }
  }
  throw new Error('chromium not found: install the Debian package chromium (scripts/setup) or set CHROMIUM');
}

export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

// A browser with a fresh profile of its own; close() removes the profile.
export async function openBrowser(device) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverooms-chromium-'));
  const root = typeof process.getuid === 'function' && process.getuid() === 0;
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: false, // the flag below chooses the new headless mode explicitly
    chromiumSandbox: !root, // chromium's sandbox cannot run as root
    args: ['--headless=new', '--enable-unsafe-swiftshader', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--lang=ja', '--autoplay-policy=no-user-gesture-required'],
    ...device,
  });
  const page = context.pages()[0] || (await context.newPage());
  const consoleLines = [];
  page.on('console', (m) => consoleLines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => consoleLines.push(`pageerror: ${e.message}`));
  page.on('crash', () => consoleLines.push('the page crashed'));
  page.on('close', () => consoleLines.push('the page closed'));
  return {
    context, page, consoleLines,
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Generous bounds that only keep a hung page from hanging CI; no check depends on them.
export const LOAD_LIMIT = 180_000;
export const SCRIPT_LIMIT = 1_500_000;

// Polls FN(ARG) in the page until it gives a truthy value (FN may be async, unlike what
// waitForFunction takes); survives the page reloading itself meanwhile.
export async function until(page, fn, arg, what) {
  const end = Date.now() + LOAD_LIMIT;
  for (;;) {
    try {
      const value = await page.evaluate(fn, arg);
      if (value) return value;
    } catch (e) {
      if (!/context was destroyed|navigat|Target closed/i.test(String(e))) throw e;
    }
    if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

export async function query(page, kind, arg) {
  return page.evaluate(([k, a]) => window.fiverooms.query(k, a), [kind, arg ?? '']);
}

export async function waitReady(page) {
  await page.waitForFunction(() => window.fiverooms && window.fiverooms.ready, null,
    { timeout: LOAD_LIMIT, polling: 100 });
}

export async function waitFor(page, kind, arg, want, what) {
  try {
    await page.waitForFunction(([k, a, w]) => window.fiverooms.query(k, a) === w, [kind, arg ?? '', want],
      { timeout: LOAD_LIMIT, polling: 50 });
  } catch (e) {
    const got = await query(page, kind, arg).catch(() => '(no answer)');
    throw new Error(`${what || kind + ' ' + (arg ?? '')}: expected ${JSON.stringify(want)}, got ${JSON.stringify(got)}`);
  }
}

// Frames are counted by the game, so this waits for the game's progress, not for wall time.
export async function waitFrames(page, n) {
  const start = await page.evaluate(() => window.fiverooms.stats().frames);
  await page.waitForFunction((target) => window.fiverooms.stats().frames >= target, start + n,
    { timeout: LOAD_LIMIT, polling: 20 });
}

// Where a tap on PATH lands, in the page's CSS pixels.
export async function pointOf(page, objectPath) {
  const p = await query(page, 'point', objectPath);
  if (!p) throw new Error(`${objectPath} is not on screen`);
  const [x, y] = p.split(' ').map(Number);
  const box = await page.locator('#game').boundingBox();
  return { x: box.x + x, y: box.y + y };
}

// A real touch (touchstart/touchend through the DevTools input domain) or a real mouse click.
export async function press(page, objectPath, input) {
  const { x, y } = await pointOf(page, objectPath);
  if (input === 'touch') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
  await waitFrames(page, 2);
}

export async function storedPrefs(page) {
  const text = await page.evaluate(() => localStorage.getItem('fiverooms.prefs'));
  return text === null ? null : JSON.parse(text);
}

// The picture checks of the window tests: the image has the page's size at the device pixel
// ratio, and is a real picture, not a blank or a single colour.
export async function pictureStats(page, png) {
  return page.evaluate(async (b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const c = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    const buckets = new Map();
    let lit = 0;
    let lumSum = 0;
    let lumSq = 0;
    const n = data.length / 4;
    for (let i = 0; i < data.length; i += 4) {
      const key = ((data[i] >> 4) << 8) | ((data[i + 1] >> 4) << 4) | (data[i + 2] >> 4);
      buckets.set(key, (buckets.get(key) || 0) + 1);
      const lum = 0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2];
      if (lum > 24) lit++;
      lumSum += lum;
      lumSq += lum * lum;
    }
    const mean = lumSum / n;
    return {
      width: c.width, height: c.height, colours: buckets.size,
      largestShare: Math.max(...buckets.values()) / n, litShare: lit / n,
      lumSpread: Math.sqrt(Math.max(0, lumSq / n - mean * mean)),
    };
  }, png.toString('base64'));
}
