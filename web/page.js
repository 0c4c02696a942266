// The page around StarCompass I: an 80x25 terminal widget in the screen's
// sixteen colours, sized to the window; the keys typed into it go to the
// program, the program's frames are written to it. The program waits for a
// key without running any code: nothing here runs a timer while it waits.
//
// For tests and tools: window.starcompass.screenText() gives the 25 rows as
// the widget shows them; window.starcompass.waitingForKey is true while the
// program waits for a key; .runs counts the programs started; readFile and
// writeFile reach the program's files; .downloads names the files offered.
"use strict";
(function () {
  const kColumns = 80;
  const kRows = 25;
  const kBaseFontSize = 16;
  // The screen's colours in the widget's (ANSI) order: black, red, green,
  // brown, blue, magenta, cyan, light grey, then the bright ones.
  const theme = {
    background: "#000000", foreground: "#aaaaaa", cursor: "#aaaaaa", cursorAccent: "#000000",
    black: "#000000", red: "#aa0000", green: "#00aa00", yellow: "#aa5500",
    blue: "#0000aa", magenta: "#aa00aa", cyan: "#00aaaa", white: "#aaaaaa",
    brightBlack: "#555555", brightRed: "#ff5555", brightGreen: "#55ff55", brightYellow: "#ffff55",
    brightBlue: "#5555ff", brightMagenta: "#ff55ff", brightCyan: "#55ffff", brightWhite: "#ffffff",
  };

  const screenElement = document.getElementById("screen");
  const endedElement = document.getElementById("ended");
  const againButton = document.getElementById("again");
  const term = new Terminal({
    cols: kColumns, rows: kRows, scrollback: 0, theme,
    fontFamily: '"DejaVu Sans Mono", "Cascadia Mono", Consolas, Menlo, "Liberation Mono", monospace',
    fontSize: kBaseFontSize, lineHeight: 1, letterSpacing: 0,
    // Lines and blocks drawn by the widget itself (its WebGL renderer, below),
    // so that they join without seams.
    customGlyphs: true, drawBoldTextInBrightColors: false,
    cursorBlink: false, cursorStyle: "underline",
    // Option on macOS sends Esc before the letter, as Alt does elsewhere.
    macOptionIsMeta: true,
    screenReaderMode: true,
  });
  term.open(screenElement);

  // Keys that also mean something to the browser (Tab leaves the page's
  // widget, F5 reloads, F3 finds) are the program's while it has the focus;
  // a click anywhere gives the focus back.
  const kProgramKeys = new Set(["Tab", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
    "PageUp", "PageDown", "Home", "End", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Backspace"]);
  term.textarea.addEventListener("keydown", (event) => {
    if (kProgramKeys.has(event.key) && !event.ctrlKey && !event.metaKey) event.preventDefault();
  });
  document.addEventListener("click", (event) => {
    if (event.target !== againButton) term.focus();
  });

  // The widget's WebGL renderer comes with the page and takes over once the
  // first screen shows; without WebGL (or if its context is lost) the widget's
  // own renderer stays. It is made anew when the device pixel ratio changes
  // (the browser's zoom, another screen), as it would otherwise go on drawing
  // at the old scale.
  let webGl = null;
  let webGlRatio = window.devicePixelRatio;
  function LoadWebGlRenderer() {
    try {
      const renderer = new WebglAddon.WebglAddon();
      renderer.onContextLoss(() => {
        renderer.dispose();
        if (webGl === renderer) webGl = null;
      });
      term.loadAddon(renderer);
      webGl = renderer;
      webGlRatio = window.devicePixelRatio;
    } catch (error) {
      // No WebGL here: the widget's own renderer draws the screen.
    }
  }
  function UseWebGlRenderer() {
    if (typeof WebglAddon !== "undefined") {
      LoadWebGlRenderer();
    } else {
      window.addEventListener("load", () => { if (typeof WebglAddon !== "undefined") LoadWebGlRenderer(); },
                              { once: true });
    }
  }
  window.addEventListener("resize", () => {
    if (webGl !== null && window.devicePixelRatio !== webGlRatio) {
      webGl.dispose();
      webGl = null;
      LoadWebGlRenderer();
    }
  });

  // The largest font that shows all 80x25 cells in the window, from the
  // font's own measure (so the same for every renderer of the widget); each
  // cell is given a pixel to spare for the renderers' rounding.
  const fontMeasure = (() => {
    const probe = document.createElement("span");
    probe.style.cssText =
      "position:absolute;visibility:hidden;white-space:pre;line-height:normal;font-size:100px";
    probe.style.fontFamily = term.options.fontFamily;
    probe.textContent = "W".repeat(kColumns);
    document.body.appendChild(probe);
    const box = probe.getBoundingClientRect();
    probe.remove();
    return { width: box.width / kColumns / 100, height: box.height / 100 };
  })();
  function FitToWindow() {
    const keysHeight = document.getElementById("keys").getBoundingClientRect().height;
    const roomWidth = window.innerWidth - 16;
    const roomHeight = window.innerHeight - 2 * keysHeight - 24;
    const fitted = Math.floor(Math.min((roomWidth / kColumns - 1) / fontMeasure.width,
                                       (roomHeight / kRows - 1) / fontMeasure.height));
    const size = Math.max(8, fitted);
    if (size !== term.options.fontSize) term.options.fontSize = size;
  }
  window.addEventListener("resize", FitToWindow);

  // --- what the program sees of the page -------------------------------------

  const encoder = new TextEncoder();
  let input = [];        // bytes typed and not yet taken
  let wake = null;       // ends the program's wait
  let keyTypedAt = -1;   // when the first byte not yet shown in a frame came
  let running = false;

  const state = {
    waitingForKey: false,
    runs: 0,
    firstFrameMs: -1,    // from the start of the page to the first frame shown
    lastKeyToFrameMs: -1,
    downloads: [],       // names of the files offered as downloads
    // The files of the run in progress, as the program sees them ("/home/
    // web_user/..." its home folder, "/..." its current folder).
    readFile(path) {
      try {
        return files.readFile(path, { encoding: "utf8" });
      } catch (error) {
        return null;  // no such file, or no run yet
      }
    },
    writeFile: (path, text) => files && files.writeFile(path, text),
    screenText() {
      const lines = [];
      const buffer = term.buffer.active;
      for (let row = 0; row < kRows; ++row) {
        const line = buffer.getLine(buffer.viewportY + row);
        lines.push(line ? line.translateToString(false).padEnd(kColumns).slice(0, kColumns) : "");
      }
      return lines.join("\n");
    },
  };
  window.starcompass = state;

  term.onData((data) => {
    if (!running) return;
    for (const byte of encoder.encode(data)) input.push(byte);
    if (keyTypedAt < 0) keyTypedAt = performance.now();
    if (wake) wake();
  });

  const page = {
    present(text, cursorShown) {
      if (term.options.cursorBlink !== cursorShown) term.options.cursorBlink = cursorShown;
      const typedAt = keyTypedAt;
      keyTypedAt = -1;
      term.write(text, () => {
        if (state.firstFrameMs >= 0 && typedAt < 0) return;
        // Timed to the first animation frame that shows it.
        requestAnimationFrame(() => {
          const now = performance.now();
          if (state.firstFrameMs < 0) {
            state.firstFrameMs = now;
            UseWebGlRenderer();
          }
          if (typedAt >= 0) state.lastKeyToFrameMs = now - typedAt;
        });
      });
    },
    // Ends when bytes are typed, or after `milliseconds` (a lone Esc waits
    // that long for what may follow); -1 waits for bytes alone.
    waitForInput(milliseconds) {
      StoreFiles();
      OfferFiles();
      if (input.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        let timer = null;
        wake = () => {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          state.waitingForKey = false;
          resolve();
        };
        if (milliseconds >= 0) {
          timer = setTimeout(wake, milliseconds);
        } else {
          // The frame is written before the page says it waits.
          term.write("", () => { if (wake) state.waitingForKey = true; });
        }
      });
    },
    takeInput() {
      const bytes = Uint8Array.from(input);
      input = [];
      return bytes;
    },
    ended() {
      StoreFiles();
      OfferFiles();
      running = false;
      state.waitingForKey = false;
      term.options.cursorBlink = false;
      endedElement.hidden = false;
      againButton.focus();
    },
  };

  // --- the program's files ------------------------------------------------------

  // What the program writes in its home folder (saved births and the like)
  // is kept in the browser's own storage for this page (IndexedDB), so it is
  // there again in the next run and after a reload; nothing leaves the
  // browser. Stored whenever the program waits for a key or ends, if
  // anything changed.
  const kHome = "/home/web_user";  // HOME in the program's file system
  let files = null;       // the file system of the run in progress
  let storedState = "";   // the files as last stored: names, sizes, times
  let storing = false;
  let storeAgain = false;

  function FilesState(fs) {
    const names = [];
    const walk = (folder) => {
      for (const name of fs.readdir(folder)) {
        if (name === "." || name === "..") continue;
        const path = folder + "/" + name;
        const stat = fs.stat(path);
        if (fs.isDir(stat.mode)) {
          walk(path);
        } else {
          names.push(`${path} ${stat.size} ${stat.mtime.getTime()}`);
        }
      }
    };
    walk(kHome);
    return names.join("\n");
  }

  function StoreFiles() {
    if (files === null) return;
    const fs = files;
    const now = FilesState(fs);
    if (now === storedState) return;
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    fs.syncfs(false, (error) => {
      storing = false;
      if (!error) storedState = now;
      if (storeAgain) {
        storeAgain = false;
        StoreFiles();
      }
    });
  }

  // What the program writes in its current folder (a report written to a
  // file) is offered as a download when the program next waits for a key or
  // ends: the page's way of writing a file where the user can open it.
  const kOffered = "/";  // the program's current folder
  let offeredState = new Map();  // file name -> "size mtime" as last seen

  function CurrentFiles(fs) {
    const seen = new Map();
    for (const name of fs.readdir(kOffered)) {
      const stat = fs.stat(kOffered + name);
      if (fs.isFile(stat.mode)) seen.set(name, `${stat.size} ${stat.mtime.getTime()}`);
    }
    return seen;
  }

  function OfferFiles() {
    if (files === null) return;
    const seen = CurrentFiles(files);
    for (const [name, version] of seen) {
      if (offeredState.get(name) === version) continue;
      const bytes = files.readFile(kOffered + name);
      const link = document.createElement("a");
      const type = name.endsWith(".html") ? "text/html" : "application/octet-stream";
      link.href = URL.createObjectURL(new Blob([bytes], { type }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      // Some browsers read the file only after the click has returned.
      const url = link.href;
      setTimeout(() => URL.revokeObjectURL(url), 10000);
      state.downloads.push(name);
    }
    offeredState = seen;
  }

  // Before main(): the home folder of the run, with what was stored.
  function MountHome(module) {
    const fs = module.FS;
    files = null;
    try {
      fs.mount(fs.filesystems.IDBFS, {}, kHome);
    } catch (error) {
      return;  // no storage: the files last as long as the run
    }
    module.addRunDependency("stored files");
    fs.syncfs(true, (error) => {
      if (!error) {
        files = fs;
        storedState = FilesState(fs);
        offeredState = CurrentFiles(fs);
      }
      module.removeRunDependency("stored files");
    });
  }

  // --- runs --------------------------------------------------------------------

  let compiled = null;  // the program, compiled once for every run

  // Every run is a new instance of the program, as a new process would be.
  function Start() {
    endedElement.hidden = true;
    input = [];
    keyTypedAt = -1;
    term.reset();
    term.focus();
    running = true;
    state.runs += 1;
    StarCompass({
      instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(receive, (error) => {
          console.error(error);
          page.ended();
        });
        return {};
      },
      starcompassPage: page,
      preRun: [MountHome],
      print: () => {},                   // the closing line, shown on the screen already
      printErr: (line) => console.warn(line),
    }).catch((error) => {
      console.error(error);
      page.ended();
    });
  }

  againButton.addEventListener("click", Start);

  fetch("starcompass.wasm")
    .then((response) => {
      if (!response.ok) throw new Error("starcompass.wasm: " + response.status);
      // Compiled while it arrives, where the server names it application/wasm.
      return WebAssembly.compileStreaming(response.clone())
        .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
    })
    .then((module) => {
      compiled = module;
      FitToWindow();
      Start();
    })
    .catch((error) => {
      term.write("StarCompass I could not be loaded: " + error.message);
    });
})();
