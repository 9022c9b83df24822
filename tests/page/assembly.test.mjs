// The assembled page document: its order, its library scripts and their integrity digests.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { builtPageText, launchBrowser, openScene } from './harness.mjs';
import { libraries, libraryScripts, expectedIntegrity, packageFilePath } from '../../tools/page/library_scripts.mjs';

const page = builtPageText();
const START_CALL = 'initScene(0x1a1a2e);';

function inlineScript(text) {
  const open = text.lastIndexOf('<script>');
  return text.slice(open + '<script>'.length, text.lastIndexOf('</script>'));
}

test('the document starts with the doctype and ends with the start call and the closing tags', () => {
  assert.ok(page.startsWith('<!DOCTYPE html>'));
  assert.ok(page.endsWith(START_CALL + '\n</script></body></html>'));
  assert.equal(page.indexOf(START_CALL), page.lastIndexOf(START_CALL), 'one start call');
  assert.match(page, /<meta charset="UTF-8">/);
  assert.match(page, /^[\x09\x0a\x20-\x7e]*$/, 'plain ASCII with LF line ends');
});

test('every top-level declaration of the inline script stands before the start call', () => {
  const script = inlineScript(page);
  const startAt = script.indexOf(START_CALL);
  const topLevel = [...script.matchAll(/^(var|let|const|function) /gm)];
  assert.ok(topLevel.length > 50, 'declarations found');
  for (const m of topLevel) assert.ok(m.index < startAt, `declaration at ${m.index} after the start call`);
  assert.equal(script.slice(startAt + START_CALL.length).trim(), '', 'the start call is the last statement');
});

test('the head holds the style rules of the page', () => {
  const style = page.slice(page.indexOf('<style>'), page.indexOf('</style>'));
  assert.match(style, /\* \{ margin: 0; padding: 0; box-sizing: border-box; \}/);
  assert.match(style, /html, body \{ width: 100%; height: 100%; overflow: hidden; background: #1a1a2e; \}/);
  assert.match(style, /canvas \{ display: block; width: 100%; height: 100%; \}/);
});

test('the library scripts of the manifest in its order, each with the digest of its package file', () => {
  const elements = [...page.matchAll(/<script src="([^"]*)"([^>]*)><\/script>/g)];
  assert.equal(elements.length, 13);
  assert.deepEqual(elements.map((m) => m[1]), libraryScripts.map((s) => s.url));
  elements.forEach((m, i) => {
    const script = libraryScripts[i];
    assert.ok(existsSync(packageFilePath(script.file)), `${script.path} is a file of the packages`);
    assert.equal(m[2], ` integrity="${expectedIntegrity(script)}" crossorigin="anonymous"`, script.path);
  });
});

test('every library of the manifest carries the digest of its package file', () => {
  for (const library of libraries) assert.equal(library.integrity, expectedIntegrity(library), library.url);
});

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

test('the integrity checks pass in the browser: every library is present', async () => {
  const scene = await openScene(browser);
  const globals = await scene.run(() => [
    'GLTFLoader', 'OBJLoader', 'MTLLoader', 'DRACOLoader', 'STLLoader', 'PLYLoader', 'FBXLoader',
    'TGALoader', 'TDSLoader', 'SVGLoader',
  ].filter((name) => typeof THREE[name] !== 'function')
    .concat(typeof fflate === 'object' ? [] : ['fflate'], typeof CANNON === 'object' ? [] : ['CANNON']));
  assert.deepEqual(globals, [], 'missing libraries');
  assert.equal(await scene.run(() => THREE.REVISION), '128');
  assert.equal(await scene.run(() => gltfLoader.dracoLoader.decoderPath),
    'https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/libs/draco/');
  assert.deepEqual(scene.pageErrors, []);
  await scene.close();
});

test('a library file that differs from its digest is not run', async () => {
  const tamper = (suffix) => (url, bytes) =>
    (url.endsWith(suffix) ? Buffer.concat([bytes, Buffer.from('\n')]) : bytes);

  const withoutFbx = await openScene(browser, { library: tamper('/FBXLoader.js') });
  assert.deepEqual(await withoutFbx.run(() => [typeof THREE.FBXLoader, typeof THREE.OBJLoader]),
    ['undefined', 'function']);
  await withoutFbx.close();

  const withoutThree = await openScene(browser, { library: tamper('/three.min.js'), waitReady: false });
  await withoutThree.page.waitForLoadState('load');
  assert.equal(await withoutThree.run(() => typeof THREE), 'undefined');
  assert.deepEqual(await withoutThree.messages(), [], 'never ready without three.js');
  await withoutThree.close();
});
