// The page around the game: its address's parameters, the loading screen and the "turn your
// phone" notice in the player's language, the saves kept in the browser's storage, sound that
// starts with the first touch, the back gesture, a hidden tab, the safe area, the packages fetched
// apart from the first download (the CJK fonts, the pictures of items and dungeons), and the
// service worker that lets the game open without the network.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var status = document.getElementById('status');
  var bar = document.getElementById('loading-bar');
  Module['canvas'] = canvas;

  // The page's own few words, in the player's language: the one picked in the game on an earlier
  // visit, or else the one the game starts in, the browser's first language read as the game
  // reads its system's (game/progression/SystemLanguage.cpp: Ukrainian and Belarusian start in
  // Russian, plain Chinese and anything unknown in English). Once the game runs they follow it.
  var words = {
    en: ['Loading…', 'Turn your phone upright to play', 'The game stopped. Tap to start it again.'],
    ru: ['Загрузка…', 'Поверните телефон вертикально, чтобы играть', 'Игра остановилась. Коснитесь, чтобы запустить её снова.'],
    fr: ['Chargement…', 'Tournez votre téléphone à la verticale pour jouer', 'Le jeu s’est arrêté. Touchez l’écran pour le relancer.'],
    de: ['Wird geladen…', 'Halte dein Handy hochkant, um zu spielen', 'Das Spiel wurde beendet. Tippe, um es neu zu starten.'],
    pt: ['A carregar…', 'Rode o telemóvel para a vertical para jogar', 'O jogo parou. Toque para o iniciar de novo.'],
    it: ['Caricamento…', 'Ruota il telefono in verticale per giocare', 'Il gioco si è fermato. Tocca per riavviarlo.'],
    es: ['Cargando…', 'Pon el teléfono en vertical para jugar', 'El juego se ha detenido. Toca para volver a empezar.'],
    pl: ['Wczytywanie…', 'Obróć telefon pionowo, aby grać', 'Gra została zatrzymana. Dotknij, aby uruchomić ją ponownie.'],
    uk: ['Завантаження…', 'Поверніть телефон вертикально, щоб грати', 'Гра зупинилася. Торкніться, щоб запустити її знову.'],
    ko: ['불러오는 중…', '게임을 하려면 휴대폰을 세로로 돌려 주세요', '게임이 멈췄습니다. 다시 시작하려면 화면을 누르세요.'],
    ja: ['読み込み中…', 'スマートフォンを縦向きにしてプレイしてください', 'ゲームが停止しました。タップして再起動してください。'],
    'zh-Hans': ['正在加载…', '请将手机竖过来进行游戏', '游戏已停止。轻触即可重新开始。'],
    'zh-Hant': ['載入中…', '請將手機轉為直向來進行遊戲', '遊戲已停止。輕觸即可重新開始。'],
    nl: ['Laden…', 'Houd je telefoon rechtop om te spelen', 'Het spel is gestopt. Tik om het opnieuw te starten.'],
    sv: ['Laddar…', 'Håll telefonen upprätt för att spela', 'Spelet har stannat. Tryck för att starta det igen.'],
    tr: ['Yükleniyor…', 'Oynamak için telefonunu dik tut', 'Oyun durdu. Yeniden başlatmak için dokun.'],
  };
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  function pageLanguage(locale) {
    var parts = String(locale || '').toLowerCase().split(/[-_.@]/);
    var language = parts[0];
    if (language === 'uk' || language === 'be') return 'ru';  // as the game does
    if (language === 'zh') {
      for (var i = 1; i < parts.length; ++i) {
        if (/^(hans|cn|sg|my)$/.test(parts[i])) return 'zh-Hans';
        if (/^(hant|tw|hk|mo)$/.test(parts[i])) return 'zh-Hant';
      }
      return 'en';
    }
    return words[language] ? language : 'en';
  }
  // The game's languages by ID, from 10 (game/localisation/Languages.cpp).
  var gameLanguages = ['en', 'ru', 'fr', 'de', 'pt', 'it', 'es', 'pl', 'uk', 'ko', 'ja', 'zh-Hans', 'zh-Hant', 'nl', 'sv', 'tr'];
  var text = {};
  function speak(language) {
    text = { language: language, loading: words[language][0], turn: words[language][1], stopped: words[language][2] };
    document.documentElement.lang = language;
    document.getElementById('turn-text').textContent = text.turn;
  }
  var remembered = null;
  try {
    remembered = localStorage.getItem('gloamvat-language');
  } catch (error) {}
  speak(words[remembered] ? remembered : pageLanguage(languages[0]));
  // Follows the player's choice in the game; checked whenever the notice may show and on leaving.
  function followGame() {
    if (!Module['gloamvatReady'] || !Module['_gloamvat_language']) return;
    var chosen = gameLanguages[Module['_gloamvat_language']() - 10];
    if (!chosen || chosen === text.language) return;
    speak(chosen);
    try {
      localStorage.setItem('gloamvat-language', chosen);
    } catch (error) {}
  }
  window.matchMedia('(orientation: landscape)').addEventListener('change', followGame);
  document.addEventListener('visibilitychange', followGame);
  window.addEventListener('pagehide', followGame);

  function say(line, share) {
    if (!loading) return;
    if (line === null) {
      loading.style.display = 'none';
      return;
    }
    loading.style.display = '';
    status.textContent = line;
    if (bar) bar.style.width = (share === undefined ? 0 : Math.round(100 * share)) + '%';
  }
  say(text.loading);

  // ?battle=N starts in a battle; ?probe lets the page's tests read the game.
  var params = new URLSearchParams(location.search);
  var args = [];
  if (params.has('battle')) args.push('--battle', params.get('battle') || '');
  if (params.has('probe')) args.push('--probe');
  Module['arguments'] = args;
  Module['print'] = function (text) { console.log(text); };
  Module['printErr'] = function (text) { console.warn(text); };
  // What the first download has come to ("(loaded/total)" in emscripten's status), with the
  // packages the game waits for before it starts; the bar moves once every size is known.
  var dataProgress = null, awaited = {};
  function showProgress() {
    var loaded = 0, total = 0, unknown = false;
    Object.keys(awaited).forEach(function (name) {
      var p = awaited[name];
      if (!p) unknown = true; else { loaded += p[0]; total += p[1]; }
    });
    if (dataProgress) { loaded += dataProgress[0]; total += dataProgress[1]; }
    say(text.loading, total && !unknown ? loaded / total : 0);
  }
  Module['setStatus'] = function (line) {
    // (A package unpacked once the game runs must not bring the loading screen back.)
    if (!line || Module['gloamvatReady']) return;
    var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(line);
    if (m) dataProgress = [Number(m[1]), Number(m[2])];
    showProgress();
  };
  function stopped(detail) {
    if (loading) loading.classList.add('stopped');
    say(text.stopped);
    if (detail) console.warn('Gloamvat: ' + detail);
    window.addEventListener('pointerup', function () { location.reload(); }, { once: true });
  }
  Module['onAbort'] = function (what) { stopped('the game stopped: ' + what); };
  Module['gloamvatFirstFrame'] = function () {
    say(null);
    performance.mark('gloamvat-first-frame');
    Module['gloamvatReady'] = true;
    followGame();
    packagesAfterFirstFrame();
  };
  // The game ends only when it fails (a page offers no quitting): say so, and start anew on a tap.
  Module['gloamvatQuit'] = function () { stopped(''); };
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

  // Saves: the game's folders live under /data (the browser's memory), kept in IndexedDB. Every
  // write-back stores the whole folder, every file of it, as one new snapshot and switches the
  // record of the current snapshot to it in the same transaction (committed to disk before it
  // counts as done, "strict"), then drops the older ones: a tab or a browser killed at any moment
  // leaves the last completed write-back, never a mix of two. It runs as soon as a file there is
  // written, renamed or removed; writes that come while one is running are written together when
  // it ends. A hidden or closed tab starts it at once (the game saves then), in the same task.
  var store = { db: null, sequence: 0 };
  var writing = false, again = false, queued = false, waiting = [];
  Module['gloamvatSaveWrites'] = 0;
  function settle() {
    if (writing || again || queued) return;
    var done = waiting;
    waiting = [];
    done.forEach(function (resolve) { resolve(); });
  }
  // Everything under /data: folders and files, with their contents as they are now.
  function snapshotOfData() {
    var entries = [], pending = ['/data'];
    while (pending.length) {
      var folder = pending.pop();
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name, stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          entries.push({ path: path, mode: stat.mode });
          pending.push(path);
        } else if (FS.isFile(stat.mode)) {
          entries.push({ path: path, mode: stat.mode, mtime: stat.mtime.getTime(), contents: FS.readFile(path) });
        }
      });
    }
    return entries;
  }
  function writeBack() {
    // Without the browser's storage (it could not be opened) the game plays on and keeps nothing;
    // the start said so once.
    if (!store.db) { settle(); return; }
    if (writing) { again = true; return; }
    writing = true;
    var sequence = store.sequence + 1, failed = null, transaction, over = false;
    function finished() {
      if (over) return;
      over = true;
      writing = false;
      if (failed) console.warn('Gloamvat: the saved game could not be kept in the browser: ' + failed);
      else {
        store.sequence = sequence;
        Module['gloamvatSaveWrites']++;
      }
      if (again) { again = false; writeBack(); } else settle();
    }
    try {
      var entries = snapshotOfData();
      transaction = store.db.transaction(['snapshots', 'current'], 'readwrite', { durability: 'strict' });
      var snapshots = transaction.objectStore('snapshots');
      snapshots.put({ entries: entries, written: Date.now() }, sequence);
      transaction.objectStore('current').put(sequence, 'current');
      snapshots.delete(IDBKeyRange.upperBound(sequence, true));
      // Nothing more comes: committed now, not when the page next idles (a closing tab may not).
      if (transaction.commit) transaction.commit();
    } catch (error) {
      failed = error;
      finished();
      return;
    }
    transaction.oncomplete = finished;
    transaction.onabort = transaction.onerror = function () {
      failed = failed || transaction.error || 'the transaction was aborted';
      finished();
    };
  }
  function writeBackSoon() {
    // After the game's current call: a save writes a temporary file and renames it in one go, and
    // the battle's journal is appended in the same call as the battle file that vouches for it, so
    // a snapshot holds the pair as one save left it.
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
    var close = FS.close, rename = FS.rename, unlink = FS.unlink, rmdir = FS.rmdir;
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
    FS.rmdir = function (path) {
      var result = rmdir.apply(FS, arguments);
      if (underData(path)) writeBackSoon();
      return result;
    };
  }
  // Puts snapshot entries (or an earlier build's IndexedDB files) back under /data.
  function restore(entries) {
    entries.sort(function (a, b) { return a.path.length - b.path.length; });
    entries.forEach(function (entry) {
      if (!underData(entry.path) || entry.path.split('/').indexOf('..') >= 0) return;
      if (FS.isDir(entry.mode)) {
        FS.mkdirTree(entry.path);
      } else if (FS.isFile(entry.mode) && entry.contents) {
        FS.mkdirTree(entry.path.slice(0, entry.path.lastIndexOf('/')));
        FS.writeFile(entry.path, entry.contents);
        var when = entry.mtime !== undefined ? entry.mtime : (entry.timestamp ? entry.timestamp.getTime() : Date.now());
        FS.utime(entry.path, when, when);
      }
    });
  }
  function request(idb) {
    return new Promise(function (resolve, reject) {
      idb.onsuccess = function () { resolve(idb.result); };
      idb.onerror = function () { reject(idb.error); };
    });
  }
  // Builds before this one kept each file of /data as an entry of emscripten's IDBFS database.
  async function earlierBuildsFiles() {
    if (indexedDB.databases && !(await indexedDB.databases()).some(function (d) { return d.name === '/data'; })) return [];
    var db = await request(indexedDB.open('/data'));
    try {
      if (!db.objectStoreNames.contains('FILE_DATA')) return [];
      var files = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      var keys = await request(files.getAllKeys()), values = await request(files.getAll());
      return keys.map(function (path, i) {
        var v = values[i] || {};
        return { path: String(path), mode: v.mode, timestamp: v.timestamp, contents: v.contents };
      });
    } finally {
      db.close();
    }
  }
  async function openStore() {
    var opening = indexedDB.open('gloamvat-saves', 1);
    opening.onupgradeneeded = function () {
      opening.result.createObjectStore('snapshots');
      opening.result.createObjectStore('current');
    };
    var db = await request(opening);
    var reading = db.transaction(['snapshots', 'current']);
    var current = await request(reading.objectStore('current').get('current'));
    var snapshot = current !== undefined ? await request(reading.objectStore('snapshots').get(current)) : undefined;
    var newest = await request(reading.objectStore('snapshots').getAllKeys());
    store.db = db;
    store.sequence = Math.max(current || 0, newest.length ? newest[newest.length - 1] : 0);
    if (snapshot) return { entries: snapshot.entries, from: 'snapshot' };
    return { entries: await earlierBuildsFiles(), from: 'earlier' };
  }
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    FS.mkdir('/data');
    addRunDependency('gloamvat-saves');
    openStore().then(function (found) {
      try {
        restore(found.entries);
      } catch (error) {
        console.warn('Gloamvat: a saved file could not be put back: ' + error);
      }
      watchWrites();
      // The page's tests reach the file system (?probe only).
      if (params.has('probe')) Module['gloamvatFS'] = FS;
      // Saves of an earlier build become this build's first snapshot at once.
      if (found.from === 'earlier' && found.entries.length) writeBack();
    }, function (error) {
      console.warn('WARNING! the browser\'s storage could not be opened, so nothing this visit does is kept: ' + error);
      watchWrites();
    }).then(function () { removeRunDependency('gloamvat-saves'); });
    // Ask the browser not to clear the saves when it runs short of space.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  });

  // Two packages come apart from the first download, each a .data file with emscripten's loader
  // for it (.js), fetched here so that the page can retry, wait or carry on without them:
  // - the CJK fonts (fonts-cjk): a browser set to Korean, Japanese or Chinese waits for them before
  //   the game starts, as its first texts need them; any other fetches them right after the first
  //   frame, for a player who picks such a language in the game, whose texts are drawn again with
  //   them as soon as they are in. Until then a small cut of them shows the language list's names.
  // - the pictures of items and dungeons (pictures): fetched right after the first frame, as the
  //   main menu's own pictures come with the game; a page opened on a battle waits for them.
  // A fetch is tried three times; if none works the game goes on with what it has and says so
  // once in its log. Module.gloamvatCjkFonts and Module.gloamvatPictures: 'waiting', 'loading',
  // 'arrived' or 'failed'.
  var tries = [0, 500, 1500];
  // Plain "zh" names no script, and the game then starts in English (as for any unknown language).
  var cjkFirst = /^(ko|ja)(-|$)|^zh-./i.test(languages[0] || '');
  var packages = {
    cjk: { file: 'fonts-cjk', state: 'gloamvatCjkFonts', first: cjkFirst, report: null, held: false },
    pictures: { file: 'pictures', state: 'gloamvatPictures', first: params.has('battle'), report: null, held: false },
  };
  Module['gloamvatCjkFonts'] = Module['gloamvatPictures'] = 'waiting';

  function fetchWithTries(url, type, progress, done) {
    var attempt = 0;
    function retry(why) {
      if (++attempt < tries.length) setTimeout(once, tries[attempt]);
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

  // Tells the game how the fonts went, once it runs (the pictures need only the redraw: the game
  // draws a picture as soon as its file is there).
  function reportCjkFonts() {
    var cjk = packages.cjk;
    if (!cjk.report || !Module['gloamvatReady'] || !Module['_gloamvat_font_package']) return;
    var report = cjk.report;
    cjk.report = null;
    Module['ccall']('gloamvat_font_package', null, ['number', 'string'], [report.arrived ? 1 : 0, report.why || '']);
  }

  function packageDone(which, arrived, why) {
    Module[which.state] = arrived ? 'arrived' : 'failed';
    delete awaited[which.file];
    // A still screen is not drawn again on its own: the game is told that new files are there.
    if (arrived && Module['gloamvatReady'] && Module['_gloamvat_files_arrived']) Module['ccall']('gloamvat_files_arrived', null, [], []);
    if (which === packages.cjk) {
      // A game that started already draws its texts again; one still waiting finds the files there.
      if (Module['gloamvatReady'] || !arrived) which.report = { arrived: arrived, why: why };
      reportCjkFonts();
    } else if (!arrived) {
      console.warn('WARNING! the pictures of items and dungeons could not be fetched (' + why + '); they are not drawn');
    }
    if (which.held) {
      which.held = false;
      removeRunDependency('gloamvat-' + which.file);
    }
    settlePackages();
  }

  // emscripten's loader writes the files into the file system: at once in a running game, or
  // among the start's first steps (preRun) in one still waiting. It is handed the bytes fetched
  // here instead of fetching them itself.
  function unpack(which, bytes, loader) {
    var name = which.file + '.data';
    Module['getPreloadedPackage'] = function (wanted) { return wanted === name ? bytes : null; };
    try {
      (0, eval)(loader);
      // It counts itself as one more download of the start, which it is not.
      Module.expectedDataFileDownloads--;
    } catch (error) {
      packageDone(which, false, 'its files could not be unpacked: ' + error);
      return;
    } finally {
      delete Module['getPreloadedPackage'];
    }
    packageDone(which, true);
  }

  function fetchPackage(which) {
    if (Module[which.state] !== 'waiting') return;
    Module[which.state] = 'loading';
    var bytes = null, loader = null, failed = false;
    function got(what, value, why) {
      if (failed) return;
      if (value === null) {
        failed = true;
        packageDone(which, false, why);
        return;
      }
      if (what === 'bytes') bytes = value; else loader = value;
      if (bytes && loader) unpack(which, bytes, loader);
    }
    var progress = which.first ? function (loaded, total) { awaited[which.file] = [loaded, total]; showProgress(); } : null;
    fetchWithTries(which.file + '.data', 'arraybuffer', progress, function (value, why) { got('bytes', value, why); });
    fetchWithTries(which.file + '.js', 'text', null, function (value, why) { got('loader', value, why); });
  }

  function packagesAfterFirstFrame() {
    reportCjkFonts();
    if (!packages.pictures.first) fetchPackage(packages.pictures);
    if (!packages.cjk.first) fetchPackage(packages.cjk);
    settlePackages();
  }

  Object.keys(packages).forEach(function (key) {
    var which = packages[key];
    if (!which.first) return;
    // Fetched alongside the first download; the game waits for it as it waits for that.
    awaited[which.file] = null;
    fetchPackage(which);
    Module['preRun'].push(function () {
      if (Module[which.state] !== 'loading') return;
      which.held = true;
      addRunDependency('gloamvat-' + which.file);
    });
  });

  // Offline play: once the game runs and both packages have settled (so that the worker's copy of
  // the build does not compete with the first frame), the service worker is registered; it keeps
  // this build whole in a cache of its own (service-worker.js).
  var registered = false;
  function settlePackages() {
    if (registered || !Module['gloamvatReady']) return;
    if (Object.keys(packages).some(function (key) { return /^(waiting|loading)$/.test(Module[packages[key].state]); })) return;
    registered = true;
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('Gloamvat: the game cannot be kept for playing offline: ' + error);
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
