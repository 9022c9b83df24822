// The searchable reference page (docs/reference/reference.html) in Chromium: it stands alone,
// its links and pictures resolve inside it, and its search box filters the actions.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { launchBrowser } from './harness.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

const referenceDir = path.join(repoRoot, 'docs/reference');
const PAGE_URL = 'https://reference.veyra.example/reference.html';

// The actions of one category page of the Markdown reference, the page's source.
function actionsOfCategoryPage(file) {
  return readFileSync(path.join(referenceDir, file), 'utf8')
    .split('\n')
    .filter((line) => line.startsWith('## Veyra'))
    .map((line) => line.slice(3));
}

function allActions() {
  return readdirSync(referenceDir)
    .filter((f) => f.endsWith('.md') && f !== 'README.md')
    .flatMap(actionsOfCategoryPage);
}

let browser;
let page;
const requests = [];

before(async () => {
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.route('**/*', (route) => {
    requests.push(route.request().url());
    if (route.request().url() === PAGE_URL) {
      route.fulfill({ body: readFileSync(path.join(referenceDir, 'reference.html')), contentType: 'text/html' });
    } else {
      route.abort();
    }
  });
  await page.goto(PAGE_URL);
});

after(async () => {
  await browser.close();
});

async function search(text) {
  await page.fill('#search', text);
  return page.$$eval('section.action', (sections) =>
    sections.filter((s) => !s.hidden && s.offsetParent !== null).map((s) => s.querySelector('h2').textContent));
}

test('the page shows every action of the Markdown reference once, and needs nothing from the network', async () => {
  const shown = await search('');
  assert.deepEqual([...shown].sort(), allActions().sort());
  assert.equal(new Set(shown).size, shown.length);
  assert.deepEqual(requests, [PAGE_URL]);
});

test('the search box filters by category, name, hint and help text, all words at once', async () => {
  const physics = await search('physics');
  for (const name of actionsOfCategoryPage('physics.md')) assert.ok(physics.includes(name), name);
  for (const name of physics) {
    const text = await page.$eval(`section#${name.toLowerCase()}`, (s) => s.textContent.toLowerCase());
    assert.match(text, /physics/, name);
  }
  assert.ok(!physics.includes('VeyraCreateBox'));
  assert.equal(await page.textContent('#count'), `${physics.length} of ${allActions().length} actions`);

  const cases = [
    { query: 'VeyraCreateTorus', expected: ['VeyraCreateTorus'] },
    { query: 'donut', expected: ['VeyraCreateTorus'] },        // only in its hint
    { query: 'TORUS create', expected: ['VeyraCreateTorus'] }, // words in any order and case
    { query: 'torus nowhere-else', expected: [] },
  ];
  for (const { query, expected } of cases) assert.deepEqual(await search(query), expected, query);
  assert.equal(await page.isHidden('#index'), true);
  assert.equal(await page.isHidden('#category-objects'), true);

  assert.equal((await search('')).length, allActions().length);
  assert.equal(await page.isVisible('#index'), true);
});

test('every link inside the page finds its target and every picture is embedded and decodes', async () => {
  await search('');
  const broken = await page.$$eval('a[href^="#"]', (links) =>
    links.map((a) => a.getAttribute('href')).filter((href) => !document.getElementById(href.slice(1))));
  assert.deepEqual(broken, []);
  const links = await page.$$eval('a[href]', (links) => links.map((a) => a.getAttribute('href')));
  assert.deepEqual(links.filter((href) => href.endsWith('.md') || href.includes('.md#')).filter((h) => !h.startsWith('../')), []);

  const pictures = await page.$$eval('img', (images) =>
    images.map((img) => ({ src: img.src.slice(0, 22), width: img.naturalWidth, complete: img.complete })));
  const linked = readdirSync(referenceDir).filter((f) => f.endsWith('.md'))
    .map((f) => (readFileSync(path.join(referenceDir, f), 'utf8').match(/!\[[^\]]*\]\(images\//g) || []).length)
    .reduce((a, b) => a + b, 0);
  assert.equal(pictures.length, linked);
  for (const p of pictures) {
    assert.equal(p.src, 'data:image/png;base64,');
    assert.ok(p.complete && p.width > 0);
  }
});
