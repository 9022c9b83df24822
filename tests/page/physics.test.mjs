// Physics with the real cannon.js world, collision tests and groups.
import { test, before, after, describe } from 'node:test';
import assert from 'node:assert/strict';
import { launchBrowser, withScene as sceneFor } from './harness.mjs';
import { makeModelFixtures, serveDrive } from './fixture_server.mjs';

let browser;
let fixtures;
before(async () => { fixtures = makeModelFixtures(); browser = await launchBrowser(); });
after(async () => { await browser.close(); fixtures.remove(); });

// Every frame advances exactly one fixed physics step.
function fixedFrameTime() { clock.getDelta = () => 1 / 60; }

async function withScene(body, options = {}) {
  return sceneFor(browser, async (scene) => {
    await scene.run(fixedFrameTime);
    await body(scene);
  }, options);
}

const triple = (text) => text.split(',').map(Number);

describe('world', () => {
  test('enablePhysics: zero is a gravity, empty or unreadable text takes Earth\'s; the world is kept', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      const first = enablePhysics('0', '0', '0');
      const world = physicsWorld;
      const none = physicsWorld.gravity.toArray();
      enablePhysics('', '', 'x');
      const earth = physicsWorld.gravity.toArray();
      enablePhysics('1', '-2', '3');
      return {
        first, none, earth, again: physicsWorld.gravity.toArray(), same: world === physicsWorld,
        broadphase: physicsWorld.broadphase instanceof CANNON.NaiveBroadphase, iterations: physicsWorld.solver.iterations,
      };
    });
    assert.deepEqual(result, {
      first: true, none: [0, 0, 0], earth: [0, -9.82, 0], again: [1, -2, 3], same: true, broadphase: true, iterations: 10,
    });
    assert.deepEqual(await scene.takeMessages(), ['ready', 'physics:enabled', 'physics:enabled', 'physics:enabled']);
  }));

  test('without a world the physics functions do nothing; without cannon.js enablePhysics fails', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      createBox('b', '1', '1', '1', 'ff0000');
      setGravity('0', '1', '0');
      return { added: addPhysicsBody('b', 'box', '1', '', ''), world: physicsWorld, enabled: enablePhysics('', '', '') };
    });
    assert.deepEqual(result, { added: false, world: null, enabled: false });
    assert.deepEqual(await scene.takeMessages(), ['ready', 'error:Cannon.js not loaded']);
  }, { library: (url, bytes) => (url.includes('cannon') ? null : bytes) }));

  test('a box dropped onto a ground plane comes to rest on it; disablePhysics stops the world', () => withScene(async (scene) => {
    await scene.run(() => {
      enablePhysics('', '', '');
      createPlane('floor', '10', '10', '888888');
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '0', '3', '0');
      createBox('beyond', '1', '1', '1', 'ff0000');
      setPosition('beyond', '40', '2', '0');
      addPhysicsBody('floor', 'plane', '5', '', '');
      addPhysicsBody('b', 'box', '1', '', '');
      addPhysicsBody('beyond', 'box', '1', '', '');
    });
    await scene.frames(240);
    const rest = await scene.run(() => ({ y: objects.b.position.y, v: getVelocity('b'), floorMass: physicsBodies.floor.mass, beyond: objects.beyond.position.y }));
    assert.ok(Math.abs(rest.y - 0.5) < 0.02, `box centre at ${rest.y}`);
    assert.ok(Math.abs(rest.beyond - 0.5) < 0.02, `the plane body is unbounded: ${rest.beyond}`);
    assert.ok(triple(rest.v).every((v) => Math.abs(v) < 0.05), rest.v);
    assert.equal(rest.floorMass, 0, 'a plane is static whatever the mass');
    await scene.run(() => { disablePhysics(); setVelocity('b', '0', '5', '0'); });
    await scene.frames(10);
    assert.ok(Math.abs((await scene.run(() => objects.b.position.y)) - rest.y) < 1e-9, 'no step while off');
  }));
});

