// Loaded into a scene before a reference example: the scene's time stands still and moves only
// by veyraStep(frames), 1/60 s a frame, and Math.random repeats its numbers, so that the same
// example draws the same picture in every run.
(function () {
  if (window.veyraFrozen) return;

  var seed = 20240601;
  Math.random = function () {
    seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
    return seed / 4294967296;
  };

  // Time counts from 0 in whole frames, so its rounding is the same in every run.
  var frame = 0;
  var now = 0;
  var epoch = 1700000000000;
  Date.now = function () { return epoch + now; };
  performance.now = function () { return now; };

  // The frame loop moves into this queue now, not at the browser's next frame: a callback
  // already queued is not queued twice, so the frame the browser still holds adds none.
  var queued = typeof animate === 'function' ? [animate] : [];
  window.requestAnimationFrame = function (callback) {
    if (queued.indexOf(callback) < 0) queued.push(callback);
    return queued.length;
  };
  window.cancelAnimationFrame = function () {};

  // A frame the browser had scheduled before this script ran changes nothing: the frame steps
  // and the drawing run only inside veyraStep.
  var stepping = false;
  ['updateRotations', 'updateMovements', 'updateCameraAnim', 'updateMixers', 'stepPhysics',
    'updateParticles', 'updateSmoothMovement', 'updateTargetMovement'].forEach(function (name) {
    var step = window[name];
    if (typeof step !== 'function') return;
    window[name] = function () { if (stepping) return step.apply(this, arguments); };
  });
  var render = renderer.render.bind(renderer);
  renderer.render = function (s, c) { if (stepping) render(s, c); };
  if (clock) clock.start();

  // Files on their way: fetches, requests and images.
  var pending = 0;
  function track(promise) {
    pending++;
    return promise.finally(function () { pending--; });
  }
  var realFetch = window.fetch;
  window.fetch = function () { return track(realFetch.apply(this, arguments)); };
  var send = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.send = function () {
    pending++;
    this.addEventListener('loadend', function () { pending--; });
    return send.apply(this, arguments);
  };
  var src = Object.getOwnPropertyDescriptor(HTMLImageElement.prototype, 'src');
  Object.defineProperty(HTMLImageElement.prototype, 'src', {
    get: src.get,
    set: function (value) {
      if (!value.startsWith('data:')) {
        pending++;
        var done = function () { pending--; this.removeEventListener('load', done); this.removeEventListener('error', done); };
        this.addEventListener('load', done);
        this.addEventListener('error', done);
      }
      src.set.call(this, value);
    },
  });

  window.veyraFrozen = true;
  window.veyraStep = function (frames) {
    stepping = true;
    try {
      for (var i = 0; i < frames; i++) {
        frame++;
        now = frame * 1000 / 60;
        var due = queued;
        queued = [];
        due.forEach(function (callback) { callback(now); });
      }
    } finally {
      stepping = false;
    }
    return 'stepped';
  };
  window.veyraIdle = function () { return pending === 0; };
})();
