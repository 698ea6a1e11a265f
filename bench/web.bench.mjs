// The browser build's figures: the compressed download, the first drawn menu from navigation with a cold
// cache, the frame rate and slowest frame during autoplay in SwiftShader at a phone's viewport (390 x 844,
// pixel ratio 2), and the peak JavaScript heap plus wasm memory. Prints one line per figure, each with its
// target and whether it is met.
// Usage: node bench/web.bench.mjs SITE_DIR [SECONDS]   (scripts/web --bench)
// With ROLLWAY_WEB_TRACE=FILE it also records a Chrome trace of the run into FILE and says what each thread of
// the browser was doing during every slow frame.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../web/tools/serve.mjs';
import { close, launch } from '../web/test/browser.mjs';
import { explainSlowFrames } from './webtrace.mjs';

const [site, seconds = '20'] = process.argv.slice(2);
const port = 8190 + (process.pid % 100);
const sleep = ms => new Promise(r => setTimeout(r, ms));
const tracePath = process.env.ROLLWAY_WEB_TRACE;
// The main thread's tasks and frames, garbage collection, the GPU process's and compositor's work, Web Audio.
const traceCategories = ['-*', 'toplevel', 'devtools.timeline', 'disabled-by-default-devtools.timeline',
  'disabled-by-default-devtools.timeline.frame', 'v8', 'v8.execute', 'v8.gc', 'disabled-by-default-v8.gc', 'blink',
  'blink.user_timing', 'gpu', 'disabled-by-default-gpu.service', 'cc', 'viz', 'renderer.scheduler', 'audio',
  'webaudio', 'ServiceWorker', 'IndexedDB', 'loading', 'netlog'];

// A figure's target beside it: at most `most`, or at least `least`.
const atMost = (value, most, unit) => ` [target at most ${most} ${unit}: ${value <= most ? 'met' : 'NOT MET'}]`;
const atLeast = (value, least, unit) => ` [target at least ${least} ${unit}: ${value >= least ? 'met' : 'NOT MET'}]`;

let compressed = 0;
for (const f of readdirSync(site)) compressed += gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
console.log(`compressed download: ${(compressed / 1e6).toFixed(2)} MB (gzip, every file of the site)` +
            atMost(compressed / 1e6, 2, 'MB'));

// Installed before the page's own scripts: the time of every animation frame once the game runs, and the
// first of them (the first drawn menu) since navigation began.
function recordFrames() {
  window.frameTimes = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => raf(t => {
    callback(t);
    if (!window.Module || !window.Module.calledRun) return;
    // Marked in a trace too, so its slow frames are counted from the same moment.
    if (!window.frameTimes.length) performance.mark('first frame');
    window.frameTimes.push(performance.now());
  });
}

// Each line of the game's log also marks the trace, so a slow frame can be set against what the game did.
function markLogLines() {
  const log = console.log.bind(console);
  console.log = text => { console.timeStamp(String(text)); log(text); };
}

const server = serve(site, port);
const browser = await launch();
try {
  // A context of its own: an empty cache, no service worker, no save.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(recordFrames);
  if (tracePath) await page.evaluateOnNewDocument(markLogLines);
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.lines = lines;
  if (tracePath) await page.tracing.start({ path: tracePath, categories: traceCategories });
  await page.goto(`http://127.0.0.1:${port}/?autoplay=1&seed=7&today=2026-12-23`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.frameTimes.length > 0, { timeout: 30000 });
  const first = await page.evaluate(() => window.frameTimes[0]);
  console.log(`first drawn menu: ${(first / 1000).toFixed(2)} s after navigation (localhost, cold cache)` +
              atMost(first / 1000, 2, 's'));

  let peak = 0;
  const end = Date.now() + Number(seconds) * 1000;
  while (Date.now() < end) {
    const { JSHeapUsedSize } = await page.metrics();
    const wasm = await page.evaluate(() => (window.Module.HEAP8 ? window.Module.HEAP8.buffer.byteLength : 0));
    peak = Math.max(peak, JSHeapUsedSize + wasm);
    await sleep(1000);
  }
  const times = await page.evaluate(() => window.frameTimes);
  if (tracePath) await page.tracing.stop();
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const afterFirstSecond = gaps.filter((_, i) => times[i + 1] - times[0] > 1000);
  const span = (times.at(-1) - times[0]) / 1000;
  const sorted = [...afterFirstSecond].sort((a, b) => a - b);
  const fps = gaps.length / span, over = afterFirstSecond.filter(g => g > 50).length;
  console.log(`autoplay at 390 x 844, ratio 2 (780 x 1688 pixels), ${span.toFixed(0)} s: ` +
              `${fps.toFixed(1)} fps${atLeast(fps, 55, 'fps')}, median frame ${sorted[sorted.length >> 1].toFixed(1)} ms, ` +
              `slowest after the first second ${sorted.at(-1).toFixed(1)} ms, ` +
              `${over} frames over 50 ms${atMost(over, 0, 'frames')}`);
  console.log(`peak JavaScript heap + wasm memory: ${(peak / 1048576).toFixed(1)} MB` + atMost(peak / 1048576, 128, 'MB'));
  if (lines.some(l => l.startsWith('[error]'))) console.log('errors in the console:\n' + lines.filter(l => l.startsWith('[error]')).join('\n'));
  await context.close();
  if (tracePath) explainSlowFrames(tracePath);
} finally {
  await close(browser);
  server.close();
}
