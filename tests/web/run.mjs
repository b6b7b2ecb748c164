// Browser tests of the web build: the real site in Debian's chromium, headless, driven over the
// DevTools protocol, served from 127.0.0.1 by a server this file starts and stops.
// Usage: node run.mjs [--site build/web/site] [--out DIR] [--only SUBSTRING]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import {
  SiteServer, openBrowser, PHONE, DESKTOP, query, until, waitReady, waitFor, waitFrames, press, storedPrefs,
  pictureStats, LOAD_LIMIT, SCRIPT_LIMIT,
} from './lib.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.resolve(here, '../..');
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const site = path.resolve(option('--site', path.join(repo, 'build/web/site')));
const out = path.resolve(option('--out', path.join(repo, 'build/web/test-output')));
const only = option('--only', '');
fs.mkdirSync(out, { recursive: true });

// The keys a finished game leaves in the save: the count of finished games and the volumes.
const KEPT_KEYS = new Set(['NumOfClear', 'BGMVolume', 'SEVolume']);
const START = '/Canvas/Buttons/StartButton';
const CONTINUE = '/Canvas/Buttons/ContinueButton';
const LEFT = '/Canvas/Navigation/ButtonLeft';
const BACK = '/Canvas/Navigation/ButtonBack';

const server = new SiteServer(site);

async function withBrowser(device, body) {
  const b = await openBrowser(device);
  try {
    return await body(b);
  } catch (e) {
    const tail = b.consoleLines.slice(-15).join('\n    ');
    if (tail) e.message += `\n  last console lines:\n    ${tail}`;
    throw e;
  } finally {
    await b.close();
  }
}

async function toTitle(page, search = '?reset=1') {
  await page.goto(server.url + search);
  await waitReady(page);
  await waitFor(page, 'scene', '', 'Menu');
}

// From the title into a new game: "はじめから" on an empty save goes straight to the game.
async function newGame(page, input) {
  await toTitle(page);
  await press(page, START, input);
  await waitFor(page, 'scene', '', 'Game');
  await waitFor(page, 'camera', '', 'Hallway0');
}

async function tapUntil(page, objectPath, input, kind, arg, want) {
  await press(page, objectPath, input);
  await waitFor(page, kind, arg, want, `after a ${input} on ${objectPath}: ${kind} ${arg}`);
}

