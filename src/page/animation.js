
// Removes, in place, every record of the list that carries the name.
function removeRecordsNamed(list, n) {
  for (var i = list.length - 1; i >= 0; i--) {
    if (list[i].name === n) list.splice(i, 1);
  }
}

function rotateAnim(n, sx, sy, sz) {
  var o = findObject(n);
  if (!o) return;
  stopAnim(n);
  anims.push({ name: n, obj: o, rx: toRadians(sx), ry: toRadians(sy), rz: toRadians(sz) });
}

function stopAnim(n) {
  removeRecordsNamed(anims, n);
}

function stopAllAnims() {
  anims = [];
  moveAnims = [];
}

// Starts a movement record for n, replacing any earlier one; fieldsFor(obj) gives the type's fields.
function startMovement(n, type, fieldsFor) {
  var o = findObject(n);
  if (!o) return;
  removeRecordsNamed(moveAnims, n);
  var record = fieldsFor(o);
  record.name = n;
  record.obj = o;
  record.type = type;
  moveAnims.push(record);
}

function positionOf(obj) {
  return { x: obj.position.x, y: obj.position.y, z: obj.position.z };
}

function pointOf(x, y, z) {
  return { x: parseFloat(x), y: parseFloat(y), z: parseFloat(z) };
}

function moveTo(n, x, y, z, dur) {
  startMovement(n, 'move', function (o) {
    return { start: positionOf(o), end: pointOf(x, y, z), duration: floatOr(dur, 1000), startTime: Date.now() };
  });
}

function orbitAnim(n, cx, cy, cz, radius, speed) {
  startMovement(n, 'orbit', function () {
    return {
      cx: parseFloat(cx), cy: parseFloat(cy), cz: parseFloat(cz),
      radius: parseFloat(radius), speed: parseFloat(speed), angle: 0
    };
  });
}

function bounceAnim(n, height, speed) {
  startMovement(n, 'bounce', function (o) {
    return { baseY: o.position.y, height: parseFloat(height), speed: parseFloat(speed), angle: 0 };
  });
}

function floatAnim(n, amount, speed) {
  startMovement(n, 'float', function (o) {
    return { baseY: o.position.y, amount: parseFloat(amount), speed: parseFloat(speed), angle: 0 };
  });
}

// Progress of a timed move from 0 to 1 on the wall clock. A negative duration ends at once
// instead of running away from the target for ever.
function moveProgress(record) {
  if (!(record.duration > 0)) return 1;
  return Math.min((Date.now() - record.startTime) / record.duration, 1);
}

// Places a vector on the straight line of a timed move; returns true once the end is reached,
// where the vector stands exactly on the end point.
function applyTimedMove(record, vector) {
  var t = moveProgress(record);
  if (t >= 1) {
    vector.set(record.end.x, record.end.y, record.end.z);
    return true;
  }
  var s = record.start, e = record.end;
  vector.set(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, s.z + (e.z - s.z) * t);
  return false;
}

var movementSteps = {
  move: function (r) {
    return applyTimedMove(r, r.obj.position);
  },
  orbit: function (r) {
    r.angle += r.speed * 0.01;
    r.obj.position.set(r.cx + Math.cos(r.angle) * r.radius, r.cy, r.cz + Math.sin(r.angle) * r.radius);
    return false;
  },
  bounce: function (r) {
    r.angle += r.speed * 0.05;
    r.obj.position.y = r.baseY + Math.abs(Math.sin(r.angle)) * r.height;
    return false;
  },
  float: function (r) {
    r.angle += r.speed * 0.02;
    r.obj.position.y = r.baseY + Math.sin(r.angle) * r.amount;
    return false;
  }
};

// Frame step: rotation records, in array order.
function updateRotations() {
  for (var i = 0; i < anims.length; i++) {
    var a = anims[i];
    a.obj.rotation.x += a.rx;
    a.obj.rotation.y += a.ry;
    a.obj.rotation.z += a.rz;
  }
}

// Frame step: movement records, last to first so that a finished one can be removed on the way.
function updateMovements() {
  for (var i = moveAnims.length - 1; i >= 0; i--) {
    var step = ownEntry(movementSteps, moveAnims[i].type);
    if (step && step(moveAnims[i])) moveAnims.splice(i, 1);
  }
}

function cameraMoveTo(x, y, z, dur) {
  camAnim = {
    type: 'move', start: positionOf(camera), end: pointOf(x, y, z),
    duration: floatOr(dur, 1000), startTime: Date.now()
  };
}

function cameraOrbitAnim(speed) {
  camAnim = { type: 'orbit', speed: parseFloat(speed), angle: 0, radius: cameraOffset().length() };
}

function stopCameraAnim() {
  camAnim = null;
}

