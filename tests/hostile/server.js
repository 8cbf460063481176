#!/usr/bin/env node
// Hostile Socket.IO servers for the client's end-to-end tests: plain WebSocket on loopback, written by hand
// on node's own `net`, so that nothing between the test and the socket sets the pace.
//   flood  opens the session, then writes "42[...]" events as fast as the socket takes them
//   deaf   opens the session, then stops reading and pings with 1 MB of data every 10 ms
// Usage: node server.js MODE; prints its port on the first line, then one line per connection
// ("connection", "gone N events written"). Other HTTP requests get a 404. Ends with its standard input.
"use strict";

const net = require("net");
const { frame, acceptUpgrade, sessionOpen } = require("./rawws");

const mode = process.argv[2];
if (mode !== "flood" && mode !== "deaf") {
  process.stderr.write("usage: node server.js flood|deaf\n");
  process.exit(2);
}

// A burst of events the client checks, queues and hands to its main thread; nobody listens to "flood". Each
// is a table's worth of cards and scores, which the main thread takes longer to build than the I/O thread
// to check, so that the backlog grows.
const kBurstEvents = 1000;
const burst = (() => {
  const cards = Array.from({ length: 40 }, (_, i) => `f-${i % 13}-${i % 4}`);
  const scores = Array.from({ length: 40 }, (_, i) => i * 7);
  const frames = [];
  for (let i = 0; i < kBurstEvents; i++) {
    const data = { i, si: "2", uid: "1234567", cards, scores };
    frames.push(frame(`42["flood",${JSON.stringify({ en: "FLOOD", data })}]`));
  }
  return Buffer.concat(frames);
})();

function flood(socket) {
  socket.write(sessionOpen(25000, 20000, "hostile"));
  let bursts = 0;
  const pump = () => {
    while (!socket.destroyed && socket.write(burst)) bursts++;
  };
  socket.on("drain", pump);
  socket.on("data", () => {});  // whatever the client says
  socket.on("close", () => console.log(`gone ${bursts * kBurstEvents} events written`));
  pump();
}

function deaf(socket) {
  // A short ping window: without a ping it accepts, the client drops the server within a second.
  socket.write(sessionOpen(500, 500, "hostile"));
  socket.pause();  // reads nothing more, so whatever the client sends piles up at its end
  const ping = frame("2" + "x".repeat(1000000));
  let pings = 0;
  const timer = setInterval(() => {
    if (socket.destroyed) return;
    socket.write(ping);
    pings++;
  }, 10);
  socket.on("close", () => {
    clearInterval(timer);
    console.log(`gone ${pings} pings written`);
  });
}

const server = net.createServer((socket) => {
  socket.setNoDelay(true);
  socket.on("error", () => {});
  acceptUpgrade(socket, () => {
    console.log("connection");
    (mode === "flood" ? flood : deaf)(socket);
  });
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
