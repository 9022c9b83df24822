
// ---- Model loaders: GLTF/GLB, OBJ (+MTL), STL, PLY, FBX, 3DS, SVG ----

// A hexadecimal colour argument; only empty or unreadable text takes the fallback (000000 is black).
function colourOr(text, fallback) {
  var value = parseInt(text, 16);
  return isNaN(value) ? fallback : value;
}

// A mesh colour: hexadecimal text, "cccccc" when empty or left out, black when unreadable.
function meshColour(color) {
  return parseInt(color === '' || color === undefined ? 'cccccc' : color, 16);
}

// The URL up to and including its last "/", or empty text.
function folderOfUrl(url) {
  var text = String(url);
  return text.substring(0, text.lastIndexOf('/') + 1);
}

function modelProgress(n) {
  return function (event) {
    if (event && event.total) {
      sendMsg('progress:' + n + ':' + Math.round(event.loaded / event.total * 100));
    }
  };
}

// What a failed load says: the loader's message, or for a failed request its status and address.
function loadErrorText(error, url) {
  var request = error && error.target;
  if (request instanceof XMLHttpRequest) {
    if (request.status === 404) return 'file not found (HTTP 404): ' + url;
    if (request.status > 0) return 'HTTP ' + request.status + (request.statusText ? ' ' + request.statusText : '') + ': ' + url;
    return 'no response from ' + url;
  }
  return (error && error.message) || 'unknown';
}

function modelFailure(prefix, standIn, url) {
  return function (error) {
    releaseStandIn(standIn);
    sendMsg(prefix + standIn.name + ':' + loadErrorText(error, url));
  };
}

// Fails the load with the problem a check found.
function refuseIf(problem) {
  if (problem) throw new Error(problem);
}

// A completion handler running use(value); a fault thrown there fails the load.
function failingSafely(fail, use) {
  return function (value) {
    try {
      use(value);
    } catch (error) {
      fail(error);
    }
  };
}

// Fetches a model file with progress reports and hands its content to use(content, fail).
function fetchModelFile(standIn, url, prefix, responseType, use) {
  var fail = modelFailure(prefix, standIn, url);
  var fileLoader = new THREE.FileLoader();
  fileLoader.setResponseType(responseType);
  fileLoader.load(url, failingSafely(fail, function (content) { use(content, fail); }),
    modelProgress(standIn.name), fail);
}

// The loading manager of one model's own files (textures, buffers): each that fails is reported.
function modelFilesManager(n) {
  var manager = new THREE.LoadingManager();
  manager.onError = function (url) { sendMsg('warn:file_failed:' + n + ':' + url); };
  return manager;
}

// A model's name exists from the load on: an empty group stands in for the model, at the
// model's scale, and takes what is done to it meanwhile (place, turn, scale, visibility, objects
// attached below it, animations); the model takes its place when it arrives.
function modelStandIn(n, sx, sy, sz) {
  var group = new THREE.Group();
  group.scale.set(sx, sy, sz);
  var standIn = { name: n, group: group, former: ownEntry(objects, n) };
  scene.add(group);
  objects[n] = group;
  return standIn;
}

// Every name and animation record holding one object holds the other instead.
function putInPlaceOf(old, object) {
  for (var k in objects) {
    if (objects[k] === old) objects[k] = object;
  }
  [anims, moveAnims].forEach(function (records) {
    records.forEach(function (record) { if (record.obj === old) record.obj = object; });
  });
}

// A failed load: objects attached meanwhile move up to the stand-in's parent, and the name goes
// back to what held it before the load (or to nothing).
function releaseStandIn(standIn) {
  var group = standIn.group;
  var parent = group.parent;
  while (group.children.length > 0) {
    if (parent) parent.add(group.children[0]);
    else group.remove(group.children[0]);
  }
  if (parent) parent.remove(group);
  if (findObject(standIn.name) !== group) return;
  if (standIn.former) objects[standIn.name] = standIn.former;
  else delete objects[standIn.name];
}

