// Runs inside perico.js before the program: the data folder lives in IndexedDB.
// It is read in before main() opens the store, and written back after every change
// to it (a store write is a temporary file renamed over the old one) and when the
// page is hidden, so that closing the tab a second after a coin keeps the coin.
var perico = (typeof window !== 'undefined' && window.perico) || {};
var dataRoot = '/data';
var dataFolder = dataRoot + '/perico';

// The system's language is the browser's: "es-419" becomes "es_419", as LANG says it.
var systemLocale = typeof navigator !== 'undefined' && navigator.language ? navigator.language.replace(/-/g, '_') : '';

// The voices come in one package per variant (packages/voces-<variant>.data, its
// files listed in the .json beside it; see cmake/Web.cmake): a visit loads the one
// it speaks before main(), and another only when the parents choose it in the app
// (WebAssetPackages), so that the first visit downloads one. The last package that
// came in is remembered here for the next visit's start (the one the service worker
// has, offline too); the app keeps the choice in its store and asks for it at every
// start. Until a package is in, the app speaks with the other. The school letters
// come the same way (packages/letra-andika), asked for by the app once a parent
// chooses them; until they are in, the lessons are drawn in the app's letters.
var packageLoads = {};
// The virtual folders take files once the program's memory is there (preRun).
var programReady;
var placeable = new Promise(function (resolve) { programReady = resolve; });

// Whether the package came in.
function loadPackage(group, part) {
  var name = 'packages/' + group + '-' + part;
  if (!packageLoads[name]) {
    packageLoads[name] = Promise.all([download(name + '.json', 'json'), download(name + '.data', 'arrayBuffer'), placeable])
      .then(function (got) {
        placePackage(got[0], new Uint8Array(got[1]));
        keepPackage(name);
        try {
          localStorage.setItem('perico-' + group, part);
        } catch (e) {}
        return true;
      })
      .catch(function (error) {
        // Asked for again at the next start or choice.
        delete packageLoads[name];
        console.warn('perico: ' + name + ' is not loaded (' + describe(error) + ')');
        return false;
      });
  }
  return packageLoads[name];
}

function download(url, as) {
  return reachable(url).then(function (can) {
    if (!can) throw new Error('offline, and the service worker has no copy of ' + url);
    return fetch(url);
  }).then(function (response) {
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return response[as]();
  });
}

// Offline, only what the service worker keeps can come in: asking for the rest
// would only fill the console with failed loads.
function reachable(url) {
  if (navigator.onLine !== false || typeof caches === 'undefined') return Promise.resolve(true);
  return caches.match(url).then(function (hit) { return !!hit; });
}

// The package's files, at once, between two frames of the app (those of a load
// that failed half-way are there already).
function placePackage(list, bytes) {
  list.files.forEach(function (file) {
    if (FS.analyzePath(file.filename).exists) return;
    var slash = file.filename.lastIndexOf('/');
    var folder = file.filename.substring(0, slash);
    FS.mkdirTree(folder);
    FS.createDataFile(folder, file.filename.substring(slash + 1), bytes.subarray(file.start, file.end),
                      true, true, true);
  });
}

// For the service worker, which keeps what the page has loaded (sw.js).
function keepPackage(name) {
  if (typeof navigator === 'undefined' || !navigator.serviceWorker) return;
  var urls = [name + '.json', name + '.data'].map(function (file) { return new URL(file, location.href).href; });
  navigator.serviceWorker.ready.then(function (registration) {
    if (registration.active) registration.active.postMessage({ keep: urls });
  });
}

function rememberedPart(group) {
  try {
    return localStorage.getItem('perico-' + group);
  } catch (e) {
    return null;
  }
}

// The part of each group the app asked for last: when it could not come in (the
// network gone), it is fetched as soon as the browser is online again.
var wantedParts = {};
Module['pericoWantPackage'] = function (group, part) {
  wantedParts[group] = part;
  loadPackage(group, part);
};
if (typeof window !== 'undefined') {
  window.addEventListener('online', function () {
    Object.keys(wantedParts).forEach(function (group) { loadPackage(group, wantedParts[group]); });
  });
}

