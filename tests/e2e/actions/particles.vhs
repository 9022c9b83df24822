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
VeyraExecute Rectangle1 "window.made={};var add=addParticleSystem;addParticleSystem=function(n,positions){made[n]=positions.length/3;return add.apply(this,arguments);};"
VeyraExplode Rectangle1 huge 0 0 0 200000000
VeyraExplode Rectangle1 negative 0 0 0 -1e309
VeyraCreateParticles Rectangle1 none 0
VeyraExecute Rectangle1 "[made.huge===MAX_PARTICLES,made.negative,made.none].join(',')" [Counts]
waitfor [Counts] true,0,0 60000
