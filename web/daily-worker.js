// Proves a date's Daily Run away from the page's thread: this same build's module runs its `daily` command (the
// proof plays whole headless games, a few seconds of work) and the proof's line goes back to the page, which
// hands it to the game. Its log is dropped, as the desktop game drops its child's.
self.onmessage = event => {
  const { date, wasm, data } = event.data;
  let proof = '';
  self.Module = {
    arguments: ['daily', '--today', date],
    wasmBinary: wasm,
    getPreloadedPackage: () => data,
    print: line => { if (line.startsWith('proof ')) proof = line + '\n'; },
    printErr: () => {},
    // After main has returned, whatever it printed.
    postRun: [() => self.postMessage(proof)],
    onAbort: () => self.postMessage(''),
  };
  importScripts('rollway.js');
};
