// The manual's search: whole words, the words authors use (veyra-words: groups of words that
// find each other, British and American spellings, what no action does), hits in an action's
// name, display name and hint ranked before hits in its help text and category.
(function () {
  var words = JSON.parse(document.getElementById('veyra-words').textContent);
  var box = document.getElementById('search');
  var count = document.getElementById('count');
  var notice = document.getElementById('notice');
  var results = document.getElementById('results');
  var browse = document.getElementById('browse');
  var sections = Array.prototype.slice.call(document.querySelectorAll('section.action'));

  // One form of a word for comparing: lower case, without a plural, -ly, -ing or -ed ending (and
  // the consonant such an ending doubles) and a final e, so that "moves", "moving" and "move"
  // meet, "spinning" and "spin" too, and "remove" stays another word.
  function stem(word) {
    var w = word.toLowerCase();
    if (w.length > 4 && !/ss$/.test(w)) {
      var endings = ['ing', 'ly', 'ed', 'es', 's'];
      for (var i = 0; i < endings.length; i++) {
        var e = endings[i];
        if (w.slice(-e.length) === e && w.length - e.length >= 3) {
          w = w.slice(0, -e.length);
          if ((e === 'ing' || e === 'ed') && /([^aeiouls])\1$/.test(w)) w = w.slice(0, -1);
          break;
        }
      }
    }
    if (w.length > 3 && w.slice(-1) === 'e') w = w.slice(0, -1);
    return w;
  }

  // The words of a text: "VeyraCreateBox" gives veyracreatebox, veyra, create, box.
  function wordsOf(text) {
    var out = [];
    (text.match(/[A-Za-z0-9][A-Za-z0-9'-]*/g) || []).forEach(function (token) {
      token = token.replace(/'s$/, '');
      out.push(stem(token));
      var parts = token.split(/-|(?=[A-Z][a-z])|(?<=[a-z])(?=[A-Z0-9])/);
      if (parts.length > 1) parts.forEach(function (p) { if (p) out.push(stem(p)); });
    });
    return out;
  }

  var alike = {};  // stem -> stems that find it (itself included)
  function relate(list) {
    var stems = list.map(stem);
    stems.forEach(function (s) {
      alike[s] = alike[s] || [s];
      stems.forEach(function (t) { if (alike[s].indexOf(t) < 0) alike[s].push(t); });
    });
  }
  words.groups.forEach(relate);
  words.spellings.forEach(function (pair) {
    relate(pair);
    // A spelling finds the group of the other spelling too.
    pair.forEach(function (w) { (alike[stem(w)] || []).slice().forEach(function (s) { relate([pair[0], pair[1], s]); }); });
  });
  var nonFeatures = words.nonFeatures.map(function (entry) { return { stems: entry.words.map(stem), text: entry.text }; });

  // Where an action's words are, by weight: name 4, display name and hint 3, help text and
  // category 1.
  var fields = [{ attr: 'name', weight: 4 }, { attr: 'primary', weight: 3 }, { attr: 'secondary', weight: 1 }];
  var indexed = sections.map(function (section, order) {
    return {
      section: section,
      order: order,
      parent: section.parentNode,
      next: section.nextSibling,
      fields: fields.map(function (f) { return { weight: f.weight, words: wordsOf(section.dataset[f.attr] || '') }; }),
    };
  });

  // The score of one query word in an action: for each field it is in, the field's weight,
  // doubled for the word itself (not one that means the same); 0 when it is in none.
  function scoreOf(entry, query) {
    var own = stem(query);
    var stems = alike[own] || [own];
    return entry.fields.reduce(function (total, field) {
      var best = 0;
      stems.forEach(function (s) {
        if (field.words.indexOf(s) >= 0) best = Math.max(best, field.weight * (s === own ? 2 : 1));
      });
      return total + best;
    }, 0);
  }

  function restore() {
    indexed.forEach(function (entry) { entry.parent.insertBefore(entry.section, entry.next); });
  }

  function filter() {
    var query = (box.value.match(/[A-Za-z0-9][A-Za-z0-9'-]*/g) || []);
    restore();
    var active = query.length > 0;
    browse.hidden = active;
    results.hidden = !active;
    var said = [];
    query.forEach(function (q) {
      nonFeatures.forEach(function (n) { if (n.stems.indexOf(stem(q)) >= 0 && said.indexOf(n.text) < 0) said.push(n.text); });
    });
    if (!active) {
      notice.hidden = true;
      count.textContent = '';
      return;
    }
    var hits = [];
    indexed.forEach(function (entry) {
      var total = 0;
      for (var i = 0; i < query.length; i++) {
        var s = scoreOf(entry, query[i]);
        if (!s) return;
        total += s;
      }
      hits.push({ entry: entry, score: total });
    });
    hits.sort(function (a, b) { return b.score - a.score || a.entry.order - b.entry.order; });
    hits.forEach(function (hit) { results.appendChild(hit.entry.section); });
    if (!hits.length) said.push('No action matches "' + box.value.trim() + '".');
    notice.textContent = said.join(' ');
    notice.hidden = said.length === 0;
    count.textContent = hits.length + ' of ' + sections.length + ' actions';
  }

  box.addEventListener('input', filter);
  filter();
})();
