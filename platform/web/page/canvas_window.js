// The page's side of CanvasWindow: a canvas that fills an element, with its GL context and timers.

import { forwardInput } from './input.js';
import { runtime, wasm } from './module.js';

// By the identifiers of Platform::Cursor.
const CURSORS = {
  201: 'copy',
  202: 'crosshair',
  203: 'move',
  204: 'grab',
  205: 'grabbing',
  206: 'all-scroll',
  207: 'pointer',
  208: 'crosshair',
  209: 'zoom-in',
  210: 'not-allowed',
  211: 'cell',
};

// Size containment keeps the canvas's own pixel count from ever feeding back into the layout.
const CANVAS_STYLE = `display: block; width: 100%; height: 100%; outline: none;
  contain: size; contain-intrinsic-size: 300px 150px`;

// An <object> that shows its children is inline, and would ignore its width and height. Any rule of the page's own
// outweighs this one.
const ELEMENT_STYLE = new CSSStyleSheet();
ELEMENT_STYLE.replaceSync(':where(object:not([hidden]):has(> canvas.orvane)) { display: inline-block }');

function adoptElementStyle(element) {
  for (const { adoptedStyleSheets: sheets } of [document, element.getRootNode()]) {
    if (sheets && !sheets.includes(ELEMENT_STYLE)) sheets.push(ELEMENT_STYLE);
  }
}

const windows = new Map();

export class CanvasWindow {
  #id;
  #canvas = Object.assign(document.createElement('canvas'), { className: 'orvane', tabIndex: 0 });
  #gl;
  #context;
  #timers = new Map();
  #frame;
  #closing = new AbortController();

  constructor(id, element) {
    this.#id = id;
    this.#gl = this.#canvas.getContext('webgl2', { alpha: false, antialias: false, stencil: true });
    if (!this.#gl) throw new Error('Orvane needs WebGL 2, which this browser does not offer');
    this.#context = runtime.GL.registerContext(this.#gl, {
      majorVersion: 2,
      enableExtensionsByDefault: false,
    });

    adoptElementStyle(element);
    this.#canvas.style.cssText = CANVAS_STYLE;
    element.prepend(this.#canvas);
    this.size = this.#measure();
    this.#listen();
    windows.set(id, this);
    this.#scheduleTick();
  }

  close() {
    windows.delete(this.#id);
    cancelAnimationFrame(this.#frame);
    this.#closing.abort();
    this.#canvas.remove();
    runtime.GL.makeContextCurrent(0);
    runtime.GL.deleteContext(this.#context);
    // A page may have only a few contexts, so this one cannot wait for the garbage collector.
    this.#gl.getExtension('WEBGL_lose_context')?.loseContext();
  }

  makeCurrent(width, height) {
    if (this.#canvas.width !== width) this.#canvas.width = width;
    if (this.#canvas.height !== height) this.#canvas.height = height;
    runtime.GL.makeContextCurrent(this.#context);
    return !this.#gl.isContextLost();
  }

  startTimer(timer, period) {
    this.#timers.set(timer, { period, last: -Infinity });
  }

  setCursor(cursor) {
    this.#canvas.style.cursor = CURSORS[cursor] ?? 'default';
  }

  #listen() {
    const on = (type, listener) =>
      this.#canvas.addEventListener(type, listener, { signal: this.#closing.signal, passive: false });
    this.keysDown = forwardInput(this.#id, this.#canvas, on);
    // The first paint finds the context gone and forgets its objects; the second makes them again.
    on('webglcontextlost', (event) => {
      event.preventDefault();
      wasm.paint(this.#id);
    });
    on('webglcontextrestored', () => wasm.paint(this.#id));
  }

  #measure() {
    return [this.#canvas.clientWidth, this.#canvas.clientHeight, devicePixelRatio];
  }

  // Timers go off with the display's frames: drawing more often is never seen, and a hidden page rests.
  #scheduleTick() {
    this.#frame = requestAnimationFrame((now) => {
      this.#scheduleTick();
      this.#followSize();
      for (const [timer, state] of this.#timers) {
        if (now - state.last < state.period / 2) continue;
        state.last = now;
        wasm.timer(this.#id, timer);
      }
    });
  }

  #followSize() {
    const size = this.#measure();
    if (size.every((value, i) => value === this.size[i])) return;
    this.size = size;
    wasm.resize(this.#id, ...size);
  }
}

// Emscripten never hands out a GL name twice, so its tables would grow for as long as the page lives.
export function reuseGlNames() {
  runtime.GL.counter = Infinity; // it takes any name from here on for invalid
  runtime.GL.getNewId = (table) => {
    const free = table.indexOf(null, 1);
    return free > 0 ? free : Math.max(table.length, 1);
  };
}

export const canvasImports = {
  now: () => performance.now() / 1000,
  makeCurrent: (id, width, height) => windows.get(id).makeCurrent(width, height),
  startTimer: (id, timer, period) => windows.get(id).startTimer(timer, period),
  setCursor: (id, cursor) => windows.get(id).setCursor(cursor),
  isKeyDown: (id, key) => windows.get(id).keysDown.has(key),
};
