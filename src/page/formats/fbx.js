
// ---- FBX, binary or ASCII ----

var FBX_FORMAT = { maker: 'loadFBX', loader: 'FBXLoader', failure: messageWith('formatLoadFailed', { format: 'fbx' }), responseType: 'arraybuffer', problem: fbxProblem };

// Binary FBX: each top-level record gives the offset where it ends; none may lie past the file.
// ASCII and foreign files are the loader's to judge.
function fbxProblem(buffer) {
  var bytes = new Uint8Array(buffer);
  if (!asciiAt(bytes, 0, 'Kaydara FBX Binary')) return '';
  if (bytes.length < 27) return FILE_ENDS_EARLY;
  var view = new DataView(buffer);
  var wide = view.getUint32(23, true) >= 7500;
  var offset = 27;
  for (;;) {
    if (offset + (wide ? 25 : 13) > bytes.length) return FILE_ENDS_EARLY;
    var end = wide ? view.getUint32(offset, true) + view.getUint32(offset + 4, true) * 4294967296
                   : view.getUint32(offset, true);
    if (end === 0) return '';
    if (end > bytes.length) return FILE_ENDS_EARLY;
    if (end <= offset) return '';
    offset = end;
  }
}

// The FBX loader leaves a blank in place of a PSD texture and says so only on the console, with
// the name the model gives it; while it parses, each such texture is reported as failed, at the
// address in the model's folder where its other images are read.
var FBX_SKIPPED_TEXTURE = 'FBXLoader: PSD textures are not supported';

function parsingFbx(manager, folder, parse) {
  var warn = console.warn;
  console.warn = function (text, fileName) {
    if (String(text).indexOf(FBX_SKIPPED_TEXTURE) === 0) {
      manager.onError(manager.resolveURL(folder + String(fileName).split(/[\\/]/).pop()));
    }
    return warn.apply(console, arguments);
  };
  try {
    return parse();
  } finally {
    console.warn = warn;
  }
}

function loadFBX(n, url, scale) {
  loadModelFile(FBX_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    // The FBX loader hands the TGA handler a bare name; its other images it reads from the
    // model's folder, and so does the handler.
    var folder = THREE.LoaderUtils.extractUrlBase(url);
    load.manager.getHandler('.tga').setPath(folder);
    var model = parsingFbx(load.manager, folder, function () {
      return new THREE.FBXLoader(load.manager).parse(buffer, folder);
    });
    load.done(withGeometry(castingShadows(model)), model.animations);
  });
}
