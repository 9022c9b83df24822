// Effects (particles, explosions, sprites, lines, labels), parenting, rays and information getters.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { checkScene, launchBrowser, openScene } from './harness.mjs';
import { makeModelFixtures, serveDrive, THIRD_PARTY_MODELS as MODELS } from './fixture_server.mjs';

let browser;
let fixtures;
before(async () => { fixtures = makeModelFixtures(); browser = await launchBrowser(); });
after(async () => { await browser.close(); fixtures.remove(); });

async function withScene(body) {
  const scene = await openScene(browser);
  const drive = await serveDrive(scene, { '/fixtures/': fixtures.dir, '/models/': MODELS });
  try {
    await scene.run(() => { clock.getDelta = () => 0.1; });
    await checkScene(scene, () => body(scene, drive));
  } finally {
    await drive.close();
    await scene.close();
  }
}

describe('particles', () => {
  test('a continuous system keeps its typed arrays, rewrites them in place and keeps rising', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createParticles('p', '12.7', '000000', '', '', '');
      const p = objects.p;
      const before = { position: p.geometry.attributes.position.array, vel: p.userData.vel, ages: p.userData.ages };
      const startY = Array.from(before.position).filter((_, i) => i % 3 === 1);
      const version = p.geometry.attributes.position.version;
      window.__veyraFrames(10);
      const after = p.geometry.attributes.position;
      const endY = Array.from(after.array).filter((_, i) => i % 3 === 1);
      return {
        count: after.count, same: after.array === before.position && p.userData.vel === before.vel && p.userData.ages === before.ages,
        typed: [after.array, p.userData.vel, p.userData.ages].every((a) => a instanceof Float32Array),
        uploads: after.version - version, rose: endY.every((y, i) => y > startY[i]),
        ages: Array.from(p.userData.ages).every((a) => a >= 0 && a < 2),
        material: [p.material.color.getHex(), p.material.size, p.material.opacity, p.material.blending === THREE.NormalBlending],
        registered: particleSystems.p === p && p.parent === scene,
      };
    });
    assert.deepEqual(result, {
      count: 12, same: true, typed: true, uploads: 10, rose: true, ages: true,
      material: [0x000000, 0.1, 0.8, true], registered: true,
    });
  }));

  test('an explosion fades and removes itself after its life', () => withScene(async (scene) => {
    const start = await scene.run(() => {
      const made = explode('e', '1', '2', '3', '', '', '', '');
      return { made, count: objects.e.geometry.attributes.position.count, at: Array.from(objects.e.geometry.attributes.position.array.slice(0, 3)), colour: objects.e.material.color.getHex() };
    });
    assert.deepEqual(start, { made: true, count: 30, at: [1, 2, 3], colour: 0xff4400 });
    await scene.frames(5);
    const half = await scene.run(() => objects.e.material.opacity);
    assert.ok(Math.abs(half - 0.5) < 1e-6, `opacity after half the life: ${half}`);
    await scene.frames(5);
    assert.deepEqual(await scene.run(() => [objectExists('e'), 'e' in particleSystems, scene.children.some((o) => o.isPoints)]),
      ['false', false, false]);
  }));

  test('a second explosion under one name replaces the first; an ending explosion takes only its own name', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      explode('e', '0', '0', '0', '5', '', '', '');
      const first = objects.e;
      window.__veyraFrames(2);
      explode('e', '0', '0', '0', '5', '', '', '');
      const second = objects.e;
      createParticles('hidden', '5', '', '', '', '');
      removeObject('hidden');
      window.__veyraFrames(5);
      createBox('e', '1', '1', '1', 'ff0000');
      window.__veyraFrames(6);
      return {
        firstGone: first.parent === null, secondGone: second.parent === null,
        box: objectExists('e') === 'true' && objects.e.isMesh && objects.e.parent === scene,
        systems: Object.keys(particleSystems), points: scene.children.filter((o) => o.isPoints).length,
      };
    });
    assert.deepEqual(result, { firstGone: true, secondGone: true, box: true, systems: [], points: 0 });
  }));

  // Effects are drawn with normal blending: their own colour at their own opacity, on any
  // background (adding light to the background made black invisible and red pink).
  const BLENDING_CASES = [
    ['black particles on white', 'ffffff', "createParticles('p','20','000000','1','0.2','100')", (p) => p.every((c) => c < 80)],
    ['black explosion on white', 'ffffff', "explode('p','0','0','0','20','000000','0.01','100')", (p) => p.every((c) => c < 10)],
    ['red particles on light blue', 'add8e6', "createParticles('p','20','ff0000','1','0.2','100')", ([r, g, b]) => r > 200 && g < 80 && b < 80],
    ['red explosion on light blue', 'add8e6', "explode('p','0','0','0','20','ff0000','0.01','100')", ([r, g, b]) => r > 240 && g < 10 && b < 10],
  ];
  for (const [label, background, make, holds] of BLENDING_CASES) {
    test(`colours keep on any background: ${label}`, () => withScene(async (scene) => {
      await scene.run(`setBackground('${background}'); ${make}; renderer.render(scene, camera);`);
      const [centre] = await scene.pixelsAt([[160, 120]]);
      assert.ok(holds(centre), `centre pixel ${centre}`);
    }));
  }

  test('counts: zero, negative and non-finite make none, huge ones stop at the maximum, only unreadable text takes the default', () => withScene(async (scene) => {
    const cases = [
      ['0', 0], ['000', 0], ['-3', 0], ['-1e309', 0], ['1e309', 0], ['Infinity', 0], ['-Infinity', 0],
      ['', 'default'], ['abc', 'default'], ['12.7', 12], ['200000000', 'max'], ['120000000', 'max'],
    ];
    const got = await scene.run((list) => list.map(([count]) => {
      createParticles('p', count, '', '', '', '');
      explode('e', '0', '0', '0', count, '', '', '');
      window.__veyraFrames(1);
      return [objects.p.geometry.attributes.position.count, particleSystems.e ? particleSystems.e.userData.ages.length : 'gone'];
    }).concat([[MAX_PARTICLES]]), cases);
    const max = got.pop()[0];
    assert.ok(max >= 10000 && max < 120000000, `maximum ${max}`);
    const expected = (c, fallback) => (c === 'default' ? fallback : c === 'max' ? max : c);
    cases.forEach(([count, c], i) => {
      // An explosion of no particles has ended after its first frame.
      assert.deepEqual(got[i], [expected(c, 50), expected(c, 30) === 0 ? 'gone' : expected(c, 30)], `count ${JSON.stringify(count)}`);
    });
  }));

  test('removeParticles clears both maps', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createParticles('p', '5', '', '', '', '');
      removeParticles('p');
      return { p: [objectExists('p'), 'p' in particleSystems], points: scene.children.filter((o) => o.isPoints).length };
    });
    assert.deepEqual(result, { p: ['false', false], points: 0 });
  }));

  test('particles of a continuous system keep drifting up: they have no end and start nowhere again', () => withScene(async (scene) => {
    const rise = await scene.run(() => {
      createParticles('p', '40', '', '', '', '2');
      const system = particleSystems.p;
      const heights = () => Array.from(system.geometry.attributes.position.array.filter((v, i) => i % 3 === 1));
      const start = heights();
      for (let step = 0; step < 100; step++) stepParticleSystem('p', system, 0.1); // 10 seconds
      const end = heights();
      return { count: end.length, least: Math.min(...end.map((y, i) => y - start[i])) };
    });
    // Each rises at 1 to 3 units a second; only the step at which its age starts again is still.
    assert.equal(rise.count, 40);
    assert.ok(rise.least > 9, `every particle rose more than 9 units in 10 s: ${rise.least}`);
  }));
});

