// Keyboard queries with keys pressed through the browser.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, withScene as sceneFor } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

const withScene = (body) => sceneFor(browser, body);

const queries = () => ({
  code: isKeyDown('KeyA'), lower: isKeyDown('a'), upper: isKeyDown('A'), other: isKeyDown('KeyB'), list: getKeysDown(),
});

test('a held key is found by its code and by its key in either case, and listed by both', () => withScene(async (scene) => {
  await scene.run(() => enableKeyboard(true));
  assert.equal(await scene.run(() => document.activeElement === renderer.domElement), true, 'the canvas has focus');
  await scene.page.keyboard.down('Shift');
  await scene.page.keyboard.down('KeyA');
  assert.deepEqual(await scene.run(queries), { code: true, lower: true, upper: true, other: false, list: 'ShiftLeft,shift,KeyA,a' });
  await scene.page.keyboard.up('KeyA');
  assert.deepEqual(await scene.run(queries), { code: false, lower: false, upper: false, other: false, list: 'ShiftLeft,shift' });
  await scene.page.keyboard.up('Shift');
  await scene.page.keyboard.down('Space');
  assert.equal(await scene.run(() => [getKeysDown(), isKeyDown(' ')].join('|')), 'Space, |true');
}));

test('enableKeyboard empties the key state and switches the handlers', () => withScene(async (scene) => {
  await scene.run(() => enableKeyboard(true));
  await scene.page.keyboard.down('KeyA');
  await scene.run(() => enableKeyboard(false));
  assert.deepEqual(await scene.run(queries), { code: false, lower: false, upper: false, other: false, list: '' });
  await scene.page.keyboard.down('KeyB');
  assert.equal(await scene.run(() => [keyboardEnabled, getKeysDown(), JSON.stringify(keysDown)].join('|')), 'false||{}');
  await scene.run(() => enableKeyboard(true));
  await scene.page.keyboard.down('KeyB');
  assert.equal(await scene.run(() => getKeysDown()), 'KeyB,b');
}));

test('focus goes back to the canvas at once and again 100 ms later', () => withScene(async (scene) => {
  const focused = await scene.run(() => {
    const other = document.createElement('input');
    document.body.appendChild(other);
    enableKeyboard(true);
    const atOnce = document.activeElement === renderer.domElement;
    other.focus();
    return [atOnce, document.activeElement.tagName];
  });
  assert.deepEqual(focused, [true, 'INPUT']);
  // Polled by timer: the harness holds animation frames back.
  await scene.page.waitForFunction(() => document.activeElement === renderer.domElement, null, { polling: 20, timeout: 5000 });
}));
