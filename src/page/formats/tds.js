
// ---- 3DS ----

var TDS_FORMAT = { maker: 'load3DS', loader: 'TDSLoader', failure: messageWith('formatLoadFailed', { format: '3ds' }), responseType: 'arraybuffer', problem: tdsProblem };

// 3DS: the main chunk's id and its length, which covers the whole file.
var TDS_MAIN_CHUNKS = [0x4d4d, 0x3dc2, 0xc23d];

function tdsProblem(buffer) {
  if (buffer.byteLength < 6) return FILE_ENDS_EARLY;
  var view = new DataView(buffer);
  if (TDS_MAIN_CHUNKS.indexOf(view.getUint16(0, true)) < 0) return 'not a 3DS file';
  return view.getUint32(2, true) > buffer.byteLength ? FILE_ENDS_EARLY : '';
}

function load3DS(n, url, scale) {
  loadModelFile(TDS_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    var loader = new THREE.TDSLoader(load.manager);
    loader.setResourcePath(folderOfUrl(url));
    load.done(withGeometry(castingShadows(loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url)))));
  });
}
