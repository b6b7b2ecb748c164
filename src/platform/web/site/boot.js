// Starts the game in the page: checks for WebGL 2, loads every asset with a progress bar,
// decodes the pictures, hands both to the program and then loads it.
'use strict';

(function () {
  let loader, bar, status;

  function stop(message) {
    loader.hidden = false;
    loader.classList.add('failed');
    status.textContent = message;
    document.getElementById('game').hidden = true;
  }

  const LOAD_FAILED = '読み込みに失敗しました。ネットワークにつないで、ページを再読み込みしてください。';
  const CRASHED = 'エラーが起きたため、ゲームを続けられません。ページを再読み込みしてください。';

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  // The options a link may give: ?script=<path inside assets> runs a play script, ?reset=1
  // starts from an empty save. A script path must be a plain relative path to a shipped file,
  // so an address cannot make the program open anything else.
  function programArguments(search, assetFiles) {
    const params = new URLSearchParams(search);
    const args = [];
    const script = params.get('script');
    if (script !== null) {
      if (isPlainAssetPath(script) && assetFiles.has(script)) {
        args.push('--script', '/assets/' + script);
      } else {
        console.warn('fiverooms: ignoring ?script=' + JSON.stringify(script) +
                     ': not a file of the game\'s assets');
      }
    }
    if (params.get('reset') === '1') args.push('--reset');
    return args;
  }

  function isPlainAssetPath(path) {
    if (path.length === 0 || path.length > 200) return false;
    if (!/^[A-Za-z0-9_.\-/]+$/.test(path)) return false; // no scheme, no backslash, no %, no blanks
    return path.split('/').every((part) => part !== '' && part !== '.' && part !== '..');
  }

  function setProgress(done, total) {
    const share = total > 0 ? done / total : 0;
    bar.style.width = (share * 100).toFixed(1) + '%';
    loader.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  }

  // Reads FILE whole, telling onBytes about every piece as it arrives (the bar moves during the
  // program's own download, the largest file by far).
  async function fetchBytes(file, onBytes) {
    // Revalidated, so a file from the HTTP cache is never from an older build than files.json.
    const response = await fetch(file, { cache: 'no-cache' });
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    if (!response.body || !response.body.getReader) {
      const bytes = new Uint8Array(await response.arrayBuffer());
      onBytes(bytes.length);
      return bytes;
    }
    const reader = response.body.getReader();
    const pieces = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      pieces.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      bytes.set(piece, at);
      at += piece.length;
    }
    return bytes;
  }

  async function decodePicture(bytes) {
    const img = new Image();
    // The object URL stays alive with the image: the renderer may rasterise it again at
    // another size (a resized window, a restored WebGL context).
    img.src = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
    await img.decode();
    return img;
  }

  // Offline play. A newer build's worker takes over as soon as it has cached its files. A game
  // that has started keeps running on what it loaded; a page still loading would mix two builds,
  // so it reloads once and comes up on the new one.
  function watchForUpdates(gameStarted) {
    if (!('serviceWorker' in navigator)) return;
    const hadController = !!navigator.serviceWorker.controller;
    let reloading = false;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (hadController && !gameStarted() && !reloading) {
        reloading = true;
        location.reload();
      }
    });
    navigator.serviceWorker.register('sw.js').catch(
      (error) => console.warn('fiverooms: offline play is not available:', error));
  }

  async function boot() {
    loader = document.getElementById('loader');
    bar = document.getElementById('loader-bar');
    status = document.getElementById('loader-status');
    if (!hasWebGL2()) {
      stop('このブラウザではゲームを動かせません。WebGL\u00a02 に対応した最新のブラウザでお試しください。');
      return;
    }
    let started = false;
    watchForUpdates(() => started);

    const listing = await fetch('files.json', { cache: 'no-cache' });
    if (!listing.ok) throw new Error('files.json: HTTP ' + listing.status);
    const site = await listing.json();
    const assets = site.files.filter((f) => f.startsWith('assets/')).map((f) => f.slice(7));
    const pictures = assets.filter((f) => f.startsWith('pictures/') && f.endsWith('.svg'));
    // The bar counts bytes (sizes from files.json) and gives each picture decode a small share.
    const sizes = site.sizes || {};
    const hasWasm = site.files.includes('fiverooms.wasm');
    const downloads = assets.map((rel) => 'assets/' + rel).concat(hasWasm ? ['fiverooms.wasm'] : []);
    const DECODE_SHARE = 4096;
    const total = downloads.reduce((n, f) => n + (sizes[f] || 1), 0) + pictures.length * DECODE_SHARE;
    let done = 0;
    const advance = (n) => setProgress((done += n), total);
    setProgress(0, total);

    const contents = new Map();
    let wasmBinary = null;
    // A few requests at a time: enough to fill the line, few enough for a phone.
    const queue = downloads.slice();
    async function worker() {
      while (queue.length > 0) {
        const file = queue.shift();
        const bytes = await fetchBytes(file, sizes[file] ? advance : () => {});
        if (!sizes[file]) advance(1);
        if (file === 'fiverooms.wasm') wasmBinary = bytes;
        else contents.set(file.slice('assets/'.length), bytes);
      }
    }
    await Promise.all([worker(), worker(), worker(), worker()]);

    const fiveroomsPictures = new Map();
    for (const rel of pictures) {
      const name = rel.slice('pictures/'.length);
      try {
        fiveroomsPictures.set(name, await decodePicture(contents.get(rel)));
      } catch (e) {
        // The program reports a missing picture like the window build does and goes on.
        console.error('fiverooms: could not decode ' + rel + ':', e);
      }
      advance(DECODE_SHARE);
    }
    status.textContent = 'ゲームを起動しています…';

    const canvas = document.getElementById('game');
    // No long-press menu over the game, and no pinch zoom where the viewport meta is not obeyed.
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    document.addEventListener('gesturestart', (e) => e.preventDefault());
    window.Module = {
      canvas,
      arguments: programArguments(location.search, new Set(assets)),
      // Fetched above with the progress bar; the program then skips its own download.
      ...(wasmBinary ? { wasmBinary } : {}),
      preRun: [function () {
        const fs = window.Module.FS || (typeof FS !== 'undefined' ? FS : null);
        for (const [rel, bytes] of contents) {
          const path = '/assets/' + rel;
          fs.mkdirTree(path.slice(0, path.lastIndexOf('/')));
          fs.writeFile(path, bytes);
        }
        contents.clear();
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      fiveroomsPictures,
      onGameStarted: () => {
        started = true;
        loader.hidden = true;
      },
      onAbort: () => stop(CRASHED),
    };
    // An uncaught error from the program stops it; say so instead of leaving a frozen view.
    window.addEventListener('error', (event) => {
      if (event.filename && /fiverooms\.js$/.test(event.filename)) stop(CRASHED);
    });
    const script = document.createElement('script');
    script.src = 'fiverooms.js';
    script.onerror = () => stop(LOAD_FAILED);
    document.body.appendChild(script);
  }

  // Tests of the argument rules load this file in node.
  if (typeof module !== 'undefined' && module.exports) {
    module.exports = { programArguments, isPlainAssetPath };
    return;
  }
  boot().catch((error) => {
    console.error('fiverooms: loading failed:', error);
    stop(LOAD_FAILED);
  });
})();