describe('bodies', () => {
  test('shapes are sized from world-space bounds; zero is a mass, friction and bounciness, empty text takes the default', () => withScene(async (scene) => {
    const bodies = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('box', '1', '2', '3', 'ff0000');
      createSphere('ball', '1', 'ff0000');
      createCylinder('can', '0.5', '0.5', '2', 'ff0000');
      createBox('scaled', '1', '1', '1', 'ff0000');
      setScale('scaled', '2', '4', '6');
      const added = [
        addPhysicsBody('box', 'Box', '0', '0', '0'),
        addPhysicsBody('ball', 'SPHERE', '2', '0.1', '0.9'),
        addPhysicsBody('can', 'cylinder', '', '', ''),
        addPhysicsBody('scaled', 'box', '3', '', ''),
        addPhysicsBody('box', 'cone', '1', '', ''),
        addPhysicsBody('nothing', 'box', '1', '', ''),
      ];
      const shape = (n) => physicsBodies[n].shapes[0];
      return {
        added,
        box: shape('box').halfExtents.toArray(), boxMass: physicsBodies.box.mass, boxStatic: physicsBodies.box.type === CANNON.Body.STATIC,
        boxMaterial: [physicsBodies.box.material.friction, physicsBodies.box.material.restitution],
        ball: shape('ball').radius, ballMass: physicsBodies.ball.mass,
        ballMaterial: [physicsBodies.ball.material.friction, physicsBodies.ball.material.restitution],
        can: [shape('can') instanceof CANNON.Cylinder, physicsBodies.can.mass],
        canMaterial: [physicsBodies.can.material.friction, physicsBodies.can.material.restitution],
        scaled: shape('scaled').halfExtents.toArray(),
      };
    });
    assert.deepEqual(bodies.added, [true, true, true, true, false, false]);
    assert.deepEqual(bodies.box, [0.5, 1, 1.5]);
    assert.equal(bodies.boxMass, 0, 'mass "0" makes a static body');
    assert.equal(bodies.boxStatic, true);
    assert.deepEqual(bodies.boxMaterial, [0, 0]);
    assert.ok(Math.abs(bodies.ball - 1) < 1e-6, `radius ${bodies.ball}`);
    assert.equal(bodies.ballMass, 2);
    assert.deepEqual(bodies.ballMaterial, [0.1, 0.9]);
    assert.deepEqual(bodies.can, [true, 1]);
    assert.deepEqual(bodies.canMaterial, [0.5, 0.3]);
    assert.deepEqual(bodies.scaled, [1, 2, 3]);
  }));

  test('the body starts at the object\'s position and orientation', () => withScene(async (scene) => {
    const body = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '1', '2', '3');
      setRotation('b', '0', '90', '0');
      addPhysicsBody('b', 'box', '1', '', '');
      const q = objects.b.quaternion;
      const bq = physicsBodies.b.quaternion;
      return { p: physicsBodies.b.position.toArray(), q: [bq.x - q.x, bq.y - q.y, bq.z - q.z, bq.w - q.w] };
    });
    assert.deepEqual(body.p, [1, 2, 3]);
    assert.ok(body.q.every((d) => Math.abs(d) < 1e-12));
  }));

  test('velocity, impulse, force and freezing', () => withScene(async (scene) => {
    await scene.run(() => {
      enablePhysics('', '', '');
      setGravity('0', '0', '0');
      createBox('b', '1', '1', '1', 'ff0000');
      addPhysicsBody('b', 'box', '2', '', '');
    });
    assert.equal(await scene.run(() => getVelocity('b')), '0.000,0.000,0.000');
    assert.equal(await scene.run(() => getVelocity('none')), '0,0,0');
    assert.equal(await scene.run(() => { setVelocity('b', '1', '2', '3'); return getVelocity('b'); }), '1.000,2.000,3.000');
    // An impulse of 4 on a mass of 2 changes the velocity by 2 at once, without spin.
    assert.deepEqual(await scene.run(() => {
      applyImpulse('b', '4', '0', '0');
      return [getVelocity('b'), physicsBodies.b.angularVelocity.toArray()];
    }), ['3.000,2.000,3.000', [0, 0, 0]]);
    await scene.run(() => setAngularVelocity('b', '0', '3', '0'));
    assert.equal(await scene.run(() => physicsBodies.b.angularVelocity.y), 3);
  }));

  test('a force lasts at every step until replaced; sent again it does not pile up; zero and disabling end it', () => withScene(async (scene) => {
    await scene.run(() => {
      // A hair over one step per frame, so that rounding in the world's accumulator never skips a step.
      clock.getDelta = () => 1 / 60 + 1e-7;
      enablePhysics('', '', '');
      setGravity('0', '0', '0');
      ['b', 'off'].forEach((n) => {
        createBox(n, '1', '1', '1', 'ff0000');
        addPhysicsBody(n, 'box', '2', '', '');
        physicsBodies[n].linearDamping = 0;  // exact speeds
      });
      setPosition('off', '5', '0', '0');
      syncPhysicsBody('off');
      // 120 N on 2 kg: 1 unit per second more at each step of 1/60 s.
      applyForce('b', '0', '0', '120');
      applyForce('off', '0', '120', '0');
    });
    const speeds = [];
    const vz = () => physicsBodies.b.velocity.z;
    for (let frame = 0; frame < 3; frame++) {
      await scene.frames(1);
      speeds.push(await scene.run(vz));
      await scene.run(() => applyForce('b', '0', '0', '120'));  // every frame, as a publication's loop would
    }
    await scene.frames(2);
    speeds.push(await scene.run(vz));
    await scene.run(() => applyForce('b', '0', '0', '-240'));
    await scene.frames(1);
    speeds.push(await scene.run(vz));
    await scene.run(() => applyForce('b', '0', '0', '0'));
    await scene.frames(2);
    speeds.push(await scene.run(vz));
    speeds.forEach((v, i) => assert.ok(Math.abs(v - [1, 2, 3, 5, 3, 3][i]) < 1e-9, `speeds ${speeds}`));
    const [spin, offBefore] = await scene.run(() => [physicsBodies.b.angularVelocity.length(), physicsBodies.off.velocity.y]);
    assert.equal(spin, 0, 'applied at the body\'s position: no spin');
    assert.ok(Math.abs(offBefore - 8) < 1e-9, `the other body's force lasted 8 steps: ${offBefore}`);
    await scene.run(() => { disablePhysics(); enablePhysics('', '', ''); setGravity('0', '0', '0'); });
    await scene.frames(2);
    assert.equal(await scene.run(() => physicsBodies.off.velocity.y), offBefore, 'disabling physics ended the force');
  }));

  test('freezeBody stops a falling body for that moment only', () => withScene(async (scene) => {
    await scene.run(() => {
      enablePhysics('', '', '');
      createBox('b', '1', '1', '1', 'ff0000');
      setPosition('b', '0', '50', '0');
      addPhysicsBody('b', 'box', '1', '', '');
    });
    await scene.frames(30);
    const falling = await scene.run(() => physicsBodies.b.velocity.y);
    assert.ok(falling < -4, `falling at ${falling}`);
    assert.equal(await scene.run(() => { freezeBody('b'); return getVelocity('b'); }), '0.000,0.000,0.000');
    await scene.frames(1);
    const again = await scene.run(() => physicsBodies.b.velocity.y);
    assert.ok(Math.abs(again + 9.82 / 60) < 1e-6, `one step of gravity: ${again}`);
  }));

  test('mass, friction and restitution setters accept zero; a massless body ignores gravity and impulses', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('b', '1', '1', '1', 'ff0000');
      addPhysicsBody('b', 'box', '1', '', '');
      setPhysicsMass('b', '0');
      setPhysicsFriction('b', '0');
      setPhysicsRestitution('b', '0');
      applyImpulse('b', '0', '10', '0');
      return [physicsBodies.b.mass, physicsBodies.b.invMass, physicsBodies.b.material.friction, physicsBodies.b.material.restitution];
    });
    assert.deepEqual(result, [0, 0, 0, 0]);
    await scene.frames(20);
    assert.equal(await scene.run(() => getPosition('b')), '0.000,0.000,0.000');
  }));

  test('syncPhysicsBody copies the world pose and zeroes velocity; syncAllKinematic skips "floor"', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      enablePhysics('', '', '');
      createPivotGroup('pivot', '', '1', '0', '0');
      for (const n of ['floor', 'mover', 'dynamic']) {
        createBox(n, '1', '1', '1', 'ff0000');
        addPhysicsBody(n, 'box', '1', '', '');
      }
      setPhysicsMass('floor', '0');
      setPhysicsMass('mover', '0');
      for (const n of ['floor', 'mover', 'dynamic']) setPosition(n, '4', '5', '6');
      physicsBodies.mover.velocity.set(1, 1, 1);
      syncAllKinematic();
      objects.pivot.add(objects.dynamic);
      physicsBodies.dynamic.velocity.set(1, 1, 1);
      syncPhysicsBody('dynamic');
      syncPhysicsBody('nothing');
      return {
        floor: physicsBodies.floor.position.toArray(), mover: physicsBodies.mover.position.toArray(),
        moverV: physicsBodies.mover.velocity.toArray(),
        dynamic: physicsBodies.dynamic.position.toArray(), dynamicV: physicsBodies.dynamic.velocity.toArray(),
      };
    });
    assert.deepEqual(result, {
      floor: [0, 0, 0], mover: [4, 5, 6], moverV: [0, 0, 0], dynamic: [5, 5, 6], dynamicV: [0, 0, 0],
    });
  }));

  test('removePhysicsBody takes the body out of the world and leaves the object', () => withScene(async (scene) => {
    const result = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('b', '1', '1', '1', 'ff0000');
      addPhysicsBody('b', 'box', '1', '', '');
      const body = physicsBodies.b;
      removePhysicsBody('b');
      removePhysicsBody('b');
      return { inWorld: physicsWorld.bodies.includes(body), named: 'b' in physicsBodies, object: objectExists('b') };
    });
    assert.deepEqual(result, { inWorld: false, named: false, object: 'true' });
    await scene.frames(10);
    assert.equal(await scene.run(() => getPosition('b')), '0.000,0.000,0.000', 'no longer falls');
  }));

  test('sleep and wake follow cannon.js', () => withScene(async (scene) => {
    const states = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('b', '1', '1', '1', 'ff0000');
      addPhysicsBody('b', 'box', '1', '', '');
      sleepBody('b');
      const asleep = physicsBodies.b.sleepState;
      wakeBody('b');
      return [asleep, physicsBodies.b.sleepState];
    });
    assert.deepEqual(states, [2, 0]);
  }));
});

