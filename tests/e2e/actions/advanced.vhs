# Advanced: the author's own script, a script file and an HTML file.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraExecute Rectangle1 "var words=['it\\'s', \"fine\"]; words.join(' ') + ' ' + (6*7)" [Said]
waitfor [Said] "it's fine 42"
VeyraExecute Rectangle1 "createBox('lit','1','1','1','ffff00');\r\nobjectExists('lit')" [Lines]
waitfor [Lines] true
VeyraExecute Rectangle1 "6*7" [Number]
waitfor [Number] 42
VeyraExecute Rectangle1 "window.quiet=1"
VeyraExecute Rectangle1 null [Empty]
waitfor [Empty] null

VeyraLoadScript Rectangle1 "[PubDir]files/setup.js"
waitfor [SceneMsg] script:done
VeyraGetPosition Rectangle1 fromScript [FromScript]
waitfor [FromScript] 0.000,1.500,0.000
VeyraLoadScript Rectangle1 "[PubDir]files/missing.js"
expectbox "Could not read script file."

VeyraLoadHTML Rectangle1 "[PubDir]files/custom.html"
waitfor [SceneMsg] custom:ready
VeyraExecute Rectangle1 "document.title" [Title]
waitfor [Title] "Custom scene"
VeyraLoadHTML Rectangle1 "[PubDir]files/missing.html"
expectbox "Could not read HTML file."
