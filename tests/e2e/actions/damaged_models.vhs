# Damaged models: a cut file, an image given as a model and a missing file each end in their
# error, say why, add nothing, and the scene goes on working.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraLoad3DS Rectangle1 chest "[PubDir]files/cut.3ds" 1
waitfor [SceneMsg] "error:3ds_load_failed:chest:file ends early" 20000
VeyraLoadPLY Rectangle1 scan "[PubDir]files/checker.png" 1
waitfor [SceneMsg] "error:ply_load_failed:scan:not a PLY file" 20000
VeyraLoadModel Rectangle1 ghost "[PubDir]files/missing.glb"
waitfor [SceneMsg] "error:load_failed:ghost:file not found (HTTP 404): https://*" 20000
VeyraObjectExists Rectangle1 chest [Exists]
expect [Exists] false

VeyraLoad3DS Rectangle1 chest "[PubDir]files/cube.3ds" 1
waitfor [SceneMsg] loaded:chest 20000
VeyraCreateBox Rectangle1 crate 1 1 1 ff0000
VeyraSetPosition Rectangle1 crate 0 2 0
VeyraGetPosition Rectangle1 crate [Position]
expect [Position] 0.000,2.000,0.000
VeyraGetObjects Rectangle1 [Objects]
expect [Objects] chest,crate