// The model takes the stand-in's transform, children and place in the scene and the dictionary,
// starts its first clip when it has any, and is reported loaded.
function registerModel(standIn, model, clips) {
  var group = standIn.group;
  model.position.copy(group.position);
  model.quaternion.copy(group.quaternion);
  model.scale.copy(group.scale);
  model.visible = group.visible;
  while (group.children.length > 0) model.add(group.children[0]);
  if (group.parent) {
    group.parent.add(model);
    group.parent.remove(group);
  }
  putInPlaceOf(group, model);
  if (clips && clips.length > 0) {
    var mixer = new THREE.AnimationMixer(model);
    mixer.clipAction(clips[0]).play();
    mixers.push({ name: standIn.name, mixer: mixer, clips: clips });
  }
  sendMsg('loaded:' + standIn.name);
}

// Lets every mesh cast and receive shadows and registers the model.
function placeModel(standIn, model, clips) {
  model.traverse(function (part) {
    if (part.isMesh) {
      part.castShadow = true;
      part.receiveShadow = true;
    }
  });
  registerModel(standIn, model, clips);
}

// As placeModel, for formats whose file without anything to draw is damaged.
function placeDrawnModel(standIn, model, clips) {
  refuseIf(hasGeometry(model) ? '' : NO_GEOMETRY);
  placeModel(standIn, model, clips);
}

// The shared GLTF loader parses with this load's manager, so that its files report to it.
function parseGltf(buffer, url, manager, onLoad, onError) {
  var shared = gltfLoader.manager;
  gltfLoader.manager = manager;
  try {
    gltfLoader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url), onLoad, onError);
  } finally {
    gltfLoader.manager = shared;
  }
}

function loadModel(n, url, scale) {
  var size = floatOr(scale, 1);
  if (!gltfLoader) { sendMsg('error:GLTFLoader not available'); return; }
  sendMsg('loading:' + n + ':' + url);
  var standIn = modelStandIn(n, size, size, size);
  fetchModelFile(standIn, url, 'error:load_failed:', 'arraybuffer', function (buffer, fail) {
    refuseIf(gltfProblem(buffer));
    // A scene of only empty nodes, cameras or lights is a valid, empty model.
    parseGltf(buffer, url, modelFilesManager(n), failingSafely(fail, function (gltf) {
      placeModel(standIn, gltf.scene, gltf.animations);
    }), fail);
  });
}

function loadOBJ(n, objUrl, mtlUrl, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.OBJLoader === 'undefined') { sendMsg('error:OBJLoader not available'); return; }
  var manager = modelFilesManager(n);
  var objLoader = new THREE.OBJLoader(manager);
  var mtlLoader = typeof THREE.MTLLoader === 'undefined' ? null : new THREE.MTLLoader(manager);
  var standIn = modelStandIn(n, size, size, size);
  function loadGeometry() {
    fetchModelFile(standIn, objUrl, 'error:obj_load_failed:', 'text', function (text) {
      refuseIf(objProblem(text));
      placeDrawnModel(standIn, objLoader.parse(text), null);
    });
  }
  function withoutMaterials() {
    sendMsg('warn:mtl_failed:' + n);
    loadGeometry();
  }
  if (!mtlUrl || !mtlLoader) { loadGeometry(); return; }
  mtlLoader.setResourcePath(folderOfUrl(mtlUrl));
  new THREE.FileLoader().load(mtlUrl, function (text) {
    var materials;
    try {
      materials = mtlLoader.parse(text, THREE.LoaderUtils.extractUrlBase(mtlUrl));
    } catch (error) {
      withoutMaterials();
      return;
    }
    materials.preload();
    objLoader.setMaterials(materials);
    loadGeometry();
  }, undefined, withoutMaterials);
}

