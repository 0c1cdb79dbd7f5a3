// What a screenshot shows, in numbers: a small PNG reader (8-bit RGB or RGBA, as chromium writes
// them) and the measures the checks use.
import fs from 'node:fs';
import zlib from 'node:zlib';

export function readPng(file) {
  const buf = fs.readFileSync(file);
  let pos = 8, width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error(`${file}: only 8-bit, non-interlaced PNG`);
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error(`${file}: colour type ${data[9]} not read`);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const px = Buffer.alloc(width * height * 3);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; x++)
      for (let k = 0; k < 3; k++) px[(y * width + x) * 3 + k] = line[x * channels + k];
    prev = line;
  }
  return { width, height, px };
}

export function describe(file) {
  const { width, height, px } = readPng(file);
  const at = (x, y) => {
    const i = (Math.round(y) * width + Math.round(x)) * 3;
    return [px[i], px[i + 1], px[i + 2]];
  };
  // The game's 16:9 frame inside the page.
  const fw = Math.min(width, (height * 16) / 9), fh = Math.min(height, (width * 9) / 16);
  const fx = (width - fw) / 2, fy = (height - fh) / 2;
  let lit = 0, total = 0, barLit = 0, bars = 0;
  const colours = new Set();
  for (let y = 0; y < height; y += 2)
    for (let x = 0; x < width; x += 2) {
      const [r, g, b] = at(x, y);
      const inside = x >= fx + 2 && x < fx + fw - 2 && y >= fy + 2 && y < fy + fh - 2;
      const dark = r + g + b < 24;
      if (inside) {
        total++;
        if (!dark) lit++;
        colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      } else if (x < fx - 2 || x >= fx + fw + 2 || y < fy - 2 || y >= fy + fh + 2) {
        bars++;
        if (!dark) barLit++;
      }
    }
  const share = (rgb, tol) => {
    let n = 0, all = 0;
    for (let y = Math.ceil(fy); y < fy + fh; y += 2)
      for (let x = Math.ceil(fx); x < fx + fw; x += 2) {
        const c = at(x, y);
        all++;
        if (Math.abs(c[0] - rgb[0]) + Math.abs(c[1] - rgb[1]) + Math.abs(c[2] - rgb[2]) <= tol) n++;
      }
    return all ? n / all : 0;
  };
  const filled = total ? lit / total : 0;
  return {
    width, height, filled,
    letterboxed: bars > 0 ? barLit / bars < 0.01 : true,
    distinctColours: colours.size,
    hasColour: (rgb, tol, minShare) => share(rgb, tol) >= minShare,
    colourAt: (x, y) => {
      const [r, g, b] = at(x, y);
      return {
        r, g, b,
        isGreen: g > 90 && g > r + 30 && g > b + 30,
        isBrightGreen: g > 160 && g > r + 40 && g > b + 60,
        isGold: r > 200 && g > 140 && b < 120 && r > b + 100,
      };
    },
    summary: `${width}x${height}, ${(filled * 100).toFixed(0)} % drawn, ${colours.size} colours`,
  };
}
