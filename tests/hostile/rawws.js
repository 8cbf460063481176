// A bare WebSocket server side on node's own `net`/`tls`, for servers that must set their own pace (the
// hostile test servers, the benchmark's burst server): the upgrade, server frames, and client frames read.
"use strict";

const crypto = require("crypto");

// One unmasked server frame: FIN + opcode, then the length.
function frame(text, opcode = 0x1) {
  const payload = Buffer.isBuffer(text) ? text : Buffer.from(text);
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

// Waits for the HTTP request on `socket`; an upgrade to WebSocket is accepted and `onUpgrade(path)` called,
// anything else gets a 404.
function acceptUpgrade(socket, onUpgrade) {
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
    const path = request.split(" ")[1] || "/";
    const rest = head.subarray(end + 4);
    onUpgrade(path);
    if (rest.length > 0) socket.emit("data", rest);
  };
  socket.on("data", onHead);
}

// Calls `onFrame(opcode, payload)` for each whole (masked) client frame read from `socket`; fragments are
// not joined (the clients served send whole frames).
function readFrames(socket, onFrame) {
  let buffer = Buffer.alloc(0);
  socket.on("data", (chunk) => {
    buffer = buffer.length ? Buffer.concat([buffer, chunk]) : chunk;
    for (;;) {
      if (buffer.length < 2) return;
      let length = buffer[1] & 0x7f;
      let at = 2;
      if (length === 126) {
        if (buffer.length < 4) return;
        length = buffer.readUInt16BE(2);
        at = 4;
      } else if (length === 127) {
        if (buffer.length < 10) return;
        length = Number(buffer.readBigUInt64BE(2));
        at = 10;
      }
      const masked = (buffer[1] & 0x80) !== 0;
      const maskAt = at;
      if (masked) at += 4;
      if (buffer.length < at + length) return;
      const payload = Buffer.from(buffer.subarray(at, at + length));
      if (masked) for (let i = 0; i < payload.length; i++) payload[i] ^= buffer[maskAt + (i & 3)];
      const opcode = buffer[0] & 0x0f;
      buffer = buffer.subarray(at + length);
      onFrame(opcode, payload);
    }
  });
}

// The Engine.IO open packet and the namespace's answer, as frames.
function sessionOpen(pingInterval, pingTimeout, sid = "raw") {
  const handshake = { sid, upgrades: [], pingInterval, pingTimeout, maxPayload: 1000000 };
  return Buffer.concat([frame("0" + JSON.stringify(handshake)), frame(`40{"sid":"${sid}-nsp"}`)]);
}

module.exports = { frame, acceptUpgrade, readFrames, sessionOpen };
