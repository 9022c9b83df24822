// Object dictionary: primitives, transforms, materials, textures, clearing, pivots and copies.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, withScene as sceneFor, PAGE_ORIGIN } from './harness.mjs';
import { solidPng } from './png.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

const withScene = (body, options) => sceneFor(browser, body, options);

function assertClose(actual, expected, label = '') {
  assert.equal(actual.length, expected.length, label);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) < 1e-9, `${label} [${i}]: ${v} vs ${expected[i]}`));
}

// The clear statement that the Clear action sends to the page, as the build embeds it.
const CLEAR_SCRIPT = readFileSync(path.join(repoRoot, 'build/linux/page/clear_statement.js'), 'utf8');

describe('primitives', () => {
  const primitives = [
    ["createBox('p','2','3','4','ff0000',0,0,0)", 'BoxGeometry', { width: 2, height: 3, depth: 4 }, true, true],
    ["createSphere('p','1.5','00ff00',0,0,0)", 'SphereGeometry', { radius: 1.5, widthSegments: 32, heightSegments: 32 }, true, false],
    ["createCylinder('p','0','1','2','0000ff',0,0,0)", 'CylinderGeometry', { radiusTop: 0, radiusBottom: 1, height: 2, radialSegments: 32 }, true, false],
    ["createPlane('p','10','6','888888',0,0,0)", 'PlaneGeometry', { width: 10, height: 6 }, false, true],
    ["createCone('p','0.5','1','ffff00',0,0,0)", 'ConeGeometry', { radius: 0.5, height: 1, radialSegments: 32 }, true, false],
    ["createTorus('p','1','0.3','ff00ff',0,0,0)", 'TorusGeometry', { radius: 1, tube: 0.3, radialSegments: 16, tubularSegments: 48 }, true, false],
  ];
  for (const [call, type, params, casts, receives] of primitives) {
    test(call, () => withScene(async (scene) => {
      const got = await scene.run(`(() => { const r = ${call}; const o = objects.p; return {
        returned: r, type: o.geometry.type, params: o.geometry.parameters, shadows: [o.castShadow, o.receiveShadow],
        material: o.material.type, side: o.material.side, inScene: o.parent === scene,
        transform: [...o.position.toArray(), o.rotation.x, o.rotation.y, o.rotation.z, ...o.scale.toArray()] }; })()`);
      assert.equal(got.returned, undefined);
      assert.equal(got.type, type);
      for (const [key, value] of Object.entries(params)) assert.equal(got.params[key], value, key);
      assert.deepEqual(got.shadows, [casts, receives]);
      assert.equal(got.material, 'MeshPhongMaterial');
      assert.equal(got.inScene, true);
      const isPlane = type === 'PlaneGeometry';
      assert.equal(got.side, isPlane ? 2 : 0, 'only the plane is double-sided');
      assertClose(got.transform, [0, 0, 0, isPlane ? -Math.PI / 2 : 0, 0, 0, 1, 1, 1]);
    }));
  }

  test('colours are read as hexadecimal text; unreadable ones are black', () => withScene(async (scene) => {
    const colours = ['ff0000', '000000', '#ff0000', 'zz', '', '0x00ff00', '0000ffzz'];
    const got = await scene.run((list) => list.map((c) => {
      createBox('b', '1', '1', '1', c);
      const created = objects.b.material.color.getHex();
      setColor('b', 'ffffff');
      setColor('b', c);
      setBackground(c);
      return [created, objects.b.material.color.getHex(), scene.background.getHex()];
    }), colours);
    const expected = [0xff0000, 0, 0, 0, 0, 0x00ff00, 0x0000ff];
    assert.deepEqual(got, expected.map((c) => [c, c, c]));
  }));

  test('non-numeric sizes become NaN', () => withScene(async (scene) => {
    assert.deepEqual(await scene.run(() => { createBox('b', 'x', '2.5cm', '', 'ff0000'); return objects.b.geometry.parameters; }),
      { width: NaN, height: 2.5, depth: NaN, widthSegments: 1, heightSegments: 1, depthSegments: 1 });
  }));
});

