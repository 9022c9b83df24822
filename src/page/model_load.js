
// ---- Model loading: the one load path of every format in formats/ ----
// A format is a record { maker, loader, failure, responseType, problem }: its page function, the
// THREE class its file reads with, if any (absent: the message loaderMissing), the prefix of its
// load errors, how its file is fetched (text or arraybuffer) and its header check. Its page
// function hands loadModelFile the record and a read(content, load) that parses, places and calls
// load.done(model, clips).

var FILE_ENDS_EARLY = 'file ends early';
var NO_GEOMETRY = 'no geometry in file';

// A mesh colour: hexadecimal text, "cccccc" when empty or left out, black when unreadable.
function meshColour(color) {
  return parseInt(color === '' || color === undefined ? 'cccccc' : color, 16);
}

// The URL up to and including its last "/", or empty text.
function folderOfUrl(url) {
  var text = String(url);
  return text.substring(0, text.lastIndexOf('/') + 1);
}

function asciiAt(bytes, offset, text) {
  if (offset + text.length > bytes.length) return false;
  for (var i = 0; i < text.length; i++) {
    if (bytes[offset + i] !== text.charCodeAt(i)) return false;
  }
  return true;
}

// Whether any part of the model has vertices to draw.
function hasGeometry(model) {
  var found = false;
  model.traverse(function (part) {
    var position = part.geometry && part.geometry.attributes && part.geometry.attributes.position;
    if ((part.isMesh || part.isLine || part.isPoints) && position && position.count > 0) found = true;
  });
  return found;
}

// Fails the load with the problem a check found.
function refuseIf(problem) {
  if (problem) throw new Error(problem);
}

// The model, refused when nothing in it can be drawn (for formats whose file is then damaged).
function withGeometry(model) {
  refuseIf(hasGeometry(model) ? '' : NO_GEOMETRY);
  return model;
}

// The model, every mesh of it casting and receiving shadows.
function castingShadows(model) {
  model.traverse(function (part) {
    if (part.isMesh) {
      part.castShadow = true;
      part.receiveShadow = true;
    }
  });
  return model;
}

function modelProgress(n) {
  return function (event) {
    if (event && event.total) {
      postMessageOf('progress', [n, Math.round(event.loaded / event.total * 100)]);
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

// Whether a TGA file's header is one the TGA loader reads: 18 bytes, an image type it knows
// (colour-mapped, true-colour or grey, plain or run-length), a size. The loader itself only
// logs what is wrong and goes on.
var TGA_IMAGE_TYPES = [1, 2, 3, 9, 10, 11];

function isTgaImage(buffer) {
  if (!buffer || buffer.byteLength < 18) return false;
  var view = new DataView(buffer);
  return TGA_IMAGE_TYPES.indexOf(view.getUint8(2)) >= 0 && view.getUint16(12, true) > 0 && view.getUint16(14, true) > 0;
}

// TGA textures, for the loaders that hand an image to the manager's handler for its name (FBX,
// MTL, GLTF). A file that cannot be read or parsed is reported as failed, as is every TGA
// without the TGA loader (the FBX loader would put a blank texture in its place, unsaid).
function tgaHandler(manager) {
  var handler = { path: undefined };
  handler.setPath = function (path) {
    handler.path = path;
    return handler;
  };
  function failed(url) {
    manager.onError(manager.resolveURL((handler.path || '') + url));
  }
  handler.load = function (url, onLoad, onProgress, onError) {
    if (typeof THREE.TGALoader === 'undefined') {
      failed(url);
      return new THREE.Texture();
    }
    var loader = new THREE.TGALoader(manager).setPath(handler.path);
    var parse = loader.parse;
    loader.parse = function (buffer) {
      try {
        if (isTgaImage(buffer)) return parse.call(loader, buffer);
      } catch (error) {
        // a damaged file: reported below
      }
      failed(url);
      return null;
    };
    return loader.load(url, onLoad, onProgress, onError);
  };
  return handler;
}

// The loading manager of one model's own files (textures, buffers): each that fails is reported,
// and whenSettled(then) runs then once none of them is still on its way.
function modelFilesManager(n) {
  var manager = new THREE.LoadingManager();
  var pending = 0;
  var waiting = [];
  var itemStart = manager.itemStart;
  var itemEnd = manager.itemEnd;
  manager.itemStart = function (url) {
    pending++;
    itemStart.call(manager, url);
  };
  manager.itemEnd = function (url) {
    itemEnd.call(manager, url);
    pending--;
    if (pending === 0) waiting.splice(0).forEach(function (then) { then(); });
  };
  manager.onError = function (url) { postMessageOf('fileFailed', [n, url]); };
  manager.addHandler(/\.tga$/i, tgaHandler(manager));
  manager.whenSettled = function (then) {
    if (pending === 0) then();
    else waiting.push(then);
  };
  return manager;
}

// A model's name exists from the load on: an empty group stands in for the model, at the
// model's scale, and takes what is done to it meanwhile (place, turn, scale, visibility, objects
// attached below it, animations); the model takes its place when it arrives. Like every object
// made under a name, it replaces what held the name.
function modelStandIn(n, sx, sy, sz) {
  var group = new THREE.Group();
  group.scale.set(sx, sy, sz);
  registerObject(n, group);
  return { name: n, group: group };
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

// A failed load: objects attached meanwhile move up to the stand-in's parent, and the name is
// free again when the stand-in still holds it.
function releaseStandIn(standIn) {
  var group = standIn.group;
  var parent = group.parent;
  while (group.children.length > 0) {
    if (parent) parent.add(group.children[0]);
    else group.remove(group.children[0]);
  }
  if (findObject(standIn.name) === group) releaseName(standIn.name);
  else if (parent) parent.remove(group);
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
  postMessageOf('loaded', [standIn.name]);
}

// The one course of a model load: "loading:", the loader test, the stand-in, then prepare(load,
// next) when given (an OBJ's materials), the file with "progress:" reports, the format's header
// check and read(content, load); it ends in "loaded:" (load.done) or the format's failure
// prefix with the name and what went wrong (load.fail, also for any fault thrown on the way).
// scale is [x, y, z].
function loadModelFile(format, n, url, scale, read, prepare) {
  if (refusesName(n, format.maker)) return;
  postMessageOf('loading', [n, url]);
  if (format.loader && typeof THREE[format.loader] !== 'function') {
    sendMsg(messageWith('loaderMissing', { loader: format.loader }));
    return;
  }
  var standIn = modelStandIn(n, scale[0], scale[1], scale[2]);
  var load = {
    name: n,
    manager: modelFilesManager(n),
    fail: function (error) {
      releaseStandIn(standIn);
      sendMsg(format.failure + [n, loadErrorText(error, url)].join(':'));
    },
    // Reported loaded once the files the model names have arrived or failed (warnings first).
    done: function (model, clips) {
      load.manager.whenSettled(function () { registerModel(standIn, model, clips); });
    }
  };
  function fetchFile() {
    var fileLoader = new THREE.FileLoader();
    fileLoader.setResponseType(format.responseType);
    try {
      fileLoader.load(url, failingSafely(load.fail, function (content) {
        refuseIf(format.problem(content));
        read(content, load);
      }), modelProgress(n), load.fail);
    } catch (error) {
      load.fail(error);  // an address the browser cannot request ("Invalid URL")
    }
  }
  if (prepare) failingSafely(load.fail, function () { prepare(load, fetchFile); })();
  else fetchFile();
}

// The scale of a model that keeps its proportions: the text's number, else the default.
function uniformScale(text, fallback) {
  var size = floatOr(text, fallback);
  return [size, size, size];
}
