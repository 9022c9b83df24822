// The manual page (docs/reference/reference.html) in Chromium: it stands alone, holds the guide
// and every action once, its links and pictures resolve inside it, and its search finds what
// authors ask for in their own words, whole words only, the best hits first.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { markdownActions, outsideRequests, referenceDir, sharedManual } from './manual.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

const guideDir = path.join(repoRoot, 'docs/guide');

function actionsOfCategoryPage(file) {
  return readFileSync(path.join(referenceDir, file), 'utf8')
    .split('\n')
    .filter((line) => line.startsWith('## Veyra'))
    .map((line) => line.slice(3));
}

const allActions = markdownActions().map((a) => a.name);

const shared = sharedManual();
const page = () => shared.manual.page;

// The actions the search shows, in the order shown, and its notice.
async function search(text) {
  await page().fill('#search', text);
  const shown = await page().$$eval('section.action', (sections) =>
    sections.filter((s) => s.offsetParent !== null).map((s) => s.querySelector('h2').textContent));
  const notice = await page().$eval('#notice', (n) => (n.hidden ? '' : n.textContent));
  return { shown, notice };
}

// The words of an action's name, display name and hint, and of its help text and category.
async function fieldsOf(name) {
  return page().$eval(`section#${name.toLowerCase()}`, (s) => ({
    primary: `${s.dataset.name.replace(/([a-z])([A-Z])/g, '$1 $2')} ${s.dataset.primary}`.toLowerCase(),
    secondary: s.dataset.secondary.toLowerCase(),
  }));
}

test('the page holds the guide and every action of the Markdown reference once, and needs nothing outside it', async () => {
  const { shown } = await search('');
  assert.deepEqual([...shown].sort(), [...allActions].sort());
  assert.equal(new Set(shown).size, shown.length);
  for (const file of readdirSync(guideDir).filter((f) => f.endsWith('.md'))) {
    const title = readFileSync(path.join(guideDir, file), 'utf8').match(/^# (.*)$/m)[1];
    const id = `guide-${file.slice(0, -3).toLowerCase()}`;
    assert.equal(await page().$eval(`#${id} h1`, (h) => h.textContent), title, file);
  }
  assert.deepEqual(outsideRequests(shared.manual.requests), []);
});

test('the search finds what authors ask for in their words, and says plainly what no action does', async () => {
  const cases = [
    // [query, actions that must be among the hits, the first hit or null, notice or null]
    ['move slowly', ['VeyraSmoothMove', 'VeyraSmoothSpeed'], 'VeyraSmoothMove', null],
    ['slow', ['VeyraSmoothMove', 'VeyraSmoothSpeed', 'VeyraSmoothStop'], null, null],
    ['smooth', ['VeyraSmoothMove'], null, null],
    ['colour', ['VeyraSetColor', 'VeyraSetLineColor', 'VeyraCreateColorSprite', 'VeyraBackground'], null, null],
    ['delete', ['VeyraDelete', 'VeyraClear', 'VeyraRemove', 'VeyraRemoveText', 'VeyraRemoveLine'], null, null],
    ['spin', ['VeyraRotate', 'VeyraStopRotate'], 'VeyraRotate', null],
    ['text', ['VeyraCreateText', 'VeyraUpdateText', 'VeyraRemoveText'], 'VeyraCreateText', null],
    ['donut', ['VeyraCreateTorus'], 'VeyraCreateTorus', null],
    ['TORUS create', ['VeyraCreateTorus'], 'VeyraCreateTorus', null],
    ['shadow', [], null, /No action casts or receives shadows/],
    ['sound', [], null, /No action plays sound/],
    ['torus nowhere-else', [], null, /No action matches "torus nowhere-else"/],
  ];
  for (const [query, among, first, notice] of cases) {
    const { shown, notice: said } = await search(query);
    for (const name of among) assert.ok(shown.includes(name), `${query}: ${name} in ${shown}`);
    if (first) assert.equal(shown[0], first, query);
    if (notice) assert.match(said, notice, query);
    else assert.equal(said, '', query);
    if (!among.length) assert.deepEqual(shown, [], query);
  }
  // Both spellings find the same actions.
  assert.deepEqual((await search('color')).shown, (await search('colour')).shown);
  assert.ok((await search('colour')).shown.length > 1);
  assert.equal(await page().isHidden('#browse'), true);
  assert.equal((await search('')).shown.length, allActions.length);
  assert.equal(await page().isVisible('#index'), true);
  assert.equal(await page().isVisible('#guide'), true);
});

test('the search matches whole words: "move" finds no action for the "move" inside "remove"', async () => {
  const { shown } = await search('move');
  const moveWords = /\b(move|moves|moved|moving|movement|movements|walk|travel)\b/;
  for (const name of shown) {
    const { primary, secondary } = await fieldsOf(name);
    assert.match(`${primary} ${secondary}`, moveWords, name);
  }
  for (const name of ['VeyraRemove', 'VeyraRemoveText', 'VeyraRemoveLine', 'VeyraRemoveParticles']) {
    const { primary, secondary } = await fieldsOf(name);
    assert.doesNotMatch(`${primary} ${secondary}`, moveWords, `${name} has a word of moving after all`);
    assert.ok(!shown.includes(name), name);
  }
  assert.equal(await page().textContent('#count'), `${shown.length} of ${allActions.length} actions`);
});

test('hits in the name, display name and hint come before hits in the help text and category alone', async () => {
  for (const query of ['physics', 'camera', 'group']) {
    const { shown } = await search(query);
    const inPrimary = [];
    for (const name of shown) inPrimary.push(new RegExp(`\\b${query}`).test((await fieldsOf(name)).primary));
    assert.ok(inPrimary.includes(true) && inPrimary.includes(false), `${query} has both kinds of hits`);
    assert.equal(inPrimary.indexOf(false), inPrimary.lastIndexOf(true) + 1, `${query}: ${shown}`);
  }
  for (const name of actionsOfCategoryPage('physics.md')) assert.ok((await search('physics')).shown.includes(name), name);
});

test('every link inside the page finds its target and every picture is embedded and decodes', async () => {
  await search('');
  const broken = await page().$$eval('a[href^="#"]', (links) =>
    links.map((a) => a.getAttribute('href')).filter((href) => !document.getElementById(href.slice(1))));
  assert.deepEqual(broken, []);
  const links = await page().$$eval('a[href]', (links) => links.map((a) => a.getAttribute('href')));
  assert.deepEqual(links.filter((href) => /\.md($|#)/.test(href)), []);

  const pictures = await page().$$eval('img', (images) =>
    images.map((img) => ({ src: img.src.slice(0, 22), width: img.naturalWidth, complete: img.complete })));
  const count = (dir, pattern) => readdirSync(dir).filter((f) => f.endsWith('.md'))
    .map((f) => (readFileSync(path.join(dir, f), 'utf8').match(pattern) || []).length)
    .reduce((a, b) => a + b, 0);
  assert.equal(pictures.length, count(referenceDir, /!\[[^\]]*\]\(images\//g) + count(guideDir, /!\[[^\]]*\]\(\.\.\/images\//g));
  for (const p of pictures) {
    assert.equal(p.src, 'data:image/png;base64,');
    assert.ok(p.complete && p.width > 0);
  }
});
