// What the figures scripts measure with: the CPU a browser takes, the
// median of a few rounds, a page gated at the first sweep's start.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { GatedPage, openPage, replayInPage, vgaSessionStartup } from './driver.mjs';

const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString());

export function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// CPU seconds of a process and all its descendants, from /proc.
export function cpuSeconds(rootPid) {
  const stats = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), { ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  for (const [pid, stat] of stats) {
    let p = pid;
    while (p > 1 && p !== rootPid) p = stats.get(p)?.ppid ?? 0;
    if (p === rootPid) total += stat.cpu;
  }
  return total / ticks;
}

// The share of a core the whole browser takes over the next `seconds`.
export async function cpuShare(browser, seconds) {
  const pid = browser.process().pid;
  const before = cpuSeconds(pid);
  await new Promise(resolve => setTimeout(resolve, seconds * 1000));
  return (cpuSeconds(pid) - before) / seconds;
}

// The page opened with the test driver's gate (`params`, e.g. 'gate=1'),
// driven through the VGA session's start-up to the first sweep's start.
export async function gatedStartup(browser, html, { params, viewport, beforeLoad } = {}) {
  const page = await openPage(browser, html, { params, viewport, beforeLoad });
  const gated = new GatedPage(page);
  await gated.started();
  await replayInPage(gated, vgaSessionStartup(), async () => {}, { finalIdle: false });
  return { page, gated };
}
