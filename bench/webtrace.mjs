// What the browser was doing during each slow frame of a Chrome trace: for every gap of more than 50 ms
// between the game's animation frames after the first second, the game's last log line and the longest work
// of each thread of the browser's processes inside the gap. Used by web.bench.mjs when ROLLWAY_WEB_TRACE names a file.
import { readFileSync } from 'node:fs';

const kSlow = 50e3;  // microseconds, the trace's unit

// Complete ('X') events and matched begin/end ('B'/'E') pairs, as [start, end, name] per thread.
function spans(events) {
  const byThread = new Map(), open = new Map();
  const add = (key, span) => { if (!byThread.has(key)) byThread.set(key, []); byThread.get(key).push(span); };
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (e.ph === 'X' && e.dur !== undefined) add(key, { start: e.ts, end: e.ts + e.dur, name: e.name, args: e.args });
    else if (e.ph === 'B') {
      if (!open.has(key)) open.set(key, []);
      open.get(key).push(e);
    } else if (e.ph === 'E') {
      const b = open.get(key)?.pop();
      if (b) add(key, { start: b.ts, end: e.ts, name: b.name, args: b.args });
    }
  }
  return byThread;
}

function names(events) {
  const process = new Map(), thread = new Map();
  for (const e of events) {
    if (e.ph !== 'M') continue;
    if (e.name === 'process_name') process.set(e.pid, e.args.name);
    if (e.name === 'thread_name') thread.set(`${e.pid}:${e.tid}`, e.args.name);
  }
  return key => `${process.get(Number(key.split(':')[0])) ?? '?'}/${thread.get(key) ?? key}`;
}

// Prints the slow frames and what overlapped them; returns the number of slow frames.
export function explainSlowFrames(path, { top = 6 } = {}) {
  const trace = JSON.parse(readFileSync(path, 'utf8'));
  const events = trace.traceEvents ?? trace;
  const threads = spans(events), label = names(events);
  // The game's frames: the page's animation-frame callbacks on the renderer's main thread.
  const frames = events.filter(e => e.name === 'FireAnimationFrame' && e.ph === 'X').sort((a, b) => a.ts - b.ts);
  if (frames.length < 2) { console.log('trace: no animation frames'); return 0; }
  // The benchmark's own origin (its first recorded frame), else the first animation frame.
  const first = events.find(e => e.name === 'first frame' && e.cat.includes('user_timing'))?.ts ?? frames[0].ts;
  const marks = events.filter(e => e.name === 'TimeStamp' && e.args?.data?.message).sort((a, b) => a.ts - b.ts);
  let slow = 0;
  for (let i = 1; i < frames.length; i++) {
    const from = frames[i - 1].ts, to = frames[i].ts;
    if (to - from <= kSlow || to - first <= 1e6) continue;
    slow++;
    console.log(`trace: frame gap ${((to - from) / 1e3).toFixed(1)} ms at ${((from - first) / 1e6).toFixed(2)} s ` +
                `(the frame before took ${(frames[i - 1].dur / 1e3).toFixed(1)} ms)`);
    const lastLine = marks.filter(m => m.ts < to).at(-1);
    if (lastLine) console.log(`  the game's last log line, ${((to - lastLine.ts) / 1e3).toFixed(0)} ms before the frame ` +
                              `after the gap: ${lastLine.args.data.message}`);
    for (const [key, list] of threads) {
      const inside = list.map(s => ({ ...s, overlap: Math.min(s.end, to) - Math.max(s.start, from) }))
                         .filter(s => s.overlap > 2e3).sort((a, b) => b.overlap - a.overlap).slice(0, top);
      if (!inside.length) continue;
      console.log(`  ${label(key)}: ` + inside.map(s => `${s.name} ${(s.overlap / 1e3).toFixed(1)}` +
        `${s.end - s.start > s.overlap + 1e3 ? `/${((s.end - s.start) / 1e3).toFixed(1)}` : ''} ms ` +
        `@${((s.start - from) / 1e3).toFixed(0)}`).join(', '));
    }
  }
  return slow;
}

if (process.argv[1] && process.argv[1].endsWith('webtrace.mjs')) explainSlowFrames(process.argv[2]);
