// The browser build played in headless Chromium at a phone's viewport with touch: first launch, the daily
// reward, play and steering, the save across a reload, settings and analytics kept across reloads, a resized
// page, offline play, an autopilot win, the menu's picture, two fingers at once (a thumb on the joystick, a
// finger on the hop button), and what the page asks of the phone (no picture before the menu, the wake lock,
// the buzzes), and the Daily Run proven in a worker to the desktop's track.
// Usage: node site.test.mjs SITE_DIR [DESKTOP_PROOF]   (scripts/web --test)
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { serve } from '../tools/serve.mjs';
import { close, gameState, launch, openPage, phone, waitForLine } from './browser.mjs';

const site = process.argv[2];
// The desktop build's proof of 2027-01-04 (`rollway daily`'s last line), when scripts/web --test found one.
const desktopDaily = process.argv[3];
const port = 8090 + (process.pid % 100);
const base = `http://127.0.0.1:${port}/`;
const sleep = ms => new Promise(r => setTimeout(r, ms));

// The game's pixels (top-left origin, as the state gives them) to the page's CSS pixels.
const cssCentre = rect => ({ x: (rect[0] + rect[2] / 2) / phone.deviceScaleFactor,
                             y: (rect[1] + rect[3] / 2) / phone.deviceScaleFactor });

async function widget(page, path, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const w = (await gameState(page)).ui.find(u => u.path === path);
    if (w) return w;
    if (Date.now() > end) throw new Error(`${path} is not on screen`);
    await sleep(100);
  }
}

async function tap(page, path) {
  const { x, y } = cssCentre((await widget(page, path)).rect);
  await page.touchscreen.tap(x, y);
}

// A touch drag of `dx` CSS pixels from the screen's centre, over about half a second.
async function drag(page, dx) {
  const x = phone.width / 2, y = phone.height * 0.6;
  await page.touchscreen.touchStart(x, y);
  for (let i = 1; i <= 15; i++) {
    await page.touchscreen.touchMove(x + (dx * i) / 15, y);
    await sleep(30);
  }
  await sleep(300);
  await page.touchscreen.touchEnd();
}

// How far the ball went along the camera's right during `action`.
async function sidewaysDuring(page, action) {
  const start = await gameState(page);
  await action();
  const end = await gameState(page);
  assert.ok(start.ball && end.ball, 'the ball is in play');
  return [0, 1, 2].reduce((sum, i) => sum + (end.ball[i] - start.ball[i]) * start.cameraRight[i], 0);
}

// The menu's play button lies wholly on a screen of that many CSS pixels, and the game's picture has its size.
async function playInside(page, cssWidth, cssHeight) {
  const W = cssWidth * phone.deviceScaleFactor, H = cssHeight * phone.deviceScaleFactor;
  const [x, y, w, h] = (await widget(page, 'Canvas/Menu/PlayButton')).rect;
  assert.ok(x >= 0 && y >= 0 && x + w <= W && y + h <= H, `PLAY at ${[x, y, w, h]} inside ${W}x${H}`);
  assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [W, H]);
}

const errors = page => page.lines.filter(l => l.startsWith('[error]'));

// The save's file as IndexedDB holds it (the store the page syncs the game's files into): when it was written
// and a checksum of its bytes; null before its first sync.
async function storedSave(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/save.db');
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        const entry = get.result;
        if (!entry) return resolve(null);
        let sum = 0;
        for (const byte of entry.contents) sum = (sum * 31 + byte) >>> 0;
        resolve({ time: entry.timestamp.getTime(), sum });
      };
    };
  }));
}

// A file of the save as IndexedDB holds it, its bytes as a Latin-1 text (the keys and texts SQLite keeps are
// legible in it); null before its first write.
async function storedText(page, name) {
  return page.evaluate(path => new Promise((resolve, reject) => {
    const open = indexedDB.open('/save');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(path);
      get.onerror = () => reject(get.error);
      get.onsuccess = () => {
        db.close();
        const entry = get.result;
        resolve(entry ? Array.from(entry.contents, b => String.fromCharCode(b)).join('') : null);
      };
    };
  }), '/save/' + name);
}

const SOUND = 'Canvas/Settings/Panel/Pages/Game/Sound/';

// A touch drag along a slider from its middle to its left end.
async function slideToStart(page, path) {
  const [x, y, w, h] = (await widget(page, path)).rect.map(v => v / phone.deviceScaleFactor);
  await page.touchscreen.touchStart(x + w / 2, y + h / 2);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(x + w / 2 - (w / 2 - 1) * i / 10, y + h / 2);
    await sleep(30);
  }
  await page.touchscreen.touchEnd();
}

