// Runs inside perico.js before the program: the data folder lives in IndexedDB.
// It is read in before main() opens the store, and written back after every change
// to it (a store write is a temporary file renamed over the old one) and when the
// page is hidden, so that closing the tab a second after a coin keeps the coin.
var perico = (typeof window !== 'undefined' && window.perico) || {};
var dataRoot = '/data';
var dataFolder = dataRoot + '/perico';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['XDG_DATA_HOME'] = dataRoot;
  FS.mkdirTree(dataFolder);
  if (typeof indexedDB === 'undefined') {
    refused('this browser has no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, dataFolder);
  addRunDependency('perico-data');
  FS.syncfs(true, function (error) {
    if (error) {
      // The folder keeps what could be read; the store reads a damaged or missing
      // record as absent, as it does on the desktop, and the next write mends it.
      ENV['PERICO_STORAGE_PROBLEM'] =
          'the saved data in this browser could not all be read (' + describe(error) + '); what was read is kept';
    }
    watchWrites();
    removeRunDependency('perico-data');
  });
});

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
