// The browser build's figures: the compressed download, the first drawn menu from navigation with a cold
// cache, the frame rate and slowest frame during autoplay in SwiftShader at a phone's viewport (390 x 844,
// pixel ratio 2), and the peak JavaScript heap plus wasm memory. Prints one line per figure.
// Usage: node bench/web.bench.mjs SITE_DIR [SECONDS]   (scripts/web --bench)
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve } from '../web/tools/serve.mjs';
import { close, launch } from '../web/test/browser.mjs';

const [site, seconds = '20'] = process.argv.slice(2);
const port = 8190 + (process.pid % 100);
const sleep = ms => new Promise(r => setTimeout(r, ms));

let compressed = 0;
for (const f of readdirSync(site)) compressed += gzipSync(readFileSync(join(site, f)), { level: 9 }).length;
console.log(`compressed download: ${(compressed / 1e6).toFixed(2)} MB (gzip, every file of the site)`);

// Installed before the page's own scripts: the time of every animation frame once the game runs, and the
// first of them (the first drawn menu) since navigation began.
function recordFrames() {
  window.frameTimes = [];
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = callback => raf(t => {
    callback(t);
    if (window.Module && window.Module.calledRun) window.frameTimes.push(performance.now());
  });
}

const server = serve(site, port);
const browser = await launch();
try {
  // A context of its own: an empty cache, no service worker, no save.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(recordFrames);
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.lines = lines;
  await page.goto(`http://127.0.0.1:${port}/?autoplay=1&seed=7&today=2026-12-23`, { waitUntil: 'load' });
  await page.waitForFunction(() => window.frameTimes.length > 0, { timeout: 30000 });
  const first = await page.evaluate(() => window.frameTimes[0]);
  console.log(`first drawn menu: ${(first / 1000).toFixed(2)} s after navigation (localhost, cold cache)`);

  let peak = 0;
  const end = Date.now() + Number(seconds) * 1000;
  while (Date.now() < end) {
    const { JSHeapUsedSize } = await page.metrics();
    const wasm = await page.evaluate(() => (window.Module.HEAP8 ? window.Module.HEAP8.buffer.byteLength : 0));
    peak = Math.max(peak, JSHeapUsedSize + wasm);
    await sleep(1000);
  }
  const times = await page.evaluate(() => window.frameTimes);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const afterFirstSecond = gaps.filter((_, i) => times[i + 1] - times[0] > 1000);
  const span = (times.at(-1) - times[0]) / 1000;
  const sorted = [...afterFirstSecond].sort((a, b) => a - b);
  console.log(`autoplay at 390 x 844, ratio 2 (780 x 1688 pixels), ${span.toFixed(0)} s: ` +
              `${(gaps.length / span).toFixed(1)} fps, median frame ${sorted[sorted.length >> 1].toFixed(1)} ms, ` +
              `slowest after the first second ${sorted.at(-1).toFixed(1)} ms, ` +
              `${afterFirstSecond.filter(g => g > 50).length} frames over 50 ms`);
  console.log(`peak JavaScript heap + wasm memory: ${(peak / 1048576).toFixed(1)} MB`);
  if (lines.some(l => l.startsWith('[error]'))) console.log('errors in the console:\n' + lines.filter(l => l.startsWith('[error]')).join('\n'));
  await context.close();
} finally {
  await close(browser);
  server.close();
}
