// Browser harness of the page tests: Debian's chromium driven by playwright-core, WebGL through
// SwiftShader, the two public library hosts served from node_modules, the page from the build.
//
//   const browser = await launchBrowser();           // one per test file; close with browser.close()
//   const scene = await openScene(browser, options); // a fresh page; resolves once "ready" arrived
//     options.html     page text instead of build/linux/page/index.html
//     options.library  (url, bytes) => bytes | null: replace (or with null, withhold -> 404) a
//                      library file before it is served; default serves the package file as is
//     options.files    { '/path': { body, contentType } } extra files on the page host
//     options.viewport { width, height }, default 320 x 240
//     options.waitReady false to skip waiting for "ready" (for pages that never start)
//     options.initScript  a function run in the page after the harness hooks, before page scripts
//   scene.page               the playwright Page
//   scene.messages()         every SceneMessage posted so far, in order (array of strings)
//   scene.takeMessages()     the messages posted since the last takeMessages() call
//   scene.waitForMessage(predicate | string | RegExp)  resolves with the first matching message
//   scene.run(fnOrString, arg)  evaluates in the page (page.evaluate); a string is run as a script
//   scene.waitFor(fn, arg, timeout = 10000)  polls fn(arg) in the page every 20 ms until truthy
//                            (page.waitForFunction polls by requestAnimationFrame by default,
//                            which the harness holds: pass { polling: <ms> } when using it)
//   scene.frames(n = 1)      runs n frames: each calls the pending requestAnimationFrame callbacks
//   scene.setNow(ms)         fixes Date.now() in the page to ms (wall clock of timed moves)
//   scene.pixelsAt(points)   takes a screenshot of the page and returns [r, g, b] at each [x, y]
//   scene.pageErrors         uncaught page exceptions (array of Error)
//   scene.consoleLines       the page's console messages and uncaught exceptions, as text
//   scene.close()
//   await checkScene(scene, body)  runs body(), asserts that the page threw nothing, and adds the
//                            page's console to the error of a failing test
//
// Frames never run by themselves: requestAnimationFrame only queues its callback until
// scene.frames() runs it, so every test sees an exact number of frames. The start-up frame that
// initScene draws itself has run when openScene resolves.
//
// PAGE_ORIGIN is the https origin the page is served from; files under it come from options.files.
import assert from 'node:assert/strict';
import { readFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { HOST_A, HOST_B, packageFileFor, packageFilePath, repoRoot } from '../../tools/page/library_scripts.mjs';

export const PAGE_ORIGIN = 'https://scene.veyra.example';
export const PAGE_URL = PAGE_ORIGIN + '/index.html';
export const BUILT_PAGE = path.join(repoRoot, 'build/linux/page/index.html');

export function builtPageText() {
  return readFileSync(BUILT_PAGE, 'utf8');
}

export async function launchBrowser() {
  return chromium.launch({
    executablePath: process.env.VEYRA_CHROMIUM || '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
}

// Runs in the page before any of its scripts.
function installPageHooks() {
  window.__veyraMessages = [];
  window.chrome = window.chrome || {};
  window.chrome.webview = { postMessage: (m) => { window.__veyraMessages.push(m); } };
  let pending = [];
  let nextId = 1;
  window.requestAnimationFrame = (cb) => { pending.push({ id: nextId, cb }); return nextId++; };
  window.cancelAnimationFrame = (id) => { pending = pending.filter((p) => p.id !== id); };
  window.__veyraFrames = (n) => {
    for (let i = 0; i < n; i++) {
      const due = pending;
      pending = [];
      for (const p of due) p.cb(performance.now());
    }
  };
  const realNow = Date.now;
  window.__veyraNow = null;
  Date.now = () => (window.__veyraNow === null ? realNow() : window.__veyraNow);
}

const LIBRARY_HOSTS = [HOST_A, HOST_B];

// Runs body(), checks that the page threw nothing; a failure carries the page's console.
export async function checkScene(scene, body) {
  try {
    await body();
    assert.deepEqual(scene.pageErrors.map(String), [], 'no uncaught page errors');
  } catch (error) {
    if (scene.consoleLines.length > 0 && error instanceof Error) {
      error.message += '\npage console:\n  ' + scene.consoleLines.join('\n  ');
    }
    throw error;
  }
}

// Opens a scene, runs body(scene) under checkScene, and closes the scene.
export async function withScene(browser, body, options) {
  const scene = await openScene(browser, options);
  try {
    await checkScene(scene, () => body(scene));
  } finally {
    await scene.close();
  }
}

export async function openScene(browser, options = {}) {
  const context = await browser.newContext({
    viewport: options.viewport || { width: 320, height: 240 },
    deviceScaleFactor: 1,
  });
  const page = await context.newPage();
  const pageErrors = [];
  const consoleLines = [];
  page.on('pageerror', (e) => {
    pageErrors.push(e);
    consoleLines.push(`uncaught exception: ${e.stack || e}`);
  });
  page.on('console', (m) => consoleLines.push(`console.${m.type()}: ${m.text()}`));
  await page.addInitScript(installPageHooks);
  if (options.initScript) await page.addInitScript(options.initScript);

  for (const host of LIBRARY_HOSTS) {
    await page.route(host + '/**', (route) => {
      const url = new URL(route.request().url());
      const file = packageFileFor(url.origin, url.pathname);
      let bytes = file && existsSync(packageFilePath(file)) ? readFileSync(packageFilePath(file)) : null;
      if (bytes && options.library) bytes = options.library(url.href, bytes);
      if (!bytes) return route.fulfill({ status: 404, body: 'not found', headers: { 'access-control-allow-origin': '*' } });
      return route.fulfill({
        status: 200,
        body: bytes,
        headers: { 'content-type': contentTypeOf(url.pathname), 'access-control-allow-origin': '*' },
      });
    });
  }

  const html = options.html ?? builtPageText();
  const files = options.files || {};
  await page.route(PAGE_ORIGIN + '/**', (route) => {
    const url = new URL(route.request().url());
    if (url.pathname === '/index.html') {
      return route.fulfill({ status: 200, body: html, headers: { 'content-type': 'text/html; charset=utf-8' } });
    }
    const file = files[url.pathname];
    if (!file) return route.fulfill({ status: 404, body: 'not found' });
    return route.fulfill({
      status: 200,
      body: file.body,
      headers: { 'content-type': file.contentType || contentTypeOf(url.pathname), 'access-control-allow-origin': '*' },
    });
  });

  await page.goto(PAGE_URL);
  let taken = 0;
  const scene = {
    page,
    pageErrors,
    consoleLines,
    messages: () => page.evaluate(() => window.__veyraMessages.slice()),
    async takeMessages() {
      const all = await scene.messages();
      const fresh = all.slice(taken);
      taken = all.length;
      return fresh;
    },
    async waitForMessage(match, timeout = 10000) {
      const test = messageMatcher(match);
      const deadline = Date.now() + timeout;
      for (;;) {
        const found = (await scene.messages()).find(test);
        if (found !== undefined) return found;
        if (Date.now() > deadline) throw new Error(`no message matching ${match} (got ${JSON.stringify(await scene.messages())})`);
        await page.waitForTimeout(20);
      }
    },
    run: (fn, arg) => (typeof fn === 'string' ? page.evaluate(fn) : page.evaluate(fn, arg)),
    waitFor: (fn, arg, timeout = 10000) => page.waitForFunction(fn, arg, { polling: 20, timeout }),
    frames: (n = 1) => page.evaluate((count) => window.__veyraFrames(count), n),
    setNow: (ms) => page.evaluate((t) => { window.__veyraNow = t; }, ms),
    async pixelsAt(points) {
      const png = (await page.screenshot()).toString('base64');
      return page.evaluate(readPixels, { png, points });
    },
    close: () => context.close(),
  };
  if (options.waitReady !== false) await scene.waitForMessage('ready');
  return scene;
}

// Runs in the page: decodes a PNG screenshot and reads single pixels from it.
export async function readPixels({ png, points }) {
  const image = new Image();
  image.src = 'data:image/png;base64,' + png;
  await image.decode();
  const canvas = document.createElement('canvas');
  canvas.width = image.width;
  canvas.height = image.height;
  const ctx = canvas.getContext('2d');
  ctx.drawImage(image, 0, 0);
  return points.map(([x, y]) => Array.from(ctx.getImageData(x, y, 1, 1).data.slice(0, 3)));
}

function messageMatcher(match) {
  if (typeof match === 'function') return match;
  if (match instanceof RegExp) return (m) => match.test(m);
  return (m) => m === match;
}

function contentTypeOf(urlPath) {
  const ext = path.extname(urlPath).toLowerCase();
  return {
    '.js': 'application/javascript',
    '.html': 'text/html',
    '.png': 'image/png',
    '.jpg': 'image/jpeg',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.gltf': 'model/gltf+json',
    '.glb': 'model/gltf-binary',
  }[ext] || 'application/octet-stream';
}
