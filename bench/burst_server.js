#!/usr/bin/env node
// The benchmark's burst server: a Socket.IO endpoint that is never the bottleneck. A "req" FLOOD asks for N
// "res" events, written as one burst of frames encoded beforehand in a single write; any other "req" is
// answered at once with a "res" carrying the same envelope text; /__echo is a bare WebSocket echo. Speaks just
// enough Engine.IO 4 and Socket.IO 5 for our client, the reference client and a bare reader.
// Usage: node burst_server.js [--tls --cert FILE --key FILE]; prints "PORT PID" on its first line.
"use strict";

const fs = require("fs");
const net = require("net");
const path = require("path");
const tls = require("tls");
const { frame, acceptUpgrade, readFrames } = require(
  path.join(__dirname, "../tests/hostile/rawws"),
);

const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : undefined;
};

// The event of every flood: a typical table event, a discard broadcast.
const kEvent = frame('42["res",{"en":"DSCRD","data":{"si":"2","uid":"1234567","c":"f-12-1","fin":"false"}}]');
const bursts = new Map();
function burst(n) {
  if (!bursts.has(n)) bursts.set(n, Buffer.concat(new Array(n).fill(kEvent)));
  return bursts.get(n);
}

// Prefixes of the client's frames, compared as bytes.
const kJoin = Buffer.from("40");
const kRequest = Buffer.from('42["req",');
const kFlood = Buffer.from('42["req",{"en":"FLOOD"');
const kRequestNameEnd = kRequest.indexOf('q"'); // the "q" of "req"
function startsWith(payload, prefix) {
  return payload.length >= prefix.length && payload.compare(prefix, 0, prefix.length, 0, prefix.length) === 0;
}

function session(socket) {
  socket.write(frame("0" + JSON.stringify({ sid: "burst", upgrades: [], pingInterval: 25000, pingTimeout: 20000, maxPayload: 1000000 })));
  const pinger = setInterval(() => socket.write(frame("2")), 25000);
  socket.on("close", () => clearInterval(pinger));
  readFrames(socket, (opcode, payload) => {
    if (opcode === 0x8) return socket.end(frame(Buffer.alloc(0), 0x8));
    if (opcode !== 0x1) return;
    if (startsWith(payload, kJoin)) return socket.write(frame('40{"sid":"burst-nsp"}'));
    if (!startsWith(payload, kRequest)) return;
    // Any other request is answered with its envelope as it came, without decoding or copying it: the
    // payload itself, its "req" turned into "res", framed as the raw echo frames its payload, so that the
    // round trip costs the server no more than the raw echo does.
    if (!startsWith(payload, kFlood)) {
      payload[kRequestNameEnd] = 0x73; // "s"
      return socket.write(frame(payload));
    }
    const envelope = JSON.parse(payload.toString().slice(2))[1];
    socket.write(burst(envelope.data.n));
  });
}

function echo(socket) {
  readFrames(socket, (opcode, payload) => {
    if (opcode === 0x8) return socket.end(frame(Buffer.alloc(0), 0x8));
    if (opcode === 0x1) socket.write(frame(payload));
  });
}

function onConnection(socket) {
  socket.setNoDelay(true);
  socket.on("error", () => {});
  acceptUpgrade(socket, (where) => (where.startsWith("/__echo") ? echo : session)(socket));
}

const server = args.includes("--tls")
  ? tls.createServer({ cert: fs.readFileSync(option("--cert")), key: fs.readFileSync(option("--key")) }, onConnection)
  : net.createServer(onConnection);
server.listen(0, "127.0.0.1", () => console.log(`${server.address().port} ${process.pid}`));