function progressKeys(prefs) {
  const keys = [...Object.keys(prefs.int || {}), ...Object.keys(prefs.float || {})];
  return keys.filter((k) => !KEPT_KEYS.has(k));
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test('the page: only a shipped play script under assets/ reaches the program', () => {
  const { programArguments, isPlainAssetPath } =
    createRequire(import.meta.url)(path.join(repo, 'src/platform/web/site/boot.js'));
  const paths = [
    ['walkthrough.play', true], ['scripts/a.play', true], ['a-b_c.1.play', true],
    ['../walkthrough.play', false], ['scripts/../walkthrough.play', false], ['..', false],
    ['./walkthrough.play', false], ['scripts//a.play', false], ['scripts/a.play/', false],
    ['/assets/walkthrough.play', false], ['/etc/passwd', false], ['http://example.invalid/x.play', false],
    ['file:walkthrough.play', false], ['scripts\\a.play', false], ['walkthrough.play\0', false],
    ['%2e%2e/walkthrough.play', false], ['walk through.play', false], ['', false], ['a'.repeat(201), false],
  ];
  for (const [p, want] of paths) assert.equal(isPlainAssetPath(p), want, JSON.stringify(p));
  const shipped = new Set(['walkthrough.play', 'scripts/a.play']);
  const cases = [
    ['?script=walkthrough.play&reset=1', ['--script', '/assets/walkthrough.play', '--reset']],
    ['?script=scripts/a.play', ['--script', '/assets/scripts/a.play']],
    ['?reset=1', ['--reset']],
    ['?reset=0', []],
    ['?script=missing.play', []],
    ['?script=../walkthrough.play', []],
    ['?script=', []],
  ];
  const warn = console.warn;
  const warned = [];
  console.warn = (m) => warned.push(m);
  try {
    for (const [search, want] of cases) assert.deepEqual(programArguments(search, shipped), want, search);
  } finally {
    console.warn = warn;
  }
  assert.equal(warned.length, 3, 'each refused script is logged');
});

test('the site: files.json lists every file, the version follows the content, stale assets go', () => {
  const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'fiverooms-site-'));
  try {
    const assets = path.join(tmp, 'assets');
    fs.cpSync(path.join(repo, 'assets'), assets, { recursive: true });
    const siteOut = path.join(tmp, 'site');
    const make = () => {
      execFileSync('python3', [path.join(repo, 'src/platform/web/site/make_site.py'), '--site-src',
        path.join(repo, 'src/platform/web/site'), '--assets', assets, '--out', siteOut], { stdio: 'pipe' });
      return JSON.parse(fs.readFileSync(path.join(siteOut, 'files.json'), 'utf8'));
    };
    fs.mkdirSync(siteOut);
    fs.writeFileSync(path.join(siteOut, 'fiverooms.js'), '// linked\n');
    fs.writeFileSync(path.join(assets, 'extra.json'), '{}\n');
    const first = make();
    const listed = new Set(first.files);
    for (const f of ['index.html', 'boot.js', 'sw.js', 'manifest.webmanifest', 'fiverooms.js',
      'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png', 'assets/extra.json',
      'assets/walkthrough.play', 'assets/pictures/icon/fiverooms.svg']) assert.ok(listed.has(f), f);
    const onDisk = [];
    const walk = (d) => fs.readdirSync(d, { withFileTypes: true }).forEach((e) =>
      e.isDirectory() ? walk(path.join(d, e.name)) : onDisk.push(path.relative(siteOut, path.join(d, e.name))));
    walk(siteOut);
    assert.deepEqual(onDisk.filter((f) => f !== 'files.json').sort(), [...first.files].sort());
    const sw = fs.readFileSync(path.join(siteOut, 'sw.js'), 'utf8');
    assert.ok(sw.includes(`'${first.version}'`), 'sw.js carries the version');
    for (const [name, size] of [['icon-192.png', 192], ['icon-512.png', 512], ['icon-maskable-512.png', 512]]) {
      const png = fs.readFileSync(path.join(siteOut, 'icons', name));
      assert.equal(png.readUInt32BE(16), size, name + ' width');
      assert.equal(png.readUInt32BE(20), size, name + ' height');
    }
    assert.equal(make().version, first.version, 'an unchanged build keeps its version');
    fs.writeFileSync(path.join(assets, 'extra.json'), '{"changed": true}\n');
    const second = make();
    assert.notEqual(second.version, first.version, 'a changed asset gives a new version');
    fs.rmSync(path.join(assets, 'extra.json'));
    const third = make();
    assert.ok(!third.files.includes('assets/extra.json'), 'a deleted asset leaves the listing');
    assert.ok(!fs.existsSync(path.join(siteOut, 'assets/extra.json')), 'a deleted asset leaves the site');
    assert.ok(fs.existsSync(path.join(siteOut, 'fiverooms.js')), 'the linked program stays');
  } finally {
    fs.rmSync(tmp, { recursive: true, force: true });
  }
});

test('the shipped walkthrough runs inside the page to the result scene', async () => {
  await withBrowser(DESKTOP, async ({ page }) => {
    await page.goto(server.url + '?script=walkthrough.play&reset=1');
    await page.waitForFunction(() => window.fiverooms && window.fiverooms.scriptResult, null,
      { timeout: SCRIPT_LIMIT, polling: 500 });
    const result = await page.evaluate(() => window.fiverooms.scriptResult);
    assert.equal(result.exitCode, 0, `the walkthrough failed: ${result.message}`);
    assert.equal(await query(page, 'scene'), 'Result');
    const prefs = await storedPrefs(page);
    assert.ok(prefs, 'the save is in localStorage');
    assert.equal(prefs.int.NumOfClear, 1);
    assert.deepEqual(progressKeys(prefs), [], 'no progress key is left');
  });
});

