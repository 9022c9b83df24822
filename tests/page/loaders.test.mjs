// Model loading: the seven formats from the project's own fixtures and from other exporters'
// files, served at a drive host with and without a Content-Length.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import net from 'node:net';
import path from 'node:path';
import { checkScene, launchBrowser, openScene } from './harness.mjs';
import { makeModelFixtures, serveDrive, THIRD_PARTY_MODELS as MODELS } from './fixture_server.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';
import { messageWith } from '../../tools/page/messages.mjs';

// The model files of the e2e scripts and the reference's examples.
const SAMPLES = path.join(repoRoot, 'tests/e2e/actions/files');

let browser;
let fixtures;
before(async () => { fixtures = makeModelFixtures(); browser = await launchBrowser(); });
after(async () => { await browser.close(); fixtures.remove(); });

// Records, at each "loaded:" message, whether the model is already in the scene and the dictionary.
function recordLoadedState() {
  const post = window.chrome.webview.postMessage;
  window.__loadedState = {};
  window.chrome.webview.postMessage = (m) => {
    if (m.startsWith('loaded:')) {
      const n = m.slice('loaded:'.length);
      (window.__loadedState[n] = window.__loadedState[n] || []).push(Boolean(objects[n]) && objects[n].parent === scene);
    }
    post(m);
  };
}

async function withDrive(body, { contentLength = true, library, mounts = {} } = {}) {
  const scene = await openScene(browser, { library });
  const mounted = { '/fixtures/': fixtures.dir, '/models/': MODELS, '/samples/': SAMPLES, ...mounts };
  const drive = await serveDrive(scene, mounted, { contentLength });
  try {
    await scene.run(recordLoadedState);
    await checkScene(scene, () => body(scene, drive));
  } finally {
    await drive.close();
    await scene.close();
  }
}

// Runs one load call (arguments that start with "/" become drive URLs) and returns the messages
// it posted up to its "loaded:" or error message.
async function load(scene, drive, fn, ...args) {
  const name = args[0];
  const values = args.map((a) => (a.startsWith('/') ? drive.url(a) : a));
  await scene.takeMessages();
  const from = (await scene.messages()).length;
  await scene.run(({ fn, values }) => { window[fn](...values); }, { fn, values });
  // Only a message of this call ends it (an earlier load under the same name posted its own):
  // the count of this call's messages up to its "loaded:" or error.
  const ending = await scene.waitFor(({ from, name }) => 1 + window.__veyraMessages.slice(from).findIndex((m) =>
    m === 'loaded:' + name || (m.startsWith('error:') && m.includes(':' + name + ':'))), { from, name });
  const fresh = await scene.takeMessages();
  return fresh.slice(0, await ending.jsonValue());
}

// A loopback port that nothing listens on.
function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The messages without their progress reports, which depend on the transfer.
const withoutProgress = (messages) => messages.filter((m) => !m.startsWith('progress:'));

const modelFacts = (n) => {
  const model = objects[n];
  const meshes = [];
  model.traverse((o) => { if (o.isMesh) meshes.push(o); });
  const record = mixers.find((r) => r.name === n);
  const material = meshes[0] && (Array.isArray(meshes[0].material) ? meshes[0].material[0] : meshes[0].material);
  return {
    scale: model.scale.toArray(),
    position: model.position.toArray(),
    meshes: meshes.length,
    shadows: meshes.every((m) => m.castShadow && m.receiveShadow),
    clips: record ? record.clips.map((c) => c.name) : null,
    playing: record ? record.mixer._actions.filter((a) => a.isRunning()).map((a) => a.getClip().name) : null,
    material: material && {
      type: material.type, color: material.color && material.color.getHexString(),
      vertexColors: material.vertexColors, hasMap: Boolean(material.map),
      specular: material.specular && material.specular.getHex(), shininess: material.shininess,
    },
    firstColour: meshes[0] && meshes[0].geometry.attributes.color ? Array.from(meshes[0].geometry.attributes.color.array.slice(0, 3)) : null,
    loadedState: window.__loadedState[n],
  };
};

