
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

// The 3DS loader reads each map with a plain texture loader of the model's manager, which knows
// only the images the browser decodes; while it parses, a name the manager has a handler for
// (a TGA, however its letters are cased: "MP5SIL.TGA") goes to that handler instead, as the
// other formats' loaders do.
function parsingWithHandlers(manager, parse) {
  var TextureLoader = THREE.TextureLoader;
  THREE.TextureLoader = function (loaderManager) {
    var loader = new TextureLoader(loaderManager);
    var load = loader.load;
    loader.load = function (url, onLoad, onProgress, onError) {
      var handler = manager.getHandler(url);
      if (!handler) return load.call(loader, url, onLoad, onProgress, onError);
      return handler.setPath(loader.path).load(url, onLoad, onProgress, onError);
    };
    return loader;
  };
  try {
    return parse();
  } finally {
    THREE.TextureLoader = TextureLoader;
  }
}

function load3DS(n, url, scale) {
  loadModelFile(TDS_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    var loader = new THREE.TDSLoader(load.manager);
    loader.setResourcePath(folderOfUrl(url));
    var model = parsingWithHandlers(load.manager, function () {
      return loader.parse(buffer, THREE.LoaderUtils.extractUrlBase(url));
    });
    load.done(withGeometry(castingShadows(model)));
  });
}
