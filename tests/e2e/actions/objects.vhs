# Objects: the six primitives with their defaults, names as written, visibility, removal, clearing.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1
VeyraCreateSphere Rectangle1
VeyraCreateCylinder Rectangle1
VeyraCreatePlane Rectangle1
VeyraCreateCone Rectangle1
VeyraCreateTorus Rectangle1
VeyraGetObjects Rectangle1 [Names]
waitfor [Names] box,sphere,cyl,plane,cone,torus
VeyraGetBounds Rectangle1 box [BoxSize]
waitfor [BoxSize] 1.000,1.000,1.000
VeyraGetBounds Rectangle1 plane [PlaneSize]
waitfor [PlaneSize] 10.000,0.000,10.000
VeyraExecute Rectangle1 "['box','sphere','cyl','plane','cone','torus'].map(function(n){return objects[n].material.color.getHexString()}).join(',')" [Colours]
waitfor [Colours] ff0000,00ff00,0000ff,888888,ffff00,ff00ff

# a quote and a backslash in a name arrive as written
VeyraCreateBox Rectangle1 "crate's lid" 2 1 1 ffffff
VeyraCreateSphere Rectangle1 "back\\slash" 0.5
VeyraObjectExists Rectangle1 "back\\slash" [Backslash]
waitfor [Backslash] true
VeyraGetBounds Rectangle1 "crate's lid" [CrateSize]
waitfor [CrateSize] 2.000,1.000,1.000
VeyraRemove Rectangle1 "back\\slash"

# true, 1 and yes in any letter case show; other words hide; a null slot sends "true"
VeyraSetVisible Rectangle1 box no
VeyraExecute Rectangle1 "String(objects.box.visible)" [Hidden]
waitfor [Hidden] false
VeyraSetVisible Rectangle1 box YES
VeyraExecute Rectangle1 "String(objects.box.visible)" [ShownByYes]
waitfor [ShownByYes] true
VeyraSetVisible Rectangle1 box 0
VeyraSetVisible Rectangle1 box null
VeyraExecute Rectangle1 "String(objects.box.visible)" [Shown]
waitfor [Shown] true

VeyraRemove Rectangle1 cone
VeyraGetObjects Rectangle1 [AfterRemove]
waitfor [AfterRemove] "box,sphere,cyl,plane,torus,crate's lid"

VeyraClear Rectangle1
VeyraGetObjects Rectangle1 [AfterClear]
waitfor [AfterClear] ""
VeyraExecute Rectangle1 "scene.children.length" [Lights]
waitfor [Lights] 2

# a name used again replaces its object, body and group places included; removing it leaves nothing
VeyraEnablePhysics Rectangle1
VeyraCreateBox Rectangle1 crate 1 1 1 ff0000
VeyraAddPhysicsBody Rectangle1 crate box 1
VeyraSetGroup Rectangle1 crate boxes
VeyraCreateBox Rectangle1 crate 2 2 2 00ff00
VeyraExecute Rectangle1 "[scene.children.filter(function(o){return o.isMesh}).length,physicsWorld.bodies.length,getGroup('boxes')].join('/')" [Reused]
waitfor [Reused] 1/0/
VeyraLoadModel Rectangle1 crate "[PubDir]files/animated.glb"
waitfor [SceneMsg] loaded:crate 30000
VeyraExecute Rectangle1 "scene.children.filter(function(o){return o.isMesh}).length" [ReplacedByModel]
waitfor [ReplacedByModel] 0
VeyraRemove Rectangle1 crate
VeyraExecute Rectangle1 "scene.children.length" [NothingLeft]
waitfor [NothingLeft] 2

# an empty name names nothing: the creator refuses it with an error message
VeyraCreateBox Rectangle1 ""
waitfor [SceneMsg] error:empty_name:createBox
VeyraGetObjects Rectangle1 [NoEmptyName]
waitfor [NoEmptyName] ""
