# The Veyra showcase: every category of actions in one scene, ending in a screenshot.
rect Rectangle1 960 540
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 30000

# Scene and camera
VeyraBackground Rectangle1 0d1b2a
VeyraCameraPosition Rectangle1 0 5.5 11
VeyraCameraTarget Rectangle1 0 1 0

# A floor and the six primitives
VeyraCreatePlane Rectangle1 floor 16 12 2e3b4e
VeyraCreateBox Rectangle1 crate 1.2 1.2 1.2 e63946
VeyraSetPosition Rectangle1 crate -4 0.6 0
VeyraCreateSphere Rectangle1 ball 0.7 2a9d8f
VeyraSetPosition Rectangle1 ball -2 3 1.5
VeyraCreateCylinder Rectangle1 pillar 0.4 0.5 2 e9c46a
VeyraSetPosition Rectangle1 pillar 4 1 -1
VeyraCreateCone Rectangle1 spire 0.6 1.5 f4a261
VeyraSetPosition Rectangle1 spire 2.5 0.75 2
VeyraCreateTorus Rectangle1 ring 0.8 0.25 c77dff
VeyraSetPosition Rectangle1 ring 0 3.2 -1.5
VeyraSetOpacity Rectangle1 spire 0.85

# A model with its material
VeyraLoadOBJ Rectangle1 crystal "[PubDir]models/crystal.obj" "[PubDir]models/crystal.mtl" 1
waitfor [SceneMsg] loaded:crystal 20000
VeyraSetPosition Rectangle1 crystal 0 1.4 1

# Animation
VeyraRotate Rectangle1 crystal 0 1.5 0
VeyraRotate Rectangle1 ring 1 0 0.5
VeyraFloat Rectangle1 ring 0.3 1

# Physics: the ball falls onto the floor
VeyraEnablePhysics Rectangle1 0 -9.82 0
VeyraAddPhysicsBody Rectangle1 floor plane 0 0.5 0.3
VeyraAddPhysicsBody Rectangle1 ball sphere 1 0.5 0.6

# Particles, sprites, lines and text
VeyraCreateParticles Rectangle1 sparks 300 ffd166 0.08 3
VeyraCreateColorSprite Rectangle1 badge 06d6a0 0.8 0.8
VeyraSetSpriteOpacity Rectangle1 badge 0.9
VeyraExecute Rectangle1 "sprites['badge'].position.set(-4, 2.2, 0); 'ok'" [Moved]
VeyraCreateLine Rectangle1 beam -4 0.6 0 4 2
VeyraSetLineColor Rectangle1 beam 8ecae6
VeyraCreateText Rectangle1 title "Veyra" 1 ffffff 0 4.6

# Queries into variables, and a raycast through the centre of the picture
VeyraGetPosition Rectangle1 crate [CratePos]
VeyraGetObjects Rectangle1 [Objects]
VeyraRaycast Rectangle1 480 330 [Hit]
expect [CratePos] -4.000,0.600,0.000
expect [Objects] floor,crate,ball,pillar,spire,ring,crystal,*
waitfor [Hit] *
print [Objects]
print [Hit]

# Hold still for the picture
VeyraStopAll Rectangle1
VeyraScreenshot Rectangle1 [Shot]
waitfor [Shot] "data:image/png*" 20000
savepng [Shot] "[PubDir]showcase.png"
