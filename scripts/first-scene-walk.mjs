// A new author's first scene from the manual, walked in Chromium step by step: open
// docs/reference/reference.html, read its "Try it now" paragraph, find and run the actions of a
// turning box in the live scene, and copy the three lines a page's Enter actions need. Each
// step is checked (the hit it needs comes first, the box is drawn, it turns, the lines are the
// ones to paste) and counted in the operators of the keystroke-level model (Card, Moran and
// Newell: K 0.28 s a keystroke, P 1.1 s pointing, B 0.2 s a click, H 0.4 s between mouse and
// keys, M 1.35 s deciding, reading at 250 words a minute); the steps in the host, which no script
// drives here, are counted the same way. Prints the steps, the estimate and the time the
// machine took. Needs the linux build's manual page (bash scripts/reference.sh --text-only).
//   node scripts/first-scene-walk.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, readPixels } from '../tests/page/harness.mjs';
import { openManual } from '../tests/page/manual.mjs';
import { repoRoot } from '../tools/page/library_scripts.mjs';

const SECONDS = { K: 0.28, P: 1.1, B: 0.2, H: 0.4, M: 1.35 };
const WORDS_PER_SECOND = 250 / 60;
const steps = [];

// One step: what the author does, its operators ("M P B K5" = decide, point, click, 5 keys),
// words read, and the check that it worked.
async function step(what, operators, words, check = async () => {}) {
  const started = Date.now();
  await check();
  const counts = {};
  for (const op of operators.split(' ').filter(Boolean)) {
    const [, kind, times] = op.match(/^([KPBHM])(\d*)$/);
    counts[kind] = (counts[kind] || 0) + (times ? Number(times) : 1);
  }
  const seconds = Object.entries(counts).reduce((s, [k, n]) => s + SECONDS[k] * n, 0) + words / WORDS_PER_SECOND;
  steps.push({ what, counts, words, seconds, machine: Date.now() - started });
}

function tryItWords() {
  const readme = readFileSync(path.join(repoRoot, 'docs/guide/README.md'), 'utf8');
  const paragraph = readme.slice(readme.indexOf('**Try it now'), readme.indexOf('\n\n', readme.indexOf('**Try it now')));
  return paragraph.split(/\s+/).length;
}

const browser = await launchBrowser();
let manual;
try {
  await step('open reference.html from the release folder (double-click)', 'M P B B', 0, async () => {
    manual = await openManual(browser);
  });
  const { page } = manual;
  const first = async (query) => {
    await page.fill('#search', query);
    return page.$eval('#results section.action', (s) => s.querySelector('h2').textContent);
  };
  await step('read the guide\'s "Try it now" paragraph at the top', 'M', tryItWords());
  await step('type "box" into the search box', 'P B H K3', 0, async () => assert.equal(await first('box'), 'VeyraCreateBox'));
  await step('press Run in the first hit\'s Try it form: a red box shows', 'H M P B', 8, async () => {
    const before = await manual.sceneCentre();
    await manual.run('VeyraCreateBox');
    let centre = before;
    while (centre.join() === before.join()) centre = await manual.sceneCentre();
    assert.ok(centre[0] > 2 * centre[1], `red at the centre: ${centre}`);
  });
  await step('type "spin" into the search box', 'P B B H K4', 0, async () => assert.equal(await first('spin'), 'VeyraRotate'));
  await step('press Run: the box turns (its defaults name box1)', 'H M P B', 12, async () => {
    await manual.run('VeyraRotate');
    await page.waitForFunction(() => document.getElementById('scene-frame').contentWindow.objects.box1.rotation.y > 0.1,
      null, { polling: 50, timeout: 20000 });
  });
  const lines = [];
  for (const [query, name] of [['scene', 'VeyraCreate'], ['box', 'VeyraCreateBox'], ['spin', 'VeyraRotate']]) {
    await step(`copy the ${name} line ("${query}", Copy)`, `P B B H K${query.length} H M P B`, 4, async () => {
      assert.equal(await first(query), name);
      lines.push((await manual.run(name, {}, 'copy')).line);
    });
  }
  assert.deepEqual(lines, ['VeyraCreate "Rectangle1" "[SceneMsg]"', 'VeyraCreateBox "Rectangle1" "box1" "1" "1" "1" "ff0000"',
    'VeyraRotate "Rectangle1" "box1" "0" "1" "0"']);
  // In the host (counted, not driven): a Rectangle named Rectangle1, the page's Enter actions,
  // each copied line pasted there, and the publication run.
  await step('host: draw a Rectangle (it is named Rectangle1)', 'M P B P B', 0);
  await step('host: open the page\'s properties, its Enter actions', 'M P B P B', 0);
  await step('host: paste each of the three lines (switch window, paste, switch back)', 'H M K2 K2 K2 M K2 K2 K2 M K2 K2', 0);
  await step('host: run the publication and see the turning box', 'M P B', 5);
} finally {
  if (manual) await manual.close();
  await browser.close();
}

let total = 0;
for (const s of steps) {
  total += s.seconds;
  const ops = Object.entries(s.counts).map(([k, n]) => `${k}${n}`).join(' ');
  console.log(`${s.seconds.toFixed(1).padStart(5)} s  ${ops.padEnd(18)} ${s.words ? `${s.words} words ` : ''}${s.what}`);
}
const machine = steps.reduce((s, x) => s + x.machine, 0);
console.log(`${steps.length} steps, estimated ${total.toFixed(0)} s for a new author (keystroke-level model); the walk ` +
  `took the machine ${(machine / 1000).toFixed(1)} s`);
