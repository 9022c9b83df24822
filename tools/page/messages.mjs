#!/usr/bin/env node
// The messages a scene posts, from their table src/page/messages.json, and the sections of the
// guide made from it. Run with --write to rewrite those sections.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const messages = JSON.parse(readFileSync(path.join(repoRoot, 'src/page/messages.json'), 'utf8')).messages;

// The text of a message by its id, its names (<format>, <loader>) filled in from names.
export function messageWith(id, names = {}) {
  const row = messages.find((m) => m.id === id);
  if (!row) throw new Error(`no message ${id}`);
  return row.text.replace(/<(\w+)>/g, (whole, key) => names[key] ?? whole);
}

// The message as an author reads it: its text with its fields in capitals.
function messageForm(row) {
  return '`' + row.text + row.fields.map((field) => field.toUpperCase()).join(':') + '`';
}

const BEGIN = '<!-- The messages below are made from src/page/messages.json by tools/page/messages.mjs. -->';
const END = '<!-- End of the messages made from src/page/messages.json. -->';

// Each guide page with a section made from the table, and that section.
export const guideSections = [
  {
    file: path.join(repoRoot, 'docs/guide/how-scenes-work.md'),
    table: () => ['| Message | When |', '|---|---|', ...messages.map((m) => `| ${messageForm(m)} | ${m.posted} |`)],
  },
  {
    file: path.join(repoRoot, 'docs/guide/troubleshooting.md'),
    table: () => ['| Message | When | What to do |', '|---|---|---|',
      ...messages.filter((m) => /^(error|warn):/.test(m.text)).map((m) => `| ${messageForm(m)} | ${m.posted} | ${m.author} |`)],
  },
];

// The page's text with its section made anew.
export function withSection(section, text) {
  const begin = text.indexOf(BEGIN);
  const end = text.indexOf(END);
  if (begin < 0 || end < begin) throw new Error(`${section.file}: the markers of the messages section are missing`);
  return text.slice(0, begin) + [BEGIN, ...section.table(), END].join('\n') + text.slice(end + END.length);
}

if (process.argv[1] === fileURLToPath(import.meta.url) && process.argv.includes('--write')) {
  for (const section of guideSections) {
    writeFileSync(section.file, withSection(section, readFileSync(section.file, 'utf8')));
    console.log(`wrote the messages section of ${path.relative(repoRoot, section.file)}`);
  }
}
