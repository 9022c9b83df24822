# Game: collisions, groups, moving and copying objects, and keyboard input by the strict rule.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 a
VeyraCreateBox Rectangle1 b
VeyraSetPosition Rectangle1 b 0.5 0 0
VeyraCreateBox Rectangle1 far
VeyraSetPosition Rectangle1 far 10 0 0
VeyraCheckCollision Rectangle1 a b [Touching]
waitfor [Touching] true
VeyraCheckCollision Rectangle1 a far [Apart]
waitfor [Apart] false
VeyraCheckCollisionRadius Rectangle1 a far 9 [OutOfReach]
waitfor [OutOfReach] false
VeyraCheckCollisionRadius Rectangle1 a far 10 [InReach]
waitfor [InReach] true

VeyraSetGroup Rectangle1 b enemies
VeyraSetGroup Rectangle1 far enemies
VeyraSetGroup Rectangle1 b enemies
VeyraGetGroup Rectangle1 enemies [Group]
waitfor [Group] b,far
VeyraCountGroup Rectangle1 enemies [Count]
waitfor [Count] 2
VeyraCheckGroupCollision Rectangle1 a enemies [GroupHits]
waitfor [GroupHits] b
VeyraRemoveFromGroup Rectangle1 b enemies
VeyraGetGroup Rectangle1 enemies [Left]
waitfor [Left] far

VeyraMoveObject Rectangle1 far -1 0 0
VeyraGetPosX Rectangle1 far [FarX]
waitfor [FarX] 9.000
VeyraCloneObject Rectangle1 a twin 0 2 0
VeyraGetPosition Rectangle1 twin [Twin]
waitfor [Twin] 0.000,2.000,0.000
VeyraCloneObject Rectangle1 a null
VeyraObjectExists Rectangle1 clone [Clone]
waitfor [Clone] true

# keys pressed as a reader presses them, once the keyboard is on
VeyraEnableKeyboard Rectangle1 True
VeyraExecute Rectangle1 "String(keyboardEnabled)" [KeyboardOn]
waitfor [KeyboardOn] true
keydown Rectangle1 65
waitfor [SceneMsg] keydown:KeyA:a
VeyraIsKeyDown Rectangle1 KeyA ignored [Down]
waitfor [Down] true
VeyraGetKeysDown Rectangle1 [Keys]
waitfor [Keys] KeyA,a
keyup Rectangle1 65
waitfor [SceneMsg] keyup:KeyA:a
VeyraIsKeyDown Rectangle1 KeyA null [Up]
waitfor [Up] false

# TRUE in capitals and yes switch the keyboard on as true does; other words switch it off
VeyraEnableKeyboard Rectangle1 off
VeyraExecute Rectangle1 "String(keyboardEnabled)" [KeyboardOff]
waitfor [KeyboardOff] false
VeyraEnableKeyboard Rectangle1 TRUE
VeyraExecute Rectangle1 "String(keyboardEnabled)" [KeyboardOnInCapitals]
waitfor [KeyboardOnInCapitals] true
VeyraEnableKeyboard Rectangle1 null
VeyraExecute Rectangle1 "String(keyboardEnabled)" [KeyboardNull]
waitfor [KeyboardNull] false
VeyraEnableKeyboard Rectangle1 yes
VeyraExecute Rectangle1 "String(keyboardEnabled)" [KeyboardYes]
waitfor [KeyboardYes] true
