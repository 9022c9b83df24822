// Animations: rotation and movement records, camera animation, model clips, smooth and target movement.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, withScene as sceneFor } from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(() => browser.close());

async function withScene(body) {
  // position(n) is also defined inside the page, for the functions evaluated there
  return sceneFor(browser, body, { initScript: () => { window.position = (n) => objects[n].position.toArray(); } });
}

function assertClose(actual, expected, tolerance = 1e-9, label = '') {
  assert.equal(actual.length, expected.length, label);
  actual.forEach((v, i) => assert.ok(Math.abs(v - expected[i]) < tolerance, `${label} [${i}]: ${v} vs ${expected[i]}`));
}

const position = (n) => objects[n].position.toArray();
const box = "createBox('b','1','1','1','ff0000');";
const T0 = 1_700_000_000_000;

describe('rotation records', () => {
  test('rotateAnim adds its degrees per frame; a second call replaces the first', () => withScene(async (scene) => {
    await scene.run(box + "rotateAnim('b','1','2','-3')");
    await scene.frames(3);
    const deg = Math.PI / 180;
    assertClose(await scene.run(() => objects.b.rotation.toArray().slice(0, 3)), [3 * deg, 6 * deg, -9 * deg]);
    await scene.run("rotateAnim('b','0','10','0')");
    await scene.frames(2);
    assertClose(await scene.run(() => objects.b.rotation.toArray().slice(0, 3)), [3 * deg, 26 * deg, -9 * deg]);
    assert.equal(await scene.run(() => anims.length), 1);
  }));

  test('stopAnim leaves movements; stopAllAnims leaves camera, smooth and target movement', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      createBox('c', '1', '1', '1', 'ff0000');
      rotateAnim('b', '1', '1', '1');
      floatAnim('b', '1', '1');
      rotateAnim('c', '1', '1', '1');
      stopAnim('b');
      const afterStop = [anims.map((a) => a.name), moveAnims.map((m) => m.name)];
      cameraOrbitAnim('1');
      setSmoothMove('b', 'up');
      setTargetMove('c', '5', '5', '1');
      stopAllAnims();
      return { afterStop, afterAll: [anims.length, moveAnims.length, camAnim.type, smoothMove.b.active, targetMove.c.active] };
    });
    assert.deepEqual(got.afterStop, [['c'], ['b']]);
    assert.deepEqual(got.afterAll, [0, 0, 'orbit', true, true]);
  }));

  test('start functions ignore names that the dictionary does not hold', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      for (const n of ['nope', 'toString']) {
        rotateAnim(n, 1, 1, 1); moveTo(n, 1, 1, 1, 1); orbitAnim(n, 0, 0, 0, 1, 1); bounceAnim(n, 1, 1);
        floatAnim(n, 1, 1); setSmoothMove(n, 'up'); setTargetMove(n, 1, 1, 1); clampPosition(n, 0, 0, 0, 0);
      }
      return [anims.length, moveAnims.length, Object.keys(smoothMove).length, Object.keys(targetMove).length];
    });
    assert.deepEqual(got, [0, 0, 0, 0]);
  }));
});

