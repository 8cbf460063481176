// Test web server for the web-request tests: plain http and three https servers on loopback, port 0.
// Prints one JSON line with the ports: {"http","https","untrusted","wronghost","closed"}; exits when its
// standard input closes. Usage: node server.js CERT_DIR FILES_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const http = require('http');
const https = require('https');
const crypto = require('crypto');
const net = require('net');

const [certDir, filesDir] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(certDir, name));

// Parses a multipart/form-data body into its parts, in order; null when it is malformed.
function parseMultipart(body, contentType) {
  const m = /boundary=(?:"([^"]+)"|([^;\s]+))/i.exec(contentType || '');
  if (!m) return null;
  const boundary = Buffer.from('--' + (m[1] || m[2]));
  const parts = [];
  let pos = body.indexOf(boundary);
  if (pos < 0) return null;
  for (;;) {
    pos += boundary.length;
    if (body.subarray(pos, pos + 2).toString() === '--') return parts;
    if (body.subarray(pos, pos + 2).toString() !== '\r\n') return null;
    pos += 2;
    const headEnd = body.indexOf('\r\n\r\n', pos);
    if (headEnd < 0) return null;
    const head = body.subarray(pos, headEnd).toString();
    const next = body.indexOf(Buffer.concat([Buffer.from('\r\n'), boundary]), headEnd + 4);
    if (next < 0) return null;
    const content = body.subarray(headEnd + 4, next);
    const disposition = /content-disposition:([^\r\n]*)/i.exec(head);
    const type = /content-type:\s*([^\r\n]*)/i.exec(head);
    const name = disposition && /\bname="([^"]*)"/.exec(disposition[1]);
    const filename = disposition && /\bfilename="([^"]*)"/.exec(disposition[1]);
    const part = { name: name ? name[1] : null, size: content.length };
    if (filename) {
      part.filename = filename[1];
      part.type = type ? type[1].trim() : null;
      part.sha256 = crypto.createHash('sha256').update(content).digest('hex');
    } else {
      part.text = content.toString();
    }
    parts.push(part);
    pos = next + 2;
  }
}

function handle(proto) {
  return (req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const reply = (status, type, body) => {
      res.writeHead(status, { 'Content-Type': type });
      res.end(body);
    };
    if (url.pathname === '/text') return reply(200, 'text/plain', 'hello over ' + proto);
    if (url.pathname === '/missing') return reply(404, 'text/plain', 'no such page');
    if (url.pathname === '/hang') return;  // never answers
    if (url.pathname === '/redirect') {
      res.writeHead(302, { Location: '/text' });
      return res.end('moved');
    }
    if (url.pathname === '/bytes') {
      const n = Number(url.searchParams.get('n') || 0);
      return reply(200, 'application/octet-stream', Buffer.alloc(n, 0x61));
    }
    if (url.pathname.startsWith('/files/')) {
      const file = path.join(filesDir, path.basename(url.pathname));
      if (!fs.existsSync(file)) return reply(404, 'text/plain', 'no such file');
      const type = file.endsWith('.png') ? 'image/png' : file.endsWith('.jpg') ? 'image/jpeg' : 'text/plain';
      return reply(200, type, fs.readFileSync(file));
    }
    if (url.pathname === '/echo' && req.method === 'POST') {
      const chunks = [];
      req.on('data', (c) => chunks.push(c));
      req.on('end', () => {
        const parts = parseMultipart(Buffer.concat(chunks), req.headers['content-type']);
        reply(parts ? 200 : 400, 'application/json',
              JSON.stringify({ method: req.method, contentType: req.headers['content-type'], parts }));
      });
      return;
    }
    reply(404, 'text/plain', 'unknown route');
  };
}

function listen(server) {
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server.address().port)));
}

async function main() {
  const key = read('server.key');
  const ports = {};
  ports.http = await listen(http.createServer(handle('http')));
  ports.https = await listen(https.createServer({ key, cert: read('server.pem') }, handle('https')));
  ports.untrusted = await listen(https.createServer({ key, cert: read('untrusted.pem') }, handle('https')));
  ports.wronghost = await listen(https.createServer({ key, cert: read('wronghost.pem') }, handle('https')));
  const closed = net.createServer();
  ports.closed = await listen(closed);
  await new Promise((resolve) => closed.close(resolve));
  process.stdout.write(JSON.stringify(ports) + '\n');
}

process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
main().catch((e) => {
  console.error(e);
  process.exit(1);
});
