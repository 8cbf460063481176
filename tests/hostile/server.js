#!/usr/bin/env node
// Hostile Socket.IO servers for the client's end-to-end tests: plain WebSocket on loopback, written by hand
// on node's own `net`, so that nothing between the test and the socket sets the pace.
//   flood  opens the session, then writes "42[...]" events as fast as the socket takes them
//   deaf   opens the session, then stops reading and pings with 1 MB of data every 10 ms
// Usage: node server.js MODE; prints its port on the first line, then one line per connection
// ("connection", "gone N events written"). Other HTTP requests get a 404. Ends with its standard input.
"use strict";

const crypto = require("crypto");
const net = require("net");

const mode = process.argv[2];
if (mode !== "flood" && mode !== "deaf") {
  process.stderr.write("usage: node server.js flood|deaf\n");
  process.exit(2);
}

// One unmasked server frame: FIN + opcode, then the length.
function frame(text, opcode = 0x1) {
  const payload = Buffer.from(text);
  let header;
  if (payload.length < 126) {
    header = Buffer.from([0x80 | opcode, payload.length]);
  } else if (payload.length < 65536) {
    header = Buffer.alloc(4);
    header[0] = 0x80 | opcode;
    header[1] = 126;
    header.writeUInt16BE(payload.length, 2);
  } else {
    header = Buffer.alloc(10);
    header[0] = 0x80 | opcode;
    header[1] = 127;
    header.writeBigUInt64BE(BigInt(payload.length), 2);
  }
  return Buffer.concat([header, payload]);
}

function open(pingInterval, pingTimeout) {
  const handshake = { sid: "hostile", upgrades: [], pingInterval, pingTimeout, maxPayload: 1000000 };
  return Buffer.concat([frame("0" + JSON.stringify(handshake)), frame('40{"sid":"hostile-nsp"}')]);
}

// A burst of events the client checks, queues and hands to its main thread; nobody listens to "flood".
const kBurstEvents = 1000;
const burst = (() => {
  const frames = [];
  for (let i = 0; i < kBurstEvents; i++)
    frames.push(frame(`42["flood",{"en":"FLOOD","data":{"i":${i},"si":"2","uid":"1234567","c":"f-12-1"}}]`));
  return Buffer.concat(frames);
})();

function flood(socket) {
  socket.write(open(25000, 20000));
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
  socket.write(open(500, 500));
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
  let head = Buffer.alloc(0);
  const onHead = (chunk) => {
    head = Buffer.concat([head, chunk]);
    const end = head.indexOf("\r\n\r\n");
    if (end < 0) return;
    socket.removeListener("data", onHead);
    const request = head.subarray(0, end).toString("latin1");
    const key = /^sec-websocket-key:\s*(\S+)/im.exec(request);
    if (!key || !/^upgrade:\s*websocket/im.test(request)) {
      socket.end("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      return;
    }
    const accept = crypto
      .createHash("sha1")
      .update(key[1] + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11")
      .digest("base64");
    socket.write(
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n" +
        `Sec-WebSocket-Accept: ${accept}\r\n\r\n`,
    );
    console.log("connection");
    (mode === "flood" ? flood : deaf)(socket);
  };
  socket.on("data", onHead);
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
