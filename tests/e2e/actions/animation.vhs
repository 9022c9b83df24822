# Animation: rotation, timed moves, movement records, camera animations. Watchers of the
# author's own report when a frame-driven change has happened.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 spinner
VeyraRotate Rectangle1 spinner 0 2 0
VeyraExecute Rectangle1 "var w=setInterval(function(){if(objects.spinner.rotation.y>0.1){clearInterval(w);sendMsg('spun');}},20);"
waitfor [SceneMsg] spun 20000
VeyraStopRotate Rectangle1 spinner
VeyraExecute Rectangle1 "anims.length" [NoRotation]
waitfor [NoRotation] 0

VeyraCreateSphere Rectangle1 mover 0.3
VeyraMoveTo Rectangle1 mover 2 1 0 200
VeyraExecute Rectangle1 "var w=setInterval(function(){if(moveAnims.length===0){clearInterval(w);sendMsg('arrived');}},20);"
waitfor [SceneMsg] arrived 20000
VeyraGetPosition Rectangle1 mover [Arrived]
waitfor [Arrived] 2.000,1.000,0.000

VeyraOrbit Rectangle1 mover
VeyraBounce Rectangle1 spinner null null
VeyraExecute Rectangle1 "moveAnims.map(function(a){return a.type}).join(',')" [Records]
waitfor [Records] orbit,bounce
VeyraFloat Rectangle1 spinner
VeyraExecute Rectangle1 "moveAnims.map(function(a){return a.type}).join(',')" [Replaced]
waitfor [Replaced] orbit,float
VeyraStopAll Rectangle1
VeyraExecute Rectangle1 "anims.length+moveAnims.length" [Stopped]
waitfor [Stopped] 0

VeyraCameraMoveTo Rectangle1 0 5 5 200
VeyraExecute Rectangle1 "var w=setInterval(function(){if(camera.position.y>4.999){clearInterval(w);sendMsg('camera:arrived');}},20);"
waitfor [SceneMsg] camera:arrived 20000
VeyraExecute Rectangle1 "camera.position.toArray().map(function(v){return v.toFixed(2)}).join(',')" [CameraAt]
waitfor [CameraAt] 0.00,5.00,5.00
VeyraCameraOrbit Rectangle1
VeyraExecute Rectangle1 "camAnim&&camAnim.type" [CameraOrbit]
waitfor [CameraOrbit] orbit
VeyraStopCameraAnim Rectangle1
VeyraExecute Rectangle1 "String(camAnim===null)" [CameraStopped]
waitfor [CameraStopped] true
