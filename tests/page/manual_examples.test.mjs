// Every action's example in the manual runs with one click, in a fresh live scene, from the
// files the page carries: its waits for messages are met, nothing throws, and no request
// leaves the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { markdownActions, outsideRequests, sharedManual } from './manual.mjs';
import { messageWith } from '../../tools/page/messages.mjs';

const shared = sharedManual();

test('each action\'s example runs with one click', async () => {
  const failures = [];
  for (const { name } of markdownActions()) {
    const run = await shared.manual.run(name, {}, 'example');
    // The editor actions open the host's dialog, which the page does not have: it says so.
    const editor = /opens the plug-in's code editor in the host/.test(run.note);
    if (run.note !== '' && !editor) failures.push(`${name}: ${run.note}`);
    if (!run.messages.includes(`[SceneMsg] = ${messageWith('ready')}`)) failures.push(`${name}: the example's scene never said ready`);
    if (run.sent.length < (editor ? 1 : 2)) failures.push(`${name}: sent only ${JSON.stringify(run.sent)}`);
  }
  assert.deepEqual(failures, []);
  assert.deepEqual(shared.manual.pageErrors.map(String), []);
  assert.deepEqual(outsideRequests(shared.manual.requests), []);
});

test('an example that loads a file gets it from the page', async () => {
  const run = await shared.manual.run('VeyraLoadModel', {}, 'example');
  assert.ok(run.messages.includes(`[SceneMsg] = ${messageWith('loaded')}robot`), run.messages.join('\n'));
  const texture = await shared.manual.run('VeyraSetTexture', {}, 'example');
  assert.deepEqual(texture.sent.slice(-1), ["setTexture('box1','https://veyra-drive-c/Veyra%20Manual/models/checker.png')"]);
  await shared.manual.page.waitForFunction(() => {
    const box = document.getElementById('scene-frame').contentWindow.objects.box1;
    return box.material.map && box.material.map.image && box.material.map.image.naturalWidth === 4;  // checker.png is 4 x 4
  }, null, { polling: 50, timeout: 30000 });
});
