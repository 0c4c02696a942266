// The web page in headless Chromium, as a user goes through it: splash,
// title, menu, H, the form, Esc C, every report page, the closing question,
// a second birth, B, G, L, N, X, "Start again", and browser Alt+X in the
// form; a file in the program's home folder kept for the next run and page,
// one in its current folder offered as a download.
// The report pages read from the widget must equal `starcompass report` of
// the native program for the same births; the other pages their golden
// files. While the program waits for a key on a screen without a
// cursor, no timer may fire in the page.
//
// Usage: node journey.js SITE_DIR NATIVE_PROGRAM NPM_DIR [--figures]
// --figures also prints the page's figures (first frame, key to frame, idle
// CPU); they are measurements, never conditions of the test.
"use strict";
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { createRequire } = require("module");

const [siteDir, nativeProgram, npmDir] = process.argv.slice(2);
const showFigures = process.argv.includes("--figures");
const puppeteer = createRequire(path.join(path.resolve(npmDir), "package.json"))("puppeteer-core");
const goldenDir = path.join(__dirname, "..", "golden");
const kTimeoutMs = 20000;

const births = [
  { keys: ["3", "10.30", "4", "7", "76", "40", "75"], name: "Independence Day",
    args: ["--zone", "3", "--time", "10.30", "--day", "4", "--month", "7", "--year", "1976",
           "--lat", "40", "--lon", "75", "--name", "Independence Day"] },
  { keys: ["8", "23.59", "29", "2", "96", "-33.9", "-151.2"], name: "Zoë Ångström",
    args: ["--zone", "8", "--time", "23.59", "--day", "29", "--month", "2", "--year", "1996",
           "--lat", "-33.9", "--lon", "-151.2", "--name", "Zoë Ångström"] },
];

function Fail(message) {
  throw new Error(message);
}

// Rows compared without their trailing blanks; a missing row is blank.
function Rows(text) {
  const rows = text.split("\n").map((row) => row.replace(/ +$/, ""));
  while (rows.length < 25) rows.push("");
  return rows.slice(0, 25).join("\n");
}

function ReportPages(args) {
  const text = execFileSync(nativeProgram, ["report", ...args], { encoding: "utf8" });
  // Each form feed is followed by the end of its line.
  return text.split("\f").map((page, i) => Rows(i === 0 ? page : page.replace(/^\n/, "")));
}

