// The page's listeners for the events of one element.

const withoutOn = (name) => String(name).replace(/^on/, '');

export class Listeners {
  #element;
  #byName = new Map();

  // The element's own listener methods go on serving its DOM events as well.
  constructor(element) {
    this.#element = element;
    const dom = EventTarget.prototype;
    element.attachEvent = (name, listener) => void this.#of(name).add(listener);
    element.detachEvent = (name, listener) => void this.#of(name).delete(listener);
    element.addEventListener = (...values) => {
      dom.addEventListener.apply(element, values);
      element.attachEvent(...values);
    };
    element.removeEventListener = (...values) => {
      dom.removeEventListener.apply(element, values);
      element.detachEvent(...values);
    };
  }

  // Delivers once the running script has returned, to those who listened when it was fired and still do.
  post(name, values) {
    const listeners = this.#of(name);
    for (const listener of listeners) {
      // A task of its own for each, so that one that throws is reported and stops no other.
      queueMicrotask(() => listeners.has(listener) && listener?.apply(this.#element, values));
    }
  }

  close() {
    for (const listeners of this.#byName.values()) listeners.clear();
    for (const method of ['attachEvent', 'detachEvent', 'addEventListener', 'removeEventListener']) {
      delete this.#element[method];
    }
  }

  #of(name) {
    const key = withoutOn(name);
    if (!this.#byName.has(key)) this.#byName.set(key, new Set());
    return this.#byName.get(key);
  }
}
