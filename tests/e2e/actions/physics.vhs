# Physics: a falling ball, velocity, impulse, force, synchronising, removing the body.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreatePlane Rectangle1 floor 20 20
VeyraCreateSphere Rectangle1 ball 0.5
VeyraSetPosition Rectangle1 ball 0 5 0
VeyraEnablePhysics Rectangle1
waitfor [SceneMsg] physics:enabled
VeyraExecute Rectangle1 "var g=physicsWorld.gravity;[g.x,g.y,g.z].join(',')" [Gravity]
waitfor [Gravity] 0,-9.82,0
VeyraAddPhysicsBody Rectangle1 floor plane 0
VeyraAddPhysicsBody Rectangle1 ball sphere
# mass 0 makes a static body: the shelf stays in the air while the ball falls past it
VeyraCreateBox Rectangle1 shelf 1 0.2 1
VeyraSetPosition Rectangle1 shelf 3 5 0
VeyraAddPhysicsBody Rectangle1 shelf box 0 0 0
VeyraExecute Rectangle1 "var w=setInterval(function(){if(objects.ball.position.y<4.5){clearInterval(w);sendMsg('ball:fell');}},20);"
waitfor [SceneMsg] ball:fell 20000
VeyraExecute Rectangle1 "var b=physicsBodies.shelf;[b.mass,b.type===CANNON.Body.STATIC,objects.shelf.position.y,b.material.friction,b.material.restitution].join(',')" [Shelf]
waitfor [Shelf] 0,true,5,0,0

# while physics is on, each frame puts the body's pose back on the ball, so a position an
# author gives is synchronised with the world no longer stepped
VeyraDisablePhysics Rectangle1
VeyraExecute Rectangle1 "String(physicsEnabled)" [Off]
waitfor [Off] false
VeyraSetGravity Rectangle1 0 0 0
VeyraExecute Rectangle1 "var g=physicsWorld.gravity;[g.x,g.y,g.z].join(',')" [NoGravity]
waitfor [NoGravity] 0,0,0
VeyraSetPosition Rectangle1 ball 0 50 0
VeyraSyncPhysics Rectangle1 ball
VeyraExecute Rectangle1 "var p=physicsBodies.ball.position;[p.x,p.y,p.z].join(',')" [Synced]
waitfor [Synced] 0,50,0
VeyraGetVelocity Rectangle1 ball [AtRest]
waitfor [AtRest] 0.000,0.000,0.000
VeyraSetVelocity Rectangle1 ball 2 0 0
VeyraExecute Rectangle1 "String(physicsBodies.ball.velocity.x>1.5)" [Moving]
waitfor [Moving] true
VeyraApplyImpulse Rectangle1 ball 0 null 0
VeyraExecute Rectangle1 "String(physicsBodies.ball.velocity.y>9)" [Kicked]
waitfor [Kicked] true
VeyraFreezeBody Rectangle1 ball
VeyraGetVelocity Rectangle1 ball [Frozen]
waitfor [Frozen] 0.000,0.000,0.000

# a force lasts, like wind: in zero gravity one push of 10 on a mass of 1 keeps speeding the
# ball up, where a single step would give it 1/6 unit per second
VeyraEnablePhysics Rectangle1 0 0 0
VeyraExecute Rectangle1 "var g=physicsWorld.gravity;[g.x,g.y,g.z].join(',')" [ZeroGravity]
waitfor [ZeroGravity] 0,0,0
VeyraFreezeBody Rectangle1 ball
VeyraApplyForce Rectangle1 ball 10 0 0
VeyraExecute Rectangle1 "var w=setInterval(function(){if(physicsBodies.ball.velocity.x>3){clearInterval(w);sendMsg('wind:on');}},20);"
waitfor [SceneMsg] wind:on 20000
VeyraApplyForce Rectangle1 ball 0 0 0
VeyraExecute Rectangle1 "window.calm=physicsBodies.ball.velocity.x;var n=0,w=setInterval(function(){if(++n==25){clearInterval(w);sendMsg('calm:'+(physicsBodies.ball.velocity.x<=calm));}},20);"
waitfor [SceneMsg] calm:true 20000
VeyraDisablePhysics Rectangle1

VeyraRemovePhysicsBody Rectangle1 ball
VeyraGetVelocity Rectangle1 ball [NoBody]
waitfor [NoBody] 0,0,0
