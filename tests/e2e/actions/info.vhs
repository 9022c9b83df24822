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

# distances are measured in the world: a moon attached 0.9 from its planet is 0.9 away from it
VeyraCreateSphere Rectangle1 planet 0.5
VeyraCreateSphere Rectangle1 moon 0.1
VeyraSetPosition Rectangle1 planet 3 0 0
VeyraSetPosition Rectangle1 moon 3.9 0 0
VeyraAttachTo Rectangle1 moon planet
VeyraGetDistance Rectangle1 planet moon [MoonDistance]
waitfor [MoonDistance] 0.900

# text results arrive as the script returned them: quotes, backslashes and line ends decoded
VeyraExecute Rectangle1 "'a\"b'" [Quoted]
expect [Quoted] "a\"b"
VeyraExecute Rectangle1 "'one\\ntwo\\\\three'" [Lines]
expect [Lines] "one\ntwo\\three"
VeyraCreateBox Rectangle1 "q\"x"
VeyraExecute Rectangle1 "removeObject('planet');removeObject('moon')"
VeyraGetObjects Rectangle1 [QuotedName]
expect [QuotedName] "a,b,q\"x"
