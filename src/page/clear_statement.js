window._sd=true;if(window._sc){scene.remove(window._sc);window._sc=null;}
for(var k in objects){scene.remove(objects[k]);delete objects[k];}
while(scene.children.length>0)scene.remove(scene.children[0]);
objects={};mixers=[];anims=[];moveAnims=[];camAnim=null;
scene.add(new THREE.AmbientLight(0xffffff,0.4));
var dl=new THREE.DirectionalLight(0xffffff,0.8);dl.position.set(5,10,7);dl.castShadow=true;
scene.add(dl);
