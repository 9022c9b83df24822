// The live scene: the ScenePage exactly as the plug-in embeds it, in a frame of this page over
// the Rectangle "Rectangle1". Its library scripts load from the bytes this page carries (their
// integrity attributes kept), the example files from this page too, and nothing leaves the
// page: every address on a drive host, the public library hosts or this page's folder is
// answered from here or fails.
//   veyraLiveScene.create(messageVariable)  a new scene (the old one goes), as VeyraCreate
//   veyraLiveScene.remove()                 as VeyraDelete
//   veyraLiveScene.exists()                 whether Rectangle1 has a scene
//   veyraLiveScene.run(script)              -> Promise of the JSON text of its value, as the
//                                             browser reports it ("null" for none or a throw)
//   veyraLiveScene.showHtml(text)           the author's document in place of the page
//   veyraLiveScene.fileText(path)           the text of an example file the path names, or null
//   veyraLiveScene.onMessage(listener)      listener(variable, message) for every scene message
//   veyraLiveScene.pubDir                   what [PubDir] stands for in this page
//   veyraLiveScene.readyMessage             the message of a scene that has started
(function () {
  var data = JSON.parse(document.getElementById('veyra-scene').textContent);
  var holder = document.getElementById('live-scene');
  var status = document.getElementById('live-status');

  function bytesOf(base64) {
    var text = atob(base64);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  var libraries = {};  // path on the public hosts -> blob URL
  Object.keys(data.libraries).forEach(function (path) {
    var type = /\.wasm$/.test(path) ? 'application/wasm' : 'text/javascript';
    libraries[path] = URL.createObjectURL(new Blob([bytesOf(data.libraries[path])], { type: type }));
  });
  var files = {};  // example file name -> { url, bytes }
  Object.keys(data.files).forEach(function (name) {
    var bytes = bytesOf(data.files[name]);
    files[name.toLowerCase()] = { url: URL.createObjectURL(new Blob([bytes])), bytes: bytes };
  });
  var missing = URL.createObjectURL(new Blob([]));
  URL.revokeObjectURL(missing);  // an address that fails at once, as a missing file does

  var ownHosts = data.publicHosts.concat([location.host]);
  function isOwnAddress(url) {
    return url.protocol === 'file:' || /^veyra-drive-[a-z]$/.test(url.hostname) || ownHosts.indexOf(url.host) >= 0;
  }
  function exampleFile(url) {
    var name = decodeURIComponent(url.pathname.split('/').pop() || '').toLowerCase();
    return files[name] || null;
  }

  // The address a scene's request goes to instead.
  function mapped(address) {
    var text = String(address);
    if (/^(blob|data):/.test(text)) return text;
    var url;
    try { url = new URL(text, document.baseURI); } catch (e) { return text; }
    if (!isOwnAddress(url)) return text;
    if (libraries[url.pathname]) return libraries[url.pathname];
    var file = exampleFile(url);
    return file ? file.url : missing;
  }

  var listeners = [];
  var frame = null;
  var messageVariable = '';
  var ready = null;  // Promise resolved by the scene's "ready"
  var markReady = null;

  // Runs in the frame before its scripts: the browser host's message channel, and requests
  // that stay in this page.
  function hook(w) {
    var own = frame;
    w.chrome = { webview: { postMessage: function (m) { if (frame === own) deliver(m); }, addEventListener: function () {} } };
    var open = w.XMLHttpRequest.prototype.open;
    w.XMLHttpRequest.prototype.open = function (method, url) {
      var args = Array.prototype.slice.call(arguments);
      args[1] = mapped(url);
      return open.apply(this, args);
    };
    var fetch = w.fetch;
    w.fetch = function (input, init) {
      return fetch.call(w, mapped(typeof input === 'string' ? input : input.url), init);
    };
    var src = Object.getOwnPropertyDescriptor(w.HTMLImageElement.prototype, 'src');
    Object.defineProperty(w.HTMLImageElement.prototype, 'src', {
      get: src.get,
      set: function (value) { src.set.call(this, mapped(value)); },
    });
  }
  window.veyraHookScene = hook;

  function deliver(message) {
    if (typeof message !== 'string') return;
    if (message === data.readyMessage && markReady) markReady();
    listeners.forEach(function (listener) { listener(messageVariable, message); });
  }

  var hookTag = '<script>parent.veyraHookScene(window);<\/script>';
  function sceneDocument(text) {
    var withLibraries = text.replace(/src="(https:\/\/[^"]+)"/g, function (all, url) { return 'src="' + mapped(url) + '"'; });
    return withLibraries.replace(/<head>/i, function (head) { return head + hookTag; });
  }

  function show(documentText) {
    if (frame) frame.remove();
    frame = document.createElement('iframe');
    frame.title = 'The live scene on Rectangle1';
    frame.id = 'scene-frame';
    ready = new Promise(function (resolve) { markReady = resolve; });
    frame.srcdoc = documentText;
    holder.appendChild(frame);
    status.textContent = 'Rectangle1: scene starting';
    ready.then(function () { status.textContent = 'Rectangle1: scene ready'; });
  }

  window.veyraLiveScene = {
    pubDir: data.pubDir,
    readyMessage: data.readyMessage,
    create: function (variable) {
      messageVariable = variable || '';
      show(sceneDocument(data.page));
      return ready;
    },
    remove: function () {
      if (frame) frame.remove();
      frame = null;
      ready = null;
      status.textContent = 'Rectangle1: no scene';
    },
    exists: function () { return frame !== null; },
    showHtml: function (text) {
      if (!frame) return;
      frame.srcdoc = /<head>/i.test(text) ? text.replace(/<head>/i, function (head) { return head + hookTag; }) : hookTag + text;
      status.textContent = 'Rectangle1: your HTML';
    },
    run: function (script) {
      if (!frame) return Promise.resolve(null);
      var own = frame;
      return ready.then(function () {
        if (frame !== own) return null;
        var value;
        try {
          value = own.contentWindow.eval(script);
        } catch (e) {
          return 'null';
        }
        var json;
        try { json = JSON.stringify(value); } catch (e) { json = undefined; }
        return json === undefined ? 'null' : json;
      });
    },
    fileText: function (path) {
      var file = files[String(path).split(/[\\/]/).pop().toLowerCase()];
      return file ? new TextDecoder().decode(file.bytes) : null;
    },
    onMessage: function (listener) { listeners.push(listener); },
  };
})();