for (const [name, device, input] of [['phone', PHONE, 'touch'], ['desktop', DESKTOP, 'mouse']]) {
  test(`${name}: ${input} input starts a game, moves the camera and opens a close-up`, async () => {
    await withBrowser(device, async ({ page }) => {
      await newGame(page, input);
      await tapUntil(page, LEFT, input, 'camera', '', 'Hallway7');
      await tapUntil(page, LEFT, input, 'camera', '', 'Hallway6');
      await tapUntil(page, '/Apartment/Hallway/Picture/ToPicture', input, 'camera', '', 'HallwayPicture');
      await tapUntil(page, BACK, input, 'camera', '', 'Hallway6');
    });
  });
}

test('phone: holding the reveal button with a finger outlines the tap targets, lifting it hides them', async () => {
  await withBrowser(PHONE, async ({ page }) => {
    await newGame(page, 'touch');
    const outline = '/KeyboardOverlay/Outline';
    assert.notEqual(await query(page, 'active', outline), 'true', 'no outline before the touch');
    const point = await until(page, async () => {
      const p = await window.fiverooms.query('point', '/Canvas/RevealButton');
      return p || null;
    }, null, 'the reveal button on screen');
    const [x, y] = point.split(' ').map(Number);
    const box = await page.locator('#game').boundingBox();
    const touch = await page.context().newCDPSession(page);
    const at = [{ x: box.x + x, y: box.y + y }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
    await waitFrames(page, 10);
    await waitFor(page, 'active', outline, 'true', 'an outline while the finger is down');
    await waitFrames(page, 150); // longer than a short tap's moment: still shown while held
    assert.equal(await query(page, 'active', outline), 'true', 'still shown while held');
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitFrames(page, 3);
    assert.equal(await query(page, 'active', outline), 'false', 'hidden once the finger is lifted');
    assert.equal(await query(page, 'camera'), 'Hallway0', 'the view is as it was');
  });
});

// The first gimmick: the hallway picture's order, set on the panels beside the green door.
async function clearFirstGimmick(page, input) {
  for (const camera of ['Hallway7', 'Hallway6', 'Hallway5', 'Hallway4']) await tapUntil(page, LEFT, input, 'camera', '', camera);
  await tapUntil(page, '/Apartment/Hallway/GreenDoorPanel/ToPanels', input, 'camera', '', 'GimmickToLivingDoor');
  for (const dial of ['Dial0', 'Dial1', 'Dial1']) await press(page, `/Apartment/Hallway/GreenDoorPanel/Gimmick/${dial}`, input);
  await waitFor(page, 'pref', 'RockPaperScissors', '1');
  await waitFor(page, 'camera', '', 'Hallway4');
}

test('a save survives a reload, and continuing restores it', async () => {
  await withBrowser(PHONE, async ({ page }) => {
    // Without a save the continue button does nothing.
    await toTitle(page);
    await press(page, CONTINUE, 'touch');
    await waitFrames(page, 60);
    assert.equal(await query(page, 'scene'), 'Menu', 'つづきから without a save');

    await newGame(page, 'touch');
    await clearFirstGimmick(page, 'touch');
    const saved = await storedPrefs(page);
    assert.equal(saved.int.RockPaperScissors, 1, 'the cleared gimmick is in localStorage');

    // The page again, without ?reset=1.
    await page.goto(server.url);
    await waitReady(page);
    await waitFor(page, 'scene', '', 'Menu');
    await press(page, CONTINUE, 'touch');
    await waitFor(page, 'scene', '', 'Game', 'つづきから with a save');
    await waitFor(page, 'camera', '', 'Hallway0');
    // The green door is open again: the way into the living room works at once.
    for (const camera of ['Hallway7', 'Hallway6', 'Hallway5', 'Hallway4']) await tapUntil(page, LEFT, 'touch', 'camera', '', camera);
    await tapUntil(page, '/Apartment/Hallway/Shell/ToLivingRoom', 'touch', 'camera', '', 'LivingRoom4');
  });
});

test('a damaged save is kept aside with one error line, and the game starts fresh', async () => {
  await withBrowser(DESKTOP, async ({ page }) => {
    await toTitle(page, '');
    const damaged = '{"version": 1, "int": {"IsContinue": 1, "RockPaper';
    await page.evaluate((v) => localStorage.setItem('fiverooms.prefs', v), damaged);
    await page.reload();
    await waitReady(page);
    await waitFor(page, 'scene', '', 'Menu');
    const aside = await page.evaluate(() => Object.keys(localStorage)
      .filter((k) => k.startsWith('fiverooms.prefs.damaged-'))
      .map((k) => [k, localStorage.getItem(k)]));
    assert.equal(aside.length, 1, 'one copy kept aside');
    assert.match(aside[0][0], /^fiverooms\.prefs\.damaged-\S+$/);
    assert.equal(aside[0][1], damaged, 'kept aside unchanged');
    const lines = (await query(page, 'log')).split('\n').filter((l) => l.includes('fiverooms.prefs'));
    assert.equal(lines.length, 1, `one log line about the damaged save:\n${lines.join('\n')}`);
    assert.equal(await query(page, 'pref', 'IsContinue'), 'absent', 'the game starts fresh');
    await press(page, CONTINUE, 'mouse');
    await waitFrames(page, 60);
    assert.equal(await query(page, 'scene'), 'Menu', 'no saved game to continue');
  });
});

test('offline: after one visit a reload with the server stopped reaches the title', async () => {
  await withBrowser(PHONE, async ({ page }) => {
    await toTitle(page, '');
    await until(page, async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller);
    }, null, 'the service worker to control the page');
    await server.stop();
    try {
      const failed = await page.evaluate(() => fetch('not-a-site-file').then(() => false, () => true));
      assert.ok(failed, 'the server is really gone');
      await page.reload();
      await waitReady(page);
      await waitFor(page, 'scene', '', 'Menu');
      await press(page, START, 'touch');
      await waitFor(page, 'scene', '', 'Game', 'a new game offline');
    } finally {
      await server.start();
    }
  });
});

