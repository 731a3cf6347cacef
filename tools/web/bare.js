// The bare page's side (emcc --pre-js): the canvas, and the moment of its first frame.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.canvas = document.getElementById('canvas');
Module.twirlFirstFrame = function () {
  Module.firstFrameAt = performance.now();
  var l = document.getElementById('loading');
  if (l) l.remove();
};
