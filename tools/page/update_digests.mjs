#!/usr/bin/env node
// Prints each library of src/page/libraries.json whose integrity differs from the digest of its
// installed npm package file (run `npm ci` first). With --write, puts the digests into the manifest.
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { expectedIntegrity, libraries, manifestPath, repoRoot } from './library_scripts.mjs';

// The manifest keeps one library a line: each stale digest is replaced on its library's line.
const lines = readFileSync(manifestPath, 'utf8').split('\n');
const stale = libraries.filter((library) => library.integrity !== expectedIntegrity(library));
for (const library of stale) {
  console.log(`${library.url}: ${library.integrity} -> ${expectedIntegrity(library)}`);
  const at = lines.findIndex((line) => line.includes(`"url": "${library.url}"`));
  lines[at] = lines[at].replace(library.integrity, expectedIntegrity(library));
}
const text = lines.join('\n');
if (process.argv.includes('--write') && stale.length > 0) {
  writeFileSync(manifestPath, text);
  console.log(`updated ${stale.length} digests in ${path.relative(repoRoot, manifestPath)}`);
} else if (stale.length === 0) {
  console.log('every digest matches its package file');
}