// Fetched at once, beside the program: the voices that came in last, or on a first
// visit those of the system's Spanish (Spain's for es_ES only, as VozDePerico has
// it); when they cannot be had, the other Spanish's.
var firstVariant = rememberedPart('voces') || (systemLocale === 'es_ES' ? 'es-ES' : 'es-419');
var firstVoices = loadPackage('voces', firstVariant).then(function (placed) {
  return placed || loadPackage('voces', firstVariant === 'es-ES' ? 'es-419' : 'es-ES');
});

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  programReady();
  addRunDependency('perico-voices');
  firstVoices.then(function () { removeRunDependency('perico-voices'); });
});

Module['preRun'].push(function () {
  ENV['XDG_DATA_HOME'] = dataRoot;
  if (systemLocale) ENV['LANG'] = systemLocale + '.UTF-8';
  FS.mkdirTree(dataFolder);
  if (typeof indexedDB === 'undefined') {
    refused('this browser has no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, dataFolder);
  addRunDependency('perico-data');
  loadFolder(function () {
    watchWrites();
    removeRunDependency('perico-data');
  });
});

// Reads every kept file and folder into the mounted folder, as IDBFS would, but one
// entry at a time: a damaged entry is left out and named in the log, as the store
// does with a damaged record, and everything else is read in before main() starts.
// The next write-back then leaves the browser's copy whole again.
function loadFolder(done) {
  IDBFS.getDB(dataFolder, function (error, db) {
    if (error) {
      refused('the browser keeps no data here (' + describe(error) + ')');
      return done();
    }
    var entries = [];
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
    } catch (e) {
      refused('the browser keeps no data here (' + describe(e) + ')');
      return done();
    }
    transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (!cursor) return;
      entries.push({ path: cursor.key, entry: cursor.value });
      cursor.continue();
    };
    transaction.onerror = function (event) {
      event.preventDefault();
      damaged(['the whole copy (' + describe(transaction.error) + ')']);
      done();
    };
    transaction.oncomplete = function () {
      var problems = [];
      // Sorted, a folder comes before what it holds.
      entries.sort(function (a, b) { return a.path < b.path ? -1 : a.path > b.path ? 1 : 0; });
      entries.forEach(function (item) {
        if (!insideDataFolder(item.path) || !item.entry) return problems.push(String(item.path));
        IDBFS.storeLocalEntry(item.path, item.entry, function (e) {
          if (e) problems.push(item.path + ' (' + describe(e) + ')');
        });
      });
      if (problems.length) damaged(problems);
      done();
    };
  });
}

function damaged(problems) {
  ENV['PERICO_STORAGE_PROBLEM'] = 'the browser\'s copy of the data folder is damaged; left out: ' +
      problems.join(', ') + '; the rest is kept';
}

function describe(error) {
  return (error && (error.message || error.name)) || String(error);
}

// A browser that refuses storage (a private window) still lets the child play.
function refused(reason) {
  ENV['PERICO_STORAGE_PROBLEM'] = 'progress will not stay: ' + reason;
  if (perico.storageRefused) perico.storageRefused();
}

var syncing = false;
var again = false;

function syncOut() {
  if (syncing) {
    again = true;
    return;
  }
  syncing = true;
  FS.syncfs(false, function (error) {
    syncing = false;
    if (error) {
      refused('the browser did not keep the data (' + describe(error) + ')');
      return;
    }
    if (again) {
      again = false;
      syncOut();
    }
  });
}

function insideDataFolder(path) {
  return typeof path === 'string' && path.indexOf(dataFolder + '/') === 0;
}