test('phone: the title and a game view are real pictures, drawn sharp and letterboxed', async () => {
  await withBrowser(PHONE, async ({ page }) => {
    await toTitle(page);
    await waitFrames(page, 30);
    const layout = await page.evaluate(() => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      return { x: r.x, y: r.y, w: r.width, h: r.height, bw: c.width, bh: c.height,
        loader: !document.getElementById('loader').hidden, vw: innerWidth, vh: innerHeight };
    });
    assert.equal(layout.loader, false, 'the loader is hidden once the game runs');
    assert.ok(Math.abs(layout.w / layout.h - 9 / 16) < 0.01, `a 9:16 view: ${layout.w}x${layout.h}`);
    assert.ok(Math.abs(layout.w - layout.vw) < 1, 'fills the width of a phone');
    assert.ok(Math.abs(layout.y - (layout.vh - layout.h) / 2) < 1, 'centred');
    assert.ok(Math.abs(layout.bw - layout.w * 3) <= 3 && Math.abs(layout.bh - layout.h * 3) <= 3,
      `drawn at the device pixel ratio: ${layout.bw}x${layout.bh} for ${layout.w}x${layout.h} CSS px`);
    const shots = [['title', await page.screenshot({ path: path.join(out, 'phone-title.png') })]];
    await press(page, START, 'touch');
    await waitFor(page, 'scene', '', 'Game');
    await waitFor(page, 'camera', '', 'Hallway0');
    await waitFrames(page, 60);
    shots.push(['game', await page.screenshot({ path: path.join(out, 'phone-game.png') })]);
    for (const [what, png] of shots) {
      const s = await pictureStats(page, png);
      assert.equal(s.width, 390 * 3, `${what}: screenshot width`);
      assert.equal(s.height, 844 * 3, `${what}: screenshot height`);
      assert.ok(s.colours >= 24, `${what}: only ${s.colours} colours`);
      assert.ok(s.largestShare < 0.75, `${what}: one colour covers ${(s.largestShare * 100).toFixed(0)}%`);
      assert.ok(s.litShare > 0.25, `${what}: only ${(s.litShare * 100).toFixed(0)}% of the picture is lit`);
      assert.ok(s.lumSpread > 12, `${what}: flat brightness (${s.lumSpread.toFixed(1)})`);
    }
  });
});

