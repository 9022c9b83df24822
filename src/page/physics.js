
// ---- Physics (cannon.js), collision tests, groups, keyboard queries ----

function enablePhysics(gx, gy, gz) {
  if (typeof CANNON === 'undefined') { postMessageOf('physicsMissing'); return false; }
  if (!physicsWorld) {
    physicsWorld = new CANNON.World();
    physicsWorld.broadphase = new CANNON.NaiveBroadphase();
    physicsWorld.solver.iterations = 10;
  }
  physicsWorld.gravity.set(numberOr(gx, 0), numberOr(gy, -9.82), numberOr(gz, 0));
  physicsEnabled = true;
  postMessageOf('physicsEnabled');
  return true;
}

function setGravity(x, y, z) {
  if (physicsWorld) physicsWorld.gravity.set(parseFloat(x), parseFloat(y), parseFloat(z));
}

// Stops stepping the world; the forces that last end with it.
function disablePhysics() {
  physicsEnabled = false;
  if (physicsWorld) physicsWorld.bodies.forEach(function (body) { body.preStep = null; });
}

// Builds the shape of a body from the size of the object's world-space bounds.
var physicsShapeBuilders = {
  box: function (size) {
    return new CANNON.Box(new CANNON.Vec3(size.x / 2, size.y / 2, size.z / 2));
  },
  sphere: function (size) {
    return new CANNON.Sphere(Math.max(size.x, size.y, size.z) / 2);
  },
  plane: function () {
    return new CANNON.Plane();
  },
  cylinder: function (size) {
    return new CANNON.Cylinder(size.x / 2, size.x / 2, size.y, 16);
  }
};

// Where the centre of the object's world-space bounds lies in the frame of a body placed at the
// object's position and turned by its rotation: zero for a shape centred on its origin, such as
// a primitive; a loaded model's origin is rarely its centre.
function boundsCentreInBodyFrame(object, bounds) {
  if (bounds.isEmpty()) return new CANNON.Vec3(0, 0, 0);
  var fromOrigin = bounds.getCenter(new THREE.Vector3()).sub(object.getWorldPosition(new THREE.Vector3()));
  fromOrigin.applyQuaternion(object.quaternion.clone().invert());
  return new CANNON.Vec3(fromOrigin.x, fromOrigin.y, fromOrigin.z);
}

function addPhysicsBody(n, shape, mass, friction, restitution) {
  var object = findObject(n);
  if (!physicsWorld || !object) return false;
  var kind = String(shape).toLowerCase();
  var build = ownEntry(physicsShapeBuilders, kind);
  if (!build) return false;
  var material = new CANNON.Material();
  material.friction = numberOr(friction, 0.5);
  material.restitution = numberOr(restitution, 0.3);
  var body = new CANNON.Body({ mass: kind === 'plane' ? 0 : numberOr(mass, 1), material: material });
  var bounds = new THREE.Box3().setFromObject(object);
  if (kind === 'plane') body.addShape(build());
  else body.addShape(build(bounds.getSize(new THREE.Vector3())), boundsCentreInBodyFrame(object, bounds));
  body.position.set(object.position.x, object.position.y, object.position.z);
  body.quaternion.set(object.quaternion.x, object.quaternion.y, object.quaternion.z, object.quaternion.w);
  physicsWorld.addBody(body);
  physicsBodies[n] = body;
  return true;
}

function bodyOf(n) {
  return ownEntry(physicsBodies, n);
}

function removePhysicsBody(n) {
  var body = bodyOf(n);
  if (!body) return;
  body.preStep = null;
  if (physicsWorld) physicsWorld.removeBody(body);
  delete physicsBodies[n];
}

function setPhysicsMass(n, mass) {
  var body = bodyOf(n);
  if (!body) return;
  body.mass = parseFloat(mass);
  body.updateMassProperties();
}

function setPhysicsFriction(n, f) {
  var body = bodyOf(n);
  if (body) body.material.friction = parseFloat(f);
}

function setPhysicsRestitution(n, r) {
  var body = bodyOf(n);
  if (body) body.material.restitution = parseFloat(r);
}

function syncPhysicsBody(n) {
  var body = bodyOf(n);
  var object = findObject(n);
  if (!body || !object) return;
  var position = object.getWorldPosition(new THREE.Vector3());
  var orientation = object.getWorldQuaternion(new THREE.Quaternion());
  body.position.set(position.x, position.y, position.z);
  body.quaternion.set(orientation.x, orientation.y, orientation.z, orientation.w);
  body.velocity.set(0, 0, 0);
  body.angularVelocity.set(0, 0, 0);
}