// A fresh save of its own in a context of its own, past the daily reward and on the menu.
async function newPlayer(context) {
  const page = await openPage(context, base + '?seed=7&today=2026-12-23');
  await waitForLine(page, /New player/);
  await tap(page, 'Canvas/DailyReward/TakeButton');
  await waitForLine(page, /Coin change to \d+/, 10000);
  return page;
}

async function reloaded(page) {
  const mark = page.lines.length;
  await page.reload({ waitUntil: 'load' });
  await waitForLine(page, /Enter № \d+/, 20000, mark);
}

// Every non-background colour's share of a screenshot, counted by the page itself from the PNG.
async function colourfulness(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async data => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + data;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height).getContext('2d');
    c.drawImage(img, 0, 0);
    const px = c.getImageData(0, 0, img.width, img.height).data;
    const colours = new Set();
    for (let i = 0; i < px.length; i += 4 * 97) colours.add((px[i] >> 4) << 8 | (px[i + 1] >> 4) << 4 | px[i + 2] >> 4);
    return colours.size;
  }, png);
}

// Touch points put down, moved and lifted one by one through the DevTools protocol, which (unlike puppeteer's
// touchscreen) holds several at once. `points` maps an id to where that finger is; a finger left out is lifted.
async function touches(page) {
  const cdp = await page.createCDPSession();
  let down = 0;
  return async points => {
    const list = Object.entries(points).map(([id, p]) => ({ x: p.x, y: p.y, id: Number(id) }));
    const type = list.length === 0 ? 'touchEnd' : list.length > down ? 'touchStart' : 'touchMove';
    down = list.length;
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: list });
  };
}

