# A small game: the player collects coins with the arrow keys, smooth movement keeps it on
# the board, groups and collisions tell what it touched. Key presses are scripted here; in a
# publication they come from the reader's keyboard.
rect Rectangle1 800 600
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
wait 100
expect [Coins] 2

# The reader presses the right arrow: the page reports it and the key state answers.
VeyraEnableKeyboard Rectangle1 True
VeyraExecute Rectangle1 "document.dispatchEvent(new KeyboardEvent('keydown', {code: 'ArrowRight', key: 'ArrowRight'})); 'pressed'" [Key]
waitfor [Msg] keydown:ArrowRight:ArrowRight 5000
VeyraIsKeyDown Rectangle1 ArrowRight null [Right]
wait 100
expect [Right] true

# The publication answers the key with a smooth move towards the coin, held on the board.
VeyraClampPos Rectangle1 player -5.5 5.5 -5.5 5.5
VeyraTargetMove Rectangle1 player 3 0 0.1
wait 1500
VeyraExecute Rectangle1 "document.dispatchEvent(new KeyboardEvent('keyup', {code: 'ArrowRight', key: 'ArrowRight'})); 'released'" [Key]
waitfor [Msg] keyup:ArrowRight:ArrowRight 5000
VeyraGetPosX Rectangle1 player [X]
VeyraCheckGroupCollision Rectangle1 player coins [Touched]
wait 100
expect [Touched] coin1
print [X]

# Collect the coin: remove it, leave the group, and celebrate.
VeyraRemove Rectangle1 coin1
VeyraRemoveFromGroup Rectangle1 coin1 coins
VeyraExplode Rectangle1 burst 3 0.4 0 40 ffd60a
VeyraCountGroup Rectangle1 coins [Coins]
VeyraCheckCollision Rectangle1 player coin2 [HitCoin2]
wait 100
expect [Coins] 1
expect [HitCoin2] false

# Smooth movement runs away with the left key: the clamp holds the player on the board.
VeyraSmoothSpeed Rectangle1 0.3
VeyraSmoothMove Rectangle1 player left
wait 2000
VeyraSmoothStop Rectangle1 player
VeyraGetPosX Rectangle1 player [X]
wait 100
expect [X] -5.5*
print [X]
VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png*" 20000
savepng [Shot] "[PubDir]game.png"