// format call and what the loaded model must show.
const OWN_FIXTURES = [
  { title: 'glTF with a .bin and three clips', call: ['loadModel', 'gltf', '/fixtures/gltf/animated.gltf', '2'],
    scale: 2, clips: ['Spin', 'Hop', 'Grow'], material: { type: 'MeshStandardMaterial', color: 'ff7f00' } },
  { title: 'GLB with three clips', call: ['loadModel', 'glb', '/fixtures/gltf/animated.glb', '1.5'],
    scale: 1.5, clips: ['Spin', 'Hop', 'Grow'] },
  { title: 'GLB without clips, scale "0" takes 1', call: ['loadModel', 'still', '/fixtures/gltf/static.glb', '0'],
    scale: 1, clips: null },
  { title: 'OBJ with MTL and texture', call: ['loadOBJ', 'obj', '/fixtures/obj/cube.obj', '/fixtures/obj/cube.mtl', '3'],
    scale: 3, clips: null, material: { type: 'MeshPhongMaterial', hasMap: true },
    requested: '/fixtures/obj/checker.png' },
  { title: 'ASCII STL in a given colour', call: ['loadSTL', 'stla', '/fixtures/stl/cube_ascii.stl', '1', 'ff0000'],
    scale: 1, clips: null,
    material: { type: 'MeshPhongMaterial', color: 'ff0000', specular: 0x111111, shininess: 200 } },
  { title: 'binary STL in the default colour', call: ['loadSTL', 'stlb', '/fixtures/stl/cube_binary.stl', '', ''],
    scale: 1, clips: null, material: { type: 'MeshPhongMaterial', color: 'cccccc' } },
  { title: 'STL in an unreadable colour is black', call: ['loadSTL', 'stlz', '/fixtures/stl/cube_ascii.stl', '1', 'zz'],
    scale: 1, clips: null, material: { color: '000000' } },
  { title: 'PLY of points alone still makes a mesh', call: ['loadPLY', 'plyp', '/fixtures/ply/corners.ply', '1', ''],
    scale: 1, clips: null, material: { type: 'MeshPhongMaterial', color: 'cccccc' } },
  { title: 'PLY with vertex colours ignores the colour argument', call: ['loadPLY', 'plyc', '/fixtures/ply/coloured.ply', '1', 'ff0000'],
    scale: 1, clips: null, material: { type: 'MeshStandardMaterial', vertexColors: true } },
  { title: 'PLY whose colours are named diffuse_red, diffuse_green, diffuse_blue keeps them', call: ['loadPLY', 'plyd', '/fixtures/ply/diffuse_colours.ply', '1', ''],
    scale: 1, clips: null, material: { type: 'MeshStandardMaterial', vertexColors: true }, firstColour: [1, 0, 0] },
  { title: 'binary PLY without colours', call: ['loadPLY', 'plyb', '/fixtures/ply/plain_binary.ply', '1', '00ff00'],
    scale: 1, clips: null, material: { type: 'MeshPhongMaterial', color: '00ff00', vertexColors: false } },
  { title: 'ASCII FBX with two clips', call: ['loadFBX', 'fbxa', '/fixtures/fbx/cube_ascii.fbx', '0.5'],
    scale: 0.5, clips: ['Turn', 'Slide'] },
  { title: 'binary FBX with compressed arrays and two clips', call: ['loadFBX', 'fbxb', '/fixtures/fbx/cube_binary.fbx', '1'],
    scale: 1, clips: ['Turn', 'Slide'], material: { type: 'MeshPhongMaterial', color: '00cc00' } },
  { title: '3DS with a texture beside it', call: ['load3DS', 'tds', '/fixtures/3ds/cube.3ds', '1'],
    scale: 1, clips: null, material: { hasMap: true }, requested: '/fixtures/3ds/checker.png' },
];

const OTHER_EXPORTERS = [
  { call: ['loadModel', 'boxTextured', '/models/glTF2/BoxTextured-glTF-Binary/BoxTextured.glb', '1'], clips: null, material: { hasMap: true } },
  { call: ['loadModel', 'morphCube', '/models/glTF2/AnimatedMorphCube/glTF/AnimatedMorphCube.gltf', '1'], clipCount: 1 },
  { call: ['loadOBJ', 'box', '/models/OBJ/box.obj', '', '1'], clips: null },
  { call: ['loadOBJ', 'usemtl', '/models/OBJ/cube_usemtl.obj', '/models/OBJ/cube_usemtl.mtl', '1'], clips: null },
  { call: ['loadSTL', 'triangle', '/models/STL/triangle.stl', '1', ''], clips: null },
  { call: ['loadSTL', 'spider', '/models/STL/Spider_binary.stl', '1', ''], clips: null },
  { call: ['loadPLY', 'plyCube', '/models/PLY/cube.ply', '1', ''], clips: null, material: { type: 'MeshPhongMaterial' } },
  { call: ['loadPLY', 'plyBinary', '/models/PLY/cube_binary.ply', '1', ''], clips: null },
  { call: ['loadPLY', 'floatColour', '/models/PLY/float-color.ply', '1', ''], clips: null, material: { type: 'MeshStandardMaterial', vertexColors: true } },
  { call: ['loadFBX', 'compressed', '/models/FBX/boxWithCompressedCTypeArray.FBX', '1'], clips: null },
  { call: ['load3DS', 'diffuse', '/models/3DS/cube_with_diffuse_texture.3DS', '1'], clips: null, requested: '/models/3DS/TEST.PNG' },
  { call: ['load3DS', 'rotating', '/models/3DS/RotatingCube.3DS', '1'], clips: null },
];

function assertLoaded(messages, facts, c, drive) {
  const [fn, name, url] = c.call;
  const expected = [`loading:${name}:${drive.url(url)}`, `loaded:${name}`];
  assert.deepEqual(withoutProgress(messages), expected);
  assert.deepEqual(facts.loadedState, [true], 'one "loaded:", after the model is in the scene and the dictionary');
  assert.ok(facts.meshes > 0, 'at least one mesh');
  assert.equal(facts.shadows, true, 'every mesh casts and receives shadows');
  assert.deepEqual(facts.position, [0, 0, 0]);
  if (c.scale !== undefined) assert.deepEqual(facts.scale, [c.scale, c.scale, c.scale]);
  if (c.clips !== undefined) assert.deepEqual(facts.clips, c.clips, `${fn} mixer record`);
  if (c.clipCount !== undefined) assert.equal(facts.clips.length, c.clipCount);
  if (facts.clips) assert.deepEqual(facts.playing, [facts.clips[0]], 'the first clip plays');
  for (const [key, value] of Object.entries(c.material || {})) assert.equal(facts.material[key], value, `material ${key}`);
  if (c.firstColour) assert.deepEqual(facts.firstColour, c.firstColour, 'colour of the first vertex');
  if (c.requested) assert.ok(drive.requests.includes(c.requested), `${c.requested} fetched (got ${drive.requests})`);
}