describe('the game in a phone browser', () => {
  let server, browser;
  before(async () => {
    server = serve(site, port);
    browser = await launch();
  });
  after(async () => {
    if (browser) await close(browser);
    server?.close();
  });

  it('greets a new player with the daily reward, pays it on a tap, plays level 1, steers by touch and keeps the coins across a reload', async () => {
    const page = await openPage(browser, base + '?seed=7&today=2026-12-23');
    await waitForLine(page, /New player/);
    await widget(page, 'Canvas/DailyReward/TakeButton');

    const stored = await storedSave(page);
    const before = page.lines.length;
    await tap(page, 'Canvas/DailyReward/TakeButton');
    const paid = await waitForLine(page, /Coin change to \d+/, 10000, before);
    const coins = paid.match(/Coin change to (\d+)/)[1];
    assert.ok(Number(coins) > 0, paid);

    // The menu, with the reward taken: drawn, and its play button wholly on the screen.
    await sleep(1500);
    // The page is still shown, so only the periodic sync can have written the paid save to IndexedDB by now.
    const synced = await storedSave(page);
    assert.ok(synced, 'no save in IndexedDB 1.5 s after the reward was paid');
    if (stored) assert.ok(synced.time > stored.time && synced.sum !== stored.sum, 'the paid save has not reached IndexedDB');
    assert.ok(await colourfulness(page) > 20, 'the menu is not a blank picture');
    await playInside(page, phone.width, phone.height);

    await tap(page, 'Canvas/Menu/PlayButton');
    await waitForLine(page, /Camera start follow/, 10000, before);
    await sleep(1500);
    const right = await sidewaysDuring(page, () => drag(page, 120));
    const left = await sidewaysDuring(page, () => drag(page, -120));
    assert.ok(right > 0.2, `a drag to the right moved the ball ${right} to the right`);
    assert.ok(left < -0.2, `a drag to the left moved the ball ${-left} to the left`);

    // The save has reached IndexedDB well within the time a reload takes to begin.
    await sleep(1200);
    const mark = page.lines.length;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(page, /Enter № 2/, 20000, mark);
    const amount = await widget(page, 'Canvas/Menu/Coins/Amount');
    assert.equal(amount.text, coins);

    // A shorter page (the browser's bars shown): the picture follows and the menu is laid out again.
    await page.setViewport({ ...phone, height: 700 });
    await sleep(1000);
    await playInside(page, phone.width, 700);
    assert.deepEqual(errors(page), []);
    await page.close();
  });

  it('hops on a second finger while the thumb holds the joystick, and the stick stays with the thumb', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, base + '?seed=7&today=2026-12-23');
    await waitForLine(page, /New player/);
    await tap(page, 'Canvas/DailyReward/TakeButton');
    await sleep(1000);
    const before = page.lines.length;
    await tap(page, 'Canvas/Menu/PlayButton');
    await waitForLine(page, /Camera start follow/, 10000, before);
    await sleep(500);

    const touch = await touches(page);
    const thumb = { x: phone.width * 0.3, y: phone.height * 0.8 };
    await touch({ 1: thumb });
    for (let i = 1; i <= 6; i++) {
      await touch({ 1: { x: thumb.x, y: thumb.y - 5 * i } });
      await sleep(30);
    }
    const held = { x: thumb.x, y: thumb.y - 30 };
    await sleep(400);
    const knob = (await widget(page, 'Canvas/Input/Joystick/Base/Handle/Knob')).rect;
    const start = await gameState(page);

    const hop = cssCentre((await widget(page, 'Canvas/Gameplay/HopButton')).rect);
    await touch({ 1: held, 2: hop });
    await sleep(80);
    await touch({ 1: held });
    let highest = start.ball[1];
    for (let i = 0; i < 8; i++) {
      await sleep(60);
      highest = Math.max(highest, (await gameState(page)).ball[1]);
    }
    assert.ok(highest > start.ball[1] + 0.3, `the ball rose ${highest - start.ball[1]} after the hop was tapped`);
    assert.deepEqual((await widget(page, 'Canvas/Input/Joystick/Base/Handle/Knob')).rect, knob,
                     'the knob left the thumb');

    // The thumb, still down, still steers: the ball goes on rolling away from the camera.
    const rolled = await gameState(page);
    await sleep(500);
    const later = await gameState(page);
    const forward = [0, 1, 2].reduce((s, i) => s + (later.ball[i] - rolled.ball[i]) ** 2, 0);
    assert.ok(forward > 0.5 ** 2, 'the ball stopped rolling after the hop');
    await touch({});
    assert.deepEqual(errors(page), []);
    await context.close();
  });

  it('keeps settings changed a moment before a reload, and those changed as the page is unloaded', async () => {
    const context = await browser.createBrowserContext();
    const page = await newPlayer(context);
    await sleep(1500);
    const save = await storedText(page, 'save.db');
    for (const key of ['days', 'daily_tasks', 'last_day', 'coins']) assert.ok(save.includes(key), `${key} is not in IndexedDB`);

    await tap(page, 'Canvas/Menu/SettingsButton');
    await tap(page, SOUND + 'SoundToggle');
    await slideToStart(page, SOUND + 'VolumeSlider');
    await waitForLine(page, /Sound False/);
    await sleep(1500);
    await reloaded(page);
    await tap(page, 'Canvas/Menu/SettingsButton');
    assert.equal((await widget(page, SOUND + 'SoundToggle')).on, false, 'the sound is on again');
    assert.ok((await widget(page, SOUND + 'VolumeSlider')).value < 0.1, 'the music volume is back up');

    // Switched and reloaded at once: only what the page hands to IndexedDB as it is hidden can carry it.
    const mark = page.lines.length;
    await tap(page, SOUND + 'MusicToggle');
    await waitForLine(page, /Music False/, 5000, mark);
    await reloaded(page);
    await tap(page, 'Canvas/Menu/SettingsButton');
    assert.equal((await widget(page, SOUND + 'MusicToggle')).on, false, 'the music switch was lost in the reload');
    assert.deepEqual(errors(page), []);
    await context.close();
  });

  it('keeps the analytics of a visit reloaded a second after the daily reward', async () => {
    const context = await browser.createBrowserContext();
    const page = await newPlayer(context);
    const session = (await waitForLine(page, /Analytics session \w+/)).match(/Analytics session (\w+)/)[1];
    await sleep(1000);
    await reloaded(page);
    const events = await storedText(page, 'analytics.db');
    assert.ok(events && events.includes(session), `no event of session ${session} in IndexedDB`);
    assert.ok(events.includes('DailyRewardGet') && events.includes('dailyReward'), 'the reward\'s events were lost');
    await context.close();
  });

  it('goes on from the last checkpoint after a reload in the middle of a level', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, base + '?autoplay=1&seed=7&today=2026-12-23');
    const kept = await waitForLine(page, /Run kept: level 1, checkpoint \d+/, 90000);
    await sleep(600);
    const mark = page.lines.length;
    await page.goto(base + '?seed=7&today=2026-12-23', { waitUntil: 'load' });
    const offered = await waitForLine(page, /Run in progress: level 1, checkpoint \d+/, 20000, mark);
    const checkpoint = offered.match(/checkpoint (\d+)/)[1];
    assert.ok(Number(checkpoint) >= Number(kept.match(/checkpoint (\d+)/)[1]), `${offered} after ${kept}`);
    await tap(page, 'Canvas/Menu/ContinueRun/ContinueButton');
    await waitForLine(page, new RegExp(`Continue level 1 from checkpoint ${checkpoint}`), 10000, mark);
    assert.deepEqual(errors(page), []);
    await context.close();
  });

  it('plays offline from its own copy once it has been loaded', async () => {
    const page = await openPage(browser, base);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    const mark = page.lines.length;
    await page.reload({ waitUntil: 'load' });
    await waitForLine(page, /Enter № \d+/, 20000, mark);
    assert.deepEqual(errors(page), []);
    await page.close();
  });

  it('wins level 1 under the autopilot from the address line', async () => {
    const context = await browser.createBrowserContext();
    // A context of its own: a save of its own.
    const page = await openPage(context, base + '?autoplay=1&seed=7&today=2026-12-23');
    await waitForLine(page, /Finish level in/, 90000);
    assert.deepEqual(errors(page), []);
    await context.close();
  });

  it('shows nothing before its first menu, keeps the screen awake in play and buzzes at checkpoints and the finish', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(phone);
    // Installed before the page's scripts: every buzz and wake lock the page asks for, and what the game had on
    // screen in the frame the canvas first showed (the canvas is seen only from then on).
    await page.evaluateOnNewDocument(() => {
      window.asked = [];
      navigator.vibrate = ms => { window.asked.push(`vibrate ${ms}`); return true; };
      const lock = () => {
        const sentinel = new EventTarget();
        sentinel.release = async () => { window.asked.push('release'); sentinel.dispatchEvent(new Event('release')); };
        return sentinel;
      };
      Object.defineProperty(navigator, 'wakeLock', {
        value: { request: async type => { window.asked.push(`wake ${type}`); return lock(); } } });
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = callback => raf(t => {
        callback(t);
        const canvas = document.getElementById('canvas');
        if (window.firstShown || !canvas || getComputedStyle(canvas).visibility === 'hidden') return;
        window.firstShown = JSON.parse(Module.UTF8ToString(Module._rollway_state_json())).ui.map(w => w.path);
      });
    });
    const lines = [];
    page.on('console', m => lines.push(m.text()));
    page.on('pageerror', e => lines.push('[error] page: ' + e.message));
    page.lines = lines;
    await page.goto(base + '?autoplay=1&seed=7&today=2026-12-23', { waitUntil: 'load' });
    await waitForLine(page, /Finish level in/, 90000);
    await sleep(500);
    const [shown, asked] = await page.evaluate(() => [window.firstShown, window.asked]);
    assert.ok(shown?.includes('Canvas/Menu/PlayButton'), `the first picture shown holds the menu: ${shown}`);
    assert.equal(asked[0], 'wake screen', asked.join(', '));
    assert.ok(asked.includes('vibrate 40'), `a checkpoint buzzes: ${asked.join(', ')}`);
    assert.ok(asked.includes('vibrate 80'), `the finish buzzes: ${asked.join(', ')}`);
    assert.ok(asked.lastIndexOf('release') > asked.lastIndexOf('wake screen'), `the lock goes at the finish: ${asked.join(', ')}`);
    assert.deepEqual(errors(page), []);
    await context.close();
  });

  it('proves the Daily Run in a worker while the menu plays on, the same track as the desktop build\'s, and plays it from the menu', async () => {
    const context = await browser.createBrowserContext();
    const page = await openPage(context, base + '?seed=7&today=2027-01-04');
    await waitForLine(page, /New player/);
    await tap(page, 'Canvas/DailyReward/TakeButton');
    await tap(page, 'Canvas/Menu/DailyRunButton');
    await waitForLine(page, /Daily run 2027-01-04: preparing/, 10000);
    const ready = await waitForLine(page, /Daily run 2027-01-04: ready/, 90000);
    if (desktopDaily) {
      const p = JSON.parse(desktopDaily.replace(/^proof /, ''));
      const expert = `${Math.floor(p.expertMs / 1000)}.${Math.floor(p.expertMs % 1000 / 100)} s`;
      assert.ok(ready.endsWith(`ready, difficulty ${p.difficulty}, seed ${p.seed} (try ${p.tries}), expert ${expert}, ` +
                               `newcomers ${p.newcomerWins}/${p.newcomers}`), `${ready} against the desktop's ${desktopDaily}`);
    }
    await tap(page, 'Canvas/DailyRun/Panel/PlayButton');
    await waitForLine(page, /Daily run 2027-01-04 played from the menu/, 10000);
    await waitForLine(page, /Camera start follow/, 10000);
    assert.deepEqual(errors(page), []);
    await context.close();
  });
});
