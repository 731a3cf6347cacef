// The page's side of the game (emcc --pre-js): its command line from the
// address, the saves folder kept in IndexedDB, sound that starts on the first
// touch and the loading figure.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  var query = new URLSearchParams(location.search);
  var args = ['--resources', '/game/resources', '--game-data', '/game/data'];
  var script = query.get('script');
  if (script) {
    // A bundled play script (relative to tests/scripts/) at exact 1/60 s frames, on saves of its own.
    args.push('--script', '/game/tests/scripts/' + script.replace(/^\/+/, ''), '--seed', query.get('seed') || '1',
              '--data-dir', '/script-saves');
    if (query.has('keep-open')) args.push('--keep-open');
  }
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  Module.setStatus = function (text) {
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m && typeof twirlShowProgress === 'function') twirlShowProgress(+m[1], +m[2]);
  };
  Module.preInit = [function () { Module.dataAt = performance.now(); }];
  Module.onRuntimeInitialized = function () { Module.runtimeAt = performance.now(); };
  Module.twirlFirstFrame = function () {
    Module.firstFrameAt = performance.now();
    var l = document.getElementById('loading');
    if (l) l.remove();
  };

  // Saves: /save lives in memory and is copied to IndexedDB after each write.
  // When the browser refuses storage the game plays on; nothing is ever
  // written back over saves that could not be read.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    var refuse = function (why) {
      Module.twirlStorageRefused = why;
      console.log('saves: the browser refuses storage (' + why + '); play goes on without keeping progress');
    };
    // Without IndexedDB at all emscripten's IDBFS aborts the program: /save stays a plain folder in memory.
    var idb;
    try { idb = window.indexedDB; } catch (e) { idb = undefined; }
    if (!idb) return refuse('no IndexedDB');
    try {
      FS.mount(IDBFS, {}, '/save');
    } catch (e) {
      return refuse(String(e));
    }
    addRunDependency('saves');
    var done = false;
    var finish = function (err) {
      if (done) return;
      done = true;
      if (err) refuse(String(err));
      removeRunDependency('saves');
    };
    try { FS.syncfs(true, finish); } catch (e) { finish(e); }
  });

  // Browsers keep sound off until the first touch, click or key: resume SDL's audio context then.
  var unlock = function () {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state !== 'running') ctx.resume();
    if (ctx && ctx.state === 'running') {
      ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (t) { removeEventListener(t, unlock, true); });
    }
  };
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (t) { addEventListener(t, unlock, true); });
})();
