// The Try it forms: each action's fields as its dialog shows them, Run (the command the plug-in
// builds, sent to the live scene; the messages and the values written), Copy (the line as the
// action editor shows it), and its example run line by line.
(function () {
  var actions = JSON.parse(document.getElementById('veyra-actions').textContent);
  var moduleText = atob(document.getElementById('veyra-command-module').textContent.trim());
  var moduleBytes = new Uint8Array(moduleText.length);
  for (var i = 0; i < moduleText.length; i++) moduleBytes[i] = moduleText.charCodeAt(i);
  var builder = veyraCommandBuilder(moduleBytes);
  var scene = veyraLiveScene;
  var byName = {};
  var byId = {};
  actions.forEach(function (a) { byName[a.name.toLowerCase()] = a; byId[a.id] = a; });

  // --- Variables: what the scene wrote, shown in the panel ----------------------------------
  var variables = {};
  var history = {};  // every value a variable has held
  var waiters = [];
  var table = document.getElementById('variables');
  function setVariable(name, value) {
    variables[name] = value;
    (history[name] = history[name] || []).push(value);
    var row = table.querySelector('tr[data-name="' + CSS.escape(name) + '"]');
    if (!row) {
      row = table.insertRow();
      row.dataset.name = name;
      row.insertCell().textContent = name;
      row.insertCell();
    }
    row.cells[1].textContent = value;
    waiters = waiters.filter(function (w) { return !w(); });
  }
  function matches(value, pattern) {
    return pattern.slice(-1) === '*' ? value.indexOf(pattern.slice(0, -1)) === 0 : value === pattern;
  }
  function whenHeld(name, pattern, timeout) {
    return new Promise(function (resolve, reject) {
      var check = function () {
        if ((history[name] || []).some(function (v) { return matches(v, pattern); })) { resolve(); return true; }
        return false;
      };
      if (check()) return;
      waiters.push(check);
      setTimeout(function () { reject(new Error(name + ' did not hold ' + pattern)); }, timeout);
    });
  }

  // --- One run's record, shown in its form ---------------------------------------------------
  var listening = null;
  function logOf(form) {
    var sent = form.querySelector('.sent');
    var messages = form.querySelector('.messages');
    var values = form.querySelector('.values');
    var note = form.querySelector('.note');
    [sent, messages, values].forEach(function (list) { list.textContent = ''; });
    note.textContent = '';
    function item(list, text) { var li = document.createElement('li'); li.textContent = text; list.appendChild(li); }
    return {
      sent: function (text) { item(sent, text); },
      message: function (variable, text) { item(messages, (variable ? variable + ' = ' : '') + text); },
      value: function (name, text) { item(values, name + ' = ' + text); },
      note: function (text) { note.textContent = note.textContent ? note.textContent + ' ' + text : text; },
    };
  }
  scene.onMessage(function (variable, message) {
    if (variable) setVariable(variable, message);
    if (listening) listening.message(variable, message);
  });

  // --- Running one action -----------------------------------------------------------------
  function sameRectangle(name) {
    return String(name || '').slice(0, 63).toLowerCase() === 'rectangle1';
  }
  // The host puts the publication's folder in for [PubDir] before the action runs; names of
  // result variables are passed as written.
  function expanded(action, slots) {
    return slots.map(function (text, slot) {
      if (text === null || action.resultSlots.indexOf(slot) >= 0) return text;
      return text.split('[PubDir]').join(scene.pubDir);
    });
  }
  function resultText(json) {
    return json.length >= 2 && json[0] === '"' && json[json.length - 1] === '"' ? json.slice(1, -1) : json;
  }

  var operations = {
    create: function (slots, log) {
      scene.create(slots[1] || '');
      log.sent('a new scene on Rectangle1' + (slots[1] ? ', its messages into ' + slots[1] : ''));
    },
    delete: function (slots, log) {
      scene.remove();
      log.sent('the scene on Rectangle1 removed');
    },
    loadScript: function (slots, log) {
      var text = scene.fileText(slots[1] || '');
      if (text === null) { log.note('Could not read script file.'); return null; }
      log.sent(text);
      return scene.run(text);
    },
    loadHtml: function (slots, log) {
      var text = scene.fileText(slots[1] || '');
      if (text === null) { log.note('Could not read HTML file.'); return; }
      scene.showHtml(text);
      log.sent('the scene shows ' + slots[1]);
    },
    editHtml: function (slots, log) { log.note('This action opens the plug-in\'s code editor in the host; the manual has none.'); },
    editScript: function (slots, log) { log.note('This action opens the plug-in\'s code editor in the host; the manual has none.'); },
  };

  function runAction(action, rawSlots, log) {
    var slots = expanded(action, rawSlots);
    if (!sameRectangle(slots[0])) {
      log.note('This page has one Rectangle, Rectangle1: no scene is named "' + slots[0] + '".');
      return Promise.resolve();
    }
    if (action.operation) return Promise.resolve(operations[action.operation](slots, log));
    var command = builder.build(action.id, slots);
    if (!command) return Promise.resolve();
    log.sent(command.text);
    if (!scene.exists()) {
      log.note('No scene on Rectangle1: run VeyraCreate first.');
      return Promise.resolve();
    }
    return scene.run(command.text).then(function (json) {
      if (json === null || !command.resultVariable) return;
      var value = resultText(json);
      setVariable(command.resultVariable, value);
      log.value(command.resultVariable, value);
    });
  }

  // --- The forms ---------------------------------------------------------------------------
  function slotsOf(form) {
    var slots = [];
    for (var slot = 0; slot < 7; slot++) {
      var field = form.elements['slot' + slot];
      slots.push(field ? field.value : '');
    }
    return slots;
  }
  function editorLine(action, slots) {
    return action.name + slots.slice(0, action.count).map(function (text) { return ' "' + text + '"'; }).join('');
  }

  // The words of an example line as veyra-host reads them: blanks between words, "quotes"
  // holding blanks with \" \\ \n \r \t inside, the bare word null a null slot, # a comment.
  function wordsOf(line) {
    var words = [];
    var at = 0;
    var escapes = { n: '\n', r: '\r', t: '\t' };
    while (at < line.length) {
      while (at < line.length && /\s/.test(line[at])) at++;
      if (at >= line.length || line[at] === '#') break;
      if (line[at] === '"') {
        var text = '';
        for (at++; at < line.length && line[at] !== '"'; at++) {
          if (line[at] === '\\' && at + 1 < line.length) { at++; text += escapes[line[at]] || line[at]; } else text += line[at];
        }
        at++;
        words.push(text);
      } else {
        var start = at;
        while (at < line.length && !/\s/.test(line[at])) at++;
        var word = line.slice(start, at);
        words.push(word === 'null' ? null : word);
      }
    }
    return words;
  }

  function sleep(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }

  function runLine(line, log) {
    var words = wordsOf(line);
    if (!words.length) return Promise.resolve();
    var head = String(words[0]);
    if (head === 'wait') return sleep(Number(words[1]) || 0);
    if (head === 'waitfor' || head === 'expect') return whenHeld(words[1], words[2] || '', Number(words[3]) || 20000);
    var action = byName[head.toLowerCase()] || byId[head];
    if (!action) return Promise.resolve();  // rect, print, savepng: the test host's own lines
    var slots = words.slice(1, 8);
    while (slots.length < 7) slots.push(null);
    return runAction(action, slots, log);
  }

  function runExample(action, log) {
    var lines = ['VeyraCreate Rectangle1 [SceneMsg]', 'waitfor [SceneMsg] ' + scene.readyMessage + ' 60000'].concat(action.example);
    history['[SceneMsg]'] = [];
    return lines.reduce(function (done, line) {
      return done.then(function () { return runLine(line, log); });
    }, Promise.resolve());
  }

  function settle(form, promise, log) {
    form.dataset.state = 'running';
    promise.catch(function (error) { log.note(String(error.message || error)); })
      .then(function () { form.dataset.state = 'done'; });
  }

  document.querySelectorAll('form.tryit').forEach(function (form) {
    var action = byName[form.dataset.action.toLowerCase()];
    form.addEventListener('submit', function (event) { event.preventDefault(); });
    form.querySelector('.run').addEventListener('click', function () {
      var log = logOf(form);
      listening = log;
      settle(form, runAction(action, slotsOf(form), log), log);
    });
    form.querySelector('.copy').addEventListener('click', function () {
      var line = editorLine(action, slotsOf(form));
      form.querySelector('.line').textContent = line;
      if (navigator.clipboard) navigator.clipboard.writeText(line).catch(function () {});
    });
    form.querySelector('.example').addEventListener('click', function () {
      var log = logOf(form);
      listening = log;
      settle(form, runExample(action, log), log);
    });
  });

  scene.create('[SceneMsg]');
})();