describe('each format loads', () => {
  test('the project fixtures in all seven families', (t) => withDrive(async (scene, drive) => {
    for (const c of OWN_FIXTURES) {
      const messages = await load(scene, drive, ...c.call);
      const facts = await scene.run(modelFacts, c.call[1]);
      await t.test(c.title, () => assertLoaded(messages, facts, c, drive));
    }
    assert.equal(await scene.run(() => getModelAnims('glb')), 'Spin,Hop,Grow');
    assert.equal(await scene.run(() => getModelAnims('fbxb')), 'Turn,Slide');
    assert.equal(await scene.run(() => getModelAnims('still')), '');
  }));

  test('files made by other exporters', (t) => withDrive(async (scene, drive) => {
    for (const c of OTHER_EXPORTERS) {
      const messages = await load(scene, drive, ...c.call);
      const facts = await scene.run(modelFacts, c.call[1]);
      await t.test(c.call[2], () => assertLoaded(messages, facts, c, drive));
    }
  }));

  test('a Draco-compressed GLB is decoded with the decoder from the examples\' draco folder', () => {
    const fetched = [];
    const library = (url, bytes) => { fetched.push(url); return bytes; };
    return withDrive(async (scene, drive) => {
      assert.deepEqual(withoutProgress(await load(scene, drive, 'loadModel', 'd', '/fixtures/gltf/draco.glb', '1')),
        [`loading:d:${drive.url('/fixtures/gltf/draco.glb')}`, 'loaded:d']);
      const mesh = await scene.run(() => {
        const m = objects.d.children[0];
        return { triangles: m.geometry.index.count / 3, size: new THREE.Box3().setFromObject(m).getSize(new THREE.Vector3()).toArray() };
      });
      assert.equal(mesh.triangles, 12);
      mesh.size.forEach((v) => assert.ok(Math.abs(v - 1) < 1e-3, `size ${mesh.size}`));
      assert.ok(fetched.some((u) => u.includes('/npm/three@0.128.0/examples/js/libs/draco/')), 'decoder fetched from host B');
    }, { library });
  });

  test('without the Draco loader plain glTF loads and a Draco file fails', () => withDrive(async (scene, drive) => {
    assert.equal((await load(scene, drive, 'loadModel', 'plain', '/fixtures/gltf/static.glb', '1')).at(-1), 'loaded:plain');
    const error = (await load(scene, drive, 'loadModel', 'd', '/fixtures/gltf/draco.glb', '1')).at(-1);
    assert.match(error, /^error:load_failed:d:.+/);
  }, { library: (url, bytes) => (url.endsWith('/DRACOLoader.js') ? null : bytes) }));

  test('a glTF scene of only an empty node, a camera and a light loads as an empty model', () => withDrive(async (scene, drive) => {
    assert.deepEqual(withoutProgress(await load(scene, drive, 'loadModel', 'e', '/fixtures/gltf/no_meshes.gltf', '2')),
      [`loading:e:${drive.url('/fixtures/gltf/no_meshes.gltf')}`, 'loaded:e']);
    assert.deepEqual(await scene.run(() => {
      const kinds = [];
      objects.e.traverse((part) => { if (part !== objects.e) kinds.push(part.isCamera ? 'camera' : part.isLight ? 'light' : 'node'); });
      return { inScene: objects.e.parent === scene, scale: objects.e.scale.toArray(), bounds: getBounds('e'), camera: kinds.includes('camera'), light: kinds.includes('light') };
    }), { inScene: true, scale: [2, 2, 2], bounds: '0.000,0.000,0.000', camera: true, light: true });
  }));

  test('clips of a loaded model advance with the frames', () => withDrive(async (scene, drive) => {
    await load(scene, drive, 'loadModel', 'm', '/fixtures/gltf/animated.glb', '1');
    await scene.run(() => { clock.getDelta = () => 0.25; });
    await scene.frames(2);
    // Spin turns from identity to half a turn about y over one second: at 0.5 s a quarter turn.
    const q = await scene.run(() => objects.m.children[0].quaternion.toArray());
    assert.ok(Math.abs(q[1] - Math.SQRT1_2) < 1e-3 && Math.abs(q[3] - Math.SQRT1_2) < 1e-3, `quaternion ${q}`);
  }));
});

