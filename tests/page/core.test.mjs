// Page core: start-up, camera functions, pointer and key input, the message channel, the frame loop.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, withScene as sceneFor } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

const withScene = (body, options) => sceneFor(browser, body, options);

function assertClose(actual, expected, digits = 6, label = '') {
  assert.equal(actual.length, expected.length, label);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) < 10 ** -digits, `${label} [${i}]: ${v} vs ${expected[i]}`));
}

const cameraPos = () => [camera.position.x, camera.position.y, camera.position.z];

describe('start-up', () => {
  test('"ready" is posted once, after the first frame has been drawn', () => withScene(async (scene) => {
    assert.deepEqual(await scene.run(() => window.framesAtReady), [1]);
    await scene.frames(3);
    assert.deepEqual(await scene.messages(), ['ready']);
  }, {
    // Records, for every posted message, how many frames the renderer had drawn by then.
    initScript: () => {
      window.framesAtReady = [];
      const post = window.chrome.webview.postMessage;
      window.chrome.webview.postMessage = (m) => {
        if (m === 'ready') window.framesAtReady.push(renderer.info.render.frame);
        post(m);
      };
    },
  }));

  test('the start scene: camera, lights, renderer and globals', () => withScene(async (scene) => {
    const state = await scene.run(() => ({
      camera: [camera.fov, camera.near, camera.far, camera.aspect, ...camera.position.toArray()],
      lookDir: camera.getWorldDirection(new THREE.Vector3()).toArray(),
      lights: scene.children.map((l) => [l.type, l.color.getHex(), l.intensity, l.position.toArray(), l.castShadow]),
      background: scene.background.getHex(),
      shadows: renderer.shadowMap.enabled,
      preserve: renderer.getContext().getContextAttributes().preserveDrawingBuffer,
      canvas: [renderer.domElement.parentNode === document.body, renderer.domElement.tabIndex, renderer.domElement.style.outline],
      switches: [mouseEnabled, clickEnabled, keyboardEnabled, isPanning, lastKeyMsg, smoothSpeed, smoothLerp],
      maps: [objects, keysDown, smoothMove, targetMove, physicsBodies, collisionGroups, particleSystems, sprites, lines, textMeshes]
        .map((m) => Object.keys(m).length),
      lists: [anims.length, moveAnims.length, mixers.length, camAnim, physicsWorld, physicsEnabled],
      shared: [textureLoader instanceof THREE.TextureLoader, gltfLoader instanceof THREE.GLTFLoader,
        raycaster instanceof THREE.Raycaster, mouse instanceof THREE.Vector2],
    }));
    assert.deepEqual(state.camera, [60, 0.1, 1000, 320 / 240, 0, 3, 6]);
    assertClose(state.lookDir, [0, -3 / Math.sqrt(45), -6 / Math.sqrt(45)], 6, 'looks at the origin');
    assert.deepEqual(state.lights, [
      ['AmbientLight', 0xffffff, 0.4, [0, 0, 0], false],
      ['DirectionalLight', 0xffffff, 0.8, [5, 10, 7], true],
    ]);
    assert.equal(state.background, 0x1a1a2e);
    assert.equal(state.shadows, true);
    assert.equal(state.preserve, true);
    assert.deepEqual(state.canvas, [true, 1, 'none']);
    assert.deepEqual(state.switches, [true, false, false, false, '', 0.15, 0.2]);
    assert.deepEqual(state.maps, [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
    assert.deepEqual(state.lists, [0, 0, 0, null, null, false]);
    assert.deepEqual(state.shared, [true, true, true, true]);
  }));

  test('a screenshot of a red box shows the background at a corner and red at the centre', () => withScene(async (scene) => {
    await scene.run("createBox('box','1','1','1','ff0000',0,0,0)");
    await scene.frames(1);
    const [corner, centre] = await scene.pixelsAt([[2, 2], [160, 120]]);
    assert.deepEqual(corner, [0x1a, 0x1a, 0x2e]);
    assert.ok(centre[0] > 150 && centre[1] < 40 && centre[2] < 40, `centre ${centre}`);
  }));

  test('initScene takes the default background for 0 or no argument', () => withScene(async (scene) => {
    const backgrounds = await scene.run(() => [0x336699, 0, undefined].map((bg) => {
      initScene(bg);
      return scene.background.getHex();
    }));
    assert.deepEqual(backgrounds, [0x336699, 0x1a1a2e, 0x1a1a2e]);
  }));

  test('resize adapts the camera and the renderer', () => withScene(async (scene) => {
    await scene.page.setViewportSize({ width: 400, height: 100 });
    await scene.waitFor(() => camera.aspect === 4);
    assert.deepEqual(await scene.run(() => renderer.getSize(new THREE.Vector2()).toArray()), [400, 100]);
  }));

  test('sendMsg outside WebView2 drops the message silently', () => withScene(async (scene) => {
    assert.equal(await scene.run(() => { delete window.chrome.webview; sendMsg('x'); return 'ok'; }), 'ok');
  }));
});

describe('camera functions', () => {
  const cases = [
    ['setCameraPos', "setCameraPos('2','4','8')", [2, 4, 8], [0, 0, 0]],
    ['setCameraTarget keeps the position', "setCameraTarget('1','2','3')", [0, 3, 6], [1, 2, 3]],
    ['zoomCamera 0.5 from the target', "setCameraTarget('0','1','0');zoomCamera('0.5')", [0, 2, 3], [0, 1, 0]],
    ['zoomCamera 1 changes nothing', "zoomCamera('1')", [0, 3, 6], [0, 0, 0]],
    ['zoomCamera 0 puts the camera onto the target', "zoomCamera('0')", [0, 0, 0], [0, 0, 0]],
    ['panCamera moves only the target', "panCamera('1','2')", [0, 3, 6], [-0.1, 0.2, 0]],
    ['resetCamera', "setCameraPos('9','9','9');panCamera('5','5');resetCamera()", [0, 3, 6], [0, 0, 0]],
  ];
  for (const [label, script, position, target] of cases) {
    test(label, () => withScene(async (scene) => {
      await scene.run(script);
      const got = await scene.run(() => ({ p: camera.position.toArray(), t: [camTarget.x, camTarget.y, camTarget.z] }));
      assertClose(got.p, position, 9, 'position');
      assertClose(got.t, target, 9, 'target');
    }));
  }

  test('the camera looks at the target after setCameraPos, setCameraTarget and a pan, which leaves it in place', () => withScene(async (scene) => {
    const aimError = () => {
      const toTarget = new THREE.Vector3(camTarget.x, camTarget.y, camTarget.z).sub(camera.position).normalize();
      return camera.getWorldDirection(new THREE.Vector3()).distanceTo(toTarget);
    };
    const got = await scene.run(`(() => { const aim = ${aimError};
      const r = []; setCameraTarget('1','1','1'); r.push(aim()); setCameraPos('-3','2','5'); r.push(aim());
      panCamera('10','-5'); r.push(aim()); return { errors: r, target: [camTarget.x, camTarget.y, camTarget.z], at: camera.position.toArray() }; })()`);
    assert.ok(got.errors.every((e) => e < 1e-6), `aimed: ${got.errors}`);
    assert.deepEqual(got.target, [0, 0.5, 1]);
    assert.deepEqual(got.at, [-3, 2, 5]);
  }));

  test('a pan shows in the next frame: the box in the middle of the view moves aside', () => withScene(async (scene) => {
    await scene.run(() => { createBox('b', '1', '1', '1', 'ff0000'); setBackground('000000'); });
    await scene.frames(1);
    const [before] = await scene.pixelsAt([[160, 120]]);
    await scene.run(() => panCamera('30', '0'));
    await scene.frames(1);
    const [after] = await scene.pixelsAt([[160, 120]]);
    assert.ok(before[0] > 100, `red before: ${before}`);
    assert.deepEqual(after, [0, 0, 0]);
  }));

  test('a non-numeric zoom factor makes the position NaN and setCameraPos recovers', () => withScene(async (scene) => {
    assert.deepEqual(await scene.run(() => { zoomCamera('x'); return camera.position.toArray(); }), [NaN, NaN, NaN]);
    assert.deepEqual(await scene.run(() => { setCameraPos('1', '2', '3'); return camera.position.toArray(); }), [1, 2, 3]);
  }));
});

describe('pointer input', () => {
  const spherical = () => {
    const s = new THREE.Spherical().setFromVector3(camera.position.clone().sub(new THREE.Vector3(camTarget.x, camTarget.y, camTarget.z)));
    return [s.radius, s.phi, s.theta];
  };

  async function drag(scene, from, to, button = 'left') {
    await scene.page.mouse.move(...from);
    await scene.page.mouse.down({ button });
    await scene.page.mouse.move(...to);
    await scene.page.mouse.up({ button });
  }

  test('a left drag orbits by 0.01 radian per pixel at a constant distance', () => withScene(async (scene) => {
    const [r0, phi0, theta0] = await scene.run(spherical);
    await drag(scene, [100, 100], [130, 110]);
    const [r, phi, theta] = await scene.run(spherical);
    assert.ok(Math.abs(r - r0) < 1e-9);
    assert.ok(Math.abs(theta - (theta0 - 0.3)) < 1e-9, `theta ${theta}`);
    assert.ok(Math.abs(phi - (phi0 + 0.1)) < 1e-9, `phi ${phi}`);
    assert.equal(await scene.run(() => isPanning), false);
  }));

  test('the polar angle is clamped between 0.1 and pi - 0.1', () => withScene(async (scene) => {
    await drag(scene, [160, 230], [160, 0]);
    assert.ok(Math.abs((await scene.run(spherical))[1] - 0.1) < 1e-9);
    await scene.run(() => resetCamera());
    await drag(scene, [160, 0], [160, 239]);
    assert.ok(Math.abs((await scene.run(spherical))[1] - (Math.PI - 0.1)) < 1e-9);
  }, { viewport: { width: 320, height: 240 } }));

  test('the right button, a disabled mouse and a drag after leaving the canvas do not orbit', () => withScene(async (scene) => {
    const start = await scene.run(cameraPos);
    await drag(scene, [100, 100], [150, 150], 'right');
    await scene.run(() => enableMouse(false));
    await drag(scene, [100, 100], [150, 150]);
    await scene.run(() => enableMouse(true));
    await scene.page.mouse.move(100, 100);
    await scene.page.mouse.down();
    await scene.page.mouse.move(400, 100); // leaves the page
    assert.equal(await scene.run(() => isPanning), false);
    await scene.page.mouse.move(150, 150);
    await scene.page.mouse.up();
    assert.deepEqual(await scene.run(cameraPos), start);
  }));

  test('the context menu is suppressed on the canvas', () => withScene(async (scene) => {
    const prevented = await scene.run(() => {
      const e = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      renderer.domElement.dispatchEvent(e);
      return e.defaultPrevented;
    });
    assert.equal(prevented, true);
  }));

  const wheelCases = [['away', 0, 100, 1.1], ['toward', 0, -100, 0.9], ['sideways', 80, 0, 0.9]];
  for (const [label, dx, dy, factor] of wheelCases) {
    test(`the wheel ${label} scales the offset by ${factor}`, () => withScene(async (scene) => {
      await scene.run(() => setCameraTarget('0', '1', '0'));
      await scene.page.mouse.move(160, 120);
      await scene.page.mouse.wheel(dx, dy);
      await scene.waitFor(() => camera.position.z !== 6);
      assertClose(await scene.run(cameraPos), [0, 1 + 2 * factor, 6 * factor], 9);
    }));
  }

  test('the wheel does nothing while the mouse is disabled', () => withScene(async (scene) => {
    const notPrevented = await scene.run(() => {
      enableMouse(false);
      const e = new WheelEvent('wheel', { deltaY: 100, cancelable: true });
      renderer.domElement.dispatchEvent(e);
      return !e.defaultPrevented;
    });
    assert.equal(notPrevented, true);
    assert.deepEqual(await scene.run(cameraPos), [0, 3, 6]);
  }));
});

describe('click picking', () => {
  // The ray through the centre of the view hits the front face of a unit box at the origin.
  const setup = "createBox('box','1','1','1','ff0000',0,0,0);enableClick(true)";

  test('a click on an object posts its name and the hit point with two decimals', () => withScene(async (scene) => {
    await scene.run(setup);
    await scene.takeMessages();
    await scene.page.mouse.click(160, 120);
    await scene.page.mouse.click(5, 5);
    assert.deepEqual(await scene.takeMessages(), ['click:box:0.00:0.25:0.50']);
  }));

  test('the name is the first entry that contains the hit object', () => withScene(async (scene) => {
    await scene.run(() => {
      // a model root registered by name, its mesh only below it
      const model = new THREE.Group();
      model.add(new THREE.Mesh(new THREE.BoxGeometry(1, 1, 1), new THREE.MeshPhongMaterial()));
      scene.add(model);
      objects['robot:arm'] = model;
      enableClick(true);
    });
    await scene.takeMessages();
    await scene.page.mouse.click(160, 120);
    assert.deepEqual(await scene.takeMessages(), ['click:robot:arm:0.00:0.25:0.50']);
  }));

  test('a hidden object is hit; clicks are not reported while click reporting is off', () => withScene(async (scene) => {
    await scene.run(setup + ";setVisible('box','false')");
    await scene.takeMessages();
    await scene.page.mouse.click(160, 120);
    await scene.run(() => { enableClick(false); enableMouse(false); });
    await scene.page.mouse.click(160, 120);
    assert.deepEqual(await scene.takeMessages(), ['click:box:0.00:0.25:0.50']);
  }));

  test('a drag that ends over an object is also a click', () => withScene(async (scene) => {
    await scene.run(setup + ";enableMouse(false)");
    await scene.takeMessages();
    await scene.page.mouse.move(150, 120);
    await scene.page.mouse.down();
    await scene.page.mouse.move(160, 120);
    await scene.page.mouse.up();
    assert.deepEqual(await scene.takeMessages(), ['click:box:0.00:0.25:0.50']);
  }));
});

describe('keys', () => {
  const enable = () => { keyboardEnabled = true; };

  test('a held key posts one key-down; the release posts once and empties lastKeyMsg', () => withScene(async (scene) => {
    await scene.run(enable);
    await scene.takeMessages();
    await scene.page.mouse.click(10, 10); // the canvas takes focus, so keys pass canvas and document
    await scene.page.keyboard.down('KeyA');
    await scene.page.keyboard.down('KeyA'); // auto-repeat
    await scene.page.keyboard.down('KeyA');
    assert.equal(await scene.run(() => lastKeyMsg), 'keydown:KeyA:a');
    await scene.page.keyboard.up('KeyA');
    assert.deepEqual(await scene.takeMessages(), ['keydown:KeyA:a', 'keyup:KeyA:a']);
    assert.equal(await scene.run(() => lastKeyMsg), '');
    assert.deepEqual(await scene.run(() => ({ ...keysDown })), { KeyA: false, a: false });
    assert.equal(await scene.run(() => document.activeElement === renderer.domElement), true);
  }));

  test('the same key pressed again after its release is posted again', () => withScene(async (scene) => {
    await scene.run(enable);
    await scene.takeMessages();
    await scene.page.keyboard.press('Space');
    await scene.page.keyboard.press('Space');
    assert.deepEqual(await scene.takeMessages(),
      ['keydown:Space: ', 'keyup:Space: ', 'keydown:Space: ', 'keyup:Space: ']);
  }));

  test('holding A then pressing B posts both key-downs; Shift+A keeps the case', () => withScene(async (scene) => {
    await scene.run(enable);
    await scene.takeMessages();
    await scene.page.keyboard.down('KeyA');
    await scene.page.keyboard.down('KeyB');
    await scene.page.keyboard.up('KeyB');
    await scene.page.keyboard.up('KeyA');
    await scene.page.keyboard.down('Shift');
    await scene.page.keyboard.down('KeyA');
    const heldA = await scene.run(() => keysDown.a);
    await scene.page.keyboard.up('KeyA');
    await scene.page.keyboard.up('Shift');
    assert.deepEqual(await scene.takeMessages(), [
      'keydown:KeyA:a', 'keydown:KeyB:b', 'keyup:KeyB:b', 'keyup:KeyA:a',
      'keydown:ShiftLeft:Shift', 'keydown:KeyA:A', 'keyup:KeyA:A', 'keyup:ShiftLeft:Shift',
    ]);
    assert.equal(heldA, true);
    assert.equal(await scene.run(() => 'A' in keysDown), false);
  }));

  test('keys are ignored while the keyboard is off', () => withScene(async (scene) => {
    await scene.takeMessages();
    await scene.page.keyboard.press('KeyA');
    assert.deepEqual(await scene.takeMessages(), []);
    assert.deepEqual(await scene.run(() => ({ ...keysDown, msg: lastKeyMsg })), { msg: '' });
  }));
});

describe('frame loop', () => {
  test('an exception in a frame loses only that frame: the next one was requested first', () => withScene(async (scene) => {
    const drawn = () => renderer.info.render.frame;
    const before = await scene.run(drawn);
    await scene.run(() => anims.push({ name: 'broken', obj: null, rx: 0, ry: 0, rz: 0 }));
    await assert.rejects(scene.frames(1));
    assert.equal(await scene.run(drawn), before, 'the broken frame draws nothing');
    scene.pageErrors.length = 0;
    await scene.run(() => { anims = []; });
    await scene.frames(1);
    assert.equal(await scene.run(drawn), before + 1);
  }));

  test('physics is copied onto objects before target movement shifts them', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ffffff');
      const steps = [];
      physicsWorld = { step: (...args) => steps.push(args) };
      physicsBodies.b = { position: { x: 1, y: 2, z: 3 }, quaternion: { x: 0, y: 0, z: 0.6, w: 0.8 } };
      physicsBodies.ghost = { position: { x: 0, y: 0, z: 0 }, quaternion: { x: 0, y: 0, z: 0, w: 1 } };
      setTargetMove('b', '11', '3', '1');
      window.__veyraFrames(1);
      objects.b.position.set(1, 2, 3);
      const before = steps.length;
      physicsEnabled = true;
      window.__veyraFrames(1);
      return { before, steps, position: objects.b.position.toArray(), q: objects.b.quaternion.toArray() };
    });
    assert.equal(result.before, 0, 'the world is not stepped while physics is off');
    assert.equal(result.steps.length, 1);
    assert.equal(result.steps[0][0], 1 / 60);
    assert.equal(result.steps[0][2], 3);
    assertClose(result.position, [2, 2, 3], 9);
    assertClose(result.q, [0, 0, 0.6, 0.8], 9);
  }));

  test('the particle, smooth and target steps run only while their functions exist', () => withScene(async (scene) => {
    const calls = await scene.run(() => {
      const seen = [];
      window.updateParticles = (dt) => seen.push(typeof dt);
      updateSmoothMovement = null;
      updateTargetMovement = () => seen.push('target');
      window.__veyraFrames(2);
      return seen;
    });
    assert.deepEqual(calls, ['number', 'target', 'number', 'target']);
  }));
});
