// The manual's Try it forms in Chromium: a form per action with the dialog's labels and
// defaults, the command the plug-in's own builder makes (the reference's command, built by the
// C++ builder, for the defaults; the text-literal rule for escaped and emptied fields), the
// values and messages written, the line the action editor shows, and the live scene drawing,
// all without a request outside the page.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { markdownActions, outsideRequests, sharedManual } from './manual.mjs';
import { messageWith } from '../../tools/page/messages.mjs';

const shared = sharedManual();

test('every action has one form with the dialog\'s fields, labels and defaults', async () => {
  const forms = await shared.manual.page.$$eval('form.tryit', (all) => all.map((f) => ({
    name: f.dataset.action,
    fields: Array.from(f.querySelectorAll('label')).map((l) => ({ label: l.firstChild.textContent.trim(), value: l.querySelector('input').value })),
  })));
  const expected = markdownActions();
  assert.equal(forms.length, expected.length);
  assert.deepEqual([...forms].sort((a, b) => a.name.localeCompare(b.name)), [...expected].sort((a, b) => a.name.localeCompare(b.name))
    .map(({ name, fields }) => ({ name, fields })));
});

test('Run with the defaults sends the command the plug-in builds, for every action', async () => {
  const problems = [];
  for (const action of markdownActions()) {
    const shown = await shared.manual.run(action.name);
    // The host puts the publication's folder in for [PubDir]: the manual's is C:\Veyra Manual\.
    const command = action.command && action.command.replaceAll('[PubDir]', 'https://veyra-drive-c/Veyra%20Manual/');
    if (command !== null && shown.sent[0] !== command) {
      problems.push(`${action.name}: sent ${JSON.stringify(shown.sent)}, the reference says ${action.command}`);
    }
    if (shown.sent.length === 0 && shown.note === '') problems.push(`${action.name}: Run showed nothing`);
  }
  assert.deepEqual(problems, []);
  await shared.manual.run('VeyraCreate');
  assert.deepEqual(shared.manual.pageErrors.map(String), []);
});

test('escaped and emptied fields enter the command by the text-literal rule', async () => {
  await shared.manual.run('VeyraCreate');
  const cases = [
    { name: 'VeyraCreateText', fields: { slot1: "it's", slot2: String.raw`say "hi" \ bye`, slot3: '', slot4: '' },
      sent: String.raw`createText3D('it\'s','say "hi" \\ bye','1','ffffff','0','2',0)` },
    // Emptied numbers and colours take their defaults; an emptied name stays empty.
    { name: 'VeyraCreateBox', fields: { slot1: '', slot2: '', slot3: '2', slot4: '', slot5: '' },
      sent: "createBox('','1','2','1','ff0000',0,0,0)" },
    { name: 'VeyraExecute', fields: { slot1: String.raw`'a\b' + 1`, slot2: '[R]' }, sent: String.raw`'a\b' + 1` },
    { name: 'VeyraSetTexture', fields: { slot1: 'box1', slot2: '[PubDir]models/my file.png' },
      sent: "setTexture('box1','https://veyra-drive-c/Veyra%20Manual/models/my%20file.png')" },
    { name: 'VeyraCreateBox', fields: { slot1: 'Würfel 😀', slot2: '1', slot3: '1', slot4: '1', slot5: '00ff00' },
      sent: "createBox('Würfel 😀','1','1','1','00ff00',0,0,0)" },
  ];
  for (const c of cases) assert.equal((await shared.manual.run(c.name, c.fields)).sent[0], c.sent, c.name);
});

test('Run writes the result variable and the scene\'s messages, and the scene draws', async () => {
  const created = await shared.manual.run('VeyraCreate');
  assert.deepEqual(created.messages, [`[SceneMsg] = ${messageWith('ready')}`]);
  const background = await shared.manual.sceneCentre();

  await shared.manual.run('VeyraCreateBox', { slot1: 'box1', slot2: '2', slot3: '2', slot4: '2', slot5: 'ff0000' });
  let centre = background;
  while (centre.join() === background.join()) centre = await shared.manual.sceneCentre();
  assert.ok(centre[0] > 100 && centre[0] > 2 * centre[1] && centre[0] > 2 * centre[2], `a red box: ${centre}`);

  await shared.manual.run('VeyraSetPosition', { slot1: 'box1', slot2: '0', slot3: '0.5', slot4: '0' });
  const position = await shared.manual.run('VeyraGetPosition', { slot1: 'box1', slot2: '[Position]' });
  assert.deepEqual(position.values, ['[Position] = 0.000,0.500,0.000']);
  assert.equal(await shared.manual.page.textContent('#variables tr[data-name="[Position]"] td:last-child'), '0.000,0.500,0.000');

  const model = await shared.manual.run('VeyraLoadModel', { slot1: 'robot', slot2: '[PubDir]models/animated.glb', slot3: '1' });
  await shared.manual.page.waitForFunction((loaded) => document.querySelector('#variables tr[data-name="[SceneMsg]"] td:last-child')
    .textContent.startsWith(loaded), messageWith('loaded'), { polling: 50, timeout: 30000 });
  const messages = (await shared.manual.run('VeyraGetObjects', { slot1: '[Objects]' })).values;
  assert.match(messages[0], /^\[Objects\] = .*robot/);
  assert.equal(model.note, '');

  await shared.manual.run('VeyraDelete');
  assert.equal(await shared.manual.page.textContent('#live-status'), 'Rectangle1: no scene');
  assert.equal((await shared.manual.run('VeyraCreateBox')).note, 'No scene on Rectangle1: run VeyraCreate first.');
  assert.match((await shared.manual.run('VeyraCreateBox', { slot0: 'Rectangle2' })).note, /no scene is named "Rectangle2"/);
  await shared.manual.run('VeyraCreate');
});

test('Copy gives the line as the action editor shows it, the fields as written', async () => {
  await shared.manual.page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  const copied = await shared.manual.run('VeyraLoadModel', { slot1: 'duck', slot2: '[PubDir]models/duck.glb', slot3: '0.5' }, 'copy');
  assert.equal(copied.line, 'VeyraLoadModel "Rectangle1" "duck" "[PubDir]models/duck.glb" "0.5"');
  assert.equal(await shared.manual.page.evaluate(() => navigator.clipboard.readText()), copied.line);
  assert.equal((await shared.manual.run('VeyraDelete', {}, 'copy')).line, 'VeyraDelete "Rectangle1"');
});

test('nothing the forms did left the page', () => {
  assert.deepEqual(outsideRequests(shared.manual.requests), []);
  assert.deepEqual(shared.manual.pageErrors.map(String), []);
});
