// Page state: shared by every command and author script, read and changed by name.
var scene = null;
var camera = null;
var renderer = null;
var clock = null;
var camTarget = { x: 0, y: 0, z: 0 };
var isPanning = false;
var lastX = 0;
var lastY = 0;
var mouseEnabled = true;
var clickEnabled = false;
var keysDown = nameMap();
var keyboardEnabled = false;
var lastKeyMsg = '';
// The object dictionary, a map without prototype: `'name' in objects` asks for a name, and every
// text ("toString", "__proto__") is an ordinary one. Assigning a map (the Clear action's statement
// assigns `{}`) copies its own entries into a fresh one and leaves the assigned object as it was;
// assigning anything else empties the dictionary.
var objectEntries = nameMap();
Object.defineProperty(window, 'objects', {
  get: function () { return objectEntries; },
  set: function (map) {
    var fresh = nameMap();
    if (map !== null && typeof map === 'object') {
      Object.keys(map).forEach(function (name) { fresh[name] = map[name]; });
    }
    objectEntries = fresh;
  },
  enumerable: true
});
var textureLoader = null;
var anims = [];
var moveAnims = [];
var camAnim = null;
var mixers = [];
var smoothMove = nameMap();
var smoothSpeed = 0.15;
var smoothLerp = 0.2;
var targetMove = nameMap();
var gltfLoader = null;
var physicsWorld = null;
var physicsBodies = nameMap();
var physicsEnabled = false;
var collisionGroups = nameMap();
var particleSystems = nameMap();
var sprites = nameMap();
var lines = nameMap();
var textMeshes = nameMap();
var raycaster = new THREE.Raycaster();
var mouse = new THREE.Vector2();

var DRACO_DECODER_PATH = 'https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/libs/draco/';

// A name-keyed map: every text is an ordinary key ("__proto__" and "constructor" too), and
// iteration follows property order as in any object.
function nameMap() {
  return Object.create(null);
}

// The entry of a name-keyed map, or null; inherited properties ("toString") are no entries.
function ownEntry(map, name) {
  return Object.prototype.hasOwnProperty.call(map, name) ? map[name] : null;
}

function findObject(n) {
  return ownEntry(objects, n);
}

// A size, scale or depth with a default: NaN and 0 (which could only hide the object) take it.
function floatOr(value, fallback) {
  var f = parseFloat(value);
  return isNaN(f) || f === 0 ? fallback : f;
}

// A hexadecimal colour argument; only empty or unreadable text takes the fallback (000000 is black).
function colourOr(text, fallback) {
  var value = parseInt(text, 16);
  return isNaN(value) ? fallback : value;
}

// A numeric argument with a default where zero is a value: only empty or unreadable text takes it.
function numberOr(value, fallback) {
  var f = parseFloat(value);
  return isNaN(f) ? fallback : f;
}

// A True/False switch: the value true, or "true", "1" or "yes" in any letter case.
function switchOn(value) {
  return value === true || /^(true|1|yes)$/i.test(String(value));
}

// A colour given as hexadecimal text; unreadable text gives black.
function hexColor(c) {
  var v = parseInt(c, 16);
  return isNaN(v) ? 0 : v;
}

function toRadians(deg) {
  return parseFloat(deg) * Math.PI / 180;
}

function addStandardLights() {
  scene.add(new THREE.AmbientLight(0xffffff, 0.4));
  var sun = new THREE.DirectionalLight(0xffffff, 0.8);
  sun.position.set(5, 10, 7);
  sun.castShadow = true;
  scene.add(sun);
}

