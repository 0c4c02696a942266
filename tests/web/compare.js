// The web build's program, run under node without a page, against the
// native program: for random births, every page of `report` must be the
// same text; the full-precision numbers of `chart` are compared too, and
// those that differ are counted (WebAssembly's maths library may round the
// last bit of a sine differently), never failed on.
//
// Usage: node compare.js WEB_JS NATIVE_PROGRAM [BIRTHS] [SEED]
"use strict";
const { execFile } = require("child_process");
const fs = require("fs");
const path = require("path");

const [webJs, nativeProgram] = process.argv.slice(2, 4);
const count = Number(process.argv[4] || 300);
const seed = Number(process.argv[5] || 27);

// A small seeded generator (mulberry32): the same births on every run.
function Generator(state) {
  return () => {
    state = (state + 0x6d2b79f5) | 0;
    let t = Math.imul(state ^ (state >>> 15), 1 | state);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const names = ["", "Independence Day", "Zoë Ångström", "José Müller", "A", "Twenty Characters!!!",
               "Ñandú", "O'Brien, Kate"];

// A birth as the form takes it: every field within its range and length.
function RandomBirth(random) {
  const pick = (low, high) => low + Math.floor(random() * (high - low + 1));
  const month = pick(1, 12);
  const year = random() < 0.9 ? pick(1800, 2100) : pick(0, 9999);
  const leap = (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
  const days = [31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1];
  const time = `${pick(0, 23)}.${String(pick(0, 59)).padStart(2, "0")}`;
  const lat = (random() * 178 - 89).toFixed(random() < 0.5 ? 1 : 0);
  const lon = (random() * 358 - 179).toFixed(random() < 0.5 ? 1 : 0);
  return ["--zone", String(pick(1, 9)), "--time", time, "--day", String(pick(1, days)),
          "--month", String(month), "--year", String(year).padStart(4, "0"),
          "--lat", lat, "--lon", lon, "--name", names[pick(0, names.length - 1)]];
}

function Native(args) {
  return new Promise((resolve, reject) => {
    execFile(nativeProgram, args, { encoding: "utf8", env: { ...process.env, LANG: "C.UTF-8", LC_ALL: "C.UTF-8" } },
             (error, stdout) => (error ? reject(error) : resolve(stdout)));
  });
}

// Every number of two JSON values, pairwise: [numbers, differing, largest
// relative difference].
function CompareNumbers(a, b, tally) {
  if (typeof a === "number" && typeof b === "number") {
    tally.numbers += 1;
    if (a !== b) {
      tally.differing += 1;
      tally.largest = Math.max(tally.largest, Math.abs(a - b) / Math.max(Math.abs(a), Math.abs(b)));
    }
  } else if (a !== null && b !== null && typeof a === "object" && typeof b === "object") {
    for (const key of Object.keys(a)) CompareNumbers(a[key], b[key], tally);
  } else if (a !== b) {
    tally.otherDifferences += 1;
  }
}

async function Main() {
  const StarCompass = require(path.resolve(webJs));
  let output = [];
  const web = await StarCompass({
    noInitialRun: true,
    wasmBinary: fs.readFileSync(path.resolve(webJs).replace(/\.js$/, ".wasm")),
    print: (line) => output.push(line),
    printErr: (line) => console.error("web: " + line),
  });
  const RunWeb = (args) => {
    output = [];
    // callMain leaves the arguments on the program's stack: give it back.
    const stack = web.stackSave();
    const status = web.callMain(args);
    web.stackRestore(stack);
    if (status !== 0) throw new Error(`web ${args.join(" ")}: status ${status}`);
    return output.join("\n") + "\n";
  };

  const random = Generator(seed);
  const tally = { numbers: 0, differing: 0, largest: 0, otherDifferences: 0 };
  let differentReports = 0;
  const started = Date.now();
  let webMs = 0;
  // Two native programs at a time; the web one runs in this process meanwhile.
  const kInFlight = 2;
  const births = Array.from({ length: count }, () => RandomBirth(random));
  for (let first = 0; first < births.length; first += kInFlight) {
    const batch = births.slice(first, first + kInFlight);
    const natives = batch.map((args) => Promise.all([Native(["report", ...args]),
                                                     Native(["chart", ...args.slice(0, -2)])]));
    const webStarted = Date.now();
    const webs = batch.map((args) => [RunWeb(["report", ...args]), RunWeb(["chart", ...args.slice(0, -2)])]);
    webMs += Date.now() - webStarted;
    const results = await Promise.all(natives);
    batch.forEach((args, i) => {
      const [nativeReport, nativeChart] = results[i];
      const [webReport, webChart] = webs[i];
      if (webReport !== nativeReport) {
        differentReports += 1;
        if (differentReports <= 3) {
          const a = nativeReport.split("\n"), b = webReport.split("\n");
          const line = a.findIndex((text, k) => text !== b[k]);
          console.error(`report differs for ${args.join(" ")} at line ${line + 1}:\n` +
                        `  native: ${a[line]}\n  web:    ${b[line]}`);
        }
      }
      CompareNumbers(JSON.parse(nativeChart), JSON.parse(webChart), tally);
    });
  }
  const seconds = (Date.now() - started) / 1000;
  console.log(`web against native, ${count} random births (seed ${seed}): ` +
              `${count - differentReports} reports identical, ${differentReports} different; ` +
              `${tally.numbers} chart numbers, ${tally.differing} differing at full precision` +
              (tally.differing > 0 ? ` (largest relative difference ${tally.largest.toExponential(2)})` : "") +
              `, ${tally.otherDifferences} other chart differences; ${seconds.toFixed(1)} s` +
              ` (web ${(webMs / count).toFixed(2)} ms a birth for report and chart)`);
  if (differentReports > 0 || tally.otherDifferences > 0) process.exit(1);
}

Main().catch((error) => {
  console.error("web comparison FAILED: " + error.message);
  process.exit(1);
});