function syncAllKinematic() {
  Object.keys(physicsBodies).forEach(function (n) {
    if (n !== 'floor' && physicsBodies[n] && physicsBodies[n].mass === 0) syncPhysicsBody(n);
  });
}

// A force that lasts, like wind: added at the body's position at every step of the world until
// the next force for the body replaces it; a zero force ends it.
function applyForce(n, fx, fy, fz) {
  var body = bodyOf(n);
  if (!body) return;
  var force = new CANNON.Vec3(parseFloat(fx), parseFloat(fy), parseFloat(fz));
  body.preStep = force.isZero() ? null : function () { this.force.vadd(force, this.force); };
}

function applyImpulse(n, ix, iy, iz) {
  var body = bodyOf(n);
  if (body) body.applyImpulse(new CANNON.Vec3(parseFloat(ix), parseFloat(iy), parseFloat(iz)), body.position);
}

function setVelocity(n, vx, vy, vz) {
  var body = bodyOf(n);
  if (body) body.velocity.set(parseFloat(vx), parseFloat(vy), parseFloat(vz));
}

function setAngularVelocity(n, vx, vy, vz) {
  var body = bodyOf(n);
  if (body) body.angularVelocity.set(parseFloat(vx), parseFloat(vy), parseFloat(vz));
}

function getVelocity(n) {
  var body = bodyOf(n);
  if (!body) return '0,0,0';
  var v = body.velocity;
  return v.x.toFixed(3) + ',' + v.y.toFixed(3) + ',' + v.z.toFixed(3);
}

function freezeBody(n) {
  var body = bodyOf(n);
  if (!body) return;
  body.velocity.set(0, 0, 0);
  body.angularVelocity.set(0, 0, 0);
}

function wakeBody(n) {
  var body = bodyOf(n);
  if (body) body.wakeUp();
}

function sleepBody(n) {
  var body = bodyOf(n);
  if (body) body.sleep();
}

// ---- Collision tests without physics ----

function worldBox(object) {
  return new THREE.Box3().setFromObject(object);
}

function checkCollision(n1, n2) {
  var a = findObject(n1);
  var b = findObject(n2);
  if (!a || !b) return false;
  return worldBox(a).intersectsBox(worldBox(b));
}

function checkCollisionRadius(n1, n2, r) {
  var a = findObject(n1);
  var b = findObject(n2);
  var radius = parseFloat(r);
  if (!a || !b || isNaN(radius)) return false;
  return a.position.distanceTo(b.position) <= radius;
}

// ---- Collision groups ----

function groupOf(g) {
  return ownEntry(collisionGroups, g);
}

function setGroup(n, g) {
  var members = groupOf(g);
  if (!members) { members = []; collisionGroups[g] = members; }
  if (members.indexOf(n) < 0) members.push(n);
}

function removeFromGroup(n, g) {
  var members = groupOf(g);
  var at = members ? members.indexOf(n) : -1;
  if (at >= 0) members.splice(at, 1);
}

function getGroup(g) {
  var members = groupOf(g);
  return members ? members.join(',') : '';
}

function clearGroup(g) {
  collisionGroups[g] = [];
}

function countGroup(g) {
  var members = groupOf(g);
  return members ? members.length : 0;
}

// Names of group g, other than n and present in the dictionary, that pass the test against n.
function groupMembersHitting(n, g, hits) {
  var members = groupOf(g);
  var subject = findObject(n);
  if (!members || !subject) return '';
  return members.filter(function (m) {
    var other = findObject(m);
    return m !== n && other && hits(subject, other);
  }).join(',');
}

function checkGroupCollision(n, g) {
  var subject = findObject(n);
  var subjectBox = subject ? worldBox(subject) : null;
  return groupMembersHitting(n, g, function (a, other) {
    return subjectBox.intersectsBox(worldBox(other));
  });
}

function checkGroupCollisionRadius(n, g, r) {
  var radius = parseFloat(r);
  return groupMembersHitting(n, g, function (a, other) {
    return a.position.distanceTo(other.position) <= radius;
  });
}

// ---- Keyboard queries ----

function enableKeyboard(en) {
  keyboardEnabled = switchOn(en);
  Object.keys(keysDown).forEach(function (k) { delete keysDown[k]; });
  if (keyboardEnabled) {
    renderer.domElement.focus();
    setTimeout(function () { renderer.domElement.focus(); }, 100);
  }
}

function isKeyDown(k) {
  return ownEntry(keysDown, k) === true || ownEntry(keysDown, String(k).toLowerCase()) === true;
}

function getKeysDown() {
  return Object.keys(keysDown).filter(function (k) { return keysDown[k] === true; }).join(',');
}
