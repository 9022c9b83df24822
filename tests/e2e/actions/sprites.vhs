# Sprites: a coloured sprite, its opacity, and an image sprite from a file.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateColorSprite Rectangle1 dot ff0000 2 1
VeyraExecute Rectangle1 "objects.dot.scale.x+','+objects.dot.scale.y+','+objects.dot.material.color.getHexString()" [Dot]
waitfor [Dot] 2,1,ff0000
VeyraSetSpriteOpacity Rectangle1 dot 0.25
VeyraExecute Rectangle1 "objects.dot.material.opacity" [Opacity]
waitfor [Opacity] 0.25
VeyraCreateColorSprite Rectangle1
VeyraExecute Rectangle1 "objects.sprite.scale.x+','+objects.sprite.material.color.getHexString()" [Default]
waitfor [Default] 1,ffffff

VeyraExecute Rectangle1 "var w=setInterval(function(){var s=objects.pic;if(s&&s.material.map){clearInterval(w);sendMsg('sprite:'+s.material.map.image.width+':'+s.scale.x);}},20);"
VeyraCreateSprite Rectangle1 pic "[PubDir]files/checker.png" 3 3
waitfor [SceneMsg] sprite:4:3 15000

# an image sprite exists from the action on: a position, scale and visibility sent at once stay
# when the image arrives
VeyraCreateSprite Rectangle1 early "[PubDir]files/checker.png" 1 1
VeyraSetPosition Rectangle1 early 1 2 0
VeyraSetScale Rectangle1 early 2 2 1
VeyraSetVisible Rectangle1 early Yes
VeyraExecute Rectangle1 "var w=setInterval(function(){var s=objects.early;if(s.material.map&&s.material.map.image){clearInterval(w);sendMsg('early:'+s.position.toArray().join(',')+':'+s.scale.x+':'+s.visible);}},20);"
waitfor [SceneMsg] early:1,2,0:2:true 15000
VeyraGetPosition Rectangle1 early [Early]
expect [Early] 1.000,2.000,0.000
