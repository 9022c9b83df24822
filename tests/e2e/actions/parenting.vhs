# Parenting: attach a child, read the parent and the children, detach.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateBox Rectangle1 parent
VeyraSetPosition Rectangle1 parent 2 0 0
VeyraCreateSphere Rectangle1 child 0.3
VeyraCreateSphere Rectangle1 grandchild 0.1
VeyraAttachTo Rectangle1 child parent
VeyraAttachTo Rectangle1 grandchild child
VeyraGetParent Rectangle1 child [Parent]
waitfor [Parent] parent
VeyraGetChildren Rectangle1 parent [Children]
waitfor [Children] child,grandchild
VeyraDetach Rectangle1 child
VeyraGetParent Rectangle1 child [Detached]
waitfor [Detached] ""
VeyraGetChildren Rectangle1 parent [NoChildren]
waitfor [NoChildren] ""
