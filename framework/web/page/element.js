// Starts and ends the plug-in of a page element.

import { CanvasWindow } from '../../../platform/web/page/canvas_window.js';
import { wasm } from '../../../platform/web/page/module.js';
import { Listeners } from './listeners.js';
import { loadModule } from './loader.js';
import { ScriptHost, takeOutcome } from './script_objects.js';

const attachments = new WeakMap();
let lastId = 0;

// The root's method of that name, from its prototypes; undefined for a property.
function methodOf(root, name) {
  for (let prototype = Object.getPrototypeOf(root); prototype; prototype = Object.getPrototypeOf(prototype)) {
    const descriptor = Object.getOwnPropertyDescriptor(prototype, name);
    if (descriptor) return descriptor.value;
  }
  return undefined;
}

// The element answers the root object's names, but for those that the DOM gives it. Its methods are the root's,
// bound to the root.
function publish(root, element) {
  for (const name in root) {
    if (name in Object.getPrototypeOf(element)) continue;
    const method = methodOf(root, name);
    Object.defineProperty(
      element,
      name,
      method
        ? { value: method.bind(root), writable: true, configurable: true }
        : { get: () => root[name], set: (value) => (root[name] = value), configurable: true },
    );
  }
}

class Attachment {
  #id = ++lastId;
  #ended = false;
  #listeners;
  #window;
  #host;

  constructor(element) {
    this.#listeners = new Listeners(element);
    this.ready = this.#start(element).catch((error) => {
      if (!this.#ended) detach(element);
      throw error;
    });
  }

  async #start(element) {
    await loadModule();
    if (this.#ended) throw new Error('The element was detached before Orvane had loaded');
    this.#window = new CanvasWindow(this.#id, element);
    this.#host = new ScriptHost(this.#id, (name, values) => this.#listeners.post(name, values));
    publish(takeOutcome(wasm.attach(this.#id, ...this.#window.size)), element);
    return element;
  }

  end() {
    this.#ended = true;
    this.#listeners.close();
    if (this.#host) wasm.detach(this.#id);
    this.#host?.close();
    this.#window?.close();
  }
}

export async function attach(element) {
  if (!(element instanceof Element)) throw new Error('Orvane.attach needs an element of the page');
  if (!attachments.has(element)) attachments.set(element, new Attachment(element));
  return attachments.get(element).ready;
}

export function detach(element) {
  attachments.get(element)?.end();
  attachments.delete(element);
}