describe('movement records', () => {
  test("a 'move' is linear on the wall clock and ends exactly at the target", () => withScene(async (scene) => {
    await scene.setNow(T0);
    await scene.run(box + "setPosition('b','0.1','0','0');moveTo('b','0.3','3','-7','2000')");
    const samples = [];
    for (const elapsed of [0, 500, 1000, 1999]) {
      await scene.setNow(T0 + elapsed);
      await scene.frames(1);
      samples.push(await scene.run(position, 'b'));
    }
    assertClose(samples[1], [0.15, 0.75, -1.75]);
    assertClose(samples[2], [0.2, 1.5, -3.5]);
    assert.equal(await scene.run(() => moveAnims.length), 1);
    await scene.setNow(T0 + 2600);
    await scene.frames(1);
    assert.deepEqual(await scene.run(position, 'b'), [0.3, 3, -7]);
    assert.equal(await scene.run(() => moveAnims.length), 0, 'the record removes itself');
  }));

  for (const dur of ['0', '', 'x']) {
    test(`moveTo with duration "${dur}" takes 1000 ms`, () => withScene(async (scene) => {
      await scene.setNow(T0);
      await scene.run(`${box}moveTo('b','10','0','0','${dur}')`);
      await scene.setNow(T0 + 500);
      await scene.frames(1);
      assertClose(await scene.run(position, 'b'), [5, 0, 0]);
    }));
  }

  test('a move to the point the object occupies keeps its record until the time is up', () => withScene(async (scene) => {
    await scene.setNow(T0);
    await scene.run(box + "moveTo('b','0','0','0','100')");
    await scene.setNow(T0 + 99);
    await scene.frames(1);
    assert.equal(await scene.run(() => moveAnims.length), 1);
    await scene.setNow(T0 + 100);
    await scene.frames(1);
    assert.equal(await scene.run(() => moveAnims.length), 0);
  }));

  test('a negative duration ends the move at once', () => withScene(async (scene) => {
    await scene.setNow(T0);
    await scene.run(box + "moveTo('b','4','0','0','-500')");
    await scene.setNow(T0 + 10);
    await scene.frames(1);
    assert.deepEqual([await scene.run(position, 'b'), await scene.run(() => moveAnims.length)], [[4, 0, 0], 0]);
  }));

  test('orbit places the object on the circle from the first frame', () => withScene(async (scene) => {
    await scene.run(box + "setPosition('b','9','9','9');orbitAnim('b','1','2','3','2','1.5')");
    await scene.frames(1);
    assertClose(await scene.run(position, 'b'), [1 + Math.cos(0.015) * 2, 2, 3 + Math.sin(0.015) * 2]);
    await scene.frames(99);
    assertClose(await scene.run(position, 'b'), [1 + Math.cos(1.5) * 2, 2, 3 + Math.sin(1.5) * 2]);
  }));

  test('bounce stays above its base; float swings around it; both write y only', () => withScene(async (scene) => {
    await scene.run(box + "createSphere('s','1','ff0000');setPosition('b','1','2','3');setPosition('s','0','-1','0');" +
      "bounceAnim('b','2','1');floatAnim('s','0.5','2')");
    await scene.frames(40);
    await scene.run("objects.b.position.x = 7");
    await scene.frames(40);
    const [b, s] = await scene.run(() => [position('b'), position('s')]);
    assertClose(b, [7, 2 + Math.abs(Math.sin(80 * 0.05)) * 2, 3]);
    assertClose(s, [0, -1 + Math.sin(80 * 0.04) * 0.5, 0]);
  }));

  test('a bounce started on a lifted object takes the lifted height as its base', () => withScene(async (scene) => {
    await scene.run(box + "bounceAnim('b','1','1')");
    await scene.frames(10);
    const lifted = await scene.run(() => objects.b.position.y);
    await scene.run("floatAnim('b','1','1')");
    assert.deepEqual(await scene.run(() => [moveAnims.length, moveAnims[0].type, moveAnims[0].baseY]), [1, 'float', lifted]);
    assert.ok(lifted > 0.4);
  }));

  test('a move and a smooth movement on one object: the smooth steps do not add up', () => withScene(async (scene) => {
    await scene.setNow(T0);
    await scene.run(box + "moveTo('b','0','0','10','1000');setSmoothMove('b','right')");
    await scene.setNow(T0 + 500);
    await scene.frames(3);
    assertClose(await scene.run(position, 'b'), [0.15, 0, 5]);
  }));
});

describe('camera animation', () => {
  test('cameraOrbitAnim(1) from the start view: about (6.708, 3, 0.067) after one frame', () => withScene(async (scene) => {
    await scene.run(() => cameraOrbitAnim('1'));
    await scene.frames(1);
    const p = await scene.run(() => camera.position.toArray());
    assertClose(p, [Math.sqrt(45) * Math.cos(0.01), 3, Math.sqrt(45) * Math.sin(0.01)]);
    assertClose(p, [6.708, 3, 0.067], 5e-4);
  }));

  test('a camera orbit follows the target and keeps looking at it; stopCameraAnim stops it', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      setCameraPos('0', '0', '5');
      cameraOrbitAnim('50');
      panCamera('-10', '0'); // the target moves to x = 1
      window.__veyraFrames(1);
      const p = camera.position.toArray();
      const aim = camera.getWorldDirection(new THREE.Vector3())
        .distanceTo(new THREE.Vector3(camTarget.x, camTarget.y, camTarget.z).sub(camera.position).normalize());
      stopCameraAnim();
      window.__veyraFrames(1);
      return { p, aim, still: camera.position.toArray(), camAnim };
    });
    assertClose(got.p, [1 + 5 * Math.cos(0.5), 0, 5 * Math.sin(0.5)]);
    assert.ok(got.aim < 1e-6);
    assert.deepEqual(got.still, got.p);
    assert.equal(got.camAnim, null);
  }));

  test('cameraMoveTo runs on the wall clock, looks at the target, ends exactly and overrides resetCamera', () => withScene(async (scene) => {
    await scene.setNow(T0);
    await scene.run(() => cameraMoveTo('4', '3', '2', ''));
    await scene.setNow(T0 + 250);
    await scene.run(() => resetCamera());
    await scene.frames(1);
    assertClose(await scene.run(() => camera.position.toArray()), [1, 3, 5]);
    await scene.setNow(T0 + 1000);
    await scene.frames(1);
    const got = await scene.run(() => ({
      p: camera.position.toArray(), anim: camAnim,
      dir: camera.getWorldDirection(new THREE.Vector3()).toArray(),
    }));
    assert.deepEqual(got.p, [4, 3, 2]);
    assert.equal(got.anim, null);
    assertClose(got.dir, [-4 / Math.sqrt(29), -3 / Math.sqrt(29), -2 / Math.sqrt(29)], 1e-6);
  }));
});