describe('a name used again', () => {
  // Every creator, as a call that makes an object under n.
  const CREATORS = {
    createBox: "createBox(n,'1','1','1','ff0000')",
    createSphere: "createSphere(n,'1','ff0000')",
    createCylinder: "createCylinder(n,'1','1','1','ff0000')",
    createPlane: "createPlane(n,'1','1','ff0000')",
    createCone: "createCone(n,'1','1','ff0000')",
    createTorus: "createTorus(n,'1','0.3','ff0000')",
    createPivotGroup: "createPivotGroup(n,'','0','0','0')",
    cloneObject: "(createBox('source','1','1','1','ff0000'), cloneObject('source',n,'0','0','0'))",
    createParticles: "createParticles(n,'5','ff0000','','','')",
    explode: "explode(n,'0','0','0','5','ff0000','','')",
    createSprite: "createSprite(n,'" + PAGE_ORIGIN + "/missing.png','1','1')",
    createColorSprite: "createColorSprite(n,'ff0000','1','1')",
    createLine: "createLine(n,'0','0','0','1','1','1','ff0000','1')",
    createText3D: "createText3D(n,'label','1','ff0000','0','0','0')",
  };

  // Makes x twice, the first time with a body, a group, a parent, a child and an animation.
  function reuse(make) {
    const create = new Function('n', `return ${make};`);
    enablePhysics('', '', '');
    createBox('holder', '1', '1', '1', 'ff0000');
    createBox('kid', '1', '1', '1', 'ff0000');
    setPosition('kid', '1', '2', '3');
    create('x');
    const first = objects.x;
    addPhysicsBody('x', 'plane', '', '', '');
    setGroup('x', 'g');
    setGroup('kid', 'g');
    attachTo('x', 'holder');
    attachTo('kid', 'x');
    rotateAnim('x', '10', '0', '0');
    setSmoothMove('x', 'up');
    const kidWhere = objects.kid.getWorldPosition(new THREE.Vector3());
    create('x');
    const second = objects.x;
    const drawn = [];
    scene.traverse((o) => { if (o === first) drawn.push('first'); if (o === second) drawn.push('second'); });
    const found = {
      drawn, fresh: second !== first && second.parent === scene, bodies: physicsWorld.bodies.length, group: getGroup('g'),
      kid: [objects.kid.parent === scene, objects.kid.position.distanceTo(kidWhere) < 1e-9], records: [anims.length, 'x' in smoothMove],
      registries: [particleSystems, sprites, lines, textMeshes].filter((r) => 'x' in r).every((r) => r.x === second),
    };
    removeObject('x');
    found.leftAfterRemove = 0;
    scene.traverse((o) => { if (o === first || o === second) found.leftAfterRemove++; });
    return found;
  }

  for (const [maker, make] of Object.entries(CREATORS)) {
    test(`${maker} replaces the earlier object with its body, groups, links and records`, () => withScene(async (scene) => {
      const got = await scene.run(`(${reuse.toString()})(${JSON.stringify(make)})`);
      assert.deepEqual(got, {
        drawn: ['second'], fresh: true, bodies: 0, group: 'kid', kid: [true, true],
        records: [0, true], registries: true, leftAfterRemove: 0,
      });
    }));
  }

  test('an empty name is refused with an error message by every creator, and nothing is made', () => withScene(async (scene) => {
    const got = await scene.run((creators) => {
      createBox('source', '1', '1', '1', 'ff0000');
      const children = scene.children.length;
      const results = Object.values(creators).map((make) => {
        const value = new Function('n', `return ${make};`)('');
        return value === undefined || value === false;
      });
      return { results, added: scene.children.length - children, empty: '' in objects, list: getObjectList() };
    }, CREATORS);
    assert.deepEqual(got, { results: Object.keys(CREATORS).map(() => true), added: 0, empty: false, list: 'source' });
    assert.deepEqual((await scene.messages()).filter((m) => m.startsWith('error:')),
      Object.keys(CREATORS).map((maker) => `error:empty_name:${maker}`));
  }));
});

