// Serves folders to a scene page at a mapped drive host, as the plug-in's local-file mapping does:
//
//   const drive = await serveDrive(scene, { '/fixtures/': dir, '/models/': dir2 }, options);
//     options.contentLength  true (default): answered by interception with a Content-Length;
//                            false: redirected to a local server that streams the file chunked,
//                            without a Content-Length, so the page cannot know the total size
//   drive.url('/fixtures/a.stl')  the https address the page loads
//   drive.requests                the paths asked for, in order
//   await drive.close()
//
// Names are found without regard to letter case, as the plug-in's drive hosts find them on both
// builds. A path outside the mounts, or a file that does not exist in any case, gets 404.
//
//   const fixtures = makeModelFixtures();  // the model fixtures, written into a temporary folder
//   fixtures.dir; fixtures.remove()
//
// THIRD_PARTY_MODELS is the folder of other exporters' model files kept in the repository.
import http from 'node:http';
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PAGE_ORIGIN } from './harness.mjs';
import { writeModelFixtures } from '../../tools/fixtures/make_fixtures.mjs';
import { repoRoot } from '../../tools/page/library_scripts.mjs';

export const DRIVE_HOST = 'https://veyra-drive-c';
export const THIRD_PARTY_MODELS = path.join(repoRoot, 'tests/fixtures/third_party/models');

// Each component as written, else the first entry of its folder equal to it ignoring case.
function entryIgnoringCase(folder, name) {
  if (existsSync(path.join(folder, name))) return name;
  if (!existsSync(folder) || !statSync(folder).isDirectory()) return null;
  return readdirSync(folder).sort().find((entry) => entry.toLowerCase() === name.toLowerCase()) ?? null;
}

function fileFor(mounts, urlPath) {
  const prefix = Object.keys(mounts).find((p) => urlPath.startsWith(p));
  if (!prefix) return null;
  let file = mounts[prefix];
  for (const name of decodeURIComponent(urlPath.slice(prefix.length)).split('/').filter(Boolean)) {
    const found = entryIgnoringCase(file, name);
    if (found === null) return null;
    file = path.join(file, found);
  }
  return existsSync(file) && statSync(file).isFile() ? file : null;
}

const CORS = { 'access-control-allow-origin': '*' };

function startChunkedServer(mounts) {
  const server = http.createServer((req, res) => {
    const file = fileFor(mounts, new URL(req.url, 'http://local').pathname);
    if (!file) { res.writeHead(404, CORS); res.end('not found'); return; }
    const bytes = readFileSync(file);
    res.writeHead(200, { ...CORS, 'content-type': 'application/octet-stream' });
    const half = Math.ceil(bytes.length / 2);
    res.write(bytes.subarray(0, half));
    res.end(bytes.subarray(half));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export async function serveDrive(scene, mounts, { contentLength = true } = {}) {
  const requests = [];
  let server = null;
  if (!contentLength) {
    server = await startChunkedServer(mounts);
    // The page is a public https origin; the loopback server needs the local-network permission.
    await scene.page.context().grantPermissions(['local-network-access'], { origin: PAGE_ORIGIN });
  }
  await scene.page.route(DRIVE_HOST + '/**', (route) => {
    const urlPath = new URL(route.request().url()).pathname;
    requests.push(urlPath);
    const file = fileFor(mounts, urlPath);
    if (!file) return route.fulfill({ status: 404, body: 'not found', headers: CORS });
    if (server) {
      const location = `http://127.0.0.1:${server.address().port}${urlPath}`;
      return route.fulfill({ status: 302, headers: { ...CORS, location } });
    }
    return route.fulfill({ status: 200, body: readFileSync(file), headers: CORS });
  });
  return {
    url: (urlPath) => DRIVE_HOST + urlPath,
    requests,
    close: () => (server ? new Promise((resolve) => server.close(resolve)) : Promise.resolve()),
  };
}

export function makeModelFixtures() {
  const dir = mkdtempSync(path.join(os.tmpdir(), 'veyra-fixtures-'));
  writeModelFixtures(dir);
  return { dir, remove: () => rmSync(dir, { recursive: true, force: true }) };
}
