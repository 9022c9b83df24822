
// ---- Effects: particles, explosions, sprites, lines, text labels ----

// The most particles one system holds: each frame moves every particle in script, and this many
// still keep a scene interactive in a software renderer.
var MAX_PARTICLES = 100000;

// A particle count: the whole number of the text, up to MAX_PARTICLES; zero, negative and
// non-finite counts make none; only empty or unreadable text takes the fallback.
function particleCount(text, fallback) {
  var whole = parseInt(text);
  var value = parseFloat(text);
  if (isNaN(whole) && isNaN(value)) return fallback;
  if (isNaN(whole) || whole < 0 || !isFinite(value)) return 0;
  return Math.min(whole, MAX_PARTICLES);
}

// Registers a particle system made from its typed arrays, at the origin.
function addParticleSystem(maker, n, positions, velocities, ages, life, material, isExplosion) {
  var geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
  var points = new THREE.Points(geometry, material);
  points.userData.vel = velocities;
  points.userData.ages = ages;
  points.userData.life = life;
  points.userData.active = true;
  if (isExplosion) points.userData.isExplosion = true;
  if (!registerObject(n, points, maker)) return false;
  particleSystems[n] = points;
  return true;
}

function createParticles(n, count, color, size, spread, life) {
  var total = particleCount(count, 50);
  var extent = floatOr(spread, 2);
  var lifetime = floatOr(life, 2);
  var positions = new Float32Array(total * 3);
  var velocities = new Float32Array(total * 3);
  var ages = new Float32Array(total);
  for (var i = 0; i < total; i++) {
    positions[i * 3] = (Math.random() - 0.5) * extent;
    positions[i * 3 + 1] = (Math.random() - 0.5) * extent;
    positions[i * 3 + 2] = (Math.random() - 0.5) * extent;
    velocities[i * 3] = (Math.random() - 0.5) * 2;
    velocities[i * 3 + 1] = Math.random() * 2 + 1;
    velocities[i * 3 + 2] = (Math.random() - 0.5) * 2;
    ages[i] = Math.random() * lifetime;
  }
  var material = new THREE.PointsMaterial({
    color: colourOr(color, 0xffaa00), size: floatOr(size, 0.1),
    transparent: true, opacity: 0.8, blending: THREE.NormalBlending
  });
  return addParticleSystem('createParticles', n, positions, velocities, ages, lifetime, material, false);
}

function explode(n, x, y, z, count, color, speed, life) {
  var total = particleCount(count, 30);
  var centre = [parseFloat(x), parseFloat(y), parseFloat(z)];
  var topSpeed = floatOr(speed, 5);
  var positions = new Float32Array(total * 3);
  var velocities = new Float32Array(total * 3);
  var ages = new Float32Array(total);
  for (var i = 0; i < total; i++) {
    var th = Math.random() * Math.PI * 2;
    var ph = Math.random() * Math.PI;
    var spd = Math.random() * topSpeed;
    positions[i * 3] = centre[0];
    positions[i * 3 + 1] = centre[1];
    positions[i * 3 + 2] = centre[2];
    velocities[i * 3] = Math.sin(ph) * Math.cos(th) * spd;
    velocities[i * 3 + 1] = Math.cos(ph) * spd;
    velocities[i * 3 + 2] = Math.sin(ph) * Math.sin(th) * spd;
  }
  var material = new THREE.PointsMaterial({
    color: colourOr(color, 0xff4400), size: 0.15,
    transparent: true, opacity: 1, blending: THREE.NormalBlending
  });
  return addParticleSystem('explode', n, positions, velocities, ages, floatOr(life, 1), material, true);
}

// Frame step: ages and moves every active system in place; finished explosions remove themselves.
// Walks the registry with for-in so that a frame allocates nothing.
function updateParticles(dt) {
  for (var n in particleSystems) {
    var system = particleSystems[n];
    if (system && system.userData.active) stepParticleSystem(n, system, dt);
  }
}

