// The page's side of the browser build: the game's command line from the
// page address, saves kept in the browser's storage, sound after the first
// gesture, and frame timings for the page's tests.
(function () {
  const dataFolder = '/data';
  const inPage = typeof window !== 'undefined' && typeof location !== 'undefined';

  // "?scene=TimerLevel2&seed=4" starts like "--scene=TimerLevel2 --seed=4".
  // Under Node the command line is Node's own.
  if (inPage) {
    const args = ['--data-dir=' + dataFolder];
    // (No destructuring here: the toolchain's minifier mangles it.)
    new URLSearchParams(location.search).forEach((value, name) => {
      args.push(value === '' ? '--' + name : '--' + name + '=' + value);
    });
    Module['arguments'] = args;
  }

  // frameTimes keeps each frame's cost (the first ones, a bounded number) so
  // that a test can take its median.
  const stats = { frames: 0, firstFrameAt: 0, frameMs: 0, frameTimes: [], savesSynced: 0,
    saveErrors: 0 };
  Module['plenkorStats'] = stats;
  let frameStart = 0;
  Module['preMainLoop'] = () => {
    frameStart = performance.now();
  };
  Module['postMainLoop'] = () => {
    const end = performance.now();
    stats.frameMs += end - frameStart;
    if (stats.frameTimes.length < 100000) stats.frameTimes.push(end - frameStart);
    if (stats.frames++ === 0) {
      stats.firstFrameAt = end;
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
  };
  // The game's frame loop leaves main without returning, and the objects on
  // its stack live on; from then on the stack starts below them.
  Module['postRun'] = [].concat(Module['postRun'] || [], () => {
    if (Module['plenkorKeptStack']) stackRestore(Module['plenkorKeptStack']);
  });

  if (!inPage) {
    // Under Node the game sees the environment it was started with (the
    // data folder, SDL's drivers), as the native one does.
    Module['preRun'] = [].concat(Module['preRun'] || [], () => Object.assign(ENV, process.env));
    return;
  }

  // One write back to the browser's storage at a time; writes meanwhile are
  // collected into one more. It starts after the current frame, once a save
  // has renamed its temporary file over the old one.
  let syncing = false;
  let again = false;
  let planned = false;
  function save() {
    if (!planned) {
      planned = true;
      setTimeout(() => {
        planned = false;
        writeBack();
      }, 0);
    }
  }
  function writeBack() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        stats.saveErrors++;
        console.error('Saving to the browser failed:', error);
      } else {
        stats.savesSynced++;
      }
      if (again) {
        again = false;
        writeBack();
      }
    });
  }

  // Every save ends in a closed file, a rename, or a removal in the data
  // folder: each of them is written back as it happens.
  function afterChange(name, pathOf) {
    const original = FS[name];
    FS[name] = function () {
      const result = original.apply(FS, arguments);
      const path = pathOf.apply(null, arguments);
      if (typeof path === 'string' && path.startsWith(dataFolder + '/')) save();
      return result;
    };
  }
  const writeFlags = 3;  // O_WRONLY | O_RDWR

  Module['preRun'] = [].concat(Module['preRun'] || [], () => {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('plenkor-saves');
    FS.syncfs(true, (error) => {
      if (error) console.error('Reading saves from the browser failed:', error);
      // Watched only from here on: reading the saves in writes them too.
      afterChange('close', (stream) => (stream.flags & writeFlags ? stream.path : null));
      afterChange('rename', (from, to) => to);
      afterChange('unlink', (path) => path);
      afterChange('rmdir', (path) => path);
      removeRunDependency('plenkor-saves');
    });
  });
  addEventListener('pagehide', writeBack);
})();

// SDL's browser sound asks for this, which newer toolchains provide: a page
// may start sound only after a click, a touch or a key.
var autoResumeAudioContext = function (context) {
  const resume = () => {
    if (context.state !== 'running') context.resume();
  };
  ['keydown', 'mousedown', 'pointerdown', 'touchstart', 'touchend'].forEach((gesture) => {
    document.addEventListener(gesture, resume, true);
  });
};