describe('a model name exists from the load on', () => {
  test('what is done to the name before the model arrives stays with the model', () => withDrive(async (scene, drive) => {
    const calls = [
      ['loadModel', '/fixtures/gltf/animated.glb', '1'], ['loadSTL', '/fixtures/stl/cube_binary.stl', '2', ''],
      ['loadSVG', '/fixtures/svg/drawing.svg', '', '', ''],
    ];
    const atOnce = await scene.run(({ calls, urls }) => calls.map(([fn, , ...rest], i) => {
      const n = 'm' + i;
      window[fn](n, urls[i], ...rest);
      const standIn = objects[n];
      (window.standIns = window.standIns || []).push(standIn);
      setPosition(n, '1', '2', '3');
      setRotation(n, '0', '90', '0');
      createSphere('rider' + i, '0.2', 'ffffff');
      attachTo('rider' + i, n);
      rotateAnim(n, '0', '1', '0');
      return { exists: objectExists(n), scale: standIn.scale.toArray() };
    }), { calls, urls: calls.map((c) => drive.url(c[1])) });
    assert.deepEqual(atOnce, [
      { exists: 'true', scale: [1, 1, 1] }, { exists: 'true', scale: [2, 2, 2] }, { exists: 'true', scale: [0.01, -0.01, 0.01] },
    ]);
    for (let i = 0; i < calls.length; i++) await scene.waitForMessage('loaded:m' + i);
    const after = await scene.run((count) => Array.from({ length: count }, (_, i) => {
      const m = objects['m' + i];
      return {
        loaded: m !== standIns[i] && standIns[i].parent === null, inScene: m.parent === scene,
        position: m.position.toArray(), turned: Math.abs(m.rotation.y - Math.PI / 2) < 1e-9, scale: m.scale.toArray(),
        rider: objects['rider' + i].parent === m, spins: anims.some((a) => a.name === 'm' + i && a.obj === m),
        standIns: scene.children.filter((c) => c.isGroup && c.children.length === 0).length,
      };
    }), calls.length);
    after.forEach((facts, i) => assert.deepEqual(facts, {
      loaded: true, inScene: true, position: [1, 2, 3], turned: true, scale: atOnce[i].scale, rider: true, spins: true, standIns: 0,
    }, calls[i][0]));
  }));

  test('a name removed while loading stays removed; a load replaces what held its name, and a failed one leaves it free', () => withDrive(async (scene, drive) => {
    const urls = { good: drive.url('/fixtures/stl/cube_binary.stl'), missing: drive.url('/fixtures/none.stl') };
    await scene.run((u) => {
      loadSTL('gone', u.good, '1', '');
      removeObject('gone');
      createBox('taken', '1', '1', '1', 'ff0000');
      window.box = objects.taken;
      loadSTL('taken', u.missing, '1', '');
      loadSTL('fresh', u.missing, '1', '');
    }, urls);
    await scene.waitForMessage('loaded:gone');
    await scene.waitForMessage(/^error:stl_load_failed:fresh:/);
    await scene.waitForMessage(/^error:stl_load_failed:taken:/);
    assert.deepEqual(await scene.run(() => ({
      list: getObjectList(), box: box.parent, meshes: scene.children.filter((c) => c.isMesh).length,
      groups: scene.children.filter((c) => c.isGroup).length,
    })), { list: '', box: null, meshes: 0, groups: 0 });
  }));
});

// One call per format, for the transfer and failure tests.
const ONE_PER_FORMAT = [
  ['loadModel', 'gltf', '/fixtures/gltf/animated.glb', '1'],
  ['loadOBJ', 'obj', '/fixtures/obj/cube.obj', '', '1'],
  ['loadSTL', 'stl', '/fixtures/stl/cube_binary.stl', '1', ''],
  ['loadPLY', 'ply', '/fixtures/ply/plain_binary.ply', '1', ''],
  ['loadFBX', 'fbx', '/fixtures/fbx/cube_binary.fbx', '1'],
  ['load3DS', 'tds', '/fixtures/3ds/cube.3ds', '1'],
  ['loadSVG', 'svg', '/fixtures/svg/drawing.svg', '', '', ''],
];

const PROGRESS = /^progress:([^:]+):(\d+)$/;

describe('progress', () => {
  test('a known size gives whole percentages ending at 100, for every format', () => withDrive(async (scene, drive) => {
    for (const call of ONE_PER_FORMAT) {
      const progress = (await load(scene, drive, ...call)).filter((m) => m.startsWith('progress:'));
      assert.ok(progress.length > 0, `${call[0]} reports progress`);
      for (const m of progress) {
        const [, name, percent] = PROGRESS.exec(m) || [];
        assert.equal(name, call[1], m);
        assert.ok(Number(percent) >= 0 && Number(percent) <= 100, m);
      }
      assert.equal(progress.at(-1), `progress:${call[1]}:100`);
    }
  }));

  test('without a Content-Length no format reports progress, and all still load', () => withDrive(async (scene, drive) => {
    for (const call of ONE_PER_FORMAT) {
      const messages = await load(scene, drive, ...call);
      assert.deepEqual(messages.filter((m) => m.startsWith('progress:')), [], call[0]);
      assert.equal(messages.at(-1), 'loaded:' + call[1]);
    }
  }, { contentLength: false }));
});

