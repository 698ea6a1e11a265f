// Runs one of the game's own commands away from the page's thread (the Daily Run's proof, `daily --today D`,
// plays whole headless games: seconds of work): this same build's module runs it and what it printed goes back
// to the page, which hands it to the game. Its log is dropped, as the desktop game drops its child's.
self.onmessage = event => {
  const { args, wasm, data } = event.data;
  let printed = '';
  self.Module = {
    arguments: args,
    wasmBinary: wasm,
    getPreloadedPackage: () => data,
    print: line => { printed += line + '\n'; },
    printErr: () => {},
    // After main has returned, whatever it printed.
    postRun: [() => self.postMessage(printed)],
    onAbort: () => self.postMessage(''),
  };
  importScripts('rollway.js');
};
