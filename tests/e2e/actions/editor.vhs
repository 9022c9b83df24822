# Editor: on Linux the editor ends at once without a path, so nothing is loaded into the scene.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 box1
VeyraEditHTML Rectangle1 [HTMLFile]
VeyraEditScript Rectangle1 [ScriptFile]
VeyraEditScript Rectangle1 null
VeyraEditHTML null null
VeyraExecute Rectangle1 "typeof createBox + ',' + objectExists('box1')" [PageKept]
waitfor [PageKept] function,true
expect [HTMLFile] ""
expect [ScriptFile] ""
