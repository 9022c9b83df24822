// Three.js Custom Script
// This script runs inside the existing Three.js scene
// Available objects: scene, camera, renderer, objects, anims

// === ADD YOUR CODE HERE ===

// Example: Create a sphere and add it to the scene
var geometry = new THREE.SphereGeometry(1, 32, 32);
var material = new THREE.MeshPhongMaterial({ 
    color: 0x00ff00,
    shininess: 100 
});
var sphere = new THREE.Mesh(geometry, material);
sphere.position.set(0, 2, 0);
scene.add(sphere);
objects['customSphere'] = sphere;

// Example: Add animation
anims.push({
    name: 'customSphere',
    obj: sphere,
    rx: 0,
    ry: 0.02,
    rz: 0
});

// Return a message (optional)
'Script loaded successfully';
