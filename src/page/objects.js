
// Primitive meshes: a geometry with a Phong material of its own, at the origin, stored under n.
function addPrimitive(maker, n, geometry, materialOptions, castShadow, receiveShadow) {
  var mesh = new THREE.Mesh(geometry, new THREE.MeshPhongMaterial(materialOptions));
  mesh.castShadow = castShadow;
  mesh.receiveShadow = receiveShadow;
  registerObject(n, mesh, maker);
  return mesh;
}

function createBox(n, w, h, d, c) {
  addPrimitive('createBox', n, new THREE.BoxGeometry(parseFloat(w), parseFloat(h), parseFloat(d)),
    { color: hexColor(c) }, true, true);
}

function createSphere(n, r, c) {
  addPrimitive('createSphere', n, new THREE.SphereGeometry(parseFloat(r), 32, 32), { color: hexColor(c) }, true, false);
}

function createCylinder(n, rt, rb, h, c) {
  addPrimitive('createCylinder', n, new THREE.CylinderGeometry(parseFloat(rt), parseFloat(rb), parseFloat(h), 32),
    { color: hexColor(c) }, true, false);
}

function createPlane(n, w, h, c) {
  var plane = addPrimitive('createPlane', n, new THREE.PlaneGeometry(parseFloat(w), parseFloat(h)),
    { color: hexColor(c), side: THREE.DoubleSide }, false, true);
  plane.rotation.x = -Math.PI / 2;
}

function createCone(n, r, h, c) {
  addPrimitive('createCone', n, new THREE.ConeGeometry(parseFloat(r), parseFloat(h), 32), { color: hexColor(c) }, true, false);
}

function createTorus(n, r, t, c) {
  addPrimitive('createTorus', n, new THREE.TorusGeometry(parseFloat(r), parseFloat(t), 16, 48), { color: hexColor(c) }, true, false);
}

function setPosition(n, x, y, z) {
  var o = findObject(n);
  if (o) o.position.set(parseFloat(x), parseFloat(y), parseFloat(z));
}

function setRotation(n, x, y, z) {
  var o = findObject(n);
  if (o) o.rotation.set(toRadians(x), toRadians(y), toRadians(z));
}

function setScale(n, x, y, z) {
  var o = findObject(n);
  if (o) o.scale.set(parseFloat(x), parseFloat(y), parseFloat(z));
}

function moveObject(n, dx, dy, dz) {
  var o = findObject(n);
  if (!o) return;
  o.position.x += parseFloat(dx);
  o.position.y += parseFloat(dy);
  o.position.z += parseFloat(dz);
  var body = ownEntry(physicsBodies, n);
  if (body) body.position.set(o.position.x, o.position.y, o.position.z);
}

function lookAt(n, tx, ty, tz) {
  var o = findObject(n);
  if (o) o.lookAt(parseFloat(tx), parseFloat(ty), parseFloat(tz));
}

function setColor(n, c) {
  var o = findObject(n);
  if (o && o.material && o.material.color) o.material.color.setHex(hexColor(c));
}

function setOpacity(n, op) {
  var o = findObject(n);
  if (!o || !o.material) return;
  var value = parseFloat(op);
  o.material.transparent = value < 1;
  o.material.opacity = value;
}

function setVisible(n, v) {
  var o = findObject(n);
  if (o) o.visible = switchOn(v);
}

function setBackground(c) {
  scene.background = new THREE.Color(hexColor(c));
}

// The newest texture asked for, by the object that asked: it wins over older ones that arrive
// later, and a repeat set before it arrives goes onto it.
var askedTextures = new WeakMap();

function setTexture(n, url) {
  var asking = findObject(n);
  if (!asking) return;
  var texture = textureLoader.load(url, function () {
    var o = findObject(n);
    var newest = o ? askedTextures.get(o) : undefined;
    if (!o || !o.material || (newest !== undefined && newest !== texture)) return;
    o.material.map = texture;
    o.material.needsUpdate = true;
  }, undefined, function () {
    if (askedTextures.get(asking) === texture) askedTextures.delete(asking);
  });
  texture.wrapS = THREE.RepeatWrapping;
  texture.wrapT = THREE.RepeatWrapping;
  askedTextures.set(asking, texture);
}

function setTextureRepeat(n, rx, ry) {
  var o = findObject(n);
  if (!o || !o.material) return;
  var asked = askedTextures.get(o);
  var texture = asked && !asked.image ? asked : o.material.map;
  if (texture) texture.repeat.set(parseFloat(rx), parseFloat(ry));
}

function removeObject(n) {
  releaseName(n);
}

// The Clear action's reset (clearSceneState), and the overlay elements an author's script added
// to the document removed too.
function clearScene() {
  clearSceneState();
  var body = document.body;
  for (var i = body.children.length - 1; i >= 0; i--) {
    var el = body.children[i];
    if (el.tagName !== 'CANVAS' && el.tagName !== 'SCRIPT') body.removeChild(el);
  }
}

function setPivot(n, px, py, pz) {
  var o = findObject(n);
  if (!o || !o.geometry) return;
  var x = parseFloat(px), y = parseFloat(py), z = parseFloat(pz);
  o.geometry.translate(-x, -y, -z);
  o.position.x += x;
  o.position.y += y;
  o.position.z += z;
}

function createPivotGroup(n, child, px, py, pz) {
  var x = parseFloat(px), y = parseFloat(py), z = parseFloat(pz);
  var group = new THREE.Group();
  group.position.set(x, y, z);
  if (!registerObject(n, group, 'createPivotGroup')) return;
  var c = findObject(child);
  if (!c || c === group) return;
  group.add(c);
  c.position.set(-x, -y, -z);
}

function rotateAroundPivot(n, rx, ry, rz, px, py, pz) {
  var o = findObject(n);
  if (!o) return;
  var turn = new THREE.Euler(toRadians(rx), toRadians(ry), toRadians(rz), 'XYZ');
  var pivot = new THREE.Vector3(parseFloat(px), parseFloat(py), parseFloat(pz));
  o.position.sub(pivot).applyEuler(turn).add(pivot);
  o.rotation.x += turn.x;
  o.rotation.y += turn.y;
  o.rotation.z += turn.z;
}

function cloneObject(src, newName, x, y, z) {
  var o = findObject(src);
  if (!o) return false;
  var copy = o.clone();
  copy.position.set(parseFloat(x), parseFloat(y), parseFloat(z));
  return registerObject(newName, copy, 'cloneObject');
}
