# A small game: the player collects coins with the arrow keys, smooth movement keeps it on
# the board, groups and collisions tell what it touched. The key presses are the script's, given
# as a reader's keyboard gives them.
rect Rectangle1 640 400
VeyraCreate Rectangle1 [Msg]
waitfor [Msg] ready 30000
VeyraBackground Rectangle1 1b263b
VeyraCameraPosition Rectangle1 0 9 7
VeyraCreatePlane Rectangle1 board 12 12 415a77

VeyraCreateBox Rectangle1 player 0.8 0.8 0.8 e9c46a
VeyraSetPosition Rectangle1 player 0 0.4 0
VeyraCreateSphere Rectangle1 coin1 0.3 ffd60a
VeyraSetPosition Rectangle1 coin1 3 0.4 0
VeyraCloneObject Rectangle1 coin1 coin2 -3 0.4 -3
VeyraSetGroup Rectangle1 coin1 coins
VeyraSetGroup Rectangle1 coin2 coins
VeyraRotate Rectangle1 coin1 0 3 0
VeyraCountGroup Rectangle1 coins [Coins]
expect [Coins] 2

# The reader presses the right arrow: the page reports it and the key state answers.
VeyraEnableKeyboard Rectangle1 True
VeyraExecute Rectangle1 "String(keyboardEnabled)" [Keyboard]
waitfor [Keyboard] true
keydown Rectangle1 39
waitfor [Msg] keydown:ArrowRight:ArrowRight 5000
VeyraIsKeyDown Rectangle1 ArrowRight null [Right]
expect [Right] true

# The publication answers the key with a move towards the coin.
VeyraTargetMove Rectangle1 player 3 0 0.1
poll [Touched] coin1 20000 VeyraCheckGroupCollision Rectangle1 player coins [Touched]
VeyraTargetStop Rectangle1 player
keyup Rectangle1 39
waitfor [Msg] keyup:ArrowRight:ArrowRight 5000

# Collect the coin: remove it, leave the group, and celebrate.
VeyraRemove Rectangle1 coin1
VeyraRemoveFromGroup Rectangle1 coin1 coins
VeyraExplode Rectangle1 burst 3 0.4 0 40 ffd60a
VeyraCountGroup Rectangle1 coins [Coins]
VeyraCheckCollision Rectangle1 player coin2 [HitCoin2]
expect [Coins] 1
expect [HitCoin2] false

# Smooth movement runs off the board to the left; the publication's clamp puts it back.
VeyraSmoothSpeed Rectangle1 0.3
VeyraSmoothMove Rectangle1 player left
poll [Off] true 30000 VeyraExecute Rectangle1 "objects.player.position.x < -5.5" [Off]
VeyraSmoothStop Rectangle1 player
VeyraClampPos Rectangle1 player -5.5 5.5 -5.5 5.5
VeyraGetPosX Rectangle1 player [X]
expect [X] -5.500
print [X]
VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png*" 20000
savepng [Shot] "[PubDir]game.png"
