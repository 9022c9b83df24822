#!/usr/bin/env node
// Prints the twelve library script elements of the page head, digests computed from the installed
// npm packages (run `npm install` first). With --write, replaces them in src/page/head.html.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { libraryScripts, repoRoot, scriptElement } from './library_scripts.mjs';

const elements = libraryScripts.map(scriptElement);
if (!process.argv.includes('--write')) {
  console.log(elements.join('\n'));
  process.exit(0);
}

const headPath = path.join(repoRoot, 'src/page/head.html');
const lines = readFileSync(headPath, 'utf8').split('\n');
const first = lines.findIndex((line) => line.startsWith('<script src='));
const count = lines.filter((line) => line.startsWith('<script src=')).length;
if (first < 0 || count !== elements.length) {
  console.error(`head.html: expected ${elements.length} library script lines, found ${count}`);
  process.exit(1);
}
lines.splice(first, count, ...elements);
writeFileSync(headPath, lines.join('\n'));
console.log(`updated ${elements.length} script elements in ${path.relative(repoRoot, headPath)}`);
