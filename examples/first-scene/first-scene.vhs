# The guide's first scene (docs/guide/first-scene.md): a turning box, a model that bounces once
# it has arrived, clicks reported, and the scene removed at the end.
rect Rectangle1 640 400
VeyraCreate Rectangle1 [SceneMsg]
VeyraBackground Rectangle1 0d1b2a
VeyraCreateBox Rectangle1 box1 1 1 1 e63946
VeyraRotate Rectangle1 box1 0 1 0
expect [SceneMsg] ready 30000

VeyraLoadModel Rectangle1 cube "[PubDir]models/AnimatedMorphCube.gltf" 0.6
waitfor [SceneMsg] loaded:cube 20000
VeyraSetPosition Rectangle1 cube 1.8 0 0
VeyraBounce Rectangle1 cube 0.5 2

VeyraEnableClick Rectangle1 true
VeyraGetObjects Rectangle1 [Objects]
expect [Objects] box1,cube
wait 500
VeyraStopAll Rectangle1
VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png*" 20000
savepng [Shot] "[PubDir]first-scene.png"
VeyraDelete Rectangle1
