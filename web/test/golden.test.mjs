// The browser build plays the autopilot's whole game headless, with the arguments of the desktop's golden run,
// and must end exactly as the desktop's does: the same physics steps, the same hash of every object's pose and
// the same save, as pinned in tests/app/golden/autopilot-game.json (the desktop's GoldenRun test checks the same
// file, so the two builds are compared through it).
// Usage: node golden.test.mjs SITE_DIR   (scripts/web --test)
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, describe, it } from 'node:test';
import { serve } from '../tools/serve.mjs';
import { close, launch, openPage } from './browser.mjs';

const site = process.argv[2];
const port = 8190 + (process.pid % 100);
const golden = JSON.parse(readFileSync(new URL('../../tests/app/golden/autopilot-game.json', import.meta.url)));
// The page's size in CSS pixels at pixel ratio 2 gives the desktop's default screen of 540 x 960.
const screen = { width: 270, height: 480, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

// The command line's arguments as the page's address takes them: `--seed 7` as seed=7, `--headless` as headless=1.
function query(args) {
  const params = new URLSearchParams();
  for (let i = 0; i < args.length; i++) {
    const name = args[i].replace(/^--/, '');
    if (i + 1 < args.length && !args[i + 1].startsWith('--')) params.set(name, args[++i]);
    else params.set(name, '1');
  }
  return params.toString();
}

describe('the whole game in the browser', () => {
  let server, browser;
  before(async () => {
    server = serve(site, port);
    browser = await launch();
  });
  after(async () => {
    if (browser) await close(browser);
    server?.close();
  });

  it('ends the autopilot\'s thirty levels exactly as the desktop does', { timeout: 600000 }, async () => {
    const started = Date.now();
    const page = await openPage(browser, `http://127.0.0.1:${port}/?${query(golden.arguments)}`, screen);
    await page.waitForFunction(() => Module.calledRun && Module.UTF8ToString(Module._rollway_final_state_json()),
                               { timeout: 590000, polling: 1000 });
    const end = JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._rollway_final_state_json())));
    console.log(`the browser played ${golden.arguments.join(' ')} in ${((Date.now() - started) / 1000).toFixed(1)} s`);
    assert.deepEqual(JSON.parse(end.save), golden.save, 'the save differs from the desktop\'s');
    assert.equal(end.steps, golden.steps, 'the physics steps differ from the desktop\'s');
    assert.equal(end.hash, golden.hash, 'the final poses differ from the desktop\'s');
    assert.deepEqual(page.lines.filter(l => l.startsWith('[error]')), []);
    await page.close();
  });
});
