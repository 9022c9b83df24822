# Raycast: from the view's centre, at a page point, and turning an object toward a point.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 target 2 2 2
VeyraRaycastCenter Rectangle1 [Centre]
waitfor [Centre] "target,*"
VeyraRaycast Rectangle1 160 120 [Hit]
waitfor [Hit] "target,*"
VeyraRaycast Rectangle1 2 2 [Miss]
waitfor [Miss] ""

VeyraLookAt Rectangle1 target 10 0 0
VeyraExecute Rectangle1 "Math.round(objects.target.rotation.y*180/Math.PI)" [Turned]
waitfor [Turned] 90
