// The page's half of the browser build, run before the game starts (emcc --pre-js).
// - the page address's query becomes the command line (a few options only);
// - the data folder (/libsdl, where SDL puts the per-user folder) lives in IndexedDB: read back
//   before the game starts, written back after every file the game replaces and when the page
//   is hidden;
// - the loading bar, downloads of files the game offers, and sound paused while hidden.
'use strict';

(function () {
  var page = (Module.lbPage = { frames: 0, drawn: 0, firstFrameAt: -1, scene: '', persisted: 0, persisting: false });

  // ---- the command line from the query: ?level=1&autoplay&seed=5 -----------------------------
  var kValued = ['level', 'difficulty', 'seed', 'scene', 'frames', 'replay'];
  var kFlags = ['autoplay', 'headless', 'verbose', 'bench'];
  var args = [];
  var replayUrl = null;
  new URLSearchParams(location.search).forEach(function (value, key) {
    if (kFlags.indexOf(key) >= 0) {
      args.push('--' + key);
    } else if (kValued.indexOf(key) >= 0 && /^[\w.-]+$/.test(value)) {
      if (key === 'replay') {
        // A recording beside the page, fetched into the game's files before it starts.
        replayUrl = value;
        value = '/tmp/' + value;
      }
      args.push('--' + key, value);
    }
  });
  Module.arguments = args;

  // ---- files -------------------------------------------------------------------------------
  var kDataRoot = '/libsdl';
  var again = false;
  Module.lbPersist = function () {
    if (page.persisting) {
      again = true;
      return;
    }
    page.persisting = true;
    FS.syncfs(false, function (err) {
      page.persisting = false;
      if (err) console.warn('Last Barricade: could not store the saved files: ' + err);
      else page.persisted++;
      if (again) {
        again = false;
        Module.lbPersist();
      }
    });
  };

  Module.lbDownload = function (name, bytes) {
    var url = URL.createObjectURL(new Blob([bytes.slice()], { type: 'image/png' }));
    var a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kDataRoot);
    FS.mount(IDBFS, {}, kDataRoot);
    addRunDependency('lb-storage');
    FS.syncfs(true, function (err) {
      if (err) console.warn('Last Barricade: no stored progress could be read: ' + err);
      removeRunDependency('lb-storage');
    });
    if (replayUrl) {
      addRunDependency('lb-replay');
      fetch(replayUrl)
        .then(function (r) {
          if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
          return r.text();
        })
        .then(function (text) { FS.writeFile('/tmp/' + replayUrl, text); })
        .catch(function (e) { console.warn('Last Barricade: cannot fetch the recording ' + replayUrl + ': ' + e); })
        .finally(function () { removeRunDependency('lb-replay'); });
    }
  });

  // ---- the page around the canvas ------------------------------------------------------------
  var canvas = document.getElementById('canvas');
  Module.canvas = canvas;
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    message('The graphics were lost: reload the page to go on.');
  });

  function message(text) {
    var m = document.getElementById('message');
    if (m) m.textContent = text;
  }
  function loading(fraction) {
    var bar = document.getElementById('loading');
    if (!bar) return;
    if (fraction >= 1) bar.remove();
    else bar.firstElementChild.style.width = Math.round(fraction * 100) + '%';
  }
  var dependencies = 0;
  Module.monitorRunDependencies = function (left) {
    dependencies = Math.max(dependencies, left);
    loading(left ? (dependencies - left) / dependencies : 1);
  };
  Module.setStatus = function (text) {
    // "Downloading data... (3/10)" while the assets come in.
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (m) loading(0.9 * (+m[1] / +m[2]));
  };
  Module.onAbort = function (what) { message('Last Barricade stopped: ' + what); };
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };

  // Called by the game after each frame; `drawn` when it drew a new picture.
  Module.lbFrameShown = function (scene, drawn) {
    if (scene !== null) page.scene = scene;
    if (drawn) page.drawn++;
    if (page.frames++ === 0) {
      page.firstFrameAt = performance.now();
      loading(1);
      message('');
    }
  };

  // Hidden: store the files (the log goes on between saves) and stop the sound; the browser stops
  // the animation frames, and with them the game, by itself.
  document.addEventListener('visibilitychange', function () {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (document.hidden) {
      if (typeof FS !== 'undefined' && Module.calledRun) Module.lbPersist();
      if (audio && audio.state === 'running') audio.suspend();
    } else if (audio && audio.state === 'suspended') {
      audio.resume();
    }
  });
  window.addEventListener('pagehide', function () {
    if (Module.calledRun) Module.lbPersist();
  });
})();
