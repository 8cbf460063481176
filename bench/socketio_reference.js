#!/usr/bin/env node
// The reference client (socket.io-client 4.8.4, from tests/standin) measured the same way as ours by
// bench_socketio_throughput: events per second received from a flood, and sequential round trips.
// Usage: node socketio_reference.js URL CA_FILE EVENTS ROUND_TRIPS REPEATS
// Prints one JSON line: {"eventsPerSecond": [...], "roundTripsPerSecond": [...]}.
"use strict";

const fs = require("fs");
const path = require("path");
const { createRequire } = require("module");
const standin = createRequire(path.join(__dirname, "../tests/standin/package.json"));
const { io } = standin("socket.io-client");

const [url, caFile, eventsText, roundTripsText, repeatsText] = process.argv.slice(2);
const events = Number(eventsText);
const roundTrips = Number(roundTripsText);
const repeats = Number(repeatsText);

const socket = io(url, {
  transports: ["websocket"],
  reconnection: false,
  ca: caFile ? fs.readFileSync(caFile) : undefined,
});

let onRes = () => {};
socket.on("res", (arg) => onRes(arg));

function flood(n) {
  return new Promise((resolve) => {
    let count = 0;
    const start = process.hrtime.bigint();
    onRes = () => {
      if (++count === n) resolve(n / (Number(process.hrtime.bigint() - start) / 1e9));
    };
    socket.emit("req", { en: "FLOOD", data: { n } });
  });
}

function pingPong(n) {
  return new Promise((resolve) => {
    let count = 0;
    const envelope = { en: "PING", data: { si: "2", uid: "1234567", c: "f-12-1", fin: "false" } };
    const start = process.hrtime.bigint();
    onRes = () => {
      if (++count === n) return resolve(n / (Number(process.hrtime.bigint() - start) / 1e9));
      socket.emit("req", envelope);
    };
    socket.emit("req", envelope);
  });
}

socket.on("connect_error", (e) => {
  process.stderr.write(`reference client: ${e.message}\n`);
  process.exit(1);
});

socket.on("connect", async () => {
  await flood(Math.min(events, 20000));  // warm-up
  await pingPong(Math.min(roundTrips, 2000));
  const result = { eventsPerSecond: [], roundTripsPerSecond: [] };
  for (let i = 0; i < repeats; i++) {
    result.eventsPerSecond.push(await flood(events));
    result.roundTripsPerSecond.push(await pingPong(roundTrips));
  }
  process.stdout.write(JSON.stringify(result) + "\n");
  socket.close();
  process.exit(0);
});
