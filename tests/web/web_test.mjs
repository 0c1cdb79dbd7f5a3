// make web-test: the browser build (build/web/) in the system's headless chromium, on a phone-sized
// touch screen. Serves the folder on 127.0.0.1 itself, plays the game through touches, and prints
// each check and each goal (`met` / `MISSED`), then "N passed, N failed".
//
// usage: node web_test.mjs WEB_DIR OUT_DIR DESKTOP_BINARY
import fs from 'node:fs';
import path from 'node:path';
import os from 'node:os';
import { execFileSync } from 'node:child_process';

import puppeteer from 'puppeteer-core';

import { serve } from './serve.mjs';
import { describe } from './pixels.mjs';

const [webDir, outDir, desktop] = process.argv.slice(2);
if (!webDir || !outDir || !desktop) {
  console.error('usage: node web_test.mjs WEB_DIR OUT_DIR DESKTOP_BINARY');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const kViewport = { width: 844, height: 390, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };
const kDownloadGoalBytes = 20 * 1000 * 1000;
const kFirstFrameGoalMs = 2000;
const kDataFolder = '/libsdl/LastBarricade/LastBarricade';

let passed = 0;
let failed = 0;
function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}
const goals = [];
function goal(name, value, limit, ok) {
  goals.push(`  ${name.padEnd(44)} ${value}  (goal ${limit}: ${ok ? 'met' : 'MISSED'})`);
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function chromium() {
  if (process.env.LB_CHROMIUM) return process.env.LB_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (fs.existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (set LB_CHROMIUM)');
}

// One browser profile: what is kept in it (IndexedDB) survives reloads and new pages.
// `gl`: WebGL drawn by the GPU process's software GL (SwiftShader), as the frame-rate goal wants;
// with --disable-gpu every frame is read back into the software compositor, which measures
// the browser rather than the game.
async function openBrowser(gl = false) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lb-chromium-'));
  const args = [gl ? '--use-angle=swiftshader' : '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// A page of the game with its console watched: errors fail the run, the game's lines are kept.
async function openGame(browser, base, query, log) {
  const page = await browser.newPage();
  await page.setViewport(kViewport);
  const lines = [];
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (m.type() === 'error') log.errors.push(`${query}: ${text}`);
  });
  page.on('pageerror', (e) => log.errors.push(`${query}: ${e.message}`));
  // What the page fetched from the server, and when (the sizes are the served files' own).
  const fetched = [];
  page.on('requestfinished', (r) => fetched.push({ url: r.url(), at: Date.now() }));
  const started = Date.now();
  await page.goto(base + query, { waitUntil: 'load' });
  return { page, lines, fetched, started };
}

async function state(page) {
  return page.evaluate(() => (typeof Module !== 'undefined' && Module.lbPage ? { ...Module.lbPage } : null));
}

async function waitFor(page, what, test, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what} (page: ${JSON.stringify(s)})`);
    await sleep(100);
  }
}

async function waitForLine(game, pattern, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const line = game.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > until) return null;
    await sleep(200);
  }
}

// Frames of the game go by (the page's own count), whatever the machine's speed.
async function waitFrames(page, n) {
  const from = (await state(page)).frames;
  await waitFor(page, `${n} frames`, (s) => s.frames >= from + n, 60000 + n * 100);
}

// How many of the next `n` frames drew a new picture.
async function drawnOver(page, n) {
  const from = (await state(page)).drawn;
  await waitFrames(page, n);
  return (await state(page)).drawn - from;
}

async function shot(page, name) {
  const file = path.join(outDir, name + '.png');
  await page.screenshot({ path: file });
  return describe(file);
}

// A page opened on `scene`, and its screenshot `frames` frames after the scene began.
async function openScene(browser, base, query, scene, frames, name, log) {
  const game = await openGame(browser, base, query, log);
  await waitFor(game.page, scene, (s) => s.scene === scene, 30000);
  await waitFrames(game.page, frames);
  return [game, await shot(game.page, name)];
}

// Screenshots until one passes `test` (or the time is up): the last one taken.
async function until(page, name, timeoutMs, test) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const d = await shot(page, name);
    if (test(d) || Date.now() > end) return d;
    await sleep(250);
  }
}

// The game's save file as the browser keeps it, decoded by the desktop build's save tool.
async function readRecord(page) {
  const b64 = await page.evaluate((dir) => {
    try {
      const bytes = FS.readFile(dir + '/PlayerData.xml');
      let s = '';
      for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(s);
    } catch (e) {
      return null;
    }
  }, kDataFolder);
  if (!b64) return null;
  const file = path.join(outDir, 'PlayerData.xml');
  fs.writeFileSync(file, Buffer.from(b64, 'base64'));
  const xml = execFileSync(desktop, ['save', 'decode', file], { encoding: 'utf8' });
  const gems = Number((/<iGem>(\d+)<\/iGem>/.exec(xml) || [])[1]);
  const stars = (xml.match(/<LIST_STAR>[\s\S]*?<\/LIST_STAR>/) || [''])[0];
  return { gems, starsOnLevel1: Number((/<int>(\d+)<\/int>/.exec(stars) || [0, 0])[1]) };
}

// Where a point of the game's 1920x1080 screen lands on the page (16:9, letterboxed).
function toPage(x, y) {
  const scale = Math.min(kViewport.width / 1920, kViewport.height / 1080);
  const left = (kViewport.width - 1920 * scale) / 2;
  const top = (kViewport.height - 1080 * scale) / 2;
  return [left + x * scale, top + y * scale];
}

// The share of a row of the game's screen (reference units) that is the loading bar's gold.
function fillAlong(d, y, x0, x1) {
  let gold = 0, all = 0;
  for (let x = x0; x <= x1; x += 4, all++) if (d.colourAt(...toPage(x, y)).isGold) gold++;
  return gold / all;
}

async function tap(page, x, y) {
  const [px, py] = toPage(x, y);
  await page.touchscreen.tap(px, py);
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const kRuns = Number(process.env.LB_WEB_RUNS || 3);

function parseBench(line) {
  const m = /^bench: frames=(\d+) frame_us=([\d.]+) fps=([\d.]+)$/.exec(line || '');
  return m ? { frames: +m[1], frameUs: +m[2], fps: +m[3] } : null;
}

// The desktop build's --bench line (a fresh data folder each time).
function desktopBench(args, env = {}) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'lb-bench-'));
  try {
    const out = execFileSync(args[0], [...args.slice(1), '--bench', '--data-dir', data],
      { encoding: 'utf8', env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'ignore'], timeout: 300000 });
    return parseBench(out.split('\n').find((l) => l.startsWith('bench:')));
  } finally {
    fs.rmSync(data, { recursive: true, force: true });
  }
}

async function browserBench(browser, base, query, log) {
  const game = await openGame(browser, base, query, log);
  const line = await waitForLine(game, /^bench:/, 300000);
  await game.page.close();
  return parseBench(line);
}

// kRuns runs of the desktop's and the browser's measurement, taken in turn; the medians of `pick`.
async function paired(what, native, web, pick) {
  const ns = [], ws = [];
  for (let i = 0; i < kRuns; i++) {
    const n = native();
    const w = await web();
    if (!check(`${what} (run ${i + 1})`, n && w, JSON.stringify({ n, w }))) return null;
    ns.push(pick(n));
    ws.push(pick(w));
  }
  return { native: median(ns), web: median(ws) };
}

async function speed(base, log) {
  const { browser, close } = await openBrowser(true);
  try {
    // The game's update alone: headless on both sides.
    const update = await paired('the crowded battle\'s update is timed', () => desktopBench([desktop, '--headless']),
      () => browserBench(browser, base, '?headless&bench', log), (r) => r.frameUs);
    if (update) {
      const ratio = update.web / update.native;
      goal('crowded battle update, browser / desktop', `${update.web.toFixed(0)} / ${update.native.toFixed(0)} us = ${ratio.toFixed(2)}x`,
        '<= 2x', ratio <= 2);
    }
    // Whole frames in a window: the desktop under Xvfb with Mesa's software GL, the page with
    // chromium's; neither waits for a screen.
    const xvfb = ['xvfb-run', '-a', '-s', '-screen 0 1280x800x24', desktop, '--window-size', `${kViewport.width}x${kViewport.height}`];
    const frames = await paired('the crowded battle\'s frame rate is measured',
      () => desktopBench(xvfb, { vblank_mode: '0', SDL_AUDIODRIVER: 'dummy' }), () => browserBench(browser, base, '?bench', log),
      (r) => r.fps);
    if (frames) {
      const share = frames.web / frames.native;
      goal('crowded battle frames a second, browser / desktop',
        `${frames.web.toFixed(1)} / ${frames.native.toFixed(1)} = ${share.toFixed(2)}x`, '>= 0.8x', share >= 0.8);
    }
  } finally {
    await close();
  }
}

// Where a zombie nearest the line is on the page (its green skin), or null.
function nearestZombie(d) {
  let best = null;
  for (let y = 48; y < d.height - 6; y += 3)
    for (let x = 205; x < Math.min(d.width, 768); x += 3) {
      const c = d.colourAt(x, y);
      if (c.g > 150 && c.g > c.r + 30 && c.g > c.b + 60 && (!best || x < best.x)) best = { x, y };
    }
  return best;
}

// Plays the battle with one finger until the reward popup shows: the barrel first, then taps on
// the zombie nearest the line (tapping fires faster than holding). True when won in time.
async function playByTouch(page, timeoutMs) {
  const cdp = await page.createCDPSession();
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x: Math.round(x), y: Math.round(y), id: 1 }] });
  const [bx, by] = toPage(1170, 642);
  await touch('touchStart', bx, by);
  await waitFrames(page, 150);
  await touch('touchEnd', 0, 0);
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const d = await shot(page, 'battle-by-touch');
    if (d.colourAt(...toPage(830, 760)).isBrightGreen) return true;
    const z = nearestZombie(d);
    if (z) {
      await touch('touchStart', z.x + 4, z.y + 6);
      await sleep(40);
      await touch('touchEnd', 0, 0);
    }
    await sleep(60);
  }
  return false;
}

// A tap that must lead to `scene`.
async function tapTo(page, x, y, scene, what) {
  await tap(page, x, y);
  const s = await waitFor(page, scene, (p) => p.scene === scene, 20000).catch((e) => ({ scene: String(e) }));
  return check(what, s.scene === scene, s.scene);
}

async function main() {
  const server = await serve(webDir);
  const base = `http://127.0.0.1:${server.port}/`;
  const log = { errors: [] };
  const { browser, close } = await openBrowser();
  try {
    // ---- a first visit: download, first frame, title, PLAY ------------------------------------
    const title = await openGame(browser, base, '?seed=11', log);
    const first = await waitFor(title.page, 'the first frame', (s) => s.frames > 0, 60000);
    const before = title.fetched.filter((f) => f.at <= title.started + first.firstFrameAt + 50);
    const gzip = before.reduce((n, f) => n + server.gzipSizeOf(new URL(f.url).pathname), 0);
    check('the page fetched its script, its WebAssembly and its assets before the title',
      ['last-barricade.js', 'last-barricade.wasm', 'assets.data'].every((n) => before.some((f) => f.url.endsWith('/' + n))),
      before.map((f) => new URL(f.url).pathname).join(' '));
    goal('download before the title (gzip)', `${(gzip / 1e6).toFixed(1)} MB`, '<= 20 MB', gzip <= kDownloadGoalBytes);
    goal('page load to the title\'s first frame', `${Math.round(first.firstFrameAt)} ms`, '<= 2000 ms',
      first.firstFrameAt <= kFirstFrameGoalMs);
    check('the title screen is the first scene', first.scene === 'Menu', first.scene);

    // The loading bar fills, then PLAY appears where the bar was.
    await waitFrames(title.page, 20);
    const early = fillAlong(await shot(title.page, 'title-loading'), 900, 530, 1390);
    await waitFrames(title.page, 60);
    const later = fillAlong(await shot(title.page, 'title-loading-later'), 900, 530, 1390);
    check('the loading bar fills', early > 0 && later > early, `${(early * 100).toFixed(0)} % then ${(later * 100).toFixed(0)} %`);
    const titleShot = await until(title.page, 'title', 20000, (d) => d.colourAt(...toPage(880, 811)).isGreen);
    check('the title is drawn in its 16:9 frame, black bars beside it', titleShot.letterboxed && titleShot.filled > 0.95,
      titleShot.summary);
    check('the title shows the dusk sky and the green PLAY button',
      titleShot.hasColour([97, 40, 71], 40, 0.03) && titleShot.colourAt(...toPage(880, 811)).isGreen, titleShot.summary);
    // Turned upright, the page keeps the 16:9 view, now with bars above and below.
    await title.page.setViewport({ ...kViewport, width: kViewport.height, height: kViewport.width });
    await waitFrames(title.page, 30);
    const upright = await shot(title.page, 'title-upright');
    check('turned upright, the view keeps 16:9 with bars above and below', upright.letterboxed && upright.filled > 0.95,
      upright.summary);
    await title.page.setViewport(kViewport);
    await waitFrames(title.page, 30);
    // Settled, the title is not drawn again: on a phone the GPU sleeps and the battery lasts.
    await waitFrames(title.page, 120);
    const redrawn = await drawnOver(title.page, 120);
    check('the settled title draws no new picture', redrawn === 0, `${redrawn} of 120 frames drawn`);
    await tapTo(title.page, 960, 811, 'LevelSelection', 'a touch on PLAY reaches level selection');
    await waitFrames(title.page, 90);
    const levelShot = await shot(title.page, 'level-selection');
    check('level selection is drawn (the daily check-in on its parchment, dimmed by the tutorial)',
      levelShot.filled > 0.6 && levelShot.hasColour([97, 89, 72], 30, 0.1), levelShot.summary);
    await title.page.close();

    // ---- the armory ------------------------------------------------------------------------
    const [armory, armoryShot] = await openScene(browser, base, '?seed=12&scene=Weapon', 'Weapon', 90, 'armory', log);
    check('the armory is drawn', armoryShot.filled > 0.6 && armoryShot.distinctColours > 200, armoryShot.summary);
    await armory.page.close();

    // ---- a battle won by the bot in the browser -------------------------------------------
    const [botBattle, battleShot] = await openScene(browser, base, '?seed=3&level=1&autoplay', 'Gameplay', 300, 'battle', log);
    // The road's grey in its own colours (a miscompiled tint once drew the whole field blue).
    check('the battle is drawn, the road in its grey', battleShot.filled > 0.95 && battleShot.distinctColours > 200 &&
      battleShot.hasColour([77, 75, 87], 12, 0.1), battleShot.summary);
    const summary = await waitForLine(botBattle, /^result=/, 240000);
    check('the bot wins level 1 in the browser', /^result=victory level=1 /.test(summary || ''), summary || 'no summary line');
    await botBattle.page.close();

    // ---- a battle won by touch, its reward taken, and a reload -------------------------------
    // A finger on the start barrel, then held on the zombie nearest the line, as a player would.
    const battle = await openGame(browser, base, '?seed=5&level=1', log);
    await waitFor(battle.page, 'the battle', (s) => s.scene === 'Gameplay', 30000);
    await waitFrames(battle.page, 30);
    const wonByTouch = await playByTouch(battle.page, 180000);
    check('a battle of level 1 is won by touch', wonByTouch, wonByTouch ? '' : 'no reward popup in time');
    // The reward comes over the victory popup: RECEIVE, then CONTINUE back to level selection
    // (which saves the record).
    const beforeReceive = await readRecord(battle.page);
    const rewardShot = await until(battle.page, 'reward', 30000, (d) => d.colourAt(...toPage(830, 760)).isBrightGreen);
    check('the reward popup shows its green RECEIVE button', rewardShot.colourAt(...toPage(830, 760)).isBrightGreen, rewardShot.summary);
    await tap(battle.page, 957, 784);
    const victoryShot = await until(battle.page, 'victory', 10000, (d) => d.colourAt(...toPage(690, 500)).isGold);
    check('the victory popup shows the level\'s first star', victoryShot.colourAt(...toPage(690, 500)).isGold, victoryShot.summary);
    // Sharing the victory downloads the picture.
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'lb-downloads-'));
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await tap(battle.page, 1300, 789);
    let picture = null;
    for (let i = 0; i < 100 && !picture; i++) {
      await sleep(100);
      picture = fs.readdirSync(downloads).find((f) => f.endsWith('.png'));
    }
    const shared = picture ? describe(path.join(downloads, picture)) : null;
    check('sharing the victory downloads a picture of it', shared && shared.filled > 0.9, picture ? shared.summary : 'no download');
    fs.rmSync(downloads, { recursive: true, force: true });
    await waitFrames(battle.page, 10);
    await tapTo(battle.page, 957, 784, 'LevelSelection', 'CONTINUE leads back to level selection');
    await waitFrames(battle.page, 30);
    await waitFor(battle.page, 'the files to be stored', (s) => !s.persisting, 20000);
    const won = await readRecord(battle.page);
    check('the reward and the star are in the save', won && beforeReceive && won.gems > beforeReceive.gems && won.starsOnLevel1 >= 1,
      JSON.stringify({ beforeReceive, won }));
    await battle.page.close();

    // A new visit (a reload, or the tab closed and opened again) reads the stored files back.
    const again = await openGame(browser, base, '?seed=4', log);
    await waitFor(again.page, 'the title after a reload', (s) => s.frames > 5, 30000);
    const kept = await readRecord(again.page);
    check('a reload keeps the gems and the star', kept && won && kept.gems === won.gems && kept.starsOnLevel1 === won.starsOnLevel1,
      JSON.stringify({ won, kept }));
    await again.page.close();

    // ---- the same battle as the desktop's, from a recording --------------------------------
    const replayName = 'replay-level1.txt';
    const replayFile = path.join(webDir, replayName);
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'lb-desktop-'));
    const recorded = execFileSync(desktop, ['--headless', '--autoplay', '--level', '1', '--seed', '21', '--data-dir', data,
      '--record', replayFile], { encoding: 'utf8' }).trim();
    const desktopReplay = execFileSync(desktop, ['--headless', '--replay', replayFile, '--data-dir', data], { encoding: 'utf8' }).trim();
    fs.rmSync(data, { recursive: true, force: true });
    const replay = await openGame(browser, base, `?headless&replay=${replayName}`, log);
    const browserReplay = await waitForLine(replay, /^result=/, 120000);
    check('a recorded battle gives the desktop\'s summary line in the browser', browserReplay === desktopReplay && desktopReplay === recorded,
      `desktop "${desktopReplay}", browser "${browserReplay}"`);
    await replay.page.close();
    fs.rmSync(replayFile, { force: true });

  } finally {
    await close();
  }

  // ---- speed: the crowded battle, in the browser and on the desktop in the same run -----------
  try {
    await speed(base, log);
  } finally {
    server.close();
  }
  check('no error in the page\'s console', log.errors.length === 0, log.errors.slice(0, 5).join(' | '));
  console.log('\nBrowser goals:');
  for (const g of goals) console.log(g);
  console.log(`\nweb-test: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error('web-test: ' + (e.stack || e));
  console.log(`\nweb-test: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