describe('sprites, lines and labels', () => {
  test('an image sprite exists at once and keeps what was set before its image; a failed image gives magenta; "000000" is black', () => withScene(async (scene, drive) => {
    const urls = { good: drive.url('/fixtures/images/checker.png'), bad: drive.url('/fixtures/broken/broken.png') };
    const atOnce = await scene.run((u) => {
      createSprite('img', u.good, '2', '3');
      createSprite('bad', u.bad, '', '');
      createSprite('moved', u.good, '', '');
      setPosition('moved', '1', '2', '3');
      setScale('moved', '4', '5', '1');
      setVisible('moved', 'false');
      createSprite('gone', u.good, '', '');
      removeObject('gone');
      return { exists: objectExists('img'), drawn: objects.img.material.visible };
    }, urls);
    assert.deepEqual(atOnce, { exists: 'true', drawn: false });
    await scene.page.waitForFunction(() => ['img', 'bad', 'moved'].every((n) => objects[n].material.visible),
      null, { polling: 20, timeout: 5000 });
    assert.deepEqual(await scene.run(() => ({
      moved: [objects.moved.position.toArray(), objects.moved.scale.toArray(), objects.moved.visible, Boolean(objects.moved.material.map)],
      gone: [objectExists('gone'), 'gone' in sprites, scene.children.filter((o) => o.isSprite).length],
    })), { moved: [[1, 2, 3], [4, 5, 1], false, true], gone: ['false', false, 3] });
    const facts = await scene.run(() => {
      createColorSprite('white', '000000', '', '4');
      return ['img', 'bad', 'white'].map((n) => ({
        map: Boolean(objects[n].material.map), colour: objects[n].material.color.getHex(), scale: objects[n].scale.toArray(),
        transparent: objects[n].material.transparent, registered: sprites[n] === objects[n],
      }));
    });
    assert.deepEqual(facts, [
      { map: true, colour: 0xffffff, scale: [2, 3, 1], transparent: true, registered: true },
      { map: false, colour: 0xff00ff, scale: [1, 1, 1], transparent: true, registered: true },
      { map: false, colour: 0x000000, scale: [1, 4, 1], transparent: true, registered: true },
    ]);
    assert.deepEqual(await scene.run(() => {
      createText3D('label', 'x', '', '', '0', '0', '0');
      setSpriteOpacity('white', '0.25');
      setSpriteOpacity('label', '0.25');
      return [objects.white.material.opacity, objects.label.material.opacity];
    }), [0.25, 1]);
    // billboardUpdate turns every sprite's +z toward the camera; labels are not sprites of the registry.
    const facing = await scene.run(() => {
      billboardUpdate();
      const toCamera = camera.position.clone().normalize();
      const z = (n) => new THREE.Vector3(0, 0, 1).applyQuaternion(objects[n].quaternion).dot(toCamera);
      return [z('img'), z('white'), objects.label.quaternion.w];
    });
    assert.ok(Math.abs(facing[0] - 1) < 1e-9 && Math.abs(facing[1] - 1) < 1e-9, `facing ${facing}`);
    assert.equal(facing[2], 1);
  }));

  test('lines: create, update in place, colour, remove', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      const made = createLine('l', '0', '0', '0', '1', '1', '0', 'ffffff', '1');
      const array = objects.l.geometry.attributes.position.array;
      const updated = updateLine('l', '1', '2', '3', '4', '5', '6');
      setLineColor('l', 'zz');
      return {
        made, updated, missing: updateLine('box', '0', '0', '0', '0', '0', '0'), same: array === objects.l.geometry.attributes.position.array,
        ends: Array.from(array), colour: objects.l.material.color.getHex(), centre: objects.l.geometry.boundingSphere.center.toArray(),
      };
    });
    assert.deepEqual(result, { made: true, updated: true, missing: false, same: true, ends: [1, 2, 3, 4, 5, 6], colour: 0, centre: [2.5, 3.5, 4.5] });
    assert.deepEqual(await scene.run(() => { removeLine('l'); return [objectExists('l'), 'l' in lines]; }), ['false', false]);
  }));

  test('labels draw centred text on a 512 x 128 canvas; "000000" draws black', () => withScene(async (scene) => {
    // The colour of the drawn pixels, found by scanning the canvas.
    const inked = (n) => {
      const canvas = objects[n].material.map.image;
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const colours = new Set();
      let minX = canvas.width, maxX = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i + 3] === 255) {
          colours.add(((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]).toString(16).padStart(6, '0'));
          const x = (i / 4) % canvas.width;
          minX = Math.min(minX, x); maxX = Math.max(maxX, x);
        }
      }
      return { size: [canvas.width, canvas.height], colours: [...colours], middle: (minX + maxX) / 2, ink: [minX, maxX] };
    };
    await scene.run(`window.inked = ${inked.toString()}`);
    const created = await scene.run(() => {
      const made = createText3D('t', 'HI', '2', '000000', '1', '2', '3');
      return { made, ink: inked('t'), scale: objects.t.scale.toArray(), position: objects.t.position.toArray(), data: { ...objects.t.userData } };
    });
    assert.equal(created.made, true);
    assert.deepEqual(created.ink.size, [512, 128]);
    assert.deepEqual(created.ink.colours, ['000000']);
    assert.ok(Math.abs(created.ink.middle - 256) < 4, `text centred at ${created.ink.middle}`);
    assert.deepEqual(created.scale, [8, 2, 1]);
    assert.deepEqual(created.position, [1, 2, 3]);
    assert.deepEqual(created.data, { isText: true, text: 'HI' });
    const updated = await scene.run(() => [updateText3D('t', 'LO', '0000ff'), inked('t').colours, objects.t.userData.text, objects.t.scale.x, updateText3D('none', 'x', '')]);
    assert.deepEqual(updated, [true, ['0000ff'], 'LO', 8, false]);
    assert.deepEqual(await scene.run(() => { removeText3D('t'); return [objectExists('t'), 't' in textMeshes]; }), ['false', false]);
  }));

  test('a long label widens its canvas and the label instead of cutting the text', () => withScene(async (scene) => {
    await scene.run(`window.inked = ${inkExtent.toString()}`);
    // 40 characters fit a wider canvas; 600 are wider than the largest texture and are drawn smaller.
    const texts = { wide: 'WIDE LABEL '.repeat(4), long: 'W'.repeat(599) + 'I' };
    const got = await scene.run((t) => {
      createText3D('long', 'short', '1', 'ffffff', '0', '0', '0');
      const short = [inked('long'), objects.long.scale.x];
      updateText3D('long', t.wide, 'ffffff');
      const grown = [inked('long'), objects.long.scale.toArray()];
      createText3D('fresh', t.long, '2', 'ffffff', '0', '0', '0');
      return { short, grown, fresh: [inked('fresh'), objects.fresh.scale.toArray()], limit: renderer.capabilities.maxTextureSize };
    }, texts);
    assert.ok(got.grown[0].size[0] < got.limit && got.fresh[0].size[0] === got.limit, `${got.grown[0].size} ${got.fresh[0].size}`);
    assert.deepEqual(got.short, [{ size: [512, 128], touches: false }, 4]);
    for (const [ink, scale, height] of [[...got.grown, 1], [...got.fresh, 2]]) {
      assert.ok(ink.size[0] > 512 && ink.size[0] <= got.limit, `canvas ${ink.size}`);
      assert.equal(ink.size[1], 128);
      assert.equal(ink.touches, false, 'no ink at the canvas edges: nothing is cut');
      assert.deepEqual(scale, [height * ink.size[0] / 128, height, 1]);
    }
  }));
});

