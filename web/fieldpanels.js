// The script of the panels under the window: hands their events to the core and writes the texts
// it gives. It decides nothing itself.
'use strict';

var zmrFields = (function () {
  var announceTimer = 0;
  var entries = [];
  var call = function () { return Promise.resolve(); };

  // An ISO date in the user's own words for dates; the ISO text where the browser has none. The
  // format is made once: making one takes longer than a keystroke's whole calculation.
  var dateFormat = null;
  function localDate(iso) {
    try {
      if (!dateFormat) dateFormat = new Intl.DateTimeFormat(navigator.languages, { dateStyle: 'long', timeZone: 'UTC' });
      return dateFormat.format(new Date(iso + 'T00:00:00Z'));
    } catch (e) {
      return iso;
    }
  }

  var fields = {
    // A text for an element: "name" is its id, "kind:name" says how the text applies.
    text: function (name, text) {
      var colon = name.indexOf(':');
      var kind = colon < 0 ? '' : name.slice(0, colon);
      var el = document.getElementById(colon < 0 ? name : name.slice(colon + 1));
      if (!el) return;
      if (kind === 'width' || kind === 'x') {
        el.setAttribute(kind, text);
      } else if (kind === 'checked') {
        el.checked = text === '1';
      } else if (kind === 'hidden') {
        el.hidden = text === '1';
      } else if (kind === 'date') {
        var time = document.createElement('time');
        time.dateTime = text;
        time.textContent = localDate(text);
        el.replaceChildren(time);
      } else if (kind === 'announce') {
        // Said once typing pauses, not after every key.
        clearTimeout(announceTimer);
        announceTimer = setTimeout(function () { el.textContent = text; }, 1000);
      } else if (el.tagName === 'INPUT') {
        el.value = text;
      } else {
        el.textContent = text;
      }
    },
    // The focus on the entry, its whole text selected.
    refocus: function (i) {
      var el = entries[i];
      if (!el) return;
      if (document.activeElement !== el) el.focus();
      el.select();
    },
    bind: function (M, pageCall, busy) {
      call = pageCall;
      var count = M._zmr_field_count();
      for (var i = 0; i < count; ++i) entries[i] = document.getElementById('fld-' + M.UTF8ToString(M._zmr_field_word(i)));
      var entryOf = function (el) { return entries.indexOf(el); };
      var box = document.getElementById('fields');
      var accepts = function (i, text) {
        var size = M.lengthBytesUTF8(text) + 1;
        var p = M._malloc(size);
        try {
          M.stringToUTF8(text, p, size);
          return M._zmr_field_accepts(i, p) !== 0;
        } finally {
          M._free(p);
        }
      };
      box.addEventListener('focusin', function (e) {
        if (busy()) return;
        // Leaving the window for the panels runs the window's check on leaving first.
        call('zmr_focus_outside', [], []);
        var i = entryOf(e.target);
        if (i < 0 || busy()) return;
        M._zmr_field_focus(i);
      });
      box.addEventListener('focusout', function (e) {
        var i = entryOf(e.target);
        if (i >= 0 && !busy()) call('zmr_field_leave', ['number'], [i]);
      });
      box.addEventListener('beforeinput', function (e) {
        var el = e.target;
        var i = entryOf(el);
        if (i < 0) return;
        if (busy() || e.inputType === 'insertFromDrop') { e.preventDefault(); return; }
        var data = e.data !== null ? e.data : e.dataTransfer ? e.dataTransfer.getData('text/plain') : null;
        if (data === null || e.inputType.indexOf('insert') !== 0) return;
        var after = el.value.slice(0, el.selectionStart) + data + el.value.slice(el.selectionEnd);
        if (e.inputType === 'insertText') {
          for (var k = 0; k < data.length; ++k) {
            if (M._zmr_field_key(i, data.charCodeAt(k), after.length) !== data.charCodeAt(k)) { e.preventDefault(); return; }
          }
        } else if (!accepts(i, after)) {
          e.preventDefault();
        }
      });
      box.addEventListener('input', function (e) {
        var i = entryOf(e.target);
        if (i >= 0) call('zmr_field_edit', ['number', 'string'], [i, e.target.value]);
      });
      box.addEventListener('keydown', function (e) {
        // Enter in an entry runs its check, as leaving it does.
        var i = entryOf(e.target);
        if (i >= 0 && e.key === 'Enter' && !busy()) {
          e.preventDefault();
          call('zmr_field_leave', ['number'], [i]);
        }
      });
      box.addEventListener('change', function (e) {
        if (busy()) return;
        if (e.target.id === 'fld-on') call('zmr_field_conditions', ['number'], [e.target.checked ? 1 : 0]);
        else if (e.target.id === 'fld-installed') call('zmr_field_installed', ['string'], [e.target.value]);
      });
      // F6 moves between the window and the panels, as between the panes of a desktop program.
      document.addEventListener('keydown', function (e) {
        if (e.key !== 'F6' || busy() || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        if (box.contains(document.activeElement)) call('zmr_key_play', ['number', 'string', 'number', 'number'], [-1, 'Tab', 0, 0]);
        else document.getElementById('fld-on').focus();
      }, true);
    }
  };
  return fields;
})();
