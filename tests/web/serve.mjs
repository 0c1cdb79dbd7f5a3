// A static file server for the test on 127.0.0.1 (a free port), with the types a browser needs
// for WebAssembly; gzipSize tells what a file would weigh sent compressed.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.txt': 'text/plain', '.png': 'image/png',
};

export async function serve(root) {
  const top = path.resolve(root);
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://127.0.0.1').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    const file = path.resolve(top, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (file !== top && !file.startsWith(top + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.readFile(file, (err, body) => {
      if (err) {
        res.writeHead(404).end();
        return;
      }
      res.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(body);
    });
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    port: server.address().port,
    // What a served file weighs sent compressed (0 for one that is not there).
    gzipSizeOf: (urlPath) => {
      const file = path.resolve(top, '.' + (urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath));
      if (!file.startsWith(top + path.sep) || !fs.existsSync(file)) return 0;
      return zlib.gzipSync(fs.readFileSync(file), { level: 6 }).length;
    },
    close: () => server.close(),
  };
}
