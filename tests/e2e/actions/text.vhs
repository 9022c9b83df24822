# Text labels: a label with its defaults, new text, removal.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateText Rectangle1
VeyraObjectExists Rectangle1 text [Made]
waitfor [Made] true
VeyraGetPosition Rectangle1 text [Where]
waitfor [Where] 0.000,2.000,0.000
VeyraCreateText Rectangle1 price "café 3 €" 0.5 ffcc00 1 1
VeyraGetPosition Rectangle1 price [PriceAt]
waitfor [PriceAt] 1.000,1.000,0.000
VeyraUpdateText Rectangle1 text "it's new" 00ff00
VeyraExecute Rectangle1 "updateText3D('nobody','x','ffffff')+','+updateText3D('text','again','ffffff')" [Updates]
waitfor [Updates] false,true
VeyraRemoveText Rectangle1 text
VeyraObjectExists Rectangle1 text [Removed]
waitfor [Removed] false

# a long label widens its canvas and the label instead of cutting the text at 512 pixels
VeyraCreateText Rectangle1 long WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW 1 ffffff 0 0
VeyraExecute Rectangle1 "var c=objects.long.material.map.image;[c.width>512,objects.long.scale.x===c.width/128].join(',')" [Long]
waitfor [Long] true,true
