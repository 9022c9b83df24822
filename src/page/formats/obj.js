
// ---- OBJ, with its MTL materials ----

var OBJ_FORMAT = { maker: 'loadOBJ', loader: 'OBJLoader', failure: messageWith('formatLoadFailed', { format: 'obj' }), responseType: 'text', problem: objProblem };

// OBJ is text: a NUL before the end (where some exporters leave one) marks binary data.
function objProblem(text) {
  return /\0/.test(text.replace(/\0+$/, '')) ? 'not an OBJ file (binary data)' : '';
}

// Gives the OBJ loader the materials of the MTL file, then goes on; a failed MTL file is reported
// and the model goes on without it, and so does one without the MTL loader, silently.
function loadObjMaterials(objLoader, mtlUrl, load, next) {
  if (!mtlUrl || typeof THREE.MTLLoader === 'undefined') { next(); return; }
  var mtlLoader = new THREE.MTLLoader(load.manager);
  mtlLoader.setResourcePath(folderOfUrl(mtlUrl));
  function withoutMaterials() {
    postMessageOf('mtlFailed', [load.name]);
    next();
  }
  function withMaterials(text) {
    var materials;
    try {
      materials = mtlLoader.parse(text, THREE.LoaderUtils.extractUrlBase(mtlUrl));
    } catch (error) {
      withoutMaterials();
      return;
    }
    materials.preload();
    objLoader.setMaterials(materials);
    next();
  }
  try {
    new THREE.FileLoader().load(mtlUrl, withMaterials, undefined, withoutMaterials);
  } catch (error) {
    withoutMaterials();  // an address the browser cannot request
  }
}

function loadOBJ(n, objUrl, mtlUrl, scale) {
  var objLoader = null;
  loadModelFile(OBJ_FORMAT, n, objUrl, uniformScale(scale, 1), function (text, load) {
    load.done(withGeometry(castingShadows(objLoader.parse(text))));
  }, function (load, next) {
    objLoader = new THREE.OBJLoader(load.manager);
    loadObjMaterials(objLoader, mtlUrl, load, next);
  });
}
