
// ---- GLTF / GLB ----

var GLTF_FORMAT = { maker: 'loadModel', loader: 'GLTFLoader', failure: messageWith('gltfLoadFailed'), responseType: 'arraybuffer', problem: gltfProblem };
var GLTF1_UNSUPPORTED = 'glTF 1.0 is not supported, only glTF 2.0';

// glTF 1.0 keeps its meshes, nodes and accessors in dictionaries; 2.0 in arrays.
function isGltf1(json) {
  if (!json || typeof json !== 'object') return false;
  if (json.asset && /^1/.test(String(json.asset.version))) return true;
  return ['accessors', 'buffers', 'bufferViews', 'materials', 'meshes', 'nodes', 'scenes'].some(function (key) {
    return json[key] !== null && typeof json[key] === 'object' && !Array.isArray(json[key]);
  });
}

// GLB: "glTF", version, total length. JSON glTF: its version; a parse fault is the loader's to name.
function gltfProblem(buffer) {
  var bytes = new Uint8Array(buffer);
  if (asciiAt(bytes, 0, 'glTF')) {
    if (bytes.length < 12) return FILE_ENDS_EARLY;
    var view = new DataView(buffer);
    if (view.getUint32(4, true) < 2) return GLTF1_UNSUPPORTED;
    return view.getUint32(8, true) > bytes.length ? FILE_ENDS_EARLY : '';
  }
  try {
    return isGltf1(JSON.parse(THREE.LoaderUtils.decodeText(bytes))) ? GLTF1_UNSUPPORTED : '';
  } catch (e) {
    return '';
  }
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
  loadModelFile(GLTF_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    // A scene of only empty nodes, cameras or lights is a valid, empty model.
    parseGltf(buffer, url, load.manager, failingSafely(load.fail, function (gltf) {
      load.done(castingShadows(gltf.scene), gltf.animations);
    }), load.fail);
  });
}
