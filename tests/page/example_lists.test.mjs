// The release's examples as action lists an author pastes into the host (examples/*/actions.txt):
// the guide's own lines, in the guide's order; every Veyra action real and given no more
// parameters than it has; every file they name under [PubDir] beside them.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { referenceDir } from './manual.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

// The lines of the fenced blocks of a guide page, of one "## " section when named.
function guideLines(page, section) {
  let heading = '';
  let inside = false;
  const lines = [];
  for (const line of readFileSync(path.join(repoRoot, 'docs/guide', page), 'utf8').split('\n')) {
    if (line.startsWith('```')) inside = !inside;
    else if (inside && (!section || heading === section)) lines.push(line);
    else if (!inside && line.startsWith('## ')) heading = line.slice(3);
  }
  return lines;
}

function listLines(example) {
  return readFileSync(path.join(repoRoot, 'examples', example, 'actions.txt'), 'utf8').split('\n')
    .filter((line) => line !== '' && !line.startsWith('#') && !line.startsWith('==='));
}

const actions = new Map(JSON.parse(readFileSync(path.join(referenceDir, 'reference.html'), 'utf8')
  .match(/<script type="application\/json" id="veyra-actions">([\s\S]*?)<\/script>/)[1]).map((a) => [a.name, a]));

const examples = [
  { example: 'first-scene', page: 'first-scene.md' },
  { example: 'showcase', page: 'examples.md', section: 'The showcase' },
  { example: 'game', page: 'examples.md', section: 'The coin game' },
];

test('each example\'s action list holds the guide\'s lines, real actions, and the files they name', () => {
  for (const { example, page, section } of examples) {
    const lines = listLines(example);
    assert.deepEqual(lines, guideLines(page, section), example);
    for (const line of lines.map((l) => l.trim()).filter((l) => l.startsWith('Veyra'))) {
      const [name, ...rest] = line.split(' ');
      const parameters = rest.join(' ').match(/"[^"]*"/g) || [];
      assert.ok(actions.has(name), `${example}: ${name} is no action`);
      assert.ok(parameters.length <= actions.get(name).count, `${example}: ${line} has too many parameters`);
      for (const file of line.match(/\[PubDir\][^"]*/g) || []) {
        assert.ok(existsSync(path.join(repoRoot, 'examples', example, file.slice('[PubDir]'.length))), `${example}: ${file}`);
      }
    }
  }
});
