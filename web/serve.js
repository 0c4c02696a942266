// Serves a folder of static files on 127.0.0.1 (this machine only) and
// prints the address. Usage: node serve.js FOLDER [PORT]; without a port,
// 8080 or the next free one; "any": any free port.
"use strict";
const http = require("http");
const fs = require("fs");
const path = require("path");

const root = path.resolve(process.argv[2] || ".");
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".txt": "text/plain; charset=utf-8",
};

const server = http.createServer((request, response) => {
  const url = new URL(request.url, "http://localhost");
  let name;
  try {
    name = decodeURIComponent(url.pathname);
  } catch {  // a malformed escape: no file of ours, and the server goes on
    response.writeHead(400).end();
    return;
  }
  let file = path.normalize(path.join(root, name));
  if (file !== root && !file.startsWith(root + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
  fs.readFile(file, (error, data) => {
    if (error) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[path.extname(file)] || "application/octet-stream",
      "Cache-Control": "no-cache",
    }).end(data);
  });
});

const asked = process.argv[3] || "";
let port = asked === "any" ? 0 : Number(asked) || 8080;
const fixed = asked !== "";
server.on("error", (error) => {
  if (error.code === "EADDRINUSE" && !fixed && port < 8100) {
    server.listen(++port, "127.0.0.1");
  } else {
    console.error("serve.js: " + error.message);
    process.exit(1);
  }
});
server.on("listening", () => {
  console.log(`StarCompass I is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
});
server.listen(port, "127.0.0.1");
