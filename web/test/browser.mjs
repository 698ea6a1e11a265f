// Headless Chromium at a phone's viewport, driven by puppeteer-core, for the site's tests and benchmark.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import puppeteer from 'puppeteer-core';

export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// Chromium from the setting ROLLWAY_CHROMIUM, else the first on PATH.
function chromiumPath() {
  if (process.env.ROLLWAY_CHROMIUM) return process.env.ROLLWAY_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  throw new Error('no Chromium found (install chromium or set ROLLWAY_CHROMIUM)');
}

// A fresh browser with an empty profile (so an empty IndexedDB) and WebGL 2 drawn by SwiftShader. The
// background-networking switches keep it off the network, which is closed here.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'rollway-chromium-'));
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
                '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--autoplay-policy=no-user-gesture-required', `--user-data-dir=${profile}`];
  // Chromium refuses to start as root with its sandbox on; players are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args,
                                           defaultViewport: phone, protocolTimeout: 120000 });
  browser.profile = profile;
  return browser;
}

// Closes the browser and removes its profile once its process has gone (it writes the profile as it exits).
export async function close(browser) {
  const proc = browser.process();
  const gone = proc && proc.exitCode === null ? new Promise(r => proc.once('exit', r)) : Promise.resolve();
  await browser.close();
  await gone;
  rmSync(browser.profile, { recursive: true, force: true, maxRetries: 10 });
}

// A page of the browser or of one of its contexts, whose console lines are collected in `lines` (the game's
// log arrives there), opened at the phone's viewport or another one.
export async function openPage(owner, url, viewport = phone) {
  const page = await owner.newPage();
  await page.setViewport(viewport);
  const lines = [];
  page.on('console', m => lines.push(m.text()));
  page.on('pageerror', e => lines.push('[error] page: ' + e.message));
  page.lines = lines;
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

// Waits until a console line matches; returns it.
export async function waitForLine(page, pattern, timeoutMs = 20000, from = 0) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const hit = page.lines.slice(from).find(l => pattern.test(l));
    if (hit) return hit;
    if (Date.now() > end) throw new Error(`no console line matching ${pattern} within ${timeoutMs} ms`);
    await new Promise(r => setTimeout(r, 50));
  }
}

// The game's widgets, ball and camera, as the page's state hook gives them.
export async function gameState(page) {
  return JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._rollway_state_json())));
}
