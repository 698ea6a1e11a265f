// Finishes the site: writes the service worker with the list of every file and a version made of their
// contents (a new build replaces the old offline copy), and the page's table of download sizes.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, template] = process.argv.slice(2);
const files = readdirSync(site).filter(f => statSync(join(site, f)).isFile()).sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
const version = hash.digest('hex').slice(0, 16);

const page = join(site, 'index.html');
const sizes = { 'rollway.wasm': statSync(join(site, 'rollway.wasm')).size,
                'rollway.data': statSync(join(site, 'rollway.data')).size };
writeFileSync(page, readFileSync(page, 'utf8').replace('/*FILES*/{}', JSON.stringify(sizes)));

const cached = ['./', ...files];
writeFileSync(join(site, 'sw.js'), readFileSync(template, 'utf8')
  .replace('/*VERSION*/', JSON.stringify(version)).replace('/*FILES*/[]', JSON.stringify(cached)));