// The canvas size of a label and whether any ink reaches its left or right edge.
function inkExtent(n) {
  const canvas = objects[n].material.map.image;
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let touches = false;
  for (let y = 0; y < canvas.height; y++) {
    for (const x of [0, canvas.width - 1]) {
      if (data[(y * canvas.width + x) * 4 + 3] > 0) touches = true;
    }
  }
  return { size: [canvas.width, canvas.height], touches };
}

describe('parenting', () => {
  test('attach and detach keep the world position below an unrotated parent', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createBox('parent', '1', '1', '1', 'ff0000');
      createBox('child', '1', '1', '1', '00ff00');
      createBox('grandchild', '1', '1', '1', '0000ff');
      setPosition('parent', '1', '2', '3');
      setPosition('child', '4', '4', '4');
      const attached = [attachTo('child', 'parent'), attachTo('grandchild', 'child'), attachTo('child', 'none')];
      const local = getPosition('child');
      const relations = [getParent('child'), getParent('grandchild'), getParent('parent'), getChildren('parent'), getChildren('grandchild')];
      const detached = [detach('child'), detach('child'), detach('none')];
      return { attached, local, relations, detached, back: getPosition('child'), parent: getParent('child'),
        setParent: [setParent('child', 'parent'), getParent('child'), setParent('child', ''), getParent('child'), setParent('none', 'parent')] };
    });
    assert.deepEqual(result, {
      attached: [true, true, false],
      local: '3.000,2.000,1.000',
      relations: ['parent', 'child', '', 'child,grandchild', ''],
      detached: [true, false, false],
      back: '4.000,4.000,4.000',
      parent: '',
      setParent: [true, 'parent', true, '', false],
    });
  }));

  test('distances are measured between world positions, below parents too', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('sun', '1', '1', '1', 'ffff00');
      createSphere('planet', '0.5', '0000ff');
      createSphere('moon', '0.1', 'ffffff');
      setPosition('planet', '3', '0', '0');
      setPosition('moon', '3.9', '0', '0');
      attachTo('moon', 'planet');
      return [getPosition('moon'), getDistance('planet', 'moon'), getDistance('moon', 'planet'), getDistance('sun', 'moon')];
    });
    assert.deepEqual(got, ['0.900,0.000,0.000', '0.900', '0.900', '3.900']);
  }));
});

