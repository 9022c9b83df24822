
// ---- Model files checked against their own headers before a loader reads them ----
// Each check returns what is wrong as text, or '' when the file is whole as far as it tells.

var FILE_ENDS_EARLY = 'file ends early';
var NO_GEOMETRY = 'no geometry in file';
var GLTF1_UNSUPPORTED = 'glTF 1.0 is not supported, only glTF 2.0';

function asciiAt(bytes, offset, text) {
  if (offset + text.length > bytes.length) return false;
  for (var i = 0; i < text.length; i++) {
    if (bytes[offset + i] !== text.charCodeAt(i)) return false;
  }
  return true;
}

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

// 3DS: the main chunk's id and its length, which covers the whole file.
var TDS_MAIN_CHUNKS = [0x4d4d, 0x3dc2, 0xc23d];

function tdsProblem(buffer) {
  if (buffer.byteLength < 6) return FILE_ENDS_EARLY;
  var view = new DataView(buffer);
  if (TDS_MAIN_CHUNKS.indexOf(view.getUint16(0, true)) < 0) return 'not a 3DS file';
  return view.getUint32(2, true) > buffer.byteLength ? FILE_ENDS_EARLY : '';
}

// STL, told apart as the loader does: binary when the size matches the triangle count, ASCII
// when "solid" stands in the first bytes, binary otherwise.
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

// OBJ is text: a NUL before the end (where some exporters leave one) marks binary data.
function objProblem(text) {
  return /\0/.test(text.replace(/\0+$/, '')) ? 'not an OBJ file (binary data)' : '';
}

// SVG: the document must be well-formed XML.
function svgProblem(text) {
  var document = new DOMParser().parseFromString(text, 'image/svg+xml');
  var error = document.getElementsByTagName('parsererror')[0];
  if (!error) return '';
  var detail = (error.querySelector('div') || error).textContent.trim();
  return /end of (data|stream|file|document)/i.test(detail) ? FILE_ENDS_EARLY : 'not well-formed XML (' + detail + ')';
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
