# Transform: position, rotation in degrees, scale, colour, opacity, pivots.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 b
VeyraSetPosition Rectangle1 b 1 2 3
VeyraGetPosition Rectangle1 b [Position]
waitfor [Position] 1.000,2.000,3.000
VeyraSetPosition Rectangle1 b null null null
VeyraGetPosition Rectangle1 b [Origin]
waitfor [Origin] 0.000,0.000,0.000
# an emptied number field takes its default instead of making the position NaN
VeyraSetPosition Rectangle1 b "" 2 ""
VeyraGetPosition Rectangle1 b [Emptied]
waitfor [Emptied] 0.000,2.000,0.000
VeyraSetRotation Rectangle1 b 90 0 45
VeyraGetRotation Rectangle1 b [Rotation]
waitfor [Rotation] 90.0,0.0,45.0
VeyraSetRotation Rectangle1 b null null null
VeyraSetScale Rectangle1 b 2 3 4
VeyraGetBounds Rectangle1 b [Size]
waitfor [Size] 2.000,3.000,4.000
VeyraSetColor Rectangle1 b 00ff00
VeyraSetOpacity Rectangle1 b 0.5
VeyraExecute Rectangle1 "objects.b.material.color.getHexString()+','+objects.b.material.transparent+','+objects.b.material.opacity" [Material]
waitfor [Material] 00ff00,true,0.5

# a box of height 2 given the pivot (0, -1, 0) keeps its place: its position reads (0, -1, 0)
VeyraCreateBox Rectangle1 door 1 2 1
VeyraSetPivot Rectangle1 door 0 -1 0
VeyraGetPosition Rectangle1 door [Door]
waitfor [Door] 0.000,-1.000,0.000

# (1, 0, 0) turned by (0, 90, 0) about the origin goes to (0, 0, -1)
VeyraCreateSphere Rectangle1 moon 0.2
VeyraSetPosition Rectangle1 moon 1 0 0
VeyraRotateAroundPivot Rectangle1 moon 0 90 0 0 0
VeyraGetPosition Rectangle1 moon [Moon]
waitfor [Moon] 0.000,0.000,-1.000
VeyraGetRotation Rectangle1 moon [MoonTurn]
waitfor [MoonTurn] 0.0,90.0,0.0

# the child of a pivot group sits at minus the pivot, inside the group
VeyraCreateBox Rectangle1 arm
VeyraSetPosition Rectangle1 arm 3 0 0
VeyraCreatePivotGroup Rectangle1 hinge arm 1 0 0
VeyraGetPosition Rectangle1 arm [Arm]
waitfor [Arm] -1.000,0.000,0.000
VeyraGetPosition Rectangle1 hinge [Hinge]
waitfor [Hinge] 1.000,0.000,0.000
VeyraGetParent Rectangle1 arm [ArmParent]
waitfor [ArmParent] hinge
