# Info: the query results, and the screenshot as a PNG data URL.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 a
VeyraCreateBox Rectangle1 b
VeyraSetPosition Rectangle1 b 3 4 0
VeyraGetPosition Rectangle1 a [Position]
waitfor [Position] 0.000,0.000,0.000
VeyraGetRotation Rectangle1 a [Rotation]
waitfor [Rotation] 0.0,0.0,0.0
VeyraGetBounds Rectangle1 a [Bounds]
waitfor [Bounds] 1.000,1.000,1.000
VeyraGetDistance Rectangle1 a b [Distance]
waitfor [Distance] 5.000
VeyraGetObjects Rectangle1 [Objects]
waitfor [Objects] a,b
VeyraGetPosition Rectangle1 nobody [Missing]
waitfor [Missing] 0,0,0

VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png;base64,*" 15000
savepng [Shot] /tmp/veyra-e2e-info-screenshot.png
