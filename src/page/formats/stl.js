
// ---- STL, binary or ASCII ----

var STL_FORMAT = { maker: 'loadSTL', loader: 'STLLoader', failure: messageWith('formatLoadFailed', { format: 'stl' }), responseType: 'arraybuffer', problem: stlProblem };

// Told apart as the loader does: binary when the size matches the triangle count, ASCII when
// "solid" stands in the first bytes, binary otherwise.
function stlProblem(buffer) {
  var bytes = new Uint8Array(buffer);
  var count = bytes.length >= 84 ? new DataView(buffer).getUint32(80, true) : -1;
  if (count >= 0 && 84 + count * 50 === bytes.length) return '';
  for (var offset = 0; offset < 5; offset++) {
    if (asciiAt(bytes, offset, 'solid')) {
      return THREE.LoaderUtils.decodeText(bytes).indexOf('endsolid') < 0 ? FILE_ENDS_EARLY : '';
    }
  }
  return count < 0 || bytes.length < 84 + count * 50 ? FILE_ENDS_EARLY : '';
}

function loadSTL(n, url, scale, color) {
  var colour = meshColour(color);
  loadModelFile(STL_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    var geometry = new THREE.STLLoader().parse(buffer);
    geometry.computeVertexNormals();
    var material = new THREE.MeshPhongMaterial({ color: colour, specular: 0x111111, shininess: 200 });
    load.done(withGeometry(castingShadows(new THREE.Mesh(geometry, material))));
  });
}
