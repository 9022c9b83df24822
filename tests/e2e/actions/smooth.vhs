# Smooth movement: direction moves, target moves, speed, clamping, and the X and Z queries.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 hero
VeyraSmoothSpeed Rectangle1 0.5
VeyraExecute Rectangle1 "smoothSpeed" [Speed]
waitfor [Speed] 0.5
VeyraSmoothMove Rectangle1 hero right
VeyraExecute Rectangle1 "var w=setInterval(function(){if(objects.hero.position.x>0.2){clearInterval(w);sendMsg('hero:right');}},20);"
waitfor [SceneMsg] hero:right 20000
VeyraSmoothStop Rectangle1 hero
VeyraExecute Rectangle1 "String(smoothMove.hero.active)" [SmoothStopped]
waitfor [SmoothStopped] false

VeyraTargetMove Rectangle1 hero 0 -3 0.5
VeyraExecute Rectangle1 "var w=setInterval(function(){if(objects.hero.position.z<-0.2){clearInterval(w);sendMsg('hero:target');}},20);"
waitfor [SceneMsg] hero:target 20000
VeyraTargetStop Rectangle1 hero
VeyraExecute Rectangle1 "String(targetMove.hero.active)" [TargetStopped]
waitfor [TargetStopped] false

VeyraSetPosition Rectangle1 hero 10 0 -10
VeyraClampPos Rectangle1 hero
VeyraGetPosX Rectangle1 hero [X]
waitfor [X] 6.000
VeyraGetPosZ Rectangle1 hero [Z]
waitfor [Z] -6.000
VeyraGetPosX Rectangle1 nobody [NoX]
waitfor [NoX] 0