describe('transforms', () => {
  const cases = [
    ["setPosition('b','1','2.5','-3')", 'position', [1, 2.5, -3]],
    ["setRotation('b','90','0','-45')", 'rotation', [Math.PI / 2, 0, -Math.PI / 4]],
    ["setScale('b','2','0','0.5')", 'scale', [2, 0, 0.5]],
    ["setPosition('b','1','1','1');moveObject('b','0.5','-1','2')", 'position', [1.5, 0, 3]],
    ["setPosition('b','x','1','1')", 'position', [NaN, 1, 1]],
  ];
  for (const [call, property, expected] of cases) {
    test(call, () => withScene(async (scene) => {
      const got = await scene.run(`createBox('b','1','1','1','ff0000');${call};
        [objects.b.${property}.x, objects.b.${property}.y, objects.b.${property}.z]`);
      if (expected.some(Number.isNaN)) assert.deepEqual(got, expected);
      else assertClose(got, expected);
    }));
  }

  test('lookAt turns the local +z axis toward the point', () => withScene(async (scene) => {
    const axis = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '1', '0', '0');
      lookAt('b', '1', '0', '5');
      return new THREE.Vector3(0, 0, 1).applyQuaternion(objects.b.quaternion).toArray();
    });
    assertClose(axis, [0, 0, 1]);
  }));

  test('moveObject moves a physics body along; setPosition does not', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      const body = new CANNON.Body({ mass: 1 });
      body.velocity.set(0, 4, 0);
      physicsBodies.b = body;
      moveObject('b', '1', '2', '3');
      const moved = [body.position.x, body.position.y, body.position.z];
      setPosition('b', '9', '9', '9');
      return { moved, after: [body.position.x, body.position.y, body.position.z], vy: body.velocity.y };
    });
    assert.deepEqual(got, { moved: [1, 2, 3], after: [1, 2, 3], vy: 4 });
  }));

  test('names that the dictionary does not hold are ignored, inherited property names included', () => withScene(async (scene) => {
    const got = await scene.run(() => ['nope', 'toString', 'constructor', '__proto__'].map((n) => {
      setPosition(n, 1, 1, 1); setRotation(n, 1, 1, 1); setScale(n, 1, 1, 1); moveObject(n, 1, 1, 1);
      lookAt(n, 1, 1, 1); setColor(n, 'ff0000'); setOpacity(n, '0.5'); setVisible(n, 'true');
      setTexture(n, 'x.png'); setTextureRepeat(n, 2, 2); removeObject(n); setPivot(n, 1, 1, 1);
      rotateAroundPivot(n, 1, 1, 1, 0, 0, 0);
      return cloneObject(n, 'copy', 0, 0, 0);
    }));
    assert.deepEqual(got, [false, false, false, false]);
    assert.deepEqual(await scene.run(() => Object.keys(objects)), []);
  }));
});

