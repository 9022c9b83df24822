# Scene: creation, background, removal and creation again; ids without an action do nothing.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraBackground Rectangle1 336699
VeyraExecute Rectangle1 "scene.background.getHexString()" [Background]
waitfor [Background] 336699
VeyraBackground Rectangle1 null
VeyraExecute Rectangle1 "scene.background.getHexString()" [DefaultBackground]
waitfor [DefaultBackground] 1a1a2e

# 4 and 19 are not assigned: nothing happens, the next action still runs
4 Rectangle1 x
19 Rectangle1 x y z
VeyraCreateBox Rectangle1 box1
VeyraGetObjects Rectangle1 [Before]
waitfor [Before] box1

VeyraDelete Rectangle1
VeyraGetObjects Rectangle1 [AfterDelete]
wait 500
expect [AfterDelete] ""

VeyraCreate Rectangle1 [SceneMsg2]
waitfor [SceneMsg2] ready 60000
VeyraGetObjects Rectangle1 [Fresh]
waitfor [Fresh] ""

# creating again replaces the scene of the same rectangle
VeyraCreateBox Rectangle1 old
VeyraCreate Rectangle1 [SceneMsg3]
waitfor [SceneMsg3] ready 60000
VeyraObjectExists Rectangle1 old [OldGone]
waitfor [OldGone] false

# a message variable's name is used whole, however long (64 characters here)
VeyraCreate Rectangle1 [Message_variable_named_with_sixty_four_characters_in_all______]
waitfor [Message_variable_named_with_sixty_four_characters_in_all______] ready 60000
VeyraExecute Rectangle1 "'whole'" [Result_variable_named_with_sixty_four_characters_in_all_______]
expect [Result_variable_named_with_sixty_four_characters_in_all_______] whole