function stepParticleSystem(n, system, dt) {
  var data = system.userData;
  var attribute = system.geometry.attributes.position;
  var positions = attribute.array;
  var alive = false;
  for (var i = 0; i < data.ages.length; i++) {
    data.ages[i] += dt;
    if (data.ages[i] < data.life) {
      alive = true;
      positions[i * 3] += data.vel[i * 3] * dt;
      positions[i * 3 + 1] += data.vel[i * 3 + 1] * dt;
      positions[i * 3 + 2] += data.vel[i * 3 + 2] * dt;
      if (data.isExplosion) data.vel[i * 3 + 1] -= 9.8 * dt;
    } else if (!data.isExplosion) {
      data.ages[i] = 0;
    }
  }
  attribute.needsUpdate = true;
  if (!data.isExplosion) return;
  system.material.opacity = 1 - data.ages[0] / data.life;
  if (!alive) removeRegistered(particleSystems, n);
}

// Takes a registered effect out of the scene with its name.
function removeRegistered(registry, n) {
  if (ownEntry(registry, n)) releaseName(n);
}

function removeParticles(n) {
  removeRegistered(particleSystems, n);
}

// ---- Sprites ----

function addSprite(maker, n, material, w, h) {
  var sprite = new THREE.Sprite(material);
  sprite.scale.set(floatOr(w, 1), floatOr(h, 1), 1);
  if (!registerObject(n, sprite, maker)) return false;
  sprites[n] = sprite;
  return true;
}

// The sprite exists at once, drawing nothing until its image arrives; what is done to it meanwhile
// stays. An image that cannot be loaded gives a magenta sprite.
function createSprite(n, url, w, h) {
  var material = new THREE.SpriteMaterial({ transparent: true, visible: false });
  if (!addSprite('createSprite', n, material, w, h)) return;
  textureLoader.load(url, function (texture) {
    material.map = texture;
    material.visible = true;
    material.needsUpdate = true;
  }, undefined, function () {
    material.color.setHex(0xff00ff);
    material.visible = true;
  });
}

function createColorSprite(n, color, w, h) {
  addSprite('createColorSprite', n, new THREE.SpriteMaterial({ color: colourOr(color, 0xffffff), transparent: true }), w, h);
}

function setSpriteOpacity(n, op) {
  var sprite = ownEntry(sprites, n);
  if (sprite) sprite.material.opacity = parseFloat(op);
}

function billboardUpdate() {
  Object.keys(sprites).forEach(function (n) {
    if (sprites[n]) sprites[n].lookAt(camera.position);
  });
}

// ---- Lines ----

function writeLineEnds(positions, x1, y1, z1, x2, y2, z2) {
  [x1, y1, z1, x2, y2, z2].forEach(function (value, i) { positions[i] = parseFloat(value); });
}

function createLine(n, x1, y1, z1, x2, y2, z2, color, width) {
  var positions = new Float32Array(6);
  writeLineEnds(positions, x1, y1, z1, x2, y2, z2);
  var geometry = new THREE.BufferGeometry();
  geometry.setAttribute('position', new THREE.BufferAttribute(positions, 3));
  var material = new THREE.LineBasicMaterial({
    color: colourOr(color, 0xffffff), linewidth: floatOr(width, 1)
  });
  var line = new THREE.Line(geometry, material);
  if (!registerObject(n, line, 'createLine')) return false;
  lines[n] = line;
  return true;
}

function updateLine(n, x1, y1, z1, x2, y2, z2) {
  var line = ownEntry(lines, n);
  if (!line) return false;
  var attribute = line.geometry.attributes.position;
  writeLineEnds(attribute.array, x1, y1, z1, x2, y2, z2);
  attribute.needsUpdate = true;
  // The cached bounds would otherwise let culling and rays use the old ends.
  line.geometry.computeBoundingSphere();
  line.geometry.computeBoundingBox();
  return true;
}

