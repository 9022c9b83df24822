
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

function loadFBX(n, url, scale) {
  loadModelFile(FBX_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    // The FBX loader hands the TGA handler a bare name; its other images it reads from the
    // model's folder, and so does the handler.
    load.manager.getHandler('.tga').setPath(THREE.LoaderUtils.extractUrlBase(url));
    var model = new THREE.FBXLoader(load.manager).parse(buffer, THREE.LoaderUtils.extractUrlBase(url));
    load.done(withGeometry(castingShadows(model)), model.animations);
  });
}