describe('failures', () => {
  const failure = (format) => messageWith('formatLoadFailed', { format });
  const PREFIX = {
    loadModel: messageWith('gltfLoadFailed'), loadOBJ: failure('obj'), loadSTL: failure('stl'), loadPLY: failure('ply'),
    loadFBX: failure('fbx'), load3DS: failure('3ds'), loadSVG: failure('svg'),
  };
  const ENDS_EARLY = 'file ends early';
  const NO_GEOMETRY = 'no geometry in file';
  const GLTF1 = 'glTF 1.0 is not supported, only glTF 2.0';

  // [call, the error text it must end with]
  const DAMAGED = [
    [['loadModel', 'g', '/fixtures/damaged/cut.glb', '1'], ENDS_EARLY],
    [['loadModel', 'g', '/fixtures/damaged/cut.gltf', '1'], /JSON/],
    [['loadModel', 'g', '/fixtures/broken/broken.gltf', '1'], /JSON/],
    [['loadModel', 'g', '/fixtures/damaged/version1.gltf', '1'], GLTF1],
    [['loadModel', 'g', '/fixtures/damaged/version1.glb', '1'], GLTF1],
    [['loadOBJ', 'o', '/fixtures/damaged/cut_before_vertices.obj', '', '1'], NO_GEOMETRY],
    [['loadSTL', 's', '/fixtures/damaged/cut.stl', '1', ''], ENDS_EARLY],
    [['loadSTL', 's', '/fixtures/broken/broken.stl', '1', ''], ENDS_EARLY],
    [['loadSTL', 's', '/fixtures/damaged/empty.stl', '1', ''], NO_GEOMETRY],
    [['loadPLY', 'p', '/fixtures/damaged/cut_ascii.ply', '1', ''], ENDS_EARLY],
    [['loadPLY', 'p', '/fixtures/damaged/cut_header.ply', '1', ''], ENDS_EARLY],
    [['loadPLY', 'p', '/fixtures/broken/broken.ply', '1', ''], ENDS_EARLY],
    [['loadFBX', 'f', '/fixtures/damaged/cut.fbx', '1'], ENDS_EARLY],
    [['loadFBX', 'f', '/fixtures/broken/broken.fbx', '1'], /^THREE\.FBXLoader: /],
    [['loadFBX', 'r', '/models/FBX/box.fbx', '1'], /reading 'a'/],
    [['load3DS', 't', '/fixtures/damaged/cut.3ds', '1'], ENDS_EARLY],
    [['load3DS', 't', '/fixtures/broken/broken.3ds', '1'], ENDS_EARLY],
    [['loadSVG', 'v', '/fixtures/damaged/cut.svg', '', '', ''], ENDS_EARLY],
    [['loadSVG', 'v', '/fixtures/damaged/empty.svg', '', '', ''], NO_GEOMETRY],
    [['loadSVG', 'v', '/fixtures/broken/broken.svg', '', '', ''], /.+/],
  ];

  // A photograph given to every loader, as when a JPEG is renamed to the model's extension.
  const PHOTO = '/photo/sunflower.jpg';
  const FOREIGN = [
    [['loadModel', 'g', PHOTO, '1'], /JSON/],
    [['loadOBJ', 'o', PHOTO, '', '1'], 'not an OBJ file (binary data)'],
    [['loadSTL', 's', PHOTO, '1', ''], ENDS_EARLY],
    [['loadPLY', 'p', PHOTO, '1', ''], 'not a PLY file'],
    [['loadFBX', 'f', PHOTO, '1'], /^THREE\.FBXLoader: /],
    [['load3DS', 't', PHOTO, '1'], 'not a 3DS file'],
    [['loadSVG', 'v', PHOTO, '', '', ''], /^not well-formed XML \(.+\)$/],
  ];

  async function assertFailures(scene, drive, table, expectedOf) {
    for (const [i, [given, expected]] of table.entries()) {
      const call = [given[0], given[1] + i, ...given.slice(2)];  // a name of its own for each load
      const [fn, name, url] = call;
      const messages = await load(scene, drive, ...call);
      const prefix = PREFIX[fn] + name + ':';
      const error = messages.at(-1);
      const want = expectedOf ? expectedOf(expected, call, drive) : expected;
      assert.ok(error.startsWith(prefix), `${fn} ${url}: ${error}`);
      if (want instanceof RegExp) assert.match(error.slice(prefix.length), want, `${fn} ${url}`);
      else assert.equal(error.slice(prefix.length), want, `${fn} ${url}`);
      assert.deepEqual(withoutProgress(messages).slice(0, -1), [`loading:${name}:${drive.url(url)}`]);
      assert.equal(await scene.run((n) => objectExists(n), name), 'false', `${fn} ${url} adds nothing`);
    }
    assert.equal(await scene.run(() => getObjectList()), '');
    assert.equal(await scene.run(() => scene.children.filter((o) => !o.isLight).length), 0, 'nothing enters the scene');
  }

  test('a damaged, foreign-version or empty file posts the format\'s error saying what is wrong', () => withDrive(async (scene, drive) => {
    await assertFailures(scene, drive, DAMAGED);
  }));

  test('a photograph given to each loader is refused', () => withDrive(async (scene, drive) => {
    await assertFailures(scene, drive, FOREIGN);
  }, { mounts: { '/photo/': path.join(repoRoot, 'node_modules/cannon/examples') } }));

  test('a file that is not there posts the format\'s error naming status and address', () => withDrive(async (scene, drive) => {
    const missing = Object.keys(PREFIX).map((fn, i) => {
      const url = `/fixtures/none${i}.model`;
      const args = { loadModel: [url, '1'], loadOBJ: [url, '', '1'], loadSTL: [url, '1', ''], loadPLY: [url, '1', ''],
        loadFBX: [url, '1'], load3DS: [url, '1'], loadSVG: [url, '', '', ''] }[fn];
      return [[fn, 'm' + i, ...args], null];
    });
    await assertFailures(scene, drive, missing, (_, call, d) => `file not found (HTTP 404): ${d.url(call[2])}`);
  }));

  test('a server error and an unreachable host are named with the address', async () => {
    const closedPort = await freePort();
    return withDrive(async (scene, drive) => {
      await scene.page.route(drive.url('/status/500.stl'), (route) => route.fulfill({
        status: 500, body: 'broken', headers: { 'access-control-allow-origin': '*' },
      }));
      const unreachable = `http://127.0.0.1:${closedPort}/model.stl`;
      const server = await load(scene, drive, 'loadSTL', 's', '/status/500.stl', '1', '');
      assert.equal(server.at(-1), `error:stl_load_failed:s:HTTP 500 Internal Server Error: ${drive.url('/status/500.stl')}`);
      const refused = await load(scene, drive, 'loadSTL', 'u', unreachable, '1', '');
      assert.equal(refused.at(-1), `error:stl_load_failed:u:no response from ${unreachable}`);
    });
  });

  test('compressed FBX arrays need fflate: without it the binary file fails and ASCII still loads', () => withDrive(async (scene, drive) => {
    assert.deepEqual(withoutProgress(await load(scene, drive, 'loadFBX', 'b', '/fixtures/fbx/cube_binary.fbx', '1')),
      [`loading:b:${drive.url('/fixtures/fbx/cube_binary.fbx')}`, 'error:fbx_load_failed:b:fflate is not defined']);
    assert.equal((await load(scene, drive, 'loadFBX', 'a', '/fixtures/fbx/cube_ascii.fbx', '1')).at(-1), 'loaded:a');
  }, { library: (url, bytes) => (url.endsWith('/fflate.min.js') ? null : bytes) }));

  test('without the loader libraries each format posts "loading:" and its own error, fetching nothing', () => {
    const withheld = /examples\/js\/loaders\//;
    return withDrive(async (scene, drive) => {
      const cases = [
        [['loadModel', 'g', '/fixtures/gltf/static.glb', '1'], messageWith('loaderMissing', { loader: 'GLTFLoader' })],
        [['loadOBJ', 'o', '/fixtures/obj/cube.obj', '/fixtures/obj/cube.mtl', '1'], messageWith('loaderMissing', { loader: 'OBJLoader' })],
        [['loadSTL', 's', '/fixtures/stl/cube_binary.stl', '1', ''], messageWith('loaderMissing', { loader: 'STLLoader' })],
        [['loadPLY', 'p', '/fixtures/ply/coloured.ply', '1', ''], messageWith('loaderMissing', { loader: 'PLYLoader' })],
        [['loadFBX', 'f', '/fixtures/fbx/cube_binary.fbx', '1'], messageWith('loaderMissing', { loader: 'FBXLoader' })],
        [['load3DS', 't', '/fixtures/3ds/cube.3ds', '1'], messageWith('loaderMissing', { loader: 'TDSLoader' })],
        [['loadSVG', 'v', '/fixtures/svg/drawing.svg', '', '', ''], messageWith('loaderMissing', { loader: 'SVGLoader' })],
      ];
      for (const [call, error] of cases) {
        await scene.takeMessages();
        const values = call.map((a) => (a.startsWith('/') ? drive.url(a) : a));
        await scene.run(({ fn, values }) => { window[fn](...values.slice(1)); }, { fn: call[0], values });
        // The test fails at the call, before any fetch: both messages are posted by then.
        assert.deepEqual(await scene.takeMessages(), [`loading:${call[1]}:${values[2]}`, error], call[0]);
        assert.equal(await scene.run((n) => objectExists(n), call[1]), 'false', `${call[0]} adds nothing`);
      }
      assert.deepEqual(drive.requests, [], 'nothing is fetched');
    }, { library: (url, bytes) => (withheld.test(url) ? null : bytes) });
  });
});

