// The table of messages: the page posts only its messages, and the guide and the reference
// quote them as it gives them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { builtPageText, launchBrowser, openScene } from './harness.mjs';
import { guideSections, messages, withSection } from '../../tools/page/messages.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

test('every row has an id, a text, its fields and both descriptions, and no id or text twice', () => {
  for (const row of messages) {
    assert.match(row.id, /^[a-z][A-Za-z0-9]*$/, JSON.stringify(row));
    assert.ok(row.text && Array.isArray(row.fields) && row.posted && row.author, row.id);
    assert.ok(row.fields.length === 0 || row.text.endsWith(':'), `${row.id}: a message with fields is a prefix`);
  }
  for (const key of ['id', 'text']) {
    assert.equal(new Set(messages.map((row) => row[key])).size, messages.length, `each ${key} once`);
  }
});

test('the page posts through the table alone, naming only its ids', () => {
  const page = builtPageText();
  const posts = [...page.matchAll(/sendMsg\(([^)]*)\)/g)].map((m) => m[1]);
  assert.deepEqual(posts.filter((argument) => /^['"]/.test(argument)), [], 'no message written out in the page');
  const named = [...page.matchAll(/\b(?:postMessageOf|messageText|messageWith)\('(\w+)'/g)].map((m) => m[1]);
  assert.ok(named.length >= 15, 'messages found');
  const ids = new Set(messages.map((row) => row.id));
  assert.deepEqual(named.filter((id) => !ids.has(id)), [], 'ids the table lacks');
});

test('the guide shows the table as it is', () => {
  for (const section of guideSections) {
    const text = readFileSync(section.file, 'utf8');
    assert.equal(text, withSection(section, text), `${section.file}: run node tools/page/messages.mjs --write`);
  }
});

test('the reference quotes each message with the fields of its row', () => {
  const forms = messages.map((row) => row.text + row.fields.map((field) => `<${field}>`).join(':'));
  const patterns = forms.map((form) => new RegExp('^' + form.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')
    .replace('<format>', '[a-z0-9]+').replace('<loader>', '[A-Za-z]+') + '$'));
  const folder = path.join(repoRoot, 'docs/reference');
  const quoted = readdirSync(folder).filter((name) => name.endsWith('.md'))
    .flatMap((name) => readFileSync(path.join(folder, name), 'utf8').split('\n'))
    .filter((line) => line.startsWith('**Messages:**'))
    .flatMap((line) => [...line.matchAll(/"([^"]*)"/g)].map((m) => m[1]));
  assert.ok(quoted.length > 20, 'messages quoted');
  assert.deepEqual(quoted.filter((message) => !patterns.some((pattern) => pattern.test(message))), []);
});

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

test("the page's MESSAGES are the table's texts by id, and an unknown id is refused", async () => {
  const scene = await openScene(browser);
  assert.deepEqual(await scene.run(() => MESSAGES), Object.fromEntries(messages.map((row) => [row.id, row.text])));
  assert.deepEqual(await scene.run(() => [messageWith('formatLoadFailed', { format: 'stl' }),
    messageText('click', ['box', '1.00', '2.00', '3.00'])]), ['error:stl_load_failed:', 'click:box:1.00:2.00:3.00']);
  assert.equal(await scene.run(() => { try { messageText('nothing'); return 'posted'; } catch (e) { return e.message; } }),
    'no message nothing');
  await scene.close();
});
