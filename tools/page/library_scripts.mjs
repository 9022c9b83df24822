// The library files of the ScenePage, from its manifest src/page/libraries.json: each one's public
// address, the file of the npm package that is published byte-identically there, its Subresource
// Integrity digest, how it loads (a script element of the head, or fetched by a loader) and the
// actions that need it.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const manifestPath = path.join(repoRoot, 'src/page/libraries.json');
export const manifest = JSON.parse(readFileSync(manifestPath, 'utf8'));

export const HOST_A = 'https://cdnjs.cloudflare.com';
export const HOST_B = 'https://cdn.jsdelivr.net';

export const libraries = manifest.libraries.map((entry) => {
  const url = new URL(entry.url);
  return { ...entry, host: url.origin, path: url.pathname };
});

export const libraryScripts = libraries.filter((entry) => entry.loads === 'script');

// The package file a public host serves at this path, or null when the manifest lists none.
export function packageFileFor(host, urlPath) {
  const entry = libraries.find((library) => library.host === host && library.path === urlPath);
  return entry ? entry.file : null;
}

export function packageFilePath(file) {
  return path.join(repoRoot, 'node_modules', file);
}

export function integrityOf(bytes) {
  return 'sha384-' + createHash('sha384').update(bytes).digest('base64');
}

export function expectedIntegrity(library) {
  return integrityOf(readFileSync(packageFilePath(library.file)));
}
