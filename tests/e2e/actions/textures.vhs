# Textures: an image file through its drive-host address, then its repeat. The page reports
# the arrival of the image through a watcher of the author's own.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 crate 1 1 1 ffffff
VeyraExecute Rectangle1 "var w=setInterval(function(){var m=objects.crate.material.map;if(m&&m.image){clearInterval(w);sendMsg('texture:'+m.image.width+'x'+m.image.height);}},20);"
VeyraSetTexture Rectangle1 crate "[PubDir]files/checker.png"
waitfor [SceneMsg] texture:4x4 15000
VeyraExecute Rectangle1 "objects.crate.material.map.image.src" [Source]
waitfor [Source] "https://*"

VeyraSetTextureRepeat Rectangle1 crate 3 2
VeyraExecute Rectangle1 "objects.crate.material.map.repeat.x+','+objects.crate.material.map.repeat.y" [Repeat]
waitfor [Repeat] 3,2
VeyraSetTextureRepeat Rectangle1 crate null null
VeyraExecute Rectangle1 "objects.crate.material.map.repeat.x+','+objects.crate.material.map.repeat.y" [Once]
waitfor [Once] 1,1