describe('model clips', () => {
  // A model with two clips, registered as a loader does.
  const addModel = () => {
    createBox('m', '1', '1', '1', 'ffffff');
    const track = (name) => new THREE.NumberKeyframeTrack('.position[x]', [0, 1], [0, 1]);
    const clips = [new THREE.AnimationClip('spin', 1, [track()]), new THREE.AnimationClip('jump', 1, [track()])];
    const mixer = new THREE.AnimationMixer(objects.m);
    mixers.push({ name: 'm', mixer, clips });
    mixer.clipAction(clips[0]).play();
  };
  const running = () => mixers[0].clips.filter((c) => mixers[0].mixer.existingAction(c)?.isRunning()).map((c) => c.name);

  test('playModelAnim picks a clip by exact name, the first for empty text, none for an unknown name', () => withScene(async (scene) => {
    await scene.run(addModel);
    const got = await scene.run(`(() => { const running = ${running}; const r = [];
      playModelAnim('m', 'jump'); r.push(running());
      playModelAnim('m', ''); r.push(running());
      playModelAnim('m', 'Jump'); r.push(running());
      playModelAnim('m', 'jump'); stopModelAnim('m'); r.push(running());
      playModelAnim('other', 'jump'); return r; })()`);
    assert.deepEqual(got, [['jump'], ['spin'], [], []]);
  }));

  test('getModelAnims lists clip names in file order; empty text without a record', () => withScene(async (scene) => {
    await scene.run(addModel);
    assert.deepEqual(await scene.run(() => [getModelAnims('m'), getModelAnims('never')]), ['spin,jump', '']);
  }));

  test('mixers advance by the frame time and go with their model', () => withScene(async (scene) => {
    await scene.run(addModel);
    await scene.run(() => { clock = { getDelta: () => 0.25 }; }); // a frame time of a quarter second
    await scene.frames(2);
    assert.equal(await scene.run(() => mixers[0].mixer.time), 0.5);
    assert.deepEqual(await scene.run(() => { removeObject('m'); return [mixers.length, getModelAnims('m')]; }), [0, '']);
  }));
});

