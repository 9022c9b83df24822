# A scene whose page came as text, in a browser that reaches no host: every library and the
# Draco decoder are there all the same, and the web is not. The page is the page host's, so
# its loaders read the publication's files (cube.obj, cube.mtl beside this script).
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000
VeyraExecute Rectangle1 "['GLTFLoader', 'OBJLoader', 'MTLLoader', 'DRACOLoader', 'STLLoader', 'PLYLoader', 'FBXLoader', 'TGALoader', 'TDSLoader', 'SVGLoader'].filter((n) => typeof THREE[n] !== 'function').concat(typeof fflate === 'object' ? [] : ['fflate'], typeof CANNON === 'object' ? [] : ['CANNON'], THREE.REVISION === '128' ? [] : ['r128']).join() + '|' + ([...document.scripts].some((s) => s.src.startsWith('blob:')) ? 'carried' : 'served')" [Libraries]
expect [Libraries] "|carried" 10000
VeyraExecute Rectangle1 "gltfLoader.dracoLoader.preload().decoderPending.then(() => sendMsg('draco:ok'), () => sendMsg('draco:failed')), fetch('https://cdn.jsdelivr.net/npm/three@0.128.0/examples/js/loaders/GLTFLoader.js', {mode: 'no-cors'}).then(() => sendMsg('web:reached'), () => sendMsg('web:unreached')), 0" [Started]
waitfor [SceneMsg] draco:ok 30000
waitfor [SceneMsg] web:unreached 30000
VeyraLoadOBJ Rectangle1 crate "[PubDir]cube.obj" "[PubDir]cube.mtl" 1
waitfor [SceneMsg] loaded:crate 30000
VeyraExecute Rectangle1 "location.origin" [Origin]
expect [Origin] "https://scene.veyra.example" 10000
