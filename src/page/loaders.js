
// ---- Model loaders: GLTF/GLB, OBJ (+MTL), STL, PLY, FBX, 3DS, SVG ----

// A hexadecimal colour argument whose NaN or zero takes the fallback.
function colourOrDefault(text, fallback) {
  var value = parseInt(text, 16);
  return (isNaN(value) || value === 0) ? fallback : value;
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

function modelFailure(prefix, n, url) {
  return function (error) {
    sendMsg(prefix + n + ':' + loadErrorText(error, url));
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
function fetchModelFile(n, url, prefix, responseType, use) {
  var fail = modelFailure(prefix, n, url);
  var fileLoader = new THREE.FileLoader();
  fileLoader.setResponseType(responseType);
  fileLoader.load(url, failingSafely(fail, function (content) { use(content, fail); }), modelProgress(n), fail);
}

// The loading manager of one model's own files (textures, buffers): each that fails is reported.
function modelFilesManager(n) {
  var manager = new THREE.LoadingManager();
  manager.onError = function (url) { sendMsg('warn:file_failed:' + n + ':' + url); };
  return manager;
}

// Adds the model to the scene and the dictionary, starts its first clip when it has any,
// and reports it loaded.
function registerModel(n, model, clips) {
  scene.add(model);
  objects[n] = model;
  if (clips && clips.length > 0) {
    var mixer = new THREE.AnimationMixer(model);
    mixer.clipAction(clips[0]).play();
    mixers.push({ name: n, mixer: mixer, clips: clips });
  }
  sendMsg('loaded:' + n);
}

// Scales the model, lets every mesh cast and receive shadows, and registers it; a model with
// nothing to draw is refused.
function placeModel(n, model, scale, clips) {
  refuseIf(hasGeometry(model) ? '' : NO_GEOMETRY);
  model.scale.set(scale, scale, scale);
  model.traverse(function (part) {
    if (part.isMesh) {
      part.castShadow = true;
      part.receiveShadow = true;
    }
  });
  registerModel(n, model, clips);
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
  fetchModelFile(n, url, 'error:load_failed:', 'arraybuffer', function (buffer, fail) {
    refuseIf(gltfProblem(buffer));
    parseGltf(buffer, url, modelFilesManager(n), failingSafely(fail, function (gltf) {
      placeModel(n, gltf.scene, size, gltf.animations);
    }), fail);
  });
}

function loadOBJ(n, objUrl, mtlUrl, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.OBJLoader === 'undefined') { sendMsg('error:OBJLoader not available'); return; }
  var manager = modelFilesManager(n);
  var objLoader = new THREE.OBJLoader(manager);
  var mtlLoader = typeof THREE.MTLLoader === 'undefined' ? null : new THREE.MTLLoader(manager);
  function loadGeometry() {
    fetchModelFile(n, objUrl, 'error:obj_load_failed:', 'text', function (text) {
      refuseIf(objProblem(text));
      placeModel(n, objLoader.parse(text), size, null);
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
  fetchModelFile(n, url, 'error:stl_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(stlProblem(buffer));
    var geometry = new THREE.STLLoader().parse(buffer);
    geometry.computeVertexNormals();
    var material = new THREE.MeshPhongMaterial({ color: colour, specular: 0x111111, shininess: 200 });
    placeModel(n, new THREE.Mesh(geometry, material), size, null);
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
  fetchModelFile(n, url, 'error:ply_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(plyProblem(buffer));
    var loader = new THREE.PLYLoader();
    loader.setPropertyNameMapping(PLY_PROPERTY_NAMES);
    var geometry = loader.parse(buffer);
    geometry.computeVertexNormals();
    var material = geometry.hasAttribute('color')
      ? new THREE.MeshStandardMaterial({ vertexColors: true })
      : new THREE.MeshPhongMaterial({ color: colour });
    placeModel(n, new THREE.Mesh(geometry, material), size, null);
  });
}

function loadFBX(n, url, scale) {
  var size = floatOr(scale, 1);
  sendMsg('loading:' + n + ':' + url);
  if (typeof THREE.FBXLoader === 'undefined') { sendMsg('error:FBXLoader not available'); return; }
  var loader = new THREE.FBXLoader(modelFilesManager(n));
  fetchModelFile(n, url, 'error:fbx_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(fbxProblem(buffer));
    var model = loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url));
    placeModel(n, model, size, model.animations);
  });
}

function load3DS(n, url, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.TDSLoader === 'undefined') { sendMsg('error:TDSLoader not available'); return; }
  var loader = new THREE.TDSLoader(modelFilesManager(n));
  loader.setResourcePath(folderOfUrl(url));
  fetchModelFile(n, url, 'error:3ds_load_failed:', 'arraybuffer', function (buffer) {
    refuseIf(tdsProblem(buffer));
    placeModel(n, loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url)), size, null);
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
  fetchModelFile(n, url, 'error:svg_load_failed:', 'text', function (text) {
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
    // The drawing's y axis points down, the scene's up.
    group.scale.set(size, -size, size);
    registerModel(n, group, null);
  });
}