function watchWrites() {
  var pending = false;
  function changed(path) {
    if (!insideDataFolder(path) || pending) return;
    pending = true;
    // After the frame that wrote: one write-back for all of a frame's changes.
    setTimeout(function () {
      pending = false;
      syncOut();
    }, 0);
  }
  // Every change to the folder passes through one of these.
  ['rename', 'unlink', 'mkdir', 'rmdir', 'write', 'truncate'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function (first, second) {
      var result = original.apply(this, arguments);
      changed(name === 'rename' ? second : (first && first.path) || first);
      return result;
    };
  });
  window.addEventListener('pagehide', syncOut);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') syncOut();
  });
}

// The browser's answer about the microphone, for WebMicrophonePermission: none yet,
// "granted" or "refused", from every request for it (SDL's capture, the editor
// asking again) and from the site's setting.
(function () {
  var devices = typeof navigator !== 'undefined' && navigator.mediaDevices;
  if (!devices || !devices.getUserMedia) return;
  var ask = devices.getUserMedia.bind(devices);
  devices.getUserMedia = function (constraints) {
    return ask(constraints).then(function (stream) {
      Module['pericoMicrophone'] = 'granted';
      return stream;
    }, function (error) {
      Module['pericoMicrophone'] = 'refused';
      throw error;
    });
  };
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({ name: 'microphone' }).then(function (status) {
      function follow() {
        if (status.state === 'denied') Module['pericoMicrophone'] = 'refused';
        else if (status.state === 'granted') Module['pericoMicrophone'] = 'granted';
      }
      follow();
      status.onchange = follow;
    }).catch(function () {});
  }
})();

// The app's full screen and kiosk as the browser's full screen. A browser grants it
// only within a touch, click or key, so the wish is kept and asked for at the next
// one; in kiosk mode it is asked for again whenever the browser has left it (Escape).
Module['pericoScreen'] = (function () {
  var wished = false;
  var kiosk = false;
  var pending = false;
  function ask() {
    var page = document.documentElement;
    if (!pending || document.fullscreenElement || !page.requestFullscreen) return;
    page.requestFullscreen().then(function () { pending = false; }, function () {});
  }
  if (typeof document !== 'undefined') {
    ['pointerdown', 'pointerup', 'touchend', 'keydown'].forEach(function (type) {
      document.addEventListener(type, ask, true);
    });
    document.addEventListener('fullscreenchange', function () {
      if (!document.fullscreenElement && wished && kiosk) pending = true;
    });
  }
  return {
    wish: function (fullscreen, inKiosk) {
      kiosk = inKiosk;
      if (fullscreen && !wished) pending = true;
      wished = fullscreen;
      if (!fullscreen) {
        pending = false;
        if (document.fullscreenElement && document.exitFullscreen) document.exitFullscreen().catch(function () {});
      }
      // Within the touch that chose it the browser may grant it at once.
      ask();
    }
  };
})();

// The family's copy as a download (WebUserFiles): the file written in memory is
// handed to the browser and let go.
Module['pericoDownload'] = function (path) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([FS.readFile(path)], { type: 'application/octet-stream' }));
  link.download = path.substring(path.lastIndexOf('/') + 1);
  FS.unlink(path);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
};

// A file the parent picks, written at `target` for the app to read. A browser opens
// its picker only within a touch, click or key: the app asks during a held touch,
// so it opens as the finger lifts. The bytes go to a file of their own first and are
// renamed into place whole, so that the app never finds half a file.
Module['pericoPick'] = function (target, extension) {
  var input = document.createElement('input');
  input.type = 'file';
  input.accept = '.' + extension;
  input.onchange = function () {
    var file = input.files && input.files[0];
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      FS.writeFile(target + '.parte', new Uint8Array(bytes));
      FS.rename(target + '.parte', target);
    }).catch(function (error) { console.warn('perico: the chosen file cannot be read (' + describe(error) + ')'); });
  };
  var events = ['pointerup', 'touchend', 'mouseup', 'keydown'];
  function open() {
    events.forEach(function (type) { document.removeEventListener(type, open, true); });
    input.click();
  }
  events.forEach(function (type) { document.addEventListener(type, open, true); });
};