describe('smooth movement', () => {
  const r = Math.PI / 2;
  const directions = [
    ['up', [0, -0.15], [r, 0, 0]], ['down', [0, 0.15], [-r, 0, 0]],
    ['left', [-0.15, 0], [0, 0, -r]], ['right', [0.15, 0], [0, 0, r]],
    ['upleft', [-0.105, -0.105], [r, 0, 0]], ['upright', [0.105, -0.105], [r, 0, 0]],
    ['downleft', [-0.105, 0.105], [-r, 0, 0]], ['downright', [0.105, 0.105], [-r, 0, 0]],
    // The field's other words, and every word in any letter case.
    ['forward', [0, -0.15], [r, 0, 0]], ['back', [0, 0.15], [-r, 0, 0]],
    ['Up', [0, -0.15], [r, 0, 0]], ['LEFT', [-0.15, 0], [0, 0, -r]], ['Forward', [0, -0.15], [r, 0, 0]],
    ['BACK', [0, 0.15], [-r, 0, 0]], ['DownRight', [0.105, 0.105], [-r, 0, 0]],
  ];
  test('every direction steps by smoothSpeed (0.7 of it diagonally) and sets the rotation', () => withScene(async (scene) => {
    const got = await scene.run((list) => list.map(([dir]) => {
      createBox(dir, '1', '1', '1', 'ffffff');
      setPosition(dir, '0', '2', '0');
      setRotation(dir, '10', '20', '30');
      setSmoothMove(dir, dir);
      return dir;
    }), directions);
    assert.equal(got.length, directions.length);
    await scene.frames(1);
    for (const [dir, [dx, dz], rotation] of directions) {
      const [p, rot] = await scene.run((n) => [objects[n].position.toArray(), objects[n].rotation.toArray().slice(0, 3)], dir);
      assertClose(p, [dx, 2, dz], 1e-12, dir);
      assertClose(rot, rotation, 1e-12, dir);
    }
  }));

  test('an unknown direction and speed 0 move nothing; a stopped record stays', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('a', '1', '1', '1', 'ffffff');
      createBox('b', '1', '1', '1', 'ffffff');
      setRotation('a', '10', '0', '0');
      setSmoothMove('a', 'upward');
      setSmoothMove('b', 'down');
      stopSmoothMove('b');
      window.__veyraFrames(1);
      const first = [position('a'), objects.a.rotation.x, position('b'), smoothMove.b];
      setSmoothMove('a', 'up');
      setSmoothSpeed('0');
      window.__veyraFrames(1);
      return [...first, position('a'), objects.a.rotation.x];
    });
    const deg10 = 10 * Math.PI / 180;
    assert.deepEqual(got, [[0, 0, 0], deg10, [0, 0, 0], { dir: 'down', active: false }, [0, 0, 0], deg10]);
  }));

  test('setSmoothSpeed applies to all objects; records act on whoever holds the name', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('a', '1', '1', '1', 'ffffff');
      setSmoothMove('a', 'right');
      setSmoothSpeed('0.5');
      removeObject('a');
      window.__veyraFrames(1);
      createSphere('a', '1', 'ffffff');
      window.__veyraFrames(2);
      setSmoothLerp('0.7');
      return [position('a'), smoothLerp];
    });
    assert.deepEqual(got, [[1, 0, 0], 0.7]);
  }));
});

describe('target movement', () => {
  test('5 units at speed 0.1: at most 50 steps, stops within 0.1, not snapped', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ffffff');
      setPosition('b', '0', '1', '0');
      setTargetMove('b', '3', '4', '');
      let frames = 0;
      while (targetMove.b.active && frames < 100) { window.__veyraFrames(1); frames++; }
      const p = objects.b.position;
      return { frames, dist: Math.hypot(3 - p.x, 4 - p.z), y: p.y, speed: targetMove.b.speed };
    });
    assert.equal(got.speed, 0.1, 'default speed');
    assert.ok(got.frames <= 51, `${got.frames} frames`);
    assert.ok(got.dist < 0.1 && got.dist > 0, `distance ${got.dist}`);
    assert.equal(got.y, 1);
  }));

  test('at speed 0.5 an object 0.35 before the target overshoots to 0.15 beyond and back', () => withScene(async (scene) => {
    const xs = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ffffff');
      setTargetMove('b', '0.35', '0', '0.5');
      const seen = [];
      for (let i = 0; i < 4; i++) { window.__veyraFrames(1); seen.push(objects.b.position.x); }
      return [...seen, targetMove.b.active];
    });
    assertClose(xs.slice(0, 4), [0.5, 0, 0.5, 0], 1e-9);
    assert.equal(xs[4], true, 'it never arrives');
  }));

  test('stopTargetMove deactivates the record and the object stays', () => withScene(async (scene) => {
    const got = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ffffff');
      setTargetMove('b', '10', '0', '1');
      window.__veyraFrames(1);
      stopTargetMove('b');
      window.__veyraFrames(2);
      return [position('b'), targetMove.b.active];
    });
    assert.deepEqual(got, [[1, 0, 0], false]);
  }));
});

describe('clampPosition', () => {
  const cases = [
    [['5', '2', '-7'], ['-1', '1', '-1', '1'], [1, 2, -1]],
    [['0.5', '2', '0.25'], ['-1', '1', '-1', '1'], [0.5, 2, 0.25]],
    [['0', '0', '0'], ['5', '-5', '3', '-3'], [5, 0, 3]],
  ];
  for (const [start, bounds, expected] of cases) {
    test(`from (${start}) into x ${bounds[0]}..${bounds[1]}, z ${bounds[2]}..${bounds[3]}`, () => withScene(async (scene) => {
      const got = await scene.run(([s, b]) => {
        createBox('b', '1', '1', '1', 'ffffff');
        setPosition('b', ...s);
        clampPosition('b', ...b);
        return position('b');
      }, [start, bounds]);
      assert.deepEqual(got, expected);
    }));
  }
});
