// The page's script: hands the page's events to the calculator's handlers and shows what they
// do. It decides nothing itself; every rule runs in the WebAssembly core.
'use strict';

var zmrPage = (function () {
  var els = [];
  var index = new Map();
  // A message is open: the core waits for its answer and takes no other event.
  var busy = false;
  // The core is moving the page's focus itself: the focus events that causes are its own.
  var syncing = false;
  var call = function () {};
  var drawChart = function () {};

  function rgb(c) {
    return 'rgb(' + (c >> 16 & 255) + ',' + (c >> 8 & 255) + ',' + (c & 255) + ')';
  }
  function ctlOf(el) {
    var i = index.get(el);
    return i === undefined ? -1 : i;
  }
  function isEntry(el) {
    return el.tagName === 'INPUT' && el.type === 'text';
  }
  function isChoice(el) {
    return el.tagName === 'INPUT' && (el.type === 'radio' || el.type === 'checkbox');
  }
  function isResult(el) {
    return el.tagName === 'OUTPUT';
  }

  var page = {
    text: function (i, s) { els[i].value = s; },
    visible: function (i, v) {
      var el = els[i];
      el.hidden = !v;
      if (el.labels) Array.prototype.forEach.call(el.labels, function (l) { l.hidden = !v; });
    },
    colors: function (i, back, fore) {
      els[i].style.backgroundColor = rgb(back);
      els[i].style.color = rgb(fore);
    },
    select: function (i, start, length) {
      var el = els[i];
      if (isEntry(el)) el.setSelectionRange(start, start + length);
    },
    focus: function (i) {
      var el = els[i];
      if (document.activeElement === el) return false;
      syncing = true;
      try { el.focus(); } finally { syncing = false; }
      return true;
    },
    checked: function (i, v) { els[i].checked = v; },
    ignored: function (line) {
      var el = document.getElementById('ignored');
      el.textContent = line;
      el.hidden = !line;
    },
    link: function (fragment) {
      history.replaceState(history.state, '', '#' + fragment);
    },
    // The WebAssembly binary from its base64 text.
    decode: function (text) {
      var raw = atob(text);
      var bytes = new Uint8Array(raw.length);
      for (var k = 0; k < raw.length; ++k) bytes[k] = raw.charCodeAt(k);
      return bytes;
    },
    message: function (text, title) {
      var dialog = document.getElementById('message');
      document.getElementById('message-title').textContent = title;
      document.getElementById('message-text').textContent = text;
      busy = true;
      return new Promise(function (resolve) {
        dialog.addEventListener('close', function () {
          busy = false;
          resolve();
        }, { once: true });
        dialog.showModal();
      });
    }
  };

  function decimalSeparator() {
    try {
      var parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
      for (var k = 0; k < parts.length; ++k) if (parts[k].type === 'decimal') return parts[k].value;
    } catch (e) { /* no Intl: the full stop */ }
    return '.';
  }

  function bind(M) {
    // The arguments with each text put on the heap, not the stack (a link or a paste may be of
    // any length); owned collects what to free.
    var onHeap = function (types, args, owned) {
      return args.map(function (a, k) {
        if (types[k] !== 'string') return a;
        var size = M.lengthBytesUTF8(a) + 1;
        var p = M._malloc(size);
        M.stringToUTF8(a, p, size);
        owned.push(p);
        return p;
      });
    };
    // A call that may show a message, and so finish later.
    call = function (name, types, args) {
      var owned = [];
      var values = onHeap(types, args, owned);
      var done = function () { owned.forEach(function (p) { M._free(p); }); drawChart(); };
      var result = M.ccall(name, null, types.map(function () { return 'number'; }), values, { async: true });
      return Promise.resolve(result).then(done, function (e) { done(); throw e; });
    };
    // A call that shows no message, with its answer at once.
    var ask = function (name, types, args) {
      var owned = [];
      try {
        return M['_' + name].apply(null, onHeap(types, args, owned));
      } finally {
        owned.forEach(function (p) { M._free(p); });
      }
    };
    // The chart under the window: the core's SVG for the entry with the focus, as wide as its box.
    var figure = document.getElementById('chart');
    var drawnWidth = 0;
    drawChart = function () {
      if (!figure || busy) return;
      var width = Math.floor(figure.clientWidth);
      if (width <= 0) return;
      drawnWidth = width;
      var svg = new DOMParser().parseFromString(M.UTF8ToString(M._zmr_chart(width)), 'image/svg+xml').documentElement;
      if (svg.namespaceURI !== 'http://www.w3.org/2000/svg') return;
      figure.replaceChildren(document.importNode(svg, true));
    };
    if (figure && window.ResizeObserver) {
      // Drawn in the next frame: a chart drawn inside the observer's callback changes the size it
      // observes, which the browser reports as a loop.
      new ResizeObserver(function () {
        requestAnimationFrame(function () {
          if (Math.floor(figure.clientWidth) !== drawnWidth) drawChart();
        });
      }).observe(figure);
    }
    var count = M._zmr_count();
    for (var i = 0; i < count; ++i) {
      var el = document.getElementById(M.UTF8ToString(M._zmr_name(i)));
      els[i] = el;
      if (el) index.set(el, i);
    }

    document.addEventListener('focusin', function (e) {
      if (busy || syncing) return;
      var i = ctlOf(e.target);
      if (i >= 0) call('zmr_focus', ['number'], [i]);
    });
    // A press on a control that has not got the focus gives it the focus without placing a caret,
    // so that the selection the handlers make stands; a press elsewhere moves no focus.
    document.addEventListener('mousedown', function (e) {
      if (busy || e.button !== 0) return;
      var el = e.target.closest ? e.target.closest('input, output, label, button, dialog') : null;
      if (!el) { e.preventDefault(); return; }
      if ((isEntry(el) || isResult(el)) && document.activeElement !== el) {
        e.preventDefault();
        el.focus();
      }
    });
    document.addEventListener('click', function (e) {
      var el = e.target;
      if (isChoice(el) && ctlOf(el) >= 0 && !M._zmr_click_counts(ctlOf(el))) e.preventDefault();
    });
    document.addEventListener('change', function (e) {
      var i = ctlOf(e.target);
      if (!busy && i >= 0 && isChoice(e.target)) call('zmr_press', ['number'], [i]);
    });
    // Every insertion into an entry, typed, pasted or dropped, as the browser names it: the core
    // says whether the entry takes it, so that a refused one leaves text and selection as they were.
    document.addEventListener('beforeinput', function (e) {
      var el = e.target;
      if (!isEntry(el)) return;
      if (busy) { e.preventDefault(); return; }
      var data = e.data !== null ? e.data : e.dataTransfer ? e.dataTransfer.getData('text/plain') : null;
      var takes = ask('zmr_insert', ['number', 'string', 'number', 'string', 'string', 'number', 'number'],
        [ctlOf(el), e.inputType || '', data !== null ? 1 : 0, data !== null ? data : '', el.value,
          el.selectionStart || 0, el.selectionEnd || 0]);
      if (!takes) e.preventDefault();
    });
    document.addEventListener('input', function (e) {
      var el = e.target;
      if (!isEntry(el) || ctlOf(el) < 0) return;
      call('zmr_edit', ['number', 'string', 'number'], [ctlOf(el), el.value, el.selectionStart || 0]);
    });
    // A key pressed down: the core says whether the browser handles it, the page refuses it,
    // or the core plays it (Tab, Enter, Up and Down among the results...).
    var keyRefused = 1, keyPlayed = 2;
    document.addEventListener('keydown', function (e) {
      var el = e.target;
      if (busy || e.altKey || e.metaKey) return;
      var types = ['number', 'string', 'number', 'number'];
      var args = [ctlOf(el), e.key || '', e.shiftKey ? 1 : 0, e.ctrlKey ? 1 : 0];
      var verdict = ask('zmr_key_down', types, args);
      if (verdict === keyRefused || verdict === keyPlayed) e.preventDefault();
      if (verdict === keyPlayed) call('zmr_key_play', types, args);
    });
    // The message's one button; Escape closes the dialog by itself.
    document.getElementById('message-ok').addEventListener('click', function () {
      document.getElementById('message').close();
    });

    // A new link typed into the address bar starts the page there.
    window.addEventListener('hashchange', function () { location.reload(); });
    // The first chart waits for the frame after the start results: they show first.
    var drawNow = drawChart;
    drawChart = function () {};
    return call('zmr_start', ['string', 'string'], [decimalSeparator(), location.hash]).then(function () {
      drawChart = drawNow;
      requestAnimationFrame(function () { drawChart(); });
    });
  }

  page.ready = new Promise(function (resolve, reject) {
    window.zmrModule = {
      onRuntimeInitialized: function () {
        try { bind(this).then(function () { resolve(true); }, reject); } catch (e) { reject(e); }
      }
    };
  });
  return page;
})();

// Says the core is loaded and the start results are written: a promise until then, true after.
window.zmrReady = zmrPage.ready;
zmrPage.ready.then(function () { window.zmrReady = true; });

// Served over http(s), the page can be installed and opened again without a network: its
// manifest and its service worker, which keeps its files. From a folder on disk there is
// nothing to install, and browsers refuse both there.
if (/^https?:$/.test(location.protocol)) {
  (function () {
    var link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'manifest.webmanifest';
    document.head.appendChild(link);
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(function () { /* the page works without it */ });
    }
  })();
}