test('desktop: the view is a centred portrait box', async () => {
  await withBrowser(DESKTOP, async ({ page }) => {
    await toTitle(page);
    const r = await page.locator('#game').boundingBox();
    assert.ok(Math.abs(r.height - 800) < 1 && Math.abs(r.width - 450) < 1, `${r.width}x${r.height}`);
    assert.ok(Math.abs(r.x - (1280 - 450) / 2) < 1, `centred: x ${r.x}`);
  });
});

// The title plays its tune before its first frame; the tune is made only after that frame, and
// must still be waiting in the (not yet tapped) sound when the title is up.
test('title: its tune, made after the first frame, is queued in the sound', async () => {
  await withBrowser(DESKTOP, async ({ page }) => {
    await toTitle(page);
    await until(page, () => {
      const a = window.Module && window.Module.frAudio;
      return a && a.voices.size >= 1 && a.buffers.length >= 2;
    }, null, 'a voice for the title tune');
  });
});

test('no WebGL 2: the page says so in Japanese instead of a blank canvas', async () => {
  await withBrowser(DESKTOP, async ({ page }) => {
    await page.addInitScript(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : original.call(this, kind, ...rest);
      };
    });
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('loader').classList.contains('failed'), null,
      { timeout: LOAD_LIMIT });
    const text = await page.locator('#loader-status').innerText();
    assert.match(text, /WebGL\s2/);
    assert.match(text, /ブラウザ/);
    assert.ok(await page.locator('#loader-status').isVisible());
    assert.equal(await page.evaluate(() => typeof window.Module), 'undefined', 'the program is not loaded');
  });
});

test('a program that dies at start leaves a Japanese message, not a frozen page', async () => {
  // No service worker: it would answer the request before the stand-in below could.
  await withBrowser({ ...DESKTOP, serviceWorkers: 'block' }, async ({ page }) => {
    // What an uncaught C++ exception looks like from the page: a bare number thrown.
    await page.route('**/fiverooms.js', (route) =>
      route.fulfill({ contentType: 'text/javascript', body: 'throw 1340128;\n' }));
    await page.goto(server.url);
    await page.waitForFunction(() => document.getElementById('loader').classList.contains('failed'), null,
      { timeout: LOAD_LIMIT });
    assert.match(await page.locator('#loader-status').innerText(), /エラー/);
    assert.ok(await page.locator('#loader-status').isVisible());
  });
});

test('an unsafe ?script= is ignored: the page starts at the title, no script runs', async () => {
  await withBrowser(DESKTOP, async ({ page, consoleLines }) => {
    await toTitle(page, '?script=../../../etc/passwd');
    await waitFrames(page, 30);
    assert.equal(await page.evaluate(() => window.fiverooms.scriptResult), null);
    assert.ok(consoleLines.some((l) => l.includes('ignoring ?script=')), 'the refusal is logged');
  });
});

let passed = 0;
let failed = 0;
await server.start();
try {
  for (const t of tests) {
    if (only && !t.name.includes(only)) continue;
    const started = Date.now();
    try {
      await t.fn();
      passed++;
      console.log(`ok   ${t.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${t.name}\n  ${String(e && e.stack || e).split('\n').slice(0, 30).join('\n  ')}`);
    }
  }
} finally {
  await server.stop();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
