// The manual's command builder (veyra_command.wasm in docs/reference/reference.html) against the
// real VeyraPlugin.nbp, for every action that sends a command: with the dialog's defaults, with
// escaping texts in every field, and with every field emptied.
//   node manual_commands.mjs script <out.vhs> <expected.json>   the cases as an action script,
//                                                              and the manual's commands for them
//   node manual_commands.mjs compare <log.txt> <expected.json>  the double's ExecuteScript calls
//                                                              against them; exit 1 on a difference
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import vm from 'node:vm';
import { markdownActions, referenceDir } from '../page/manual.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

const manualText = readFileSync(path.join(referenceDir, 'reference.html'), 'utf8');
function element(id) {
  const match = manualText.match(new RegExp(`<script type="[^"]+" id="${id}">([\\s\\S]*?)</script>`));
  if (!match) throw new Error(`reference.html has no ${id}`);
  return match[1];
}

function manualBuilder() {
  const context = { TextEncoder, TextDecoder, WebAssembly, Uint8Array, Uint32Array, String };
  context.globalThis = context;
  vm.runInNewContext(readFileSync(path.join(repoRoot, 'tools/reference/manual/command_builder.js'), 'utf8'), context);
  return context.veyraCommandBuilder(Buffer.from(element('veyra-command-module').trim(), 'base64'));
}

const escaping = `it's "q" \\ back\r\nslash\t ü 😀`;
const pubDir = 'C:\\Veyra Manual\\';

function cases() {
  const actions = JSON.parse(element('veyra-actions'));
  const fields = new Map(markdownActions().map((a) => [a.name, a.fields.slice(1).map((f) => f.value)]));
  const all = [];
  for (const action of actions.filter((a) => a.operation === null)) {
    const defaults = fields.get(action.name).map((text) => text.replaceAll('[PubDir]', pubDir));
    const variants = { defaults, escaping: defaults.map(() => escaping), emptied: defaults.map(() => '') };
    for (const [kind, values] of Object.entries(variants)) {
      const slots = ['Rectangle1', ...values];
      while (slots.length < 7) slots.push('');
      all.push({ name: action.name, id: action.id, kind, slots });
    }
  }
  return all;
}

function quotedWord(text) {
  return '"' + text.replace(/[\\"\n\r\t]/g, (c) => ({ '\\': '\\\\', '"': '\\"', '\n': '\\n', '\r': '\\r', '\t': '\\t' })[c]) + '"';
}

// The double's log quotes a script with \n, \r, \" and \\ escaped.
function unquoted(text) {
  return text.replace(/\\(.)/g, (all, c) => ({ n: '\n', r: '\r' })[c] ?? c);
}

const [mode, first, second] = process.argv.slice(2);
if (mode === 'script') {
  const builder = manualBuilder();
  const list = cases().map((c) => ({ ...c, command: builder.build(c.id, c.slots).text }));
  const lines = ['rect Rectangle1 320 240', 'VeyraCreate Rectangle1 [SceneMsg]', 'waitfor [SceneMsg] ready 20000'];
  for (const c of list) lines.push([c.name, ...c.slots.map(quotedWord)].join(' '));
  lines.push('wait 300');
  writeFileSync(first, lines.join('\n') + '\n');
  writeFileSync(second, JSON.stringify(list));
} else if (mode === 'compare') {
  const expected = JSON.parse(readFileSync(second, 'utf8'));
  const sent = readFileSync(first, 'utf8').split('\n')
    .map((line) => line.match(/^WebView\.ExecuteScript "(.*)"( without handler)?$/))
    .filter(Boolean).map((m) => unquoted(m[1]));
  // The plug-in's own scripts (the start of a page made ahead) come before the actions'.
  const actions = sent.slice(sent.length - expected.length);
  const differences = expected.filter((c, i) => actions[i] !== c.command)
    .map((c) => `${c.name} (${c.kind}): the manual builds ${JSON.stringify(c.command)}, the DLL sent ${JSON.stringify(actions[expected.indexOf(c)])}`);
  if (sent.length < expected.length) differences.unshift(`the DLL sent ${sent.length} scripts for ${expected.length} actions`);
  console.log(`${expected.length} commands compared, ${differences.length} differ`);
  for (const line of differences) console.log(line);
  process.exit(differences.length ? 1 : 0);
} else {
  console.error('usage: manual_commands.mjs script <out.vhs> <expected.json> | compare <log.txt> <expected.json>');
  process.exit(2);
}
