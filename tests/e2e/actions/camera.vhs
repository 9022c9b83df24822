# Camera: position, target, reset, zoom, pan, and the two lenient switches.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCameraPosition Rectangle1 1 2 3
VeyraExecute Rectangle1 "camera.position.toArray().join(',')" [Moved]
waitfor [Moved] 1,2,3
VeyraCameraReset Rectangle1
VeyraZoom Rectangle1 0.5
VeyraExecute Rectangle1 "camera.position.toArray().join(',')" [Zoomed]
waitfor [Zoomed] 0,1.5,3
VeyraCameraPosition Rectangle1 null null null
VeyraExecute Rectangle1 "camera.position.toArray().join(',')" [Default]
waitfor [Default] 0,3,6

VeyraCameraTarget Rectangle1 1 0 0
VeyraPan Rectangle1 10 5
VeyraExecute Rectangle1 "[camTarget.x,camTarget.y,camTarget.z].join(',')" [Target]
waitfor [Target] 0,0.5,0
VeyraCameraTarget Rectangle1 null null null

VeyraMouseControl Rectangle1 no
VeyraExecute Rectangle1 "String(mouseEnabled)" [MouseOff]
waitfor [MouseOff] false
VeyraMouseControl Rectangle1 null
VeyraExecute Rectangle1 "String(mouseEnabled)" [MouseOn]
waitfor [MouseOn] true

# with click reporting on, a click in the middle of the view hits the box at the origin; the
# click comes once two frames have drawn it, as a user's click comes on a drawn view
VeyraCreateBox Rectangle1 box
VeyraEnableClick Rectangle1 YES
VeyraExecute Rectangle1 "requestAnimationFrame(function(){requestAnimationFrame(function(){sendMsg('drawn:'+clickEnabled);});});"
waitfor [SceneMsg] drawn:true
click Rectangle1 160 120
waitfor [SceneMsg] "click:box:*"
VeyraEnableClick Rectangle1 ""
VeyraExecute Rectangle1 "String(clickEnabled)" [ClickOff]
waitfor [ClickOff] false

# a pan turns the view at once: the box in the middle of the view moves aside in the next frame
VeyraCameraReset Rectangle1
VeyraBackground Rectangle1 000000
VeyraExecute Rectangle1 "window.centreIs=function(tag){requestAnimationFrame(function(){requestAnimationFrame(function(){var s=renderer.domElement,c=document.createElement('canvas');c.width=c.height=1;var g=c.getContext('2d');g.drawImage(s,s.width/2,s.height/2,1,1,0,0,1,1);sendMsg(tag+':'+(g.getImageData(0,0,1,1).data[0]>100?'red':'dark'));});});};centreIs('centre');"
waitfor [SceneMsg] centre:red
VeyraPan Rectangle1 30 0
VeyraExecute Rectangle1 "centreIs('panned')"
waitfor [SceneMsg] panned:dark