describe('OBJ materials', () => {
  const materialOf = (n) => {
    let found = null;
    objects[n].traverse((o) => { if (o.isMesh) found = Array.isArray(o.material) ? o.material[0] : o.material; });
    return { name: found.name, hasMap: Boolean(found.map) };
  };

  test('an MTL that fails posts "warn:mtl_failed:" and the OBJ loads without materials', () => withDrive(async (scene, drive) => {
    const messages = await load(scene, drive, 'loadOBJ', 'o', '/fixtures/obj/cube.obj', '/fixtures/obj/none.mtl', '1');
    assert.deepEqual(withoutProgress(messages), [`loading:o:${drive.url('/fixtures/obj/cube.obj')}`, 'warn:mtl_failed:o', 'loaded:o']);
    assert.deepEqual(await scene.run(materialOf, 'o'), { name: 'checker', hasMap: false }, "the OBJ loader's own material");
  }));

  test('an empty MTL URL loads the OBJ alone, without a warning', () => withDrive(async (scene, drive) => {
    const messages = await load(scene, drive, 'loadOBJ', 'o', '/fixtures/obj/cube.obj', '', '1');
    assert.deepEqual(withoutProgress(messages), [`loading:o:${drive.url('/fixtures/obj/cube.obj')}`, 'loaded:o']);
    assert.deepEqual(drive.requests, ['/fixtures/obj/cube.obj']);
  }));

  test('MTL textures are fetched from the MTL file\'s folder', () => withDrive(async (scene, drive) => {
    await load(scene, drive, 'loadOBJ', 'o', '/fixtures/obj/cube.obj', '/fixtures/obj/cube.mtl', '1');
    assert.deepEqual(await scene.run(materialOf, 'o'), { name: 'checker', hasMap: true });
    assert.deepEqual(drive.requests, ['/fixtures/obj/cube.mtl', '/fixtures/obj/cube.obj', '/fixtures/obj/checker.png']);
  }));
});

