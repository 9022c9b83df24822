# Particles: a continuous system with its defaults, an explosion, removal.
rect Rectangle1 320 240
VeyraCreate Rectangle1 [SceneMsg]
waitfor [SceneMsg] ready 60000

VeyraCreateParticles Rectangle1
VeyraExecute Rectangle1 "objects.particles.geometry.attributes.position.count+','+objects.particles.material.color.getHexString()" [Fountain]
waitfor [Fountain] 50,ffaa00
VeyraExplode Rectangle1 boom 1 2 3
VeyraExecute Rectangle1 "objects.boom.geometry.attributes.position.count+','+objects.boom.material.color.getHexString()" [Explosion]
waitfor [Explosion] 30,ff4400
# an explosion lives one second and then removes itself; the fountain goes on
VeyraExecute Rectangle1 "var w=setInterval(function(){if(!objects.boom&&!particleSystems.boom){clearInterval(w);sendMsg('explosion:over');}},20);"
waitfor [SceneMsg] explosion:over 20000
VeyraObjectExists Rectangle1 particles [StillThere]
waitfor [StillThere] true
VeyraRemoveParticles Rectangle1 particles
VeyraObjectExists Rectangle1 particles [Removed]
waitfor [Removed] false

# counts the page cannot draw stop at its maximum; negative, non-finite and zero counts make none
# (the sizes are noted as each system is made: an explosion may end before it is asked about)
VeyraExecute Rectangle1 "window.made={};var add=addParticleSystem;addParticleSystem=function(maker,n,positions){made[n]=positions.length/3;return add.apply(this,arguments);};"
VeyraExplode Rectangle1 huge 0 0 0 200000000
VeyraExplode Rectangle1 negative 0 0 0 -1e309
VeyraCreateParticles Rectangle1 none 0
VeyraExecute Rectangle1 "[made.huge===MAX_PARTICLES,made.negative,made.none].join(',')" [Counts]
waitfor [Counts] true,0,0 60000

# effects keep their colour on any background: black on white stays dark, red on light blue stays red
VeyraExecute Rectangle1 "window.centre=function(){renderer.render(scene,camera);var c=document.createElement('canvas');c.width=innerWidth;c.height=innerHeight;var g=c.getContext('2d');g.drawImage(renderer.domElement,0,0,c.width,c.height);var p=g.getImageData(c.width/2,c.height/2,1,1).data;return p[0]>200&&p[1]<80&&p[2]<80?'red':p[0]<80&&p[1]<80&&p[2]<80?'dark':'other '+p[0]+','+p[1]+','+p[2];};"
# (the scene's clock is held, so that the particles stay where they start)
VeyraRemoveParticles Rectangle1 huge
VeyraExecute Rectangle1 "clock.getDelta=function(){return 0;}"
VeyraBackground Rectangle1 ffffff
VeyraExplode Rectangle1 black 0 0 0 20 000000
VeyraExecute Rectangle1 "centre()" [BlackOnWhite]
expect [BlackOnWhite] dark
VeyraRemoveParticles Rectangle1 black
VeyraBackground Rectangle1 add8e6
VeyraCreateParticles Rectangle1 red 20 ff0000 1 0.2 100
VeyraExecute Rectangle1 "centre()" [RedOnBlue]
expect [RedOnBlue] red
