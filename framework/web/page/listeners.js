// The page's listeners for the events of one element.

const withoutOn = (name) => String(name).replace(/^on/, '');

// Events are delivered as soon as the running script has returned. But only once in a task: a listener that
// causes its own event must not keep the browser from drawing.
const waiting = [];
const nextTask = new MessageChannel();
let resting = true;

function deliver() {
  resting = waiting.length === 0;
  if (resting) return;
  nextTask.port2.postMessage(null);
  for (const dispatch of waiting.splice(0)) dispatch();
}
nextTask.port1.onmessage = deliver;

function enqueue(dispatch) {
  waiting.push(dispatch);
  if (resting) queueMicrotask(deliver);
  resting = false;
}

const METHODS = ['attachEvent', 'detachEvent', 'addEventListener', 'removeEventListener'];

export class Listeners {
  #element;
  #target = new EventTarget(); // which brings listener options, and reports a listener that throws
  #adapters = new WeakMap();

  // The element's own listener methods go on serving its DOM events as well.
  constructor(element) {
    this.#element = element;
    const onPlugin = (method) => (name, listener, options) =>
      this.#target?.[method](withoutOn(name), listener && this.#adapt(listener), options);
    const onBoth =
      (method) =>
      (...values) => {
        EventTarget.prototype[method].apply(element, values);
        onPlugin(method)(...values);
      };
    element.attachEvent = onPlugin('addEventListener');
    element.detachEvent = onPlugin('removeEventListener');
    element.addEventListener = onBoth('addEventListener');
    element.removeEventListener = onBoth('removeEventListener');
  }

  post(name, values) {
    enqueue(() => this.#target?.dispatchEvent(new CustomEvent(withoutOn(name), { detail: values })));
  }

  close() {
    this.#target = null;
    for (const method of METHODS) delete this.#element[method];
  }

  // Listeners take the event's values as their arguments.
  #adapt(listener) {
    if (!this.#adapters.has(listener)) {
      this.#adapters.set(listener, ({ detail }) => {
        if (!this.#target) return; // an earlier listener detached the plug-in
        if (typeof listener === 'function') listener.apply(this.#element, detail);
        else listener.handleEvent(...detail);
      });
    }
    return this.#adapters.get(listener);
  }
}