describe('bodies of loaded models', () => {
  // Loads the STL fixtures under their names and resolves once all are in the dictionary.
  async function loadStls(scene, files) {
    const drive = await serveDrive(scene, { '/fixtures/': fixtures.dir });
    for (const [name, file] of Object.entries(files)) {
      await scene.run(({ name, url }) => loadSTL(name, url, '1', ''), { name, url: drive.url(file) });
      await scene.waitForMessage('loaded:' + name);
    }
    return drive;
  }

  test('an off-centre model dropped on another comes to rest on it, and the two collide', () => withScene(async (scene) => {
    // The crate spans y 0..1 above its origin, the rock y 4..5: bodies centred on the origins
    // would leave the crate resting a metre under the drawn rock.
    const drive = await loadStls(scene, { rock: '/fixtures/offcentre/rock.stl', crate: '/fixtures/offcentre/crate.stl' });
    await scene.run(() => {
      enablePhysics('', '', '');
      addPhysicsBody('rock', 'box', '1', '', '');
      setPhysicsMass('rock', 0);
      setPosition('crate', '0', '8', '0');
      addPhysicsBody('crate', 'box', '1', '', '');
    });
    await scene.frames(240);
    const rest = await scene.run(() => ({
      crateBottom: new THREE.Box3().setFromObject(objects.crate).min.y,
      rockTop: new THREE.Box3().setFromObject(objects.rock).max.y,
      speed: physicsBodies.crate.velocity.length(),
      colliding: checkCollision('crate', 'rock'),
    }));
    assert.ok(Math.abs(rest.rockTop - 5) < 1e-6, `rock top ${rest.rockTop}`);
    assert.ok(Math.abs(rest.crateBottom - 5) < 0.05, `crate bottom ${rest.crateBottom} on the rock's top`);
    assert.ok(rest.speed < 0.05, `at rest (${rest.speed})`);
    assert.equal(rest.colliding, true);
    await drive.close();
  }));

  test('the shape sits at the bounds\' centre in the body\'s frame; a primitive\'s at its origin', () => withScene(async (scene) => {
    const drive = await loadStls(scene, { crate: '/fixtures/offcentre/crate.stl' });
    const placed = await scene.run(() => {
      enablePhysics('', '', '');
      createBox('box', '1', '2', '3', 'ff0000');
      setPosition('box', '1', '1', '1');
      setPosition('crate', '1', '2', '3');
      setRotation('crate', '0', '90', '0');
      const report = (n) => {
        addPhysicsBody(n, 'box', '1', '', '');
        const body = physicsBodies[n];
        const centre = body.pointToWorldFrame(body.shapeOffsets[0]);
        const bounds = new THREE.Box3().setFromObject(objects[n]).getCenter(new THREE.Vector3());
        return { offset: body.shapeOffsets[0].toArray(), centre: centre.toArray(), bounds: bounds.toArray() };
      };
      return { box: report('box'), crate: report('crate') };
    });
    assert.deepEqual(placed.box.offset, [0, 0, 0]);
    const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) < 1e-6);
    assert.ok(near(placed.crate.centre, placed.crate.bounds), `shape centre ${placed.crate.centre}, bounds centre ${placed.crate.bounds}`);
    assert.ok(!near(placed.crate.offset, [0, 0, 0]), 'the crate\'s shape is offset');
    await drive.close();
  }));
});

