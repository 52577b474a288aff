// The page around the game: its address's parameters, the saves kept in the browser's storage,
// sound that starts with the first touch, the back gesture, a hidden tab, the safe area, and the
// package of CJK fonts fetched apart from the rest.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var status = document.getElementById('status');
  Module['canvas'] = canvas;

  function say(text) {
    if (!status) return;
    status.textContent = text;
    status.style.display = text ? 'block' : 'none';
  }

  // ?battle=N starts in a battle; ?probe lets the page's tests read the game.
  var params = new URLSearchParams(location.search);
  var args = [];
  if (params.has('battle')) args.push('--battle', params.get('battle') || '');
  if (params.has('probe')) args.push('--probe');
  Module['arguments'] = args;
  Module['print'] = function (text) { console.log(text); };
  Module['printErr'] = function (text) { console.warn(text); };
  // What the first download has come to ("(loaded/total)" in emscripten's status), and the CJK
  // fonts' download while the game waits for them (no share is shown before its size is known).
  var dataProgress = null, fontProgress = null, fontsAwaited = false;
  function showProgress() {
    if (fontsAwaited && !fontProgress) { say('Loading…'); return; }
    var loaded = 0, total = 0;
    [dataProgress, fontProgress].forEach(function (p) { if (p) { loaded += p[0]; total += p[1]; } });
    say(total ? 'Loading… ' + Math.round(100 * loaded / total) + '%' : 'Loading…');
  }
  Module['setStatus'] = function (text) {
    if (!text) return;
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (m) dataProgress = [Number(m[1]), Number(m[2])];
    showProgress();
  };
  Module['onAbort'] = function (what) { say('The game stopped: ' + what); };
  Module['gloamvatFirstFrame'] = function () {
    say('');
    performance.mark('gloamvat-first-frame');
    Module['gloamvatReady'] = true;
    cjkFontsAfterFirstFrame();
  };
  Module['gloamvatQuit'] = function () {
    say('Tap to play again');
    window.addEventListener('pointerup', function () { location.reload(); }, { once: true });
  };
  Module['gloamvatProbe'] = function (request) {
    return Module['ccall']('gloamvat_probe', 'string', ['string'], [request]);
  };

  // The safe area (notch, rounded corners, home indicator) in CSS pixels: top, right, bottom, left.
  var safe = document.getElementById('safe-area');
  function readInsets() {
    var style = getComputedStyle(safe);
    Module['gloamvatInsets'] = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft]
      .map(function (v) { return parseFloat(v) || 0; });
  }
  readInsets();
  window.addEventListener('resize', readInsets);
  window.addEventListener('orientationchange', readInsets);

  // Nothing on the page scrolls, zooms or opens a menu under a finger.
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
  document.addEventListener('dblclick', function (e) { e.preventDefault(); });

  // Sound: browsers keep audio silent until the player touches the page. SDL hands over the
  // context it opens (sdl_glue.js).
  var soundContexts = [];
  Module['gloamvatSoundContext'] = function (context) { soundContexts.push(context); };
  function unlockSound() {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && soundContexts.indexOf(sdl.audioContext) < 0) soundContexts.push(sdl.audioContext);
    soundContexts.forEach(function (context) {
      if (context.state !== 'running' && context.resume) context.resume().catch(function () {});
    });
  }
  ['pointerdown', 'touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlockSound, { capture: true, passive: true });
  });

  // Saves: the game's folders live under /data, which is kept in IndexedDB. It is read before the
  // game starts, and written back as soon as a file there is written, renamed or removed, so a
  // tab closed right after a save loses nothing. Writes that come while one is running are
  // written together when it ends.
  var writing = false, again = false, queued = false, waiting = [];
  Module['gloamvatSaveWrites'] = 0;
  function settle() {
    if (writing || again || queued) return;
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }
  function writeBack() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn('Gloamvat: the saved game could not be kept in the browser: ' + error);
      else Module['gloamvatSaveWrites']++;
      if (again) { again = false; writeBack(); } else settle();
    });
  }
  function writeBackSoon() {
    // After the game's current call: a save writes a temporary file and renames it in one go.
    if (queued) return;
    queued = true;
    Promise.resolve().then(function () { queued = false; writeBack(); });
  }
  // Resolves once everything written so far is in the browser's storage (the tests wait on it).
  Module['gloamvatSaved'] = function () {
    return new Promise(function (resolve) { waiting.push(resolve); settle(); });
  };
  function underData(path) { return typeof path === 'string' && path.indexOf('/data/') === 0; }
  function watchWrites() {
    var close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      var wrote = stream && (stream.flags & 2097155) !== 0 && underData(stream.path);
      var result = close.apply(FS, arguments);
      if (wrote) writeBackSoon();
      return result;
    };
    FS.rename = function (from, to) {
      var result = rename.apply(FS, arguments);
      if (underData(from) || underData(to)) writeBackSoon();
      return result;
    };
    FS.unlink = function (path) {
      var result = unlink.apply(FS, arguments);
      if (underData(path)) writeBackSoon();
      return result;
    };
  }
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('gloamvat-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('Gloamvat: no saved game could be read from the browser: ' + error);
      watchWrites();
      removeRunDependency('gloamvat-saves');
    });
    // Ask the browser not to clear the saves when it runs short of space.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  });

  // The CJK fonts (megabytes, where the rest of the first download is a few) come in a package of
  // their own, fonts-cjk.data, with emscripten's loader for it, fonts-cjk.js. A browser set to
  // Korean, Japanese or Chinese first waits for them before the game starts, as its first texts
  // need them; any other fetches them right after the first frame, for a player who picks such a
  // language in the game, whose texts are drawn again with them as soon as they are in. Until
  // then a small cut of them shows the language list's names. A fetch is tried three times; if
  // none works the game goes on with what it has and says so once in its log.
  // Module.gloamvatCjkFonts: 'waiting', 'loading', 'arrived' or 'failed'.
  var cjkPackage = 'fonts-cjk.data', cjkLoader = 'fonts-cjk.js', cjkTries = [0, 500, 1500];
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  // Plain "zh" names no script, and the game then starts in English (as for any unknown language).
  var cjkFirst = /^(ko|ja)(-|$)|^zh-./i.test(languages[0] || '');
  var cjkHeldRun = false, cjkReport = null;
  Module['gloamvatCjkFonts'] = 'waiting';

  function fetchWithTries(url, type, progress, done) {
    var attempt = 0;
    function retry(why) {
      if (++attempt < cjkTries.length) setTimeout(once, cjkTries[attempt]);
      else done(null, why);
    }
    function once() {
      var xhr = new XMLHttpRequest();
      xhr.open('GET', url, true);
      xhr.responseType = type;
      if (progress) xhr.onprogress = function (e) { if (e.lengthComputable) progress(e.loaded, e.total); };
      xhr.onload = function () {
        if (xhr.status === 200 && xhr.response) done(xhr.response);
        else retry(url + ' answered ' + xhr.status + (xhr.statusText ? ' ' + xhr.statusText : ''));
      };
      xhr.onerror = function () { retry(url + ' could not be reached'); };
      xhr.send(null);
    }
    once();
  }

  // Tells the game how it went, once it runs.
  function reportCjkFonts() {
    if (!cjkReport || !Module['gloamvatReady'] || !Module['_gloamvat_font_package']) return;
    var report = cjkReport;
    cjkReport = null;
    Module['ccall']('gloamvat_font_package', null, ['number', 'string'], [report.arrived ? 1 : 0, report.why || '']);
  }

  function cjkFontsDone(arrived, why) {
    Module['gloamvatCjkFonts'] = arrived ? 'arrived' : 'failed';
    fontsAwaited = false;
    fontProgress = null;
    // A game that started already draws its texts again; one still waiting finds the files there.
    if (Module['gloamvatReady'] || !arrived) cjkReport = { arrived: arrived, why: why };
    reportCjkFonts();
    if (cjkHeldRun) {
      cjkHeldRun = false;
      removeRunDependency('gloamvat-cjk-fonts');
    }
  }

  // emscripten's loader writes the files into the file system: at once in a running game, or
  // among the start's first steps (preRun) in one still waiting. It is handed the bytes fetched
  // here instead of fetching them itself.
  function unpackCjkFonts(bytes, loader) {
    Module['getPreloadedPackage'] = function (name) { return name === cjkPackage ? bytes : null; };
    try {
      (0, eval)(loader);
      // It counts itself as one more download of the start, which it is not.
      Module.expectedDataFileDownloads--;
    } catch (error) {
      cjkFontsDone(false, 'its files could not be unpacked: ' + error);
      return;
    } finally {
      delete Module['getPreloadedPackage'];
    }
    cjkFontsDone(true);
  }

  function fetchCjkFonts() {
    if (Module['gloamvatCjkFonts'] !== 'waiting') return;
    Module['gloamvatCjkFonts'] = 'loading';
    var bytes = null, loader = null, failed = false;
    function got(what, value, why) {
      if (failed) return;
      if (value === null) {
        failed = true;
        cjkFontsDone(false, why);
        return;
      }
      if (what === 'bytes') bytes = value; else loader = value;
      if (bytes && loader) unpackCjkFonts(bytes, loader);
    }
    var progress = cjkFirst ? function (loaded, total) { fontProgress = [loaded, total]; showProgress(); } : null;
    fetchWithTries(cjkPackage, 'arraybuffer', progress, function (value, why) { got('bytes', value, why); });
    fetchWithTries(cjkLoader, 'text', null, function (value, why) { got('loader', value, why); });
  }

  function cjkFontsAfterFirstFrame() {
    reportCjkFonts();
    if (!cjkFirst) fetchCjkFonts();
  }

  if (cjkFirst) {
    // Fetched alongside the first download; the game waits for the fonts as it waits for that.
    fontsAwaited = true;
    fetchCjkFonts();
    Module['preRun'].push(function () {
      if (Module['gloamvatCjkFonts'] !== 'loading') return;
      cjkHeldRun = true;
      addRunDependency('gloamvat-cjk-fonts');
    });
  }

  // A hidden tab is an app in the background: the game saves and its clock stops.
  function hidden(isHidden) {
    if (Module['gloamvatReady'] && Module['_gloamvat_page_hidden']) Module['_gloamvat_page_hidden'](isHidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { hidden(document.hidden); });
  window.addEventListener('pagehide', function () { hidden(true); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) hidden(false); });

  // The back gesture or button is the game's back key. The page keeps one history entry of its
  // own above where it was opened; going back to the page's first entry presses the key and puts
  // the entry back.
  // A reload finds its entries in place already.
  if (!(history.state && history.state.gloamvat === 'playing')) {
    history.replaceState({ gloamvat: 'opened' }, '');
    history.pushState({ gloamvat: 'playing' }, '');
  }
  window.addEventListener('popstate', function (event) {
    if (!(event.state && event.state.gloamvat === 'opened')) return;
    history.pushState({ gloamvat: 'playing' }, '');
    if (Module['gloamvatReady'] && Module['_gloamvat_back']) Module['_gloamvat_back']();
  });
})();
