# Lines: a line with its defaults, new end points, a colour, removal.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateLine Rectangle1
VeyraExecute Rectangle1 "Array.prototype.slice.call(objects.line.geometry.attributes.position.array).join(',')+';'+objects.line.material.color.getHexString()" [Line]
waitfor [Line] 0,0,0,1,1,0;ffffff
VeyraUpdateLine Rectangle1 line 1 2 3 4 5
VeyraExecute Rectangle1 "Array.prototype.slice.call(objects.line.geometry.attributes.position.array).join(',')" [Updated]
waitfor [Updated] 1,2,3,4,5,0
VeyraSetLineColor Rectangle1 line 00ff00
VeyraExecute Rectangle1 "objects.line.material.color.getHexString()" [Colour]
waitfor [Colour] 00ff00
VeyraRemoveLine Rectangle1 line
VeyraObjectExists Rectangle1 line [Removed]
waitfor [Removed] false
