
// ---- PLY, ASCII or binary ----

var PLY_FORMAT = { maker: 'loadPLY', loader: 'PLYLoader', failure: messageWith('formatLoadFailed', { format: 'ply' }), responseType: 'arraybuffer', problem: plyProblem };

var PLY_TYPES = {
  char: ['Int8', 1], int8: ['Int8', 1], uchar: ['Uint8', 1], uint8: ['Uint8', 1],
  short: ['Int16', 2], int16: ['Int16', 2], ushort: ['Uint16', 2], uint16: ['Uint16', 2],
  int: ['Int32', 4], int32: ['Int32', 4], uint: ['Uint32', 4], uint32: ['Uint32', 4],
  float: ['Float32', 4], float32: ['Float32', 4], double: ['Float64', 8], float64: ['Float64', 8]
};

// The header's format, elements (count and properties) and its length; null without "end_header".
function plyHeader(text) {
  var end = /end_header\r?\n/.exec(text);
  if (!end) return null;
  var header = { format: '', elements: [], length: end.index + end[0].length };
  text.slice(0, end.index).split('\n').forEach(function (line) {
    var words = line.trim().split(/\s+/);
    if (words[0] === 'format') header.format = words[1];
    if (words[0] === 'element') header.elements.push({ count: parseInt(words[2]), properties: [] });
    var element = header.elements[header.elements.length - 1];
    if (words[0] === 'property' && element) {
      element.properties.push(words[1] === 'list'
        ? { countType: ownEntry(PLY_TYPES, words[2]), itemType: ownEntry(PLY_TYPES, words[3]) }
        : { type: ownEntry(PLY_TYPES, words[1]) });
    }
  });
  return header;
}

function plyElementTotal(header) {
  return header.elements.reduce(function (sum, element) { return sum + element.count; }, 0);
}

// ASCII: one line per element instance.
function plyAsciiProblem(text, header) {
  var lines = text.slice(header.length).split('\n').filter(function (line) { return line.trim() !== ''; });
  return lines.length < plyElementTotal(header) ? FILE_ENDS_EARLY : '';
}

// Binary: walks the elements' sizes, list lengths read from the file; an unknown type leaves it
// to the loader.
function plyBinaryProblem(buffer, header) {
  var view = new DataView(buffer);
  var little = header.format === 'binary_little_endian';
  var offset = header.length;
  for (var e = 0; e < header.elements.length; e++) {
    var element = header.elements[e];
    for (var i = 0; i < element.count; i++) {
      for (var p = 0; p < element.properties.length; p++) {
        var property = element.properties[p];
        if ('type' in property) {
          if (!property.type) return '';
          offset += property.type[1];
          continue;
        }
        if (!property.countType || !property.itemType) return '';
        if (offset + property.countType[1] > buffer.byteLength) return FILE_ENDS_EARLY;
        var items = view['get' + property.countType[0]](offset, little);
        offset += property.countType[1] + items * property.itemType[1];
      }
      if (offset > buffer.byteLength) return FILE_ENDS_EARLY;
    }
  }
  return '';
}

function plyProblem(buffer) {
  var text = THREE.LoaderUtils.decodeText(new Uint8Array(buffer));
  if (!/^ply\r?\n/.test(text)) return 'not a PLY file';
  var header = plyHeader(text);
  if (!header) return FILE_ENDS_EARLY;
  return header.format === 'ascii' ? plyAsciiProblem(text, header) : plyBinaryProblem(buffer, header);
}

// Colour properties as other exporters name them, read as the loader's own.
var PLY_PROPERTY_NAMES = Object.assign(nameMap(), {
  diffuse_red: 'red', diffuse_green: 'green', diffuse_blue: 'blue'
});

function loadPLY(n, url, scale, color) {
  var colour = meshColour(color);
  loadModelFile(PLY_FORMAT, n, url, uniformScale(scale, 1), function (buffer, load) {
    var loader = new THREE.PLYLoader();
    loader.setPropertyNameMapping(PLY_PROPERTY_NAMES);
    var geometry = loader.parse(buffer);
    geometry.computeVertexNormals();
    var material = geometry.hasAttribute('color')
      ? new THREE.MeshStandardMaterial({ vertexColors: true })
      : new THREE.MeshPhongMaterial({ color: colour });
    load.done(withGeometry(castingShadows(new THREE.Mesh(geometry, material))));
  });
}
