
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

function modelFailure(prefix, n) {
  return function (error) {
    sendMsg(prefix + n + ':' + ((error && error.message) || 'unknown'));
  };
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

// Scales the model, lets every mesh cast and receive shadows, and registers it.
function placeModel(n, model, scale, clips) {
  model.scale.set(scale, scale, scale);
  model.traverse(function (part) {
    if (part.isMesh) {
      part.castShadow = true;
      part.receiveShadow = true;
    }
  });
  registerModel(n, model, clips);
}

function loadModel(n, url, scale) {
  var size = floatOr(scale, 1);
  if (!gltfLoader) { sendMsg('error:GLTFLoader not available'); return; }
  sendMsg('loading:' + n + ':' + url);
  gltfLoader.load(url, function (gltf) {
    placeModel(n, gltf.scene, size, gltf.animations);
  }, modelProgress(n), modelFailure('error:load_failed:', n));
}

function loadOBJ(n, objUrl, mtlUrl, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.OBJLoader === 'undefined') { sendMsg('error:OBJLoader not available'); return; }
  var objLoader = new THREE.OBJLoader();
  var mtlLoader = typeof THREE.MTLLoader === 'undefined' ? null : new THREE.MTLLoader();
  function loadGeometry() {
    objLoader.load(objUrl, function (model) {
      placeModel(n, model, size, null);
    }, modelProgress(n), modelFailure('error:obj_load_failed:', n));
  }
  if (!mtlUrl || !mtlLoader) { loadGeometry(); return; }
  mtlLoader.setResourcePath(folderOfUrl(mtlUrl));
  mtlLoader.load(mtlUrl, function (materials) {
    materials.preload();
    objLoader.setMaterials(materials);
    loadGeometry();
  }, undefined, function () {
    sendMsg('warn:mtl_failed:' + n);
    loadGeometry();
  });
}

function loadSTL(n, url, scale, color) {
  var size = floatOr(scale, 1);
  var colour = meshColour(color);
  sendMsg('loading:' + n + ':' + url);
  if (typeof THREE.STLLoader === 'undefined') { sendMsg('error:STLLoader not available'); return; }
  new THREE.STLLoader().load(url, function (geometry) {
    geometry.computeVertexNormals();
    var material = new THREE.MeshPhongMaterial({ color: colour, specular: 0x111111, shininess: 200 });
    placeModel(n, new THREE.Mesh(geometry, material), size, null);
  }, modelProgress(n), modelFailure('error:stl_load_failed:', n));
}

function loadPLY(n, url, scale, color) {
  var size = floatOr(scale, 1);
  var colour = meshColour(color);
  if (typeof THREE.PLYLoader === 'undefined') { sendMsg('error:PLYLoader not available'); return; }
  new THREE.PLYLoader().load(url, function (geometry) {
    geometry.computeVertexNormals();
    var material = geometry.hasAttribute('color')
      ? new THREE.MeshStandardMaterial({ vertexColors: true })
      : new THREE.MeshPhongMaterial({ color: colour });
    placeModel(n, new THREE.Mesh(geometry, material), size, null);
  }, modelProgress(n), modelFailure('error:ply_load_failed:', n));
}

function loadFBX(n, url, scale) {
  var size = floatOr(scale, 1);
  sendMsg('loading:' + n + ':' + url);
  if (typeof THREE.FBXLoader === 'undefined') { sendMsg('error:FBXLoader not available'); return; }
  new THREE.FBXLoader().load(url, function (model) {
    placeModel(n, model, size, model.animations);
  }, modelProgress(n), modelFailure('error:fbx_load_failed:', n));
}

function load3DS(n, url, scale) {
  var size = floatOr(scale, 1);
  if (typeof THREE.TDSLoader === 'undefined') { sendMsg('error:TDSLoader not available'); return; }
  var loader = new THREE.TDSLoader();
  loader.setResourcePath(folderOfUrl(url));
  loader.load(url, function (model) {
    placeModel(n, model, size, null);
  }, modelProgress(n), modelFailure('error:3ds_load_failed:', n));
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
  new THREE.SVGLoader().load(url, function (data) {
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
    // The drawing's y axis points down, the scene's up.
    group.scale.set(size, -size, size);
    registerModel(n, group, null);
  }, modelProgress(n), modelFailure('error:svg_load_failed:', n));
}
