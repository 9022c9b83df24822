// Plays Chromium for the plug-in: passes its DevTools pipe (descriptors 3 and 4) through to a
// real Chromium and drops one message of the browser's, while every other reply and event goes
// on: the reply to the n-th command of a method (a browser that answers all but that one), or
// the n-th event of a method (a page whose message never arrives).
//   node drop_message_proxy.mjs reply|event METHOD N CHROMIUM [chromium arguments...]
import { spawn } from 'node:child_process';
import fs from 'node:fs';

const [kind, method, nth, chromium, ...args] = process.argv.slice(2);
const browser = spawn(chromium, args, { stdio: ['ignore', 'inherit', 'inherit', 'pipe', 'pipe'] });

// Calls each(text) for every NUL-terminated message of the stream.
function messages(stream, each) {
  let rest = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    const parts = (rest + chunk).split('\0');
    rest = parts.pop();
    parts.forEach(each);
  });
}

const commands = fs.createReadStream(null, { fd: 3 });
const events = fs.createWriteStream(null, { fd: 4 });
let seen = 0;
let dropped = null;  // the id whose reply is dropped, once known
messages(commands, (text) => {
  const command = JSON.parse(text);
  if (kind === 'reply' && command.method === method && ++seen === Number(nth)) dropped = command.id;
  browser.stdio[3].write(text + '\0');
});
messages(browser.stdio[4], (text) => {
  const message = JSON.parse(text);
  if (dropped !== null && message.id === dropped && !message.sessionId) {
    dropped = undefined;
    return;
  }
  if (kind === 'event' && message.method === method && ++seen === Number(nth)) return;
  events.write(text + '\0');
});
commands.on('end', () => browser.stdio[3].end());
browser.on('exit', (code) => process.exit(code ?? 1));