function initScene(bg) {
  scene = new THREE.Scene();
  scene.background = new THREE.Color(bg || 0x1a1a2e);
  clock = new THREE.Clock();

  camera = new THREE.PerspectiveCamera(60, innerWidth / innerHeight, 0.1, 1000);
  camera.position.set(0, 3, 6);
  camera.lookAt(0, 0, 0);

  renderer = new THREE.WebGLRenderer({ antialias: true, preserveDrawingBuffer: true });
  renderer.setPixelRatio(devicePixelRatio);
  renderer.setSize(innerWidth, innerHeight);
  renderer.shadowMap.enabled = true;
  var canvas = renderer.domElement;
  document.body.appendChild(canvas);
  canvas.tabIndex = 1;
  canvas.style.outline = 'none';

  addStandardLights();

  textureLoader = new THREE.TextureLoader();
  if (THREE.GLTFLoader !== undefined) {
    gltfLoader = new THREE.GLTFLoader();
    if (THREE.DRACOLoader !== undefined) {
      var draco = new THREE.DRACOLoader();
      draco.setDecoderPath(DRACO_DECODER_PATH);
      gltfLoader.setDRACOLoader(draco);
    }
  }

  canvas.onmousedown = onMD;
  canvas.onmousemove = onMM;
  canvas.onmouseup = onMU;
  canvas.onmouseleave = onMU;
  canvas.onwheel = onWh;
  canvas.onclick = onCl;
  canvas.onkeydown = onKD;
  canvas.onkeyup = onKU;
  canvas.oncontextmenu = function (e) { e.preventDefault(); };
  document.onkeydown = onKD;
  document.onkeyup = onKU;
  document.body.onclick = function () { canvas.focus(); };

  window.onresize = onRs;
  window.addEventListener('pagehide', releaseDrawing);
  onRs();

  animate();
  postMessageOf('ready');
}

// A page that goes gives its drawing context back at once: the browser keeps the renderer
// process for the next page and would free the context only when that process collects the
// canvas, so that every closed scene's context stayed in the GPU process meanwhile.
function releaseDrawing() {
  if (renderer) renderer.forceContextLoss();
}

// A page made ahead of its scene starts again as that scene: its size, its clock, its "ready".
function startTakenScene() {
  onRs();
  clock.start();
  postMessageOf('ready');
}

function aimCamera() {
  camera.lookAt(camTarget.x, camTarget.y, camTarget.z);
}

function cameraOffset() {
  return camera.position.clone().sub(new THREE.Vector3(camTarget.x, camTarget.y, camTarget.z));
}

function placeCameraAtOffset(offset) {
  camera.position.set(camTarget.x + offset.x, camTarget.y + offset.y, camTarget.z + offset.z);
}

function setCameraPos(x, y, z) {
  camera.position.set(parseFloat(x), parseFloat(y), parseFloat(z));
  aimCamera();
}

function setCameraTarget(x, y, z) {
  camTarget = { x: parseFloat(x), y: parseFloat(y), z: parseFloat(z) };
  aimCamera();
}

function resetCamera() {
  camera.position.set(0, 3, 6);
  camTarget = { x: 0, y: 0, z: 0 };
  camera.lookAt(0, 0, 0);
}

function zoomCamera(f) {
  placeCameraAtOffset(cameraOffset().multiplyScalar(parseFloat(f)));
}

// Shifts the target and turns the camera to it at once; the camera stays where it is.
function panCamera(dx, dy) {
  camTarget.x -= parseFloat(dx) * 0.1;
  camTarget.y += parseFloat(dy) * 0.1;
  aimCamera();
}

function enableMouse(en) {
  mouseEnabled = switchOn(en);
}

function enableClick(en) {
  clickEnabled = switchOn(en);
}

function sendMsg(m) {
  if (window.chrome && window.chrome.webview) window.chrome.webview.postMessage(m);
}

// A message of the table MESSAGES by its id, its names (<format>, <loader>) filled in from names.
function messageWith(id, names) {
  if (!ownEntry(MESSAGES, id)) throw new Error('no message ' + id);
  return MESSAGES[id].replace(/<(\w+)>/g, function (whole, key) { return (names && ownEntry(names, key)) || whole; });
}

// The message id with its fields after it, joined by ':'.
function messageText(id, fields) {
  return messageWith(id) + (fields || []).join(':');
}

function postMessageOf(id, fields) {
  sendMsg(messageText(id, fields));
}

function onRs() {
  camera.aspect = innerWidth / innerHeight;
  camera.updateProjectionMatrix();
  renderer.setSize(innerWidth, innerHeight);
}