describe('files a model names', () => {
  // [call, the file that fails, as the model names it, how the load ends]
  const MISSING_TEXTURES = [
    [['loadOBJ', 'o', '/fixtures/textures/cube.obj', '/fixtures/textures/missing.mtl', '1'], '/fixtures/textures/none.png', 'loaded:o'],
    [['load3DS', 't', '/fixtures/textures/missing.3ds', '1'], '/fixtures/textures/none.png', 'loaded:t'],
    // The GLTF loader gives up on a model whose texture it cannot decode.
    [['loadModel', 'g', '/fixtures/textures/missing.glb', '1'], '/fixtures/textures/none.png', 'error:load_failed:g:The source image could not be decoded.'],
    // The FBX loader hands TGA names to the TGA loader: a missing file, one that is no TGA.
    [['loadFBX', 'm', '/fixtures/textures/missing_tga.fbx', '1'], '/fixtures/textures/none.tga', 'loaded:m'],
    [['loadFBX', 'b', '/fixtures/textures/broken_tga.fbx', '1'], '/fixtures/textures/broken.tga', 'loaded:b'],
    // The 3DS loader's TGA names go to the TGA loader too.
    [['load3DS', 'x', '/fixtures/textures/missing_tga.3ds', '1'], '/fixtures/textures/NONE.TGA', 'loaded:x'],
    // Images the page cannot decode: a PSD the FBX loader skips, a TIFF it asks for.
    [['loadFBX', 'p', '/fixtures/textures/psd.fbx', '1'], '/fixtures/textures/paint.psd', 'loaded:p'],
    [['loadFBX', 'f', '/fixtures/textures/tif.fbx', '1'], '/fixtures/textures/scan.tif', 'loaded:f'],
  ];

  test('a texture that fails to load posts "warn:file_failed:" with the model and the address, before "loaded:"', () => withDrive(async (scene, drive) => {
    for (const [call, file, end] of MISSING_TEXTURES) {
      const messages = await load(scene, drive, ...call);
      const warning = `warn:file_failed:${call[1]}:${drive.url(file)}`;
      assert.equal(messages.at(-1), end, call[0]);
      if (end.startsWith('loaded:')) assert.ok(messages.includes(warning), `${warning} before ${end}: ${messages}`);
      else await scene.waitForMessage(warning);
    }
    const warnings = (await scene.messages()).filter((m) => m.startsWith('warn:'));
    assert.equal(warnings.length, MISSING_TEXTURES.length, `one warning per missing file: ${warnings}`);
  }));
});

describe('TGA textures', () => {
  const mapOf = (n) => {
    let map = null;
    objects[n].traverse((o) => { if (o.isMesh) map = o.material.map; });
    return map && map.image ? { type: map.type, width: map.image.width, height: map.image.height } : null;
  };

  // [call, the TGA file as the model names it]
  const TGA_TEXTURES = [
    [['loadFBX', 't', '/fixtures/fbx/textured.fbx', '1'], '/fixtures/fbx/checker.tga'],
    [['load3DS', 't', '/fixtures/3ds/textured.3ds', '1'], '/fixtures/3ds/CHECKER.TGA'],
  ];

  test('a TGA texture a model names is read from the model\'s folder by the TGA loader', () => withDrive(async (scene, drive) => {
    for (const [call, requested] of TGA_TEXTURES) {
      assert.equal((await load(scene, drive, ...call)).at(-1), 'loaded:t', call[0]);
      await scene.page.waitForFunction(() => {
        let map = null;
        objects.t.traverse((o) => { if (o.isMesh) map = o.material.map; });
        return map && map.image && map.image.width > 0;
      }, null, { polling: 20 });
      assert.deepEqual(await scene.run(mapOf, 't'), { type: 1009, width: 4, height: 4 }, `${call[0]}: a 4 x 4 texture of bytes`);
      assert.ok(drive.requests.includes(requested), `requested: ${drive.requests}`);
    }
    assert.deepEqual((await scene.messages()).filter((m) => m.startsWith('warn:')), []);
  }));

  test('without the TGA loader a TGA texture is reported as failed, not left blank unsaid', () => withDrive(async (scene, drive) => {
    assert.equal((await load(scene, drive, 'loadFBX', 't', '/fixtures/fbx/textured.fbx', '1')).at(-1), 'loaded:t');
    await scene.waitForMessage(`warn:file_failed:t:${drive.url('/fixtures/fbx/checker.tga')}`);
  }, { library: (url, bytes) => (url.endsWith('/TGALoader.js') ? null : bytes) }));
});

