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
  var showFields = function () {};
  // The panels under the window and the chart are written after the frame that shows the results
  // they follow has been painted (a task after that frame's callbacks), at most once a frame: off
  // a keystroke's path. At the start no keystroke waits: they are written at once, so that the
  // first frame shows them too.
  var followPending = false;
  var pendingLink = null;
  function followNextFrame() {
    if (followPending) return;
    followPending = true;
    requestAnimationFrame(function () {
      setTimeout(followNow, 0);
    });
  }
  function followNow() {
    if (!followPending) return;
    followPending = false;
    showFields();
    drawChart();
  }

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
      zmrLayout.check();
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
    // The address follows the inputs after the frame that shows their results: updating it is a
    // call to the browser that can take longer than the calculation itself.
    link: function (fragment) {
      var first = pendingLink === null;
      pendingLink = fragment;
      if (first) requestAnimationFrame(function () { setTimeout(page.flushLink, 0); });
    },
    flushLink: function () {
      if (pendingLink === null) return;
      var fragment = pendingLink;
      pendingLink = null;
      history.replaceState(history.state, '', '#' + fragment);
      zmrKeep.linked();
    },
    // The module's instantiation from its WebAssembly binary, which travels gzip-compressed as a
    // base64 text: less than half the binary's own text, and the browser's own decompression.
    compressed: function (text) {
      return function (imports, receive) {
        var bytes = Uint8Array.fromBase64 ? Uint8Array.fromBase64(text) : (function () {
          var raw = atob(text);
          var out = new Uint8Array(raw.length);
          for (var k = 0; k < raw.length; ++k) out[k] = raw.charCodeAt(k);
          return out;
        })();
        var binary = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
        new Response(binary).arrayBuffer().then(function (wasm) {
          return WebAssembly.instantiate(wasm, imports);
        }).then(function (result) { receive(result.instance, result.module); }, failed);
        return {};
      };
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
      var done = function () { owned.forEach(function (p) { M._free(p); }); followNextFrame(); };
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
    showFields = function () {
      if (!busy) M._zmr_fields_show();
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
      if (isEntry(el) && document.activeElement !== el) {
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
      if (!isEntry(el) || ctlOf(el) < 0) return;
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
      // Parts of the page outside the window keep the browser's own keys.
      if (el.closest && el.closest('[data-own-keys]')) return;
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

    // The panels under the window, when the page has them.
    if (window.zmrFields) zmrFields.bind(M, call, function () { return busy; });

    // A new link typed into the address bar starts the page there.
    window.addEventListener('hashchange', function () { location.reload(); });
    return call('zmr_start', ['string', 'string'], [decimalSeparator(), location.hash]).then(followNow);
  }

  var failed;
  page.ready = new Promise(function (resolve, reject) {
    failed = reject;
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

// The layout: the designed window where the reader's text fits its places, else the flowing
// column ("flow" on the root). Text the reader enlarged (a larger default size, a minimum font
// size, wider letter, word or line spacing) runs out of the window's fixed boxes or under the
// entries beside it; the page then flows rather than cut or cover it.
var zmrLayout = (function () {
  var root = document.documentElement;
  var pending = false;

  // Boxes that share more than the window's own touching edges (up to 2 px).
  function intersects(a, b) {
    return a.left < b.right - 2 && b.left < a.right - 2 && a.top < b.bottom - 2 && b.top < a.bottom - 2;
  }
  // Whether some text of the designed window is cut by its box or covered by a control.
  function cut() {
    var windowEl = document.querySelector('.window');
    if (!windowEl || getComputedStyle(windowEl).overflow !== 'hidden') return false;
    if (parseFloat(getComputedStyle(root).fontSize) > 16) return true;
    var controls = Array.prototype.map.call(windowEl.querySelectorAll('input, output'), function (c) {
      return { el: c, box: c.getBoundingClientRect() };
    });
    var texts = windowEl.querySelectorAll('.label, .choice');
    var range = document.createRange();
    for (var k = 0; k < texts.length; ++k) {
      var el = texts[k];
      if (el.getClientRects().length === 0) continue;
      // The line's own leading may stand a little over a designed box's height.
      if (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 3) return true;
      var words = el.classList.contains('choice') ? el.querySelector('span') : el;
      range.selectNodeContents(words);
      var rects = range.getClientRects();
      for (var r = 0; r < rects.length; ++r) {
        for (var c = 0; c < controls.length; ++c) {
          if (!el.contains(controls[c].el) && controls[c].box.width > 0 && intersects(rects[r], controls[c].box))
            return true;
        }
      }
    }
    return false;
  }
  function check() {
    root.classList.remove('flow');
    root.classList.toggle('flow', cut());
  }
  function later() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(function () { pending = false; check(); });
  }
  // The results bar's height, which the page keeps clear under an entry that has the focus.
  var bar = document.getElementById('results');
  if (bar && window.ResizeObserver) {
    new ResizeObserver(function () {
      var fixed = getComputedStyle(bar).position === 'fixed';
      root.style.setProperty('--bar', fixed ? Math.ceil(bar.getBoundingClientRect().height) + 'px' : '0px');
    }).observe(bar);
  }
  // A focused entry under the bar scrolls up above it, in browsers that leave scroll-padding out
  // when they bring the focus into view.
  document.addEventListener('focusin', function (e) {
    if (!bar || getComputedStyle(bar).position !== 'fixed' || bar.contains(e.target)) return;
    var top = bar.getBoundingClientRect().top;
    var box = e.target.getBoundingClientRect();
    if (box.bottom > top - 4) window.scrollBy(0, box.bottom - top + 8);
  });
  check();
  window.addEventListener('resize', later);
  if (document.fonts) document.fonts.addEventListener('loadingdone', later);
  // A style sheet a reader's tool adds (text spacing) changes the text's size.
  new MutationObserver(later).observe(document.head, { childList: true });
  return { check: later };
})();

// Keeping and sending the configuration: its link, the system's share sheet, the results as
// text, a focused result's own text, and the link and date on paper.
var zmrKeep = (function () {
  var status = document.getElementById('keep-status');
  var printed = document.getElementById('printed');
  function say(text) {
    status.textContent = text;
  }
  function copy(text, done) {
    if (!navigator.clipboard) { say('Copying is not available here.'); return; }
    navigator.clipboard.writeText(text).then(function () { say(done); }, function () {
      say('Copying is not available here.');
    });
  }
  // The results as the page shows them, a line each, with the link that gives them again.
  function resultsText() {
    var lines = [document.title];
    Array.prototype.forEach.call(document.querySelectorAll('.result-row'), function (row) {
      if (row.getClientRects().length === 0) return;
      var words = [];
      Array.prototype.forEach.call(row.children, function (el) {
        if (el.hidden || el.tagName === 'SPAN') return;
        var t = (el.tagName === 'OUTPUT' ? el.value : el.textContent).trim();
        if (t) words.push(t);
      });
      lines.push(words.join(' '));
    });
    lines.push(location.href);
    return lines.join('\n');
  }
  function linked() {
    printed.textContent = 'Link: ' + location.href + '  Printed: ' + new Date().toLocaleString();
  }
  document.getElementById('copy-link').addEventListener('click', function () {
    zmrPage.flushLink();
    copy(location.href, 'Link copied.');
  });
  var share = document.getElementById('share-link');
  if (navigator.share) {
    share.hidden = false;
    share.addEventListener('click', function () {
      navigator.share({ title: document.title, url: location.href }).catch(function () { /* the reader closed it */ });
    });
  }
  document.getElementById('copy-results').addEventListener('click', function () {
    zmrPage.flushLink();
    copy(resultsText(), 'Results copied.');
  });
  // Ctrl+C on a focused result copies that result, whatever was selected before.
  document.addEventListener('copy', function (e) {
    var el = document.activeElement;
    if (!el || el.tagName !== 'OUTPUT' || !e.clipboardData) return;
    var selection = document.getSelection();
    if (selection && !selection.isCollapsed && el.contains(selection.anchorNode) && el.contains(selection.focusNode)) return;
    e.clipboardData.setData('text/plain', el.value);
    e.preventDefault();
  });
  // A double-click on a result selects the whole number (Firefox stops a word at its separator).
  document.addEventListener('dblclick', function (e) {
    var el = e.target.closest ? e.target.closest('output') : null;
    if (el) document.getSelection().selectAllChildren(el);
  });
  window.addEventListener('beforeprint', function () {
    zmrPage.flushLink();
    linked();
  });
  linked();
  return { linked: linked };
})();
