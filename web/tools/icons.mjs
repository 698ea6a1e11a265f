// Draws the home-screen icons into the site: a shaded ball on the track's blue, written as PNG with Node's
// own zlib, so the site needs no image files in the repository.
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
import { join } from 'node:path';

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const len = Buffer.alloc(4);
  len.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([len, body, crc]);
}

function icon(size) {
  const raw = Buffer.alloc(size * (size * 3 + 1));
  const r = size * 0.3, cx = size / 2, cy = size * 0.47;
  for (let y = 0; y < size; y++) {
    raw[y * (size * 3 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      let rgb = [29, 43, 83];
      // The track, a band across the lower part.
      if (y > size * 0.62 && y < size * 0.8) rgb = [41, 173, 255];
      const dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d2 = dx * dx + dy * dy;
      if (d2 <= 1) {
        // Lit from the upper left.
        const nz = Math.sqrt(1 - d2);
        const light = Math.max(0, -0.5 * dx - 0.5 * dy + 0.7 * nz);
        rgb = [255, 204, 51].map(c => Math.min(255, Math.round(c * (0.35 + 0.75 * light))));
      }
      raw.set(rgb, y * (size * 3 + 1) + 1 + x * 3);
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; header[9] = 2;
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const site = process.argv[2];
for (const size of [192, 512]) writeFileSync(join(site, `icon-${size}.png`), icon(size));