function onMD(e) {
  if (!mouseEnabled) return;
  if (e.button === 0) isPanning = true;
  lastX = e.clientX;
  lastY = e.clientY;
}

function onMM(e) {
  if (!mouseEnabled || !isPanning) return;
  var dx = (e.clientX - lastX) * 0.01;
  var dy = (e.clientY - lastY) * 0.01;
  var offset = cameraOffset();
  var s = new THREE.Spherical().setFromVector3(offset);
  s.theta -= dx;
  s.phi = Math.max(0.1, Math.min(Math.PI - 0.1, s.phi + dy));
  offset.setFromSpherical(s);
  placeCameraAtOffset(offset);
  aimCamera();
  lastX = e.clientX;
  lastY = e.clientY;
}

function onMU() {
  isPanning = false;
}

function onWh(e) {
  if (!mouseEnabled) return;
  e.preventDefault();
  placeCameraAtOffset(cameraOffset().multiplyScalar(e.deltaY > 0 ? 1.1 : 0.9));
}

// The first dictionary name whose object is the given object or holds it at any depth.
function nameContaining(obj) {
  for (var n in objects) {
    if (objects[n] && objects[n].getObjectById(obj.id)) return n;
  }
  return null;
}

function dictionaryObjects() {
  var list = [];
  for (var n in objects) list.push(objects[n]);
  return list;
}

function onCl(e) {
  if (!clickEnabled) return;
  var rect = renderer.domElement.getBoundingClientRect();
  var ndc = new THREE.Vector2(
    (e.clientX - rect.left) / rect.width * 2 - 1,
    -(e.clientY - rect.top) / rect.height * 2 + 1);
  var picker = new THREE.Raycaster();
  picker.setFromCamera(ndc, camera);
  var hits = picker.intersectObjects(dictionaryObjects(), true);
  if (hits.length === 0) return;
  var name = nameContaining(hits[0].object);
  if (name === null) return;
  var p = hits[0].point;
  postMessageOf('click', [name, p.x.toFixed(2), p.y.toFixed(2), p.z.toFixed(2)]);
}

// A key event aimed at the focused canvas reaches the handlers twice, at the canvas and again at
// the document; only its first pass counts, so a release is reported once.
function firstKeyPass(e) {
  if (e.veyraSeen) return false;
  e.veyraSeen = true;
  return true;
}

function onKD(e) {
  if (!keyboardEnabled || !firstKeyPass(e)) return;
  keysDown[e.code] = true;
  keysDown[e.key.toLowerCase()] = true;
  var msg = messageText('keydown', [e.code, e.key]);
  if (msg !== lastKeyMsg) {
    lastKeyMsg = msg;
    sendMsg(msg);
  }
}

function onKU(e) {
  if (!keyboardEnabled || !firstKeyPass(e)) return;
  keysDown[e.code] = false;
  keysDown[e.key.toLowerCase()] = false;
  postMessageOf('keyup', [e.code, e.key]);
  lastKeyMsg = '';
}

function stepPhysics(dt) {
  physicsWorld.step(1 / 60, dt, 3);
  for (var n in physicsBodies) {
    var body = physicsBodies[n];
    var obj = findObject(n);
    if (!body || !obj) continue;
    obj.position.set(body.position.x, body.position.y, body.position.z);
    obj.quaternion.set(body.quaternion.x, body.quaternion.y, body.quaternion.z, body.quaternion.w);
  }
}

// One frame. The next one is requested first, so an exception in a step loses only this frame.
function animate() {
  requestAnimationFrame(animate);
  var dt = clock.getDelta();
  updateRotations();
  updateMovements();
  updateCameraAnim();
  updateMixers(dt);
  if (physicsEnabled && physicsWorld) stepPhysics(dt);
  if (typeof updateParticles === 'function') updateParticles(dt);
  if (typeof updateSmoothMovement === 'function') updateSmoothMovement();
  if (typeof updateTargetMovement === 'function') updateTargetMovement();
  if (renderer && scene && camera) renderer.render(scene, camera);
}