describe('SVG extrusion', () => {
  const drawingFacts = (n) => {
    const group = objects[n];
    const box = new THREE.Box3().setFromObject(group).getSize(new THREE.Vector3());
    return {
      type: group.type,
      scale: group.scale.toArray(),
      colours: group.children.map((m) => m.material.color.getHexString()),
      sides: group.children.map((m) => m.material.side === THREE.DoubleSide),
      shadows: group.children.map((m) => [m.castShadow, m.receiveShadow]),
      size: box.toArray().map((v) => Number(v.toFixed(4))),
    };
  };

  test('defaults: scale 0.01 flipped in y, own fill, grey for fill "none", depth 0.2 scene units', () => withDrive(async (scene, drive) => {
    assert.deepEqual(await load(scene, drive, 'loadSVG', 'd', '/fixtures/svg/drawing.svg', '0', '', ''),
      [`loading:d:${drive.url('/fixtures/svg/drawing.svg')}`, 'progress:d:100', 'loaded:d']);
    assert.deepEqual(await scene.run(drawingFacts, 'd'), {
      type: 'Group',
      scale: [0.01, -0.01, 0.01],
      colours: ['00ff00', '333333'],
      sides: [true, true],
      shadows: [[true, false], [true, false]],
      size: [1.9, 1, 0.2],
    });
    // The flip puts the drawing upright below the origin: y from -1 to 0.
    const box = await scene.run(() => new THREE.Box3().setFromObject(objects.d).min.y);
    assert.ok(Math.abs(box + 1) < 1e-6);
  }));

  test('a colour paints every path; scale and depth (in scene units, whatever the scale) are taken', () => withDrive(async (scene, drive) => {
    await load(scene, drive, 'loadSVG', 'd', '/fixtures/svg/drawing.svg', '0.1', 'ff0000', '5');
    const facts = await scene.run(drawingFacts, 'd');
    assert.deepEqual(facts.colours, ['ff0000', 'ff0000']);
    assert.deepEqual(facts.scale, [0.1, -0.1, 0.1]);
    assert.deepEqual(facts.size, [19, 10, 5]);
  }));
});

describe('a name used again by a load', () => {
  test('every loader replaces what held the name, with its body and group places', () => withDrive(async (scene, drive) => {
    for (const [fn, name, ...args] of ONE_PER_FORMAT) {
      const box = await scene.run((n) => {
        enablePhysics('', '', '');
        createBox(n, '1', '1', '1', 'ff0000');
        addPhysicsBody(n, 'box', '1', '', '');
        setGroup(n, 'group');
        return objects[n].uuid;
      }, name);
      assert.equal((await load(scene, drive, fn, name, ...args)).at(-1), `loaded:${name}`);
      assert.deepEqual(await scene.run(({ n, box }) => {
        let drawn = 0;
        scene.traverse((o) => { if (o.uuid === box) drawn++; });
        return { drawn, bodies: physicsWorld.bodies.length, group: getGroup('group'), model: objects[n].parent === scene };
      }, { n: name, box }), { drawn: 0, bodies: 0, group: '', model: true }, fn);
    }
    const models = await scene.run(() => scene.children.filter((o) => !o.isLight).length);
    assert.equal(models, ONE_PER_FORMAT.length, 'one model a name');
  }));

  test('a second load under one name replaces the first', () => withDrive(async (scene, drive) => {
    await load(scene, drive, 'loadSTL', 'm', '/fixtures/stl/cube_ascii.stl', '1', '');
    await load(scene, drive, 'loadSTL', 'm', '/fixtures/stl/cube_binary.stl', '2', '');
    const facts = await scene.run(() => {
      const models = scene.children.filter((o) => o.isMesh);
      return { inScene: models.length, named: objects.m.scale.x, same: models[0] === objects.m };
    });
    assert.deepEqual(facts, { inScene: 1, named: 2, same: true });
  }));

  test('an empty name is refused by every loader with an error message, before anything is fetched', () => withDrive(async (scene, drive) => {
    const makers = await scene.run(({ calls, urls }) => calls.map(([fn, , ...args], i) => {
      window[fn]('', urls[i], ...args.slice(1));
      return fn;
    }), { calls: ONE_PER_FORMAT, urls: ONE_PER_FORMAT.map((c) => drive.url(c[2])) });
    assert.deepEqual(await scene.messages(), ['ready', ...makers.map((fn) => `error:empty_name:${fn}`)]);
    assert.deepEqual(drive.requests, []);
    assert.deepEqual(await scene.run(() => ['' in objects, scene.children.length]), [false, 2]);
  }));
});
