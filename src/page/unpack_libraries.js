// The page from text carries its libraries packed (gzip, base64) in the data block
// "veyra-libraries": { scripts: [{ integrity, packed }], files: [{ url, packed }] }, fflate
// already loaded. Each script is unpacked into a blob and written as a script element with its
// integrity digest, so the browser checks it and runs it in order before the page's own
// script; a file a loader fetches (the Draco decoder) is answered from its blob when it is
// asked for at its public address.
(function () {
  var block = document.getElementById('veyra-libraries');
  var carried = JSON.parse(block.textContent);
  block.remove();

  function unpacked(base64) {
    var text = atob(base64);
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return fflate.gunzipSync(bytes);
  }

  carried.scripts.forEach(function (library) {
    var url = URL.createObjectURL(new Blob([unpacked(library.packed)], { type: 'text/javascript' }));
    document.write('<script src="' + url + '" integrity="' + library.integrity +
                   '" onload="window.URL.revokeObjectURL(this.src)"><\/script>');
  });

  var files = Object.create(null);  // public address -> blob URL
  carried.files.forEach(function (file) {
    files[file.url] = URL.createObjectURL(new Blob([unpacked(file.packed)]));
  });
  var open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url) {
    var args = Array.prototype.slice.call(arguments);
    if (String(url) in files) args[1] = files[String(url)];
    return open.apply(this, args);
  };
})();