function setLineColor(n, color) {
  var line = ownEntry(lines, n);
  if (line) line.material.color.setHex(parseInt(color, 16));
}

function removeLine(n) {
  removeRegistered(lines, n);
}

// ---- Text labels drawn onto a canvas ----

var LABEL_FONT = 'bold 64px Arial';
var LABEL_HEIGHT = 128;
var LABEL_MIN_WIDTH = 512;
var LABEL_MARGIN = 16;

// The label's canvas: 512 x 128, or as wide as its text; a text wider than the largest texture
// the renderer takes is drawn smaller to fit.
function textLabelTexture(text, colour) {
  var canvas = document.createElement('canvas');
  var context = canvas.getContext('2d');
  context.font = LABEL_FONT;
  var textWidth = Math.ceil(context.measureText(text).width) + 2 * LABEL_MARGIN;
  canvas.width = Math.min(Math.max(LABEL_MIN_WIDTH, textWidth), renderer.capabilities.maxTextureSize);
  canvas.height = LABEL_HEIGHT;
  var shrink = Math.min(1, canvas.width / textWidth);
  context.font = LABEL_FONT;  // resizing the canvas reset it
  context.fillStyle = '#' + ('000000' + colour.toString(16)).slice(-6);
  context.textAlign = 'center';
  context.textBaseline = 'middle';
  context.setTransform(shrink, 0, 0, shrink, canvas.width / 2, LABEL_HEIGHT / 2);
  context.fillText(text, 0, 0);
  var texture = new THREE.CanvasTexture(canvas);
  texture.needsUpdate = true;
  return texture;
}

// The label's width follows its canvas, so that the text keeps its shape at the label's height.
function fitLabelWidth(label) {
  var canvas = label.material.map.image;
  label.scale.x = label.scale.y * canvas.width / canvas.height;
}

function createText3D(n, text, size, color, x, y, z) {
  var height = floatOr(size, 1);
  var texture = textLabelTexture(text, colourOr(color, 0xffffff));
  var label = new THREE.Sprite(new THREE.SpriteMaterial({ map: texture, transparent: true }));
  label.scale.set(4 * height, height, 1);
  fitLabelWidth(label);
  label.position.set(parseFloat(x), parseFloat(y), parseFloat(z));
  label.userData.isText = true;
  label.userData.text = text;
  if (!registerObject(n, label, 'createText3D')) return false;
  textMeshes[n] = label;
  return true;
}

function updateText3D(n, text, color) {
  var label = ownEntry(textMeshes, n);
  if (!label) return false;
  var texture = textLabelTexture(text, colourOr(color, 0xffffff));
  label.material.map = texture;
  texture.needsUpdate = true;
  label.material.needsUpdate = true;
  fitLabelWidth(label);
  label.userData.text = text;
  return true;
}

function removeText3D(n) {
  removeRegistered(textMeshes, n);
}

// ---- Parenting ----

function attachTo(child, parent) {
  var childObject = findObject(child);
  var parentObject = findObject(parent);
  if (!childObject || !parentObject) return false;
  var worldPosition = childObject.getWorldPosition(new THREE.Vector3());
  scene.remove(childObject);
  parentObject.add(childObject);
  childObject.position.copy(worldPosition.sub(parentObject.getWorldPosition(new THREE.Vector3())));
  return true;
}

function detach(child) {
  var object = findObject(child);
  if (!object || !object.parent || object.parent === scene) return false;
  var worldPosition = object.getWorldPosition(new THREE.Vector3());
  object.parent.remove(object);
  scene.add(object);
  object.position.copy(worldPosition);
  return true;
}

function setParent(child, parent) {
  if (!findObject(child)) return false;
  if (!parent) return detach(child);
  return attachTo(child, parent);
}

