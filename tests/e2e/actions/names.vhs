# Names: every character of a file or folder name reaches the file as written, the percent sign
# included; a long-path prefix names the path after it; names are found without regard to
# letter case, as Windows finds them; a network share is a host of its own.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraLoadOBJ Rectangle1 escaped "[PubDir]names/rate%41b/Box%20Textured.obj" null
waitfor [SceneMsg] loaded:escaped 20000
VeyraLoadOBJ Rectangle1 long "\\\\?\\[PubDir]names/rate%41b/Box%20Textured.obj" null
waitfor [SceneMsg] loaded:long 20000
VeyraLoadOBJ Rectangle1 capitals "[PubDir]NAMES/RATE%41B/box%20textured.OBJ" null
waitfor [SceneMsg] loaded:capitals 20000
VeyraLoadOBJ Rectangle1 decoded "[PubDir]names/rateAb/Box Textured.obj" null
waitfor [SceneMsg] "error:obj_load_failed:decoded:file not found (HTTP 404): *" 20000

# The model names its texture "TEST.PNG"; the file beside it is test.png.
VeyraLoad3DS Rectangle1 boxed "[PubDir]names/3ds/cube_with_diffuse_texture.3DS"
waitfor [SceneMsg] loaded:boxed 20000
poll [Texture] 512x512 20000 VeyraExecute Rectangle1 "var m=null;objects.boxed.traverse(function(o){if(o.isMesh)m=o.material.map;});m&&m.image?m.image.width+'x'+m.image.height:'none'" [Texture]

# A share that nothing serves: the load fails on the share's own host, never on a web host.
VeyraLoadOBJ Rectangle1 remote "\\\\veyra-nowhere\\models\\cube.obj" null
waitfor [SceneMsg] "error:obj_load_failed:remote:*" 20000