describe('names', () => {
  // Names that are also properties of every plain object.
  const NAMES = ['__proto__', 'constructor', 'toString', 'hasOwnProperty', 'valueOf'];

  // Uses the name in every name-keyed map of the page and reports what each map then holds.
  function useEverywhere(n) {
    createBox(n, '1', '1', '1', 'ff0000');
    setPosition(n, '1', '2', '3');
    addPhysicsBody(n, 'box', '1', '', '');
    setVelocity(n, '1', '2', '3');
    setGroup(n, n);
    setSmoothMove(n, 'right');
    setTargetMove(n, '5', '5', '1');
    const record = {
      exists: objectExists(n), position: getPosition(n), velocity: getVelocity(n),
      group: getGroup(n), count: countGroup(n), smooth: Boolean(smoothMove[n]), target: Boolean(targetMove[n]),
    };
    createLine(n, 0, 0, 0, 1, 1, 1, 'ffffff', 1);
    record.line = updateLine(n, 0, 0, 0, 2, 2, 2);
    createText3D(n, 'label', '1', 'ffffff', 0, 0, 0);
    record.text = updateText3D(n, 'other', 'ffffff');
    createColorSprite(n, 'ffffff', 1, 1);
    setSpriteOpacity(n, '0.5');
    record.sprite = sprites[n].material.opacity;
    createParticles(n, '5', 'ffffff', '0.1', '1', '1');
    record.particles = Boolean(particleSystems[n]);
    return record;
  }

  test('any text is an ordinary entry of every name map, also after the Clear statement', () => withScene(async (scene) => {
    const expected = {
      exists: 'true', position: '1.000,2.000,3.000', velocity: '1.000,2.000,3.000', group: '', count: 1,
      smooth: true, target: true, line: true, text: true, sprite: 0.5, particles: true,
    };
    for (const clear of [false, true]) {
      const got = await scene.run(({ names, clear, clearScript, use }) => {
        if (clear) (0, eval)(clearScript);
        enablePhysics('', '', '');
        const run = new Function('n', `return (${use})(n);`);
        return { records: names.map((n) => run(n)), list: getObjectList(), proto: Object.getPrototypeOf(objects) === Object.prototype };
      }, { names: NAMES, clear, clearScript: CLEAR_SCRIPT, use: useEverywhere.toString() });
      got.records.forEach((record, i) => assert.deepEqual(record, { ...expected, group: NAMES[i] }, `${NAMES[i]} (clear ${clear})`));
      assert.equal(got.list, NAMES.join(','));
      assert.equal(got.proto, false, 'the dictionary inherits no names');
    }
    const removed = await scene.run((names) => {
      names.forEach((n) => removeObject(n));
      return { list: getObjectList(), exists: names.map((n) => objectExists(n)) };
    }, NAMES);
    assert.deepEqual(removed, { list: '', exists: NAMES.map(() => 'false') });
  }));

  test('assigning a map copies its entries into a fresh dictionary and leaves the author\'s object as it was', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      const mine = { kept: objects.b };
      objects = mine;
      const afterMap = {
        mineProto: Object.getPrototypeOf(mine) === Object.prototype, mineToString: typeof mine.toString,
        copied: objects !== mine && objects.kept === mine.kept, list: getObjectList(),
        asked: ['kept' in objects, 'toString' in objects, 'constructor' in objects, 'b' in objects],
      };
      mine.later = mine.kept;
      const afterLater = objectExists('later');
      objects = JSON.parse('{"__proto__": 1, "x": 2}');
      const parsed = Object.keys(objects);
      objects = null;
      return { ...afterMap, afterLater, parsed, emptied: [getObjectList(), objectExists('kept')] };
    });
    assert.deepEqual(got, {
      mineProto: true, mineToString: 'function', copied: true, list: 'kept',
      asked: [true, false, false, false], afterLater: 'false', parsed: ['__proto__', 'x'], emptied: ['', 'false'],
    });
  }));
});

describe('materials and visibility', () => {
  test('setVisible shows for true and for "true", "1" or "yes" in any letter case', () => withScene(async (scene) => {
    const values = ['true', 'True', true, '1', 'TRUE', 'yes', 'Yes', 'YES', '0', 'false', false, 1, '', 'no', ' true', 'yess'];
    const got = await scene.run((list) => list.map((v) => {
      createBox('b', '1', '1', '1', 'ff0000');
      setVisible('b', v);
      return objects.b.visible;
    }), values);
    assert.deepEqual(got, [true, true, true, true, true, true, true, true, false, false, false, true, false, false, false, false]);
  }));

  test('setOpacity: transparent exactly below 1', () => withScene(async (scene) => {
    const got = await scene.run(() => ['1', '0.99', '0', '1.5'].map((op) => {
      createBox('b', '1', '1', '1', 'ff0000');
      setOpacity('b', op);
      return [objects.b.material.transparent, objects.b.material.opacity];
    }));
    assert.deepEqual(got, [[false, 1], [true, 0.99], [true, 0], [false, 1.5]]);
  }));

  test('material functions leave objects without a material of their own alone', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      createPivotGroup('g', 'b', '0', '0', '0');
      setColor('g', '00ff00'); setOpacity('g', '0.5'); setTextureRepeat('g', '2', '2'); setTextureRepeat('b', '2', '2');
      return [objects.b.material.color.getHex(), objects.g.material === undefined, objects.b.material.map];
    });
    assert.deepEqual(got, [0xff0000, true, null]);
  }));
});

