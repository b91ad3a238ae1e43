// Browser side of the page, run before the game starts: the command line from the address,
// the stored-settings folder in IndexedDB, a walkthrough fetched for the harness, sound
// unlocked at the first touch, and the console as the log.
//
// The address takes a few of the game's options, each checked here:
//   ?script=level_68.txt  play that walkthrough (from walkthroughs/ beside the page) on the
//                         simulated clock and report pass or fail on the console; the
//                         stored progress is left alone (the run keeps its data in memory)
//   ?level=N  ?seed=N  ?unlock-all  ?figures (frame times on the console)
//   ?remote-config=PATH   remote settings from a file of this site (tests, staging)
(function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  var script = query.get('script');
  var scripted = false;
  if (script !== null) {
    if (!/^[A-Za-z0-9_][A-Za-z0-9_.-]{0,80}\.txt$/.test(script)) {
      console.error('fumewick: refused script name ' + JSON.stringify(script));
    } else {
      scripted = true;
      args.push('--script', '/walkthroughs/' + script, '--unlock-all', '--data-dir', '/scratch');
    }
  }
  ['level', 'seed'].forEach(function (name) {
    var v = query.get(name);
    if (v !== null && /^\d{1,9}$/.test(v)) args.push('--' + name, v);
  });
  if (!scripted) args.push('--data-dir', '/data');
  if (query.has('unlock-all') && !scripted) args.push('--unlock-all');
  if (query.has('figures')) args.push('--web-figures');
  // Remote settings from the page's own site only (a path beside the page): an address of
  // another site in a link must not steer the game.
  var remote = query.get('remote-config');
  if (remote !== null) {
    var where = /^[A-Za-z0-9_][A-Za-z0-9_.\/-]{0,200}$/.test(remote) && remote.indexOf('..') < 0
      ? new URL(remote, window.location.href) : null;
    if (where && where.origin === window.location.origin) args.push('--remote-config', where.href);
    else console.error('fumewick: refused remote-config ' + JSON.stringify(remote) + ' (a path on this site only)');
  }
  Module['arguments'] = args;

  Module['print'] = function (text) { console.log(text); };
  Module['printErr'] = function (text) { console.warn(text); };

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    // The page's fonts and emoji atlas (packed in index.data).
    ENV['FUMEWICK_FONT_DIR'] = '/fonts';
    // Stored settings live in /data, kept in IndexedDB. Without IndexedDB (some private
    // windows) the game plays from defaults and keeps nothing.
    FS.mkdir('/data');
    var storeOk = true;
    try {
      FS.mount(IDBFS, {}, '/data');
    } catch (e) {
      storeOk = false;
      console.warn('fumewick: no IndexedDB, settings are not kept (' + e + ')');
    }
    if (storeOk) {
      addRunDependency('fw-store');
      FS.syncfs(true, function (err) {
        if (err) console.warn('fumewick: the stored settings could not be read (' + err + '); starting from defaults');
        removeRunDependency('fw-store');
      });
    }
    if (scripted) {
      FS.mkdir('/walkthroughs');
      addRunDependency('fw-script');
      fetch('walkthroughs/' + encodeURIComponent(script)).then(function (r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      }).then(function (text) {
        FS.writeFile('/walkthroughs/' + script, text);
      }).catch(function (e) {
        console.error('fumewick: cannot load walkthrough ' + script + ': ' + e.message);
      }).finally(function () { removeRunDependency('fw-script'); });
    }
  });

  // Browsers keep sound off until a gesture: wake the game's audio at the first one.
  function unlockAudio() {
    var sdl = Module['SDL2'];
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (!ctx || ctx.state === 'running') {
      unlockEvents.forEach(function (t) { window.removeEventListener(t, unlockAudio, true); });
    }
  }
  // The events that count as a gesture for the browser's sound policy.
  var unlockEvents = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
  unlockEvents.forEach(function (t) {
    window.addEventListener(t, unlockAudio, true);
  });

  // Writes of the stored settings reach IndexedDB one sync at a time; a write during a sync
  // asks for one more after it.
  var syncing = false, again = false;
  Module['fwPersist'] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('fumewick: the settings could not be stored (' + err + ')');
      if (again) { again = false; Module['fwPersist'](); }
    });
  };
  // Whether a write is still on its way to IndexedDB (a page driver waits for it).
  Module['fwPersistBusy'] = function () { return syncing || again; };
})();