// Frame step: the camera animation.
function updateCameraAnim() {
  if (!camAnim) return;
  if (camAnim.type === 'move') {
    var done = applyTimedMove(camAnim, camera.position);
    aimCamera();
    if (done) camAnim = null;
  } else if (camAnim.type === 'orbit') {
    camAnim.angle += camAnim.speed * 0.01;
    camera.position.x = camTarget.x + Math.cos(camAnim.angle) * camAnim.radius;
    camera.position.z = camTarget.z + Math.sin(camAnim.angle) * camAnim.radius;
    aimCamera();
  }
}

// Frame step: animation clips of loaded models, in real time.
function updateMixers(dt) {
  for (var i = 0; i < mixers.length; i++) mixers[i].mixer.update(dt);
}

function firstMixerRecord(n) {
  for (var i = 0; i < mixers.length; i++) {
    if (mixers[i].name === n) return mixers[i];
  }
  return null;
}

function playModelAnim(n, anim) {
  var record = firstMixerRecord(n);
  if (!record) return;
  record.mixer.stopAllAction();
  var clip = null;
  if (typeof anim === 'string' && anim !== '') {
    for (var i = 0; i < record.clips.length && !clip; i++) {
      if (record.clips[i].name === anim) clip = record.clips[i];
    }
  } else {
    clip = record.clips[0] || null;
  }
  if (clip) record.mixer.clipAction(clip).play();
}

function stopModelAnim(n) {
  var record = firstMixerRecord(n);
  if (record) record.mixer.stopAllAction();
}

function getModelAnims(n) {
  var record = firstMixerRecord(n);
  if (!record) return '';
  return record.clips.map(function (clip) { return clip.name; }).join(',');
}

function setSmoothMove(n, dir) {
  if (!findObject(n)) return;
  smoothMove[n] = { dir: dir, active: true };
}

function stopSmoothMove(n) {
  var record = ownEntry(smoothMove, n);
  if (record) record.active = false;
}

function setSmoothSpeed(spd) {
  smoothSpeed = parseFloat(spd);
}

function setSmoothLerp(lrp) {
  smoothLerp = parseFloat(lrp);
}

// Step per direction (in any letter case) as multiples of smoothSpeed along x and z, and the
// rotation then set; forward and back are up and down.
var smoothDirections = {
  up:        { x: 0,    z: -1,   rotation: [Math.PI / 2, 0, 0] },
  down:      { x: 0,    z: 1,    rotation: [-Math.PI / 2, 0, 0] },
  left:      { x: -1,   z: 0,    rotation: [0, 0, -Math.PI / 2] },
  right:     { x: 1,    z: 0,    rotation: [0, 0, Math.PI / 2] },
  upleft:    { x: -0.7, z: -0.7, rotation: [Math.PI / 2, 0, 0] },
  upright:   { x: 0.7,  z: -0.7, rotation: [Math.PI / 2, 0, 0] },
  downleft:  { x: -0.7, z: 0.7,  rotation: [-Math.PI / 2, 0, 0] },
  downright: { x: 0.7,  z: 0.7,  rotation: [-Math.PI / 2, 0, 0] }
};
smoothDirections.forward = smoothDirections.up;
smoothDirections.back = smoothDirections.down;

function updateSmoothMovement() {
  for (var n in smoothMove) {
    var record = smoothMove[n];
    var o = findObject(n);
    if (!record || !record.active || !o) continue;
    var d = ownEntry(smoothDirections, String(record.dir).toLowerCase());
    if (!d) continue;
    var dx = d.x * smoothSpeed, dz = d.z * smoothSpeed;
    if (dx === 0 && dz === 0) continue;
    o.position.x += dx;
    o.position.z += dz;
    o.rotation.set(d.rotation[0], d.rotation[1], d.rotation[2]);
  }
}

function setTargetMove(n, tx, tz, spd) {
  if (!findObject(n)) return;
  targetMove[n] = { tx: parseFloat(tx), tz: parseFloat(tz), speed: floatOr(spd, 0.1), active: true };
}

function stopTargetMove(n) {
  var record = ownEntry(targetMove, n);
  if (record) record.active = false;
}

function updateTargetMovement() {
  for (var n in targetMove) {
    var record = targetMove[n];
    var o = findObject(n);
    if (!record || !record.active || !o) continue;
    var dx = record.tx - o.position.x, dz = record.tz - o.position.z;
    var dist = Math.sqrt(dx * dx + dz * dz);
    if (dist < 0.1) {
      record.active = false;
      continue;
    }
    o.position.x += dx / dist * record.speed;
    o.position.z += dz / dist * record.speed;
  }
}

function clampPosition(n, minX, maxX, minZ, maxZ) {
  var o = findObject(n);
  if (!o) return;
  o.position.x = Math.max(parseFloat(minX), Math.min(parseFloat(maxX), o.position.x));
  o.position.z = Math.max(parseFloat(minZ), Math.min(parseFloat(maxZ), o.position.z));
}