function Golden(name) {
  return Rows(fs.readFileSync(path.join(goldenDir, name + ".txt"), "utf8"));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function Main() {
  const server = spawn("node", [path.join(__dirname, "..", "..", "web", "serve.js"), siteDir, "any"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (data) => {
      const found = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(data));
      if (found) resolve(found[0]);
    });
    server.on("exit", () => reject(new Error("the server ended")));
  });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "starcompass-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium",
    userDataDir: profile,
    args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
           "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
  try {
    await Journey(browser, address);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

async function Journey(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  const problems = [];
  page.on("pageerror", (error) => problems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error" || message.type() === "warning") problems.push(message.text());
  });
  // Nothing may be fetched from anywhere but the page's own folder, and
  // nothing at all once the page has loaded.
  let loaded = false;
  page.on("load", () => { loaded = true; });
  page.on("request", (request) => {
    if (!request.url().startsWith(address)) problems.push("request outside the page: " + request.url());
    if (loaded) problems.push("request after the page loaded: " + request.url());
  });
  // Counts the timer and animation-frame callbacks that run, for the idle check.
  await page.evaluateOnNewDocument(() => {
    window.timerCallbacks = 0;
    const wrap = (name) => {
      const original = window[name];
      window[name] = function (callback, ...rest) {
        const counted = typeof callback === "function"
          ? (() => {
              const where = name + " " + rest.join(",") + new Error().stack.split("\n").slice(2, 5).join(" | ");
              return function (...args) {
                window.timerCallbacks += 1;
                (window.timerLog = window.timerLog || []).push(where);
                return callback.apply(this, args);
              };
            })()
          : callback;
        return original.call(window, counted, ...rest);
      };
    };
    ["setTimeout", "setInterval", "requestAnimationFrame"].forEach(wrap);
  });

  const loadStarted = Date.now();
  await page.goto(address, { waitUntil: "load" });
  const screen = () => page.evaluate(() => window.starcompass.screenText());

  // Waits until the program waits for a key and the screen passes `test`.
  async function WaitFor(what, test) {
    const until = Date.now() + kTimeoutMs;
    let text = "";
    for (;;) {
      const state = await page.evaluate(() => ({
        waiting: window.starcompass.waitingForKey, text: window.starcompass.screenText(),
      }));
      text = state.text;
      if (state.waiting && test(text)) return text;
      if (Date.now() > until) Fail(`waited in vain for ${what}; the screen:\n${text}`);
      await sleep(15);
    }
  }
  const WaitText = (text) => WaitFor(`"${text}"`, (screenText) => screenText.includes(text));
  async function WaitPage(what, expected) {
    try {
      await WaitFor(what, (text) => Rows(text) === expected);
    } catch (error) {
      Fail(`${error.message}\n-- expected:\n${expected}`);
    }
  }
  const press = (key) => page.keyboard.press(key);
  // Letters beyond ASCII as a keyboard that has them sends them: a key
  // press with the letter as its text (puppeteer would insert them as text
  // without a key press, which the widget's screen-reader mode ignores).
  const cdp = await page.createCDPSession();
  async function type(text) {
    for (const ch of text) {
      if (ch < "\x80") {
        await page.keyboard.type(ch);
      } else {
        await cdp.send("Input.dispatchKeyEvent", { type: "keyDown", key: ch, text: ch, unmodifiedText: ch });
        await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: ch });
      }
    }
  }

  // Splash and title: pictures of the screen library, neither blank.
  const splash = await WaitFor("the splash screen", (text) => text.trim() !== "");
  const firstFrameMs = await page.evaluate(() => window.starcompass.firstFrameMs);
  await press("Space");
  const title = await WaitFor("the title screen", (text) => text.trim() !== "" && text !== splash);
  if (title.includes("not found")) Fail("the screen library is missing:\n" + title);
  await press("Space");
  await WaitPage("the menu", Golden("menu"));

  // Scaled to the window: all 80x25 cells in sight at any size, larger in a
  // larger window.
  const widths = [];
  for (const [width, height] of [[640, 480], [1600, 1000], [1280, 800]]) {
    await page.setViewport({ width, height });
    const until = Date.now() + kTimeoutMs;
    let last = -1;
    for (;;) {
      const box = await page.evaluate(() => {
        const r = document.querySelector(".xterm-screen").getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width };
      });
      const fits = box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height;
      if (fits && box.width === last) break;  // settled
      if (Date.now() > until) Fail(`the screen does not fit a ${width}x${height} window: ${JSON.stringify(box)}`);
      last = box.width;
      await sleep(100);
    }
    widths.push(last);
  }
  if (!(widths[0] < widths[2] && widths[2] < widths[1])) Fail(`screen widths ${widths} do not follow the window`);
  await WaitPage("the menu after resizing", Golden("menu"));

  // Idle: on the menu the cursor is hidden; once the widget has finished
  // with the frame (its screen-reader text follows a frame within a second,
  // once), no timer may run at all.
  await sleep(1500);
  const before = await page.evaluate(() => window.timerCallbacks);
  const metricsBefore = await page.metrics();
  await sleep(showFigures ? 5000 : 1000);
  const metricsAfter = await page.metrics();
  const fired = (await page.evaluate(() => window.timerCallbacks)) - before;
  if (fired !== 0) {
    const log = await page.evaluate(() => window.timerLog.slice(-5).join("\n"));
    Fail(`${fired} timer callbacks ran while the menu waited for a key:\n${log}`);
  }

  // A file in the program's home folder (as saved births will be) is kept:
  // stored when the program next waits, there in the next run and in a new
  // page.
  await page.evaluate(() => window.starcompass.writeFile("/home/web_user/kept.txt", "kept across runs"));

  // Files the program writes in its current folder (a report kept with
  // Alt+W) are offered as downloads once the program waits again.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "starcompass-downloads-"));
  const browserSession = await browser.target().createCDPSession();
  const downloadNames = new Map();  // guid: the name the page gave
  const downloaded = [];            // guids, as each completes
  browserSession.on("Browser.downloadWillBegin", (event) => downloadNames.set(event.guid, event.suggestedFilename));
  browserSession.on("Browser.downloadProgress", (event) => {
    if (event.state === "completed") downloaded.push(event.guid);
  });
  await browserSession.send("Browser.setDownloadBehavior",
                            { behavior: "allowAndName", downloadPath: downloads, eventsEnabled: true });
  const reportFile = "starcompass-Independence-Day-1976-07-04.html";

  // Each birth: the form, Esc C, every page of the report, the question.
  // The first is saved with Esc S on the form (kept in the browser for the
  // next run), and its report kept with Esc W on its first page.
  for (const birth of births) {
    await press("h");
    await WaitText("Birth Data");
    // F5 is a key of the program's: the browser must not reload the page
    // (the widget keeps Tab itself).
    await page.evaluate(() => {
      if (window.keysKept === undefined) {
        document.querySelector(".xterm-helper-textarea").addEventListener("keydown", (event) => {
          window.keysKept.push(event.key + (event.defaultPrevented ? " kept" : " left to the browser"));
        });
      }
      window.keysKept = [];
    });
    await press("F5");
    const kept = await page.evaluate(() => window.keysKept.join(", "));
    if (kept !== "F5 kept") Fail("keys in the form: " + kept);
    for (const field of birth.keys) {
      await type(field);
      await press("Enter");
    }
    await type(birth.name);
    const first = birth === births[0];
    if (first) {
      await press("Escape");
      await type("s");
      await WaitText(`Saved "${birth.name}".`);
    }
    await press("Escape");
    await type("c");
    const pages = ReportPages(birth.args);
    if (pages.length !== 13) Fail(`the native report has ${pages.length} pages, not 13`);
    for (let i = 0; i < pages.length; ++i) {
      await WaitPage(`page ${i + 1} of the report for ${birth.name}`, pages[i]);
      if (first && i === 0) {
        await press("Escape");
        await type("w");
        await WaitText(`Offered as a download: ${reportFile}`);
      }
      await press("Space");
    }
    await WaitText("Do you wish to do another Horoscope (enter Y or N)");
    await type("y");
    await press("Enter");
    await WaitPage("the menu after the report", Golden("menu"));
  }
  // A file written into the current folder by other means is offered too.
  await page.evaluate(() => window.starcompass.writeFile("/Independence Day.html", "<p>the report</p>\n"));

  // The information pages, every one golden, and back to the menu.
  const sides = { b: ["background_1", "background_2", "background_3", "background_4"],
                  g: ["glossary_1", "glossary_2", "glossary_3"],
                  l: ["cities_1", "cities_2", "cities_3"], n: ["note_1", "note_2"] };
  for (const [key, names] of Object.entries(sides)) {
    await press(key);
    for (const name of names) {
      await WaitPage(name, Golden(name));
      await press("Space");
    }
    await WaitPage("the menu after the pages", Golden("menu"));
  }

  for (const until = Date.now() + kTimeoutMs; downloaded.length < 2 && Date.now() < until;) await sleep(20);
  const received = new Map(downloaded.map((guid) => [downloadNames.get(guid),
                                                     fs.readFileSync(path.join(downloads, guid), "utf8")]));
  fs.rmSync(downloads, { recursive: true, force: true });
  if (received.size !== 2) Fail(`downloads: ${JSON.stringify([...received.keys()])}`);
  if (received.get("Independence Day.html") !== "<p>the report</p>\n") {
    Fail(`the written file downloaded as ${JSON.stringify(received.get("Independence Day.html"))}`);
  }
  const keptReport = received.get(reportFile) || "";
  if (!keptReport.startsWith("<!DOCTYPE html>") || !keptReport.includes("Independence Day")) {
    Fail(`the report kept with Esc W downloaded as ${JSON.stringify(keptReport.slice(0, 200))}`);
  }

  // X: the program ends; the page says so and offers to start again.
  await press("x");
  await page.waitForSelector("#ended:not([hidden])", { timeout: kTimeoutMs });
  if (!(await screen()).includes("Thank you for using Orrery House software.")) {
    Fail("no closing line on the screen:\n" + (await screen()));
  }
  await page.click("#again");
  await WaitFor("the splash screen again", (text) => text === splash);
  if ((await page.evaluate(() => window.starcompass.runs)) !== 2) Fail("no second run");
  await press("Space");
  await press("Space");
  await WaitPage("the menu of the second run", Golden("menu"));
  const keptFile = await page.evaluate(() => window.starcompass.readFile("/home/web_user/kept.txt"));
  if (keptFile !== "kept across runs") Fail(`the home folder's file in the second run: ${keptFile}`);

  // The birth saved in the first run is in the list of saved births (Esc O).
  await press("h");
  await WaitText("Birth Data");
  await press("Escape");
  await type("o");
  await WaitText("Independence Day     4.7.1976    10.30  40     75      3");
  await press("Escape");
  await WaitText("Birth Data");

  // The browser's own Alt: Alt+X in the form ends without a report.
  await type("3");
  await page.keyboard.down("Alt");
  await press("KeyX");
  await page.keyboard.up("Alt");
  await page.waitForSelector("#ended:not([hidden])", { timeout: kTimeoutMs });
  if ((await screen()).includes("Astrological Natal Horoscope")) Fail("a report after Alt+X");

  if (problems.length > 0) Fail("the page reported:\n" + problems.join("\n"));

  const second = await browser.newPage();
  await second.goto(address, { waitUntil: "load" });
  let keptLater = null;
  for (const until = Date.now() + kTimeoutMs; Date.now() < until && keptLater === null;) {
    keptLater = await second.evaluate(() => window.starcompass.readFile("/home/web_user/kept.txt"));
    await sleep(20);
  }
  if (keptLater !== "kept across runs") Fail(`the home folder's file in a new page: ${keptLater}`);
  await second.close();

  if (showFigures) {
    // Key to frame: one key, one new page, timed by the page itself.
    await page.click("#again");
    await WaitFor("the splash screen", (text) => text === splash);
    await press("Space");
    await press("Space");
    const times = [];
    for (let i = 0; i < 20; ++i) {
      await WaitPage("the menu", Golden("menu"));
      await press("b");
      await WaitPage("background_1", Golden("background_1"));
      times.push(await page.evaluate(() => window.starcompass.lastKeyToFrameMs));
      for (let pages = 0; pages < 4; ++pages) await press("Space");
    }
    times.sort((a, b) => a - b);
    const idleSeconds = metricsAfter.Timestamp - metricsBefore.Timestamp;
    console.log(`first frame: ${firstFrameMs.toFixed(0)} ms after navigation start` +
                ` (${Date.now() - loadStarted} ms whole run so far)`);
    console.log(`key to frame (b to the first background page): median ${times[10].toFixed(1)} ms,` +
                ` max ${times[19].toFixed(1)} ms`);
    console.log(`idle on the menu: ${((metricsAfter.TaskDuration - metricsBefore.TaskDuration) * 1000).toFixed(1)} ms` +
                ` of tasks and ${((metricsAfter.ScriptDuration - metricsBefore.ScriptDuration) * 1000).toFixed(1)} ms` +
                ` of script in ${idleSeconds.toFixed(1)} s, ${fired} timer callbacks`);
  }
  console.log("web journey: splash, title, menu, 2 births x 13 report pages equal to the native" +
              " report, a birth saved and opened in the next run, a report downloaded," +
              " B G L N pages golden, X, start again, Alt+X: passed");
}

Main().catch((error) => {
  console.error("web journey FAILED: " + error.message);
  process.exit(1);
});