function loadSTL(n, url, scale, color) {
  var size = floatOr(scale, 1);
  var colour = meshColour(color);
  sendMsg('loading:' + n + ':' + url);
  if (typeof THREE.STLLoader === 'undefined') { sendMsg('error:STLLoader not available'); return; }
  var standIn = modelStandIn(n, size, size, size);
  fetchModelFile(standIn, url, 'error:stl_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(stlProblem(buffer));
    var geometry = new THREE.STLLoader().parse(buffer);
    geometry.computeVertexNormals();
    var material = new THREE.MeshPhongMaterial({ color: colour, specular: 0x111111, shininess: 200 });
    placeDrawnModel(standIn, new THREE.Mesh(geometry, material), null);
  });
}

// Colour properties as other exporters name them, read as the loader's own.
var PLY_PROPERTY_NAMES = Object.assign(nameMap(), {
  diffuse_red: 'red', diffuse_green: 'green', diffuse_blue: 'blue'
});

function loadPLY(n, url, scale, color) {
  var size = floatOr(scale, 1);
  var colour = meshColour(color);
  if (typeof THREE.PLYLoader === 'undefined') { sendMsg('error:PLYLoader not available'); return; }
  var standIn = modelStandIn(n, size, size, size);
  fetchModelFile(standIn, url, 'error:ply_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(plyProblem(buffer));
    var loader = new THREE.PLYLoader();
    loader.setPropertyNameMapping(PLY_PROPERTY_NAMES);
    var geometry = loader.parse(buffer);
    geometry.computeVertexNormals();
    var material = geometry.hasAttribute('color')
      ? new THREE.MeshStandardMaterial({ vertexColors: true })
      : new THREE.MeshPhongMaterial({ color: colour });
    placeDrawnModel(standIn, new THREE.Mesh(geometry, material), null);
  });
}

function loadFBX(n, url, scale) {
  var size = floatOr(scale, 1);
  sendMsg('loading:' + n + ':' + url);
  if (typeof THREE.FBXLoader === 'undefined') { sendMsg('error:FBXLoader not available'); return; }
  var loader = new THREE.FBXLoader(modelFilesManager(n));
  var standIn = modelStandIn(n, size, size, size);
  fetchModelFile(standIn, url, 'error:fbx_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(fbxProblem(buffer));
    var model = loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url));
    placeDrawnModel(standIn, model, model.animations);
  });
}

function load3DS(n, url, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.TDSLoader === 'undefined') { sendMsg('error:TDSLoader not available'); return; }
  var loader = new THREE.TDSLoader(modelFilesManager(n));
  loader.setResourcePath(folderOfUrl(url));
  var standIn = modelStandIn(n, size, size, size);
  fetchModelFile(standIn, url, 'error:3ds_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(tdsProblem(buffer));
    placeDrawnModel(standIn, loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url)), null);
  });
}

// The fill of one SVG path: the given colour, else the path's own fill, else grey.
function svgFillColour(path, color) {
  if (color) return parseInt(color, 16);
  var fill = path.userData && path.userData.style ? path.userData.style.fill : undefined;
  if (fill && fill !== 'none') return path.color.getHex();
  return 0x333333;
}

function loadSVG(n, url, scale, color, depth) {
  var size = floatOr(scale, 0.01);
  var thickness = floatOr(depth, 0.2);
  if (typeof THREE.SVGLoader === 'undefined') { sendMsg('error:SVGLoader not available'); return; }
  // The drawing's y axis points down, the scene's up.
  var standIn = modelStandIn(n, size, -size, size);
  fetchModelFile(standIn, url, 'error:svg_load_failed:', 'text', function (text) {
    refuseIf(svgProblem(text));
    var data = new THREE.SVGLoader().parse(text);
    var group = new THREE.Group();
    data.paths.forEach(function (path) {
      var colour = svgFillColour(path, color);
      path.toShapes(true).forEach(function (shape) {
        var geometry = new THREE.ExtrudeGeometry(shape, { depth: thickness, bevelEnabled: false });
        var material = new THREE.MeshPhongMaterial({ color: colour, side: THREE.DoubleSide });
        var mesh = new THREE.Mesh(geometry, material);
        mesh.castShadow = true;
        group.add(mesh);
      });
    });
    refuseIf(hasGeometry(group) ? '' : NO_GEOMETRY);
    registerModel(standIn, group, null);
  });
}
