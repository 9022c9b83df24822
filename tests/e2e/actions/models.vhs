# Models: the seven loaders read files of the publication's folder through drive-host addresses.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

# the name exists from the action on: a position sent at once stays when the model arrives
VeyraLoadModel Rectangle1 cube "[PubDir]files/animated.glb" 1
VeyraSetPosition Rectangle1 cube 0 1 0
waitfor [SceneMsg] loaded:cube 20000
VeyraExecute Rectangle1 "objects.cube.children.length>0&&objects.cube.position.y" [Early]
waitfor [Early] 1
VeyraGetModelAnims Rectangle1 cube [Clips]
waitfor [Clips] Spin,Hop,Grow
VeyraPlayModelAnim Rectangle1 cube Hop
VeyraStopModelAnim Rectangle1 cube

VeyraLoadOBJ Rectangle1 crate "[PubDir]files/cube.obj" "[PubDir]files/cube.mtl" 2
waitfor [SceneMsg] loaded:crate 20000
VeyraGetBounds Rectangle1 crate [CrateSize]
waitfor [CrateSize] 2.000,2.000,2.000

VeyraLoadOBJ Rectangle1 plain "[PubDir]files/cube.obj" null
waitfor [SceneMsg] loaded:plain 20000

VeyraLoadSTL Rectangle1 part "[PubDir]files/cube_ascii.stl"
waitfor [SceneMsg] loaded:part 20000
VeyraLoadPLY Rectangle1 scan "[PubDir]files/coloured.ply"
waitfor [SceneMsg] loaded:scan 20000
VeyraLoadFBX Rectangle1 rig "[PubDir]files/cube_binary.fbx"
waitfor [SceneMsg] loaded:rig 20000
VeyraLoad3DS Rectangle1 chest "[PubDir]files/cube.3ds"
waitfor [SceneMsg] loaded:chest 20000
VeyraLoadSVG Rectangle1 logo "[PubDir]files/drawing.svg"
waitfor [SceneMsg] loaded:logo 20000

VeyraGetObjects Rectangle1 [Models]
waitfor [Models] cube,crate,plain,part,scan,rig,chest,logo

VeyraLoadModel Rectangle1 ghost "[PubDir]files/missing.glb"
waitfor [SceneMsg] "error:load_failed:ghost:*" 20000

# a valid scene of only an empty node, a camera and a light is an empty model
VeyraLoadModel Rectangle1 nothing "[PubDir]files/no_meshes.gltf" 1
waitfor [SceneMsg] loaded:nothing 20000
VeyraGetBounds Rectangle1 nothing [NothingSize]
waitfor [NothingSize] 0.000,0.000,0.000

# a TGA texture that an FBX file names, beside it, is read by the TGA loader
VeyraLoadFBX Rectangle1 targa "[PubDir]files/textured.fbx"
waitfor [SceneMsg] loaded:targa 20000
poll [Targa] 4x4 20000 VeyraExecute Rectangle1 "var m=null;objects.targa.traverse(function(o){if(o.isMesh)m=o.material.map;});m&&m.image?m.image.width+'x'+m.image.height:'none'" [Targa]
# so is one that a 3DS file names the 3DS way, 8.3 in capitals (CHECKER.TGA for checker.tga)
VeyraLoad3DS Rectangle1 chesttga "[PubDir]files/textured.3ds"
waitfor [SceneMsg] loaded:chesttga 20000
poll [ChestTga] 4x4 20000 VeyraExecute Rectangle1 "var m=null;objects.chesttga.traverse(function(o){if(o.isMesh)m=o.material.map;});m&&m.image?m.image.width+'x'+m.image.height:'none'" [ChestTga]
# a PSD texture, which no browser decodes, is reported, not left blank unsaid
VeyraLoadFBX Rectangle1 painted "[PubDir]files/painted.fbx"
waitfor [SceneMsg] "warn:file_failed:painted:*" 30000
expect [SceneMsg] loaded:painted

# a file the model names that fails is reported before "loaded:", so the variable ends on "loaded:"
VeyraLoadOBJ Rectangle1 bare "[PubDir]files/cube.obj" "[PubDir]files/missing_texture.mtl" 1
waitfor [SceneMsg] "warn:file_failed:bare:*" 30000
expect [SceneMsg] loaded:bare

# an SVG's depth is in scene units, whatever its scale
VeyraLoadSVG Rectangle1 flat "[PubDir]files/drawing.svg" 0.01 "" 0.2
waitfor [SceneMsg] loaded:flat 20000
VeyraExecute Rectangle1 "new THREE.Box3().setFromObject(objects.flat).getSize(new THREE.Vector3()).z.toFixed(3)" [SvgDepth]
expect [SvgDepth] 0.200
