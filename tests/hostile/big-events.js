// A hostile game server for the client's log limits: answers "chooseServer" as the stand-in does (from a
// scenario's "chooseServer"), and to every Socket.IO connection sends a "res" envelope carrying SIZE bytes
// every INTERVAL ms for SECONDS seconds, answering the client's heartbeat meanwhile. Loopback only.
// Prints the port on its first line, "connected" when the first client connects, and "done EVENTS BYTES"
// when the flood is over; it then stays until its standard input ends.
// Usage: node big-events.js --cert PEM --key PEM --scenario FILE [--seconds 20] [--size 100000] [--interval 10]
"use strict";

const fs = require("fs");
const https = require("https");
const path = require("path");
const { Server } = require(path.join(__dirname, "..", "standin", "node_modules", "socket.io"));

const opts = { seconds: 20, size: 100000, interval: 10 };
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i += 2) opts[argv[i].replace(/^--/, "")] = argv[i + 1];
for (const k of ["seconds", "size", "interval"]) opts[k] = Number(opts[k]);
if (!opts.cert || !opts.key || !opts.scenario) {
  process.stderr.write("big-events: --cert, --key and --scenario are needed\n");
  process.exit(2);
}

const scenario = JSON.parse(fs.readFileSync(opts.scenario, "utf8"));
let port = 0;
const fill = (v) =>
  typeof v === "string" ? v.replace(/\$\{port\}/g, String(port)).replace(/\$\{host\}/g, "localhost")
  : Array.isArray(v) ? v.map(fill)
  : v && typeof v === "object" ? Object.fromEntries(Object.entries(v).map(([k, x]) => [k, fill(x)]))
  : v;

const server = https.createServer({ cert: fs.readFileSync(opts.cert), key: fs.readFileSync(opts.key) }, (req, res) => {
  if (req.method === "GET" && new URL(req.url, "https://x").pathname.endsWith("/chooseServer")) {
    res.writeHead(200, { "content-type": "application/json" });
    return res.end(JSON.stringify(fill(scenario.chooseServer)));
  }
  res.writeHead(404);
  res.end();
});

const io = new Server(server, { transports: ["websocket"] });
const blob = "x".repeat(opts.size);
let flooding = false;
let events = 0;
let bytes = 0;

io.on("connection", (socket) => {
  socket.on("hb", () => socket.emit("hb", {}));
  if (flooding) return;
  flooding = true;
  process.stdout.write("connected\n");
  const end = Date.now() + opts.seconds * 1000;
  const timer = setInterval(() => {
    if (Date.now() >= end || socket.disconnected) {
      clearInterval(timer);
      process.stdout.write(`done ${events} ${bytes}\n`);
      return;
    }
    const envelope = { en: "BIG_NEWS", data: { note: blob, n: events } };
    socket.emit("res", envelope);
    events++;
    bytes += opts.size;
  }, opts.interval);
});

server.listen(0, "127.0.0.1", () => {
  port = server.address().port;
  process.stdout.write(`${port}\n`);
});
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
