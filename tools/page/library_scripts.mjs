// The twelve library scripts of the ScenePage: public address, the file of the npm package that
// is published byte-identically at that address, and the Subresource Integrity digest of it.
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export const HOST_A = 'https://cdnjs.cloudflare.com';
export const HOST_B = 'https://cdn.jsdelivr.net';

const examples = '/npm/three@0.128.0/examples/';

// Maps a path on one of the two hosts to the package file it serves, or null.
export function packageFileFor(host, urlPath) {
  if (host === HOST_A && urlPath === '/ajax/libs/three.js/r128/three.min.js') return 'three/build/three.min.js';
  if (host === HOST_A && urlPath === '/ajax/libs/cannon.js/0.6.2/cannon.min.js') return 'cannon/build/cannon.min.js';
  if (host === HOST_B && urlPath.startsWith(examples) && !urlPath.includes('..')) {
    return 'three/examples/' + urlPath.slice(examples.length);
  }
  return null;
}

export const libraryScripts = [
  [HOST_A, '/ajax/libs/three.js/r128/three.min.js'],
  [HOST_B, examples + 'js/loaders/GLTFLoader.js'],
  [HOST_B, examples + 'js/loaders/OBJLoader.js'],
  [HOST_B, examples + 'js/loaders/MTLLoader.js'],
  [HOST_B, examples + 'js/loaders/DRACOLoader.js'],
  [HOST_B, examples + 'js/loaders/STLLoader.js'],
  [HOST_B, examples + 'js/loaders/PLYLoader.js'],
  [HOST_B, examples + 'js/loaders/FBXLoader.js'],
  [HOST_B, examples + 'js/libs/fflate.min.js'],
  [HOST_B, examples + 'js/loaders/TDSLoader.js'],
  [HOST_B, examples + 'js/loaders/SVGLoader.js'],
  [HOST_A, '/ajax/libs/cannon.js/0.6.2/cannon.min.js'],
].map(([host, urlPath]) => ({ host, path: urlPath, url: host + urlPath, file: packageFileFor(host, urlPath) }));

export function packageFilePath(file) {
  return path.join(repoRoot, 'node_modules', file);
}

export function integrityOf(bytes) {
  return 'sha384-' + createHash('sha384').update(bytes).digest('base64');
}

export function expectedIntegrity(script) {
  return integrityOf(readFileSync(packageFilePath(script.file)));
}

export function scriptElement(script) {
  return `<script src="${script.url}" integrity="${expectedIntegrity(script)}" crossorigin="anonymous"></script>`;
}