describe('collision tests and groups', () => {
  // Unit boxes along x, made inside the page.
  const BOXES_AT = `window.boxesAt = (places) => {
    for (const [n, x] of places) { createBox(n, '1', '1', '1', 'ff0000'); setPosition(n, String(x), '0', '0'); }
  };`;

  test('boxes that share a face collide; distance tests use positions', () => withScene(async (scene) => {
    await scene.run(BOXES_AT);
    const result = await scene.run((places) => {
      boxesAt(places);
      return [
        checkCollision('a', 'touching'), checkCollision('a', 'apart'), checkCollision('a', 'none'),
        checkCollisionRadius('a', 'apart', '1.5'), checkCollisionRadius('a', 'apart', '1.49'),
        checkCollisionRadius('a', 'apart', 'far'), checkCollisionRadius('a', 'none', '9'),
      ];
    }, [['a', 0], ['touching', 1], ['apart', 1.5]]);
    assert.deepEqual(result, [true, false, false, true, false, false, false]);
  }));

  test('groups hold names in order, once each, and skip the subject and missing names', () => withScene(async (scene) => {
    await scene.run(BOXES_AT);
    const result = await scene.run((places) => {
      boxesAt(places);
      for (const n of ['a', 'b', 'c', 'ghost', 'b', 'far']) setGroup(n, 'g');
      const before = [getGroup('g'), countGroup('g')];
      const hits = [checkGroupCollision('a', 'g'), checkGroupCollisionRadius('a', 'g', '1'), checkGroupCollision('missing', 'g')];
      removeFromGroup('b', 'g');
      removeFromGroup('zzz', 'g');
      const after = [getGroup('g'), countGroup('g')];
      clearGroup('g');
      return {
        before, hits, after, cleared: [getGroup('g'), countGroup('g'), 'g' in collisionGroups],
        missing: [getGroup('never'), countGroup('never'), checkGroupCollision('a', 'never')],
      };
    }, [['a', 0], ['b', 0.5], ['c', 1], ['far', 5]]);
    assert.deepEqual(result, {
      before: ['a,b,c,ghost,far', 5],
      hits: ['b,c', 'b,c', ''],
      after: ['a,c,ghost,far', 4],
      cleared: ['', 0, true],
      missing: ['', 0, ''],
    });
  }));
});