describe('textures', () => {
  const files = { '/white.png': { body: solidPng(4, 4, [255, 255, 255, 255]) } };
  const url = PAGE_ORIGIN + '/white.png';
  const mapArrived = (n) => objects[n] && objects[n].material.map !== null;

  test('the texture arrives later, keeps a repeat set before it arrived and the colour as a tint', () => withScene(async (scene) => {
    const early = await scene.run((u) => {
      createBox('b', '1', '1', '1', 'ff0000');
      setTexture('b', u);
      setTextureRepeat('b', '3', '4');
      return objects.b.material.map;
    }, url);
    assert.equal(early, null, 'nothing has arrived at the call');
    await scene.waitFor(mapArrived, 'b');
    const got = await scene.run(() => {
      const m = objects.b.material;
      return [m.color.getHex(), m.map.wrapS === THREE.RepeatWrapping, m.map.wrapT === THREE.RepeatWrapping, m.map.repeat.toArray()];
    });
    assert.deepEqual(got, [0xff0000, true, true, [3, 4]]);
    await scene.run(() => setTextureRepeat('b', '2', '0.5'));
    assert.deepEqual(await scene.run(() => objects.b.material.map.repeat.toArray()), [2, 0.5]);
    await scene.frames(1);
    const [centre] = await scene.pixelsAt([[160, 120]]);
    assert.ok(centre[0] > 150 && centre[1] < 40 && centre[2] < 40, `a white image tinted red: ${centre}`);
  }, { files }));

  test('the texture goes to the object that holds the name when it arrives', () => withScene(async (scene) => {
    await scene.run((u) => {
      createBox('b', '1', '1', '1', 'ff0000');
      window.oldBox = objects.b;
      createBox('gone', '1', '1', '1', 'ff0000');
      window.goneBox = objects.gone;
      setTexture('b', u);
      setTexture('gone', u);
      createSphere('b', '1', '00ff00');
      removeObject('gone');
      createBox('late', '1', '1', '1', 'ff0000');
      setTexture('late', u);
    }, url);
    await scene.waitFor(mapArrived, 'late');
    assert.deepEqual(await scene.run(() => [objects.b.material.map !== null, oldBox.material.map, goneBox.material.map]),
      [true, null, null]);
  }, { files }));

  test('the newest texture asked for wins over an older one that arrives after it', () => withScene(async (scene) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await scene.page.route(PAGE_ORIGIN + '/slow.png', async (route) => {
      await held;
      await route.fulfill({ status: 200, body: solidPng(2, 2, [0, 0, 0, 255]), headers: { 'content-type': 'image/png' } });
    });
    await scene.run(([slow, fast]) => {
      // Counts the images handed over, after the page's own handler has run.
      const load = textureLoader.load.bind(textureLoader);
      window.arrived = 0;
      textureLoader.load = (u, onLoad, onProgress, onError) => load(u, (t) => { onLoad(t); window.arrived++; }, onProgress, onError);
      createBox('b', '1', '1', '1', 'ffffff');
      setTexture('b', slow);
      setTexture('b', fast);
    }, [PAGE_ORIGIN + '/slow.png', url]);
    await scene.waitFor(mapArrived, 'b');
    release();
    await scene.waitFor(() => window.arrived === 2);
    assert.equal(await scene.run(() => objects.b.material.map.image.width), 4, 'the 4 x 4 image asked for last');
  }, { files }));

  test('a failed load changes nothing and posts nothing', () => withScene(async (scene) => {
    const refused = scene.page.waitForResponse((r) => r.url().endsWith('/missing.png'));
    await scene.run(([missing, u]) => {
      createBox('b', '1', '1', '1', 'ff0000');
      setTexture('b', missing);
      createBox('probe', '1', '1', '1', 'ff0000');
      setTexture('probe', u);
    }, [PAGE_ORIGIN + '/missing.png', url]);
    assert.equal((await refused).status(), 404);
    await scene.waitFor(mapArrived, 'probe');
    assert.equal(await scene.run(() => objects.b.material.map), null);
    assert.deepEqual(await scene.messages(), ['ready']);
  }, { files }));
});