describe('rays', () => {
  test('raycast names a nested part "unknown" where a click reports the model', () => withScene(async (scene, drive) => {
    await scene.run((u) => loadModel('model', u, '2'), drive.url('/models/glTF2/BoxTextured-glTF-Binary/BoxTextured.glb'));
    await scene.waitForMessage('loaded:model');
    await scene.run(() => { enableClick(true); setCameraPos('0', '0', '6'); });
    const hit = await scene.run(() => [raycast('160', '120'), getObjectAtScreen('160', '120'), raycastFromCamera()]);
    const [name, x, y, z] = hit[0].split(',');
    assert.equal(name, 'unknown');
    assert.ok([x, y, z].every((v) => /^-?\d+\.\d{3}$/.test(v)), hit[0]);
    assert.ok(Math.abs(Number(z) - 1) < 1e-3, `front face at z = 1: ${hit[0]}`);
    assert.equal(hit[1], 'unknown');
    assert.match(hit[2], /^unknown,5\.000$/);
    await scene.page.mouse.click(160, 120);
    assert.match(await scene.waitForMessage(/^click:/), /^click:model:/);
  }));

  test('a direct hit gives the name; a miss gives empty text', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setCameraPos('0', '0', '5');
      return [raycast('160', '120'), raycastFromCamera(), raycast('1', '1'), getObjectAtScreen('1', '1')];
    });
    assert.deepEqual(result, ['b,0.000,0.000,0.500', 'b,4.500', '', '']);
  }));
});