// The first name, in map order, that holds the object; undefined when none does.
function nameOfObject(object) {
  for (var n in objects) {
    if (objects[n] === object) return n;
  }
  return undefined;
}

function getParent(n) {
  var object = findObject(n);
  if (!object || !object.parent || object.parent === scene) return '';
  return nameOfObject(object.parent) || '';
}

function getChildren(n) {
  var object = findObject(n);
  if (!object) return '';
  var names = [];
  object.traverse(function (part) {
    if (part === object) return;
    for (var name in objects) {
      if (objects[name] === part) names.push(name);
    }
  });
  return names.join(',');
}

// ---- Rays ----

// Nearest hit of the shared raycaster aimed through `mouse`, with the first name whose object
// passes `owns`; null when nothing is hit. World matrices are brought up to date first, so that
// a query right after a move (before the next frame is drawn) sees the scene as it now stands.
function nearestNamedHit(owns) {
  scene.updateMatrixWorld();
  camera.updateMatrixWorld();
  raycaster.setFromCamera(mouse, camera);
  var hits = raycaster.intersectObjects(Object.values(objects), true);
  if (hits.length === 0) return null;
  var hit = hits[0];
  for (var n in objects) {
    if (owns(objects[n], hit.object)) return { name: n, hit: hit };
  }
  return { name: 'unknown', hit: hit };
}

function hitAtScreen(sx, sy) {
  mouse.x = parseFloat(sx) / innerWidth * 2 - 1;
  mouse.y = -(parseFloat(sy) / innerHeight) * 2 + 1;
  return nearestNamedHit(function (object, hitObject) {
    return object === hitObject || hitObject.parent === object;
  });
}

function raycast(sx, sy) {
  var found = hitAtScreen(sx, sy);
  if (!found) return '';
  var p = found.hit.point;
  return [found.name, p.x.toFixed(3), p.y.toFixed(3), p.z.toFixed(3)].join(',');
}

function raycastFromCamera() {
  mouse.set(0, 0);
  var found = nearestNamedHit(function (object, hitObject) { return object === hitObject; });
  if (!found) return '';
  return found.name + ',' + found.hit.distance.toFixed(3);
}

function getObjectAtScreen(sx, sy) {
  var found = hitAtScreen(sx, sy);
  return found ? found.name : '';
}

// ---- Information ----

function formatTriple(x, y, z, digits) {
  return x.toFixed(digits) + ',' + y.toFixed(digits) + ',' + z.toFixed(digits);
}

function getPosition(n) {
  var object = findObject(n);
  if (!object) return '0,0,0';
  return formatTriple(object.position.x, object.position.y, object.position.z, 3);
}

function getRotation(n) {
  var object = findObject(n);
  if (!object) return '0,0,0';
  var degrees = 180 / Math.PI;
  var r = object.rotation;
  return formatTriple(r.x * degrees, r.y * degrees, r.z * degrees, 1);
}

function getBounds(n) {
  var object = findObject(n);
  if (!object) return '0,0,0';
  var size = new THREE.Box3().setFromObject(object).getSize(new THREE.Vector3());
  return formatTriple(size.x, size.y, size.z, 3);
}

function getDistance(n1, n2) {
  var a = findObject(n1);
  var b = findObject(n2);
  if (!a || !b) return '0';
  var from = a.getWorldPosition(new THREE.Vector3());
  return from.distanceTo(b.getWorldPosition(new THREE.Vector3())).toFixed(3);
}

function getObjectList() {
  return Object.keys(objects).join(',');
}

function getPositionX(n) {
  var object = findObject(n);
  return object ? object.position.x.toFixed(3) : '0';
}

function getPositionZ(n) {
  var object = findObject(n);
  return object ? object.position.z.toFixed(3) : '0';
}

function objectExists(n) {
  return findObject(n) ? 'true' : 'false';
}

function screenshot() {
  renderer.render(scene, camera);
  return renderer.domElement.toDataURL('image/png');
}