describe('removal and clearing', () => {
  test('removeObject takes an object out of the scene, also from below a parent', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('a', '1', '1', '1', 'ff0000');
      createBox('b', '1', '1', '1', 'ff0000');
      const a = objects.a, b = objects.b;
      createPivotGroup('g', 'b', '0', '0', '0');
      removeObject('a');
      removeObject('b');
      return [a.parent, b.parent, Object.keys(objects)];
    });
    assert.deepEqual(got, [null, null, ['g']]);
  }));

  // The state a clearing meets, and what it leaves.
  const populate = () => {
    createBox('a', '1', '1', '1', 'ff0000');
    createSphere('s', '1', 'ff0000');
    rotateAnim('a', '1', '1', '1');
    moveTo('s', '1', '1', '1', '1000');
    cameraOrbitAnim('1');
    mixers.push({ name: 'm', mixer: new THREE.AnimationMixer(objects.a), clips: [] });
    setSmoothMove('a', 'up');
    scene.add(new THREE.PointLight());
    window._sc = new THREE.Mesh();
    scene.add(window._sc);
    setCameraPos('1', '2', '9');
    physicsBodies.a = { position: { x: 0, y: 0, z: 0 }, quaternion: { x: 0, y: 0, z: 0, w: 1 } };
    const overlay = document.createElement('div');
    overlay.id = 'overlay';
    document.body.appendChild(overlay);
  };
  const inspect = () => ({
    children: scene.children.map((l) => [l.type, l.color.getHex(), l.intensity, l.position.toArray(), l.castShadow]),
    objects: Object.keys(objects).length,
    lists: [anims.length, moveAnims.length, mixers.length, camAnim],
    markers: [window._sc, window._sd],
    kept: [camera.position.toArray(), 'a' in smoothMove, 'a' in physicsBodies],
    body: [...document.body.children].map((e) => e.tagName),
  });
  const lights = [
    ['AmbientLight', 0xffffff, 0.4, [0, 0, 0], false],
    ['DirectionalLight', 0xffffff, 0.8, [5, 10, 7], true],
  ];

  test('the clear statement leaves exactly the two standard lights', () => withScene(async (scene) => {
    await scene.run(populate);
    await scene.run(CLEAR_SCRIPT);
    await scene.frames(1);
    const got = await scene.run(inspect);
    assert.deepEqual(got.children, lights);
    assert.equal(got.objects, 0);
    assert.deepEqual(got.lists, [0, 0, 0, null]);
    assert.deepEqual(got.markers, [null, true]);
    assert.deepEqual(got.kept, [[1, 2, 9], true, true]);
  }));

  test('clearScene runs the clear statement and also removes overlay elements', () => withScene(async (scene) => {
    await scene.run(populate);
    await scene.run(() => clearScene());
    const got = await scene.run(inspect);
    assert.deepEqual([got.children, got.objects], [lights, 0], "the clear statement's reset");
    assert.equal(got.body.filter((t) => t !== 'SCRIPT').join(), 'CANVAS');
    assert.equal(got.body.filter((t) => t === 'SCRIPT').length, 14, 'the script elements stay: 13 libraries and the page');
  }));
});

