
// ---- Names: one object a name ----

// Gives a new object its name and puts it below the scene. An empty name names nothing: it is
// refused with an error message, and the object is not added. Whatever held the name before
// goes first, with all that was kept under the name (see releaseName).
function registerObject(n, object, maker) {
  if (refusesName(n, maker)) return false;
  releaseName(n);
  scene.add(object);
  objects[n] = object;
  return true;
}

// Whether n names nothing (the empty text); the page function `maker` that was given it says so.
function refusesName(n, maker) {
  if (n !== '' && n !== undefined && n !== null) return false;
  postMessageOf('emptyName', [maker]);
  return true;
}

// Takes the object of a name out of the scene with what belongs to it: its physics body, its
// collision group places, its animations, timed movements and clips, its effect entry. The
// named objects attached below it stay, moved to the scene where they stand. A smooth or target
// movement set for the name stays with the name and moves whoever holds it next.
function releaseName(n) {
  var object = findObject(n);
  if (object) {
    keepNamedChildren(object);
    if (object.parent) object.parent.remove(object);
    delete objects[n];
  }
  removePhysicsBody(n);
  for (var g in collisionGroups) removeFromGroup(n, g);
  removeRecordsNamed(anims, n);
  removeRecordsNamed(moveAnims, n);
  removeRecordsNamed(mixers, n);
  [particleSystems, sprites, lines, textMeshes].forEach(function (registry) { delete registry[n]; });
}

function keepNamedChildren(object) {
  for (var name in objects) {
    var child = objects[name];
    if (child !== object && child.parent !== scene && isBelow(child, object)) detach(name);
  }
}

function isBelow(child, ancestor) {
  for (var at = child.parent; at; at = at.parent) {
    if (at === ancestor) return true;
  }
  return false;
}
