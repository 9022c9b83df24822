
// ---- SVG, extruded ----

var SVG_FORMAT = { maker: 'loadSVG', loader: 'SVGLoader', failure: messageWith('formatLoadFailed', { format: 'svg' }), responseType: 'text', problem: svgProblem };

// SVG: the document must be well-formed XML.
function svgProblem(text) {
  var document = new DOMParser().parseFromString(text, 'image/svg+xml');
  var error = document.getElementsByTagName('parsererror')[0];
  if (!error) return '';
  var detail = (error.querySelector('div') || error).textContent.trim();
  return /end of (data|stream|file|document)/i.test(detail) ? FILE_ENDS_EARLY : 'not well-formed XML (' + detail + ')';
}

// The fill of one SVG path: the given colour, else the path's own fill, else grey.
function svgFillColour(path, color) {
  if (color) return parseInt(color, 16);
  var fill = path.userData && path.userData.style ? path.userData.style.fill : undefined;
  if (fill && fill !== 'none') return path.color.getHex();
  return 0x333333;
}

function loadSVG(n, url, scale, color, depth) {
  var size = floatOr(scale, 0.01);
  var thickness = floatOr(depth, 0.2);
  // The drawing's y axis points down, the scene's up.
  loadModelFile(SVG_FORMAT, n, url, [size, -size, size], function (text, load) {
    var data = new THREE.SVGLoader().parse(text);
    var group = new THREE.Group();
    data.paths.forEach(function (path) {
      var colour = svgFillColour(path, color);
      path.toShapes(true).forEach(function (shape) {
        // The depth is in scene units: the group's scale would otherwise shrink it with the drawing.
        var geometry = new THREE.ExtrudeGeometry(shape, { depth: thickness / size, bevelEnabled: false });
        var material = new THREE.MeshPhongMaterial({ color: colour, side: THREE.DoubleSide });
        var mesh = new THREE.Mesh(geometry, material);
        mesh.castShadow = true;
        group.add(mesh);
      });
    });
    load.done(withGeometry(group));
  });
}