describe('pivots and copies', () => {
  test('setPivot moves the centre of rotation while the shape stays', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '2', '1', 'ff0000');
      setPivot('b', '0', '-1', '0');
      const bounds = new THREE.Box3().setFromObject(objects.b);
      setRotation('b', '90', '0', '0');
      const turned = new THREE.Box3().setFromObject(objects.b);
      return { position: objects.b.position.toArray(), min: bounds.min.toArray(), max: bounds.max.toArray(),
        turnedMin: turned.min.toArray(), turnedMax: turned.max.toArray() };
    });
    assertClose(got.position, [0, -1, 0], 'position');
    assertClose([...got.min, ...got.max], [-0.5, -1, -0.5, 0.5, 1, 0.5], 'the shape stays');
    // turned about its bottom face: the box now lies along +z from the pivot
    assertClose([...got.turnedMin, ...got.turnedMax], [-0.5, -1.5, 0, 0.5, -0.5, 2], 'turned about the bottom');
  }));

  test('setPivot changes a copy with its source and skips objects without geometry', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '2', '2', '2', 'ff0000');
      cloneObject('b', 'c', '5', '0', '0');
      setPivot('c', '1', '0', '0');
      createPivotGroup('g', '', '1', '1', '1');
      setPivot('g', '3', '3', '3');
      objects.b.geometry.computeBoundingBox();
      return [objects.b.geometry.boundingBox.min.x, objects.c.position.x, objects.g.position.toArray()];
    });
    assert.deepEqual(got, [-2, 6, [1, 1, 1]]);
  }));

  test('createPivotGroup moves the child into the group at minus the pivot', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '3', '0', '0');
      createPivotGroup('g', 'b', '1', '0', '0');
      const world = objects.b.getWorldPosition(new THREE.Vector3()).toArray();
      setRotation('g', '0', '90', '0');
      const turned = objects.b.getWorldPosition(new THREE.Vector3()).toArray();
      return { parent: objects.b.parent === objects.g, groupInScene: objects.g.parent === scene,
        local: objects.b.position.toArray(), world, turned, keys: Object.keys(objects) };
    });
    assert.equal(got.parent, true);
    assert.equal(got.groupInScene, true);
    assert.deepEqual(got.local, [-1, -0, -0]);
    assertClose(got.world, [0, 0, 0]);
    assertClose(got.turned, [1, 0, 1], 'turns about the pivot');
    assert.deepEqual(got.keys, ['b', 'g']);
  }));

  test('createPivotGroup with an unknown child creates the empty group', () => withScene(async (scene) => {
    assert.deepEqual(await scene.run(() => { createPivotGroup('g', 'nope', '1', '2', '3'); return [objects.g.type, objects.g.children.length, objects.g.position.toArray()]; }),
      ['Group', 0, [1, 2, 3]]);
  }));

  test('rotateAroundPivot turns the position about the point and adds the angles', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '1', '0', '0');
      rotateAroundPivot('b', '0', '90', '0', '0', '0', '0');
      const first = [...objects.b.position.toArray(), objects.b.rotation.y];
      rotateAroundPivot('b', '0', '0', '180', '0', '1', '-1');
      return [first, [...objects.b.position.toArray(), objects.b.rotation.z]];
    });
    assertClose(got[0], [0, 0, -1, Math.PI / 2]);
    assertClose(got[1], [0, 2, -1, Math.PI]);
  }));

  test('cloneObject copies into the scene at the point, sharing geometry and material', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setRotation('b', '0', '45', '0');
      setScale('b', '2', '2', '2');
      createPivotGroup('g', 'b', '1', '1', '1');
      const ok = cloneObject('b', 'c', '4', '5', '6');
      setColor('c', '00ff00');
      const c = objects.c, b = objects.b;
      return { ok, inScene: c.parent === scene, position: c.position.toArray(), rotationY: c.rotation.y,
        scale: c.scale.toArray(), shared: [c.geometry === b.geometry, c.material === b.material],
        sourceColour: b.material.color.getHex(), missing: cloneObject('nope', 'd', 0, 0, 0), keys: Object.keys(objects) };
    });
    assert.equal(got.ok, true);
    assert.equal(got.inScene, true);
    assert.deepEqual(got.position, [4, 5, 6]);
    assert.ok(Math.abs(got.rotationY - Math.PI / 4) < 1e-9);
    assert.deepEqual(got.scale, [2, 2, 2]);
    assert.deepEqual(got.shared, [true, true]);
    assert.equal(got.sourceColour, 0x00ff00);
    assert.equal(got.missing, false);
    assert.deepEqual(got.keys, ['b', 'g', 'c']);
  }));
});
