// The manual page (docs/reference/reference.html) in Chromium, opened from its file as an
// author opens it, with every request it makes recorded.
//   const manual = await openManual(browser);  // resolves once its live scene said "ready"
//   manual.page, manual.requests (every URL asked for), manual.pageErrors
//   await manual.run(name, fields, button)     // fills a form's fields ({ slot1: 'x' }), clicks
//                                               // Run (or 'example', 'copy') and waits for its end;
//                                               // resolves with { sent, messages, values, note, line }
//   await manual.sceneCentre()                 // [r, g, b] at the middle of the live scene
//   manual.close()
//   const shared = sharedManual();             // one manual for a test file's tests: shared.manual
// The Markdown reference, the manual's source, gives what the forms must show:
//   markdownActions()  per action { name, fields: [{ label, value }], command }
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before } from 'node:test';
import { launchBrowser, readPixels } from './harness.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

export const referenceDir = path.join(repoRoot, 'docs/reference');
export const MANUAL_URL = pathToFileURL(path.join(referenceDir, 'reference.html')).href;

function cells(row) {
  return row.slice(1, -1).split(/(?<!\\)\|/).map((c) => c.trim().replace(/\\\|/g, '|'));
}

// Every action of the category pages with its dialog fields (slot 0 first) and the command the
// page shows for the dialog's defaults (null where it shows none).
export function markdownActions() {
  const actions = [];
  for (const file of readdirSync(referenceDir).filter((f) => f.endsWith('.md') && f !== 'README.md')) {
    for (const part of readFileSync(path.join(referenceDir, file), 'utf8').split('\n## ').slice(1)) {
      const lines = part.split('\n');
      const fields = lines.filter((l) => /^\| \d+ \|/.test(l)).map(cells)
        .filter((c) => c[1] !== '(no dialog field)')
        .map((c) => ({ label: c[1], value: c[3] === '(empty)' ? '' : c[3] }));
      const runs = part.match(/\*\*Runs in the scene\*\*, with the dialog's defaults: `([^`]*)`/);
      actions.push({ name: lines[0], fields, command: runs ? runs[1] : null });
    }
  }
  return actions;
}

export async function openManual(browser) {
  const context = await browser.newContext({ viewport: { width: 1400, height: 900 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const requests = [];
  const pageErrors = [];
  page.on('request', (request) => requests.push(request.url()));
  page.on('pageerror', (error) => pageErrors.push(error));
  await page.goto(MANUAL_URL);
  await page.waitForFunction(() => document.getElementById('live-status').textContent === 'Rectangle1: scene ready',
    null, { polling: 50, timeout: 60000 });

  async function run(name, fields = {}, button = 'run') {
    const form = page.locator(`form[data-action="${name}"]`);
    for (const [field, value] of Object.entries(fields)) await form.locator(`input[name="${field}"]`).fill(value);
    await form.evaluate((f) => { delete f.dataset.state; });
    await form.locator(`button.${button}`).click();
    if (button !== 'copy') {
      await page.waitForFunction((f) => f.dataset.state === 'done', await form.elementHandle(), { polling: 20, timeout: 60000 });
    }
    return form.evaluate((f) => {
      const items = (selector) => Array.from(f.querySelectorAll(selector + ' li')).map((li) => li.textContent);
      return { sent: items('.sent'), messages: items('.messages'), values: items('.values'),
        note: f.querySelector('.note').textContent, line: f.querySelector('.line').textContent };
    });
  }

  async function sceneCentre() {
    const frame = page.locator('#scene-frame');
    const box = await frame.boundingBox();
    const png = (await frame.screenshot()).toString('base64');
    const [pixel] = await page.evaluate(readPixels, { png, points: [[Math.floor(box.width / 2), Math.floor(box.height / 2)]] });
    return pixel;
  }

  return { page, requests, pageErrors, run, sceneCentre, close: () => context.close() };
}

// Requests that stay in the page: its own file, and the blobs and data it made itself.
export function outsideRequests(requests) {
  return requests.filter((url) => url !== MANUAL_URL && !/^(blob|data):/.test(url));
}

// One manual for the tests of a file: opened before them, closed with its browser after them.
export function sharedManual() {
  const shared = {};
  before(async () => {
    shared.browser = await launchBrowser();
    shared.manual = await openManual(shared.browser);
  });
  after(async () => {
    await shared.manual.close();
    await shared.browser.close();
  });
  return shared;
}