describe('information', () => {
  test('getters give their exact text forms, and the not-found forms', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createBox('a', '1', '2', '3', 'ff0000');
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '3', '4', '0');
      setRotation('b', '90', '-45', '10');
      createPivotGroup('empty', '', '0', '0', '0');
      return [
        getPosition('a'), getPosition('b'), getPosition('none'), getRotation('b'), getRotation('none'),
        getBounds('a'), getBounds('empty'), getBounds('none'), getDistance('a', 'b'), getDistance('a', 'a'), getDistance('a', 'none'),
        getPositionX('b'), getPositionZ('b'), getPositionX('none'), getPositionZ('none'),
        objectExists('a'), objectExists('none'), objectExists('toString'), getObjectList(),
      ];
    });
    assert.deepEqual(result, [
      '0.000,0.000,0.000', '3.000,4.000,0.000', '0,0,0', '90.0,-45.0,10.0', '0,0,0',
      '1.000,2.000,3.000', '0.000,0.000,0.000', '0,0,0', '5.000', '0.000', '0',
      '3.000', '0.000', '0', '0',
      'true', 'false', 'false', 'a,b,empty',
    ]);
    assert.equal(await scene.run(() => { clearScene(); return getObjectList(); }), '');
  }));

  test('screenshot returns a PNG data URL of the canvas, at its size, background included', () => withScene(async (scene) => {
    const url = await scene.run(() => { createBox('b', '1', '1', '1', 'ff0000'); return screenshot(); });
    assert.match(url, /^data:image\/png;base64,/);
    const png = Buffer.from(url.slice(url.indexOf(',') + 1), 'base64');
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    // Decoded by the browser: the box in the middle, the background in the corner.
    const picture = await scene.run(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const at = (x, y) => Array.from(context.getImageData(x, y, 1, 1).data.slice(0, 3));
      return { size: [image.width, image.height], corner: at(2, 2), middle: at(160, 120) };
    }, url);
    assert.deepEqual(picture.size, [320, 240]);
    assert.deepEqual(picture.corner, [0x1a, 0x1a, 0x2e]);
    const [r, g, b] = picture.middle;
    assert.ok(r > 100 && g < 40 && b < 40, `the red box in the middle: ${picture.middle}`);
  }));
});
