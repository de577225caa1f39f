// The script objects that stand for the plug-in's wrappers, and the values that pass to and from them.

import { decodeText, runtime, wasm } from '../../../platform/web/page/module.js';

const received = []; // what the module has sent and no one has taken yet
const pageValues = []; // the page's own values among the arguments of the current call
const hosts = new Map();
const classes = new Map();
const encoder = new TextEncoder();
let bytesRead = null; // what readBytes found, until takeBytes copies it

// The engine's own getters, so that no getter of the page's runs inside the module.
const getterOf = (prototype, name) => Object.getOwnPropertyDescriptor(prototype, name).get;
const typedArray = Object.getPrototypeOf(Uint8Array.prototype);
const [viewBuffer, viewOffset, viewLength] = ['buffer', 'byteOffset', 'byteLength'].map((name) =>
  getterOf(typedArray, name),
);
const bufferLength = getterOf(ArrayBuffer.prototype, 'byteLength');

// The bytes of a typed array or an ArrayBuffer, or null for anything else.
function bytesOf(value) {
  try {
    return new Uint8Array(viewBuffer.call(value), viewOffset.call(value), viewLength.call(value));
  } catch {
    try {
      return new Uint8Array(value, 0, bufferLength.call(value));
    } catch {
      return null;
    }
  }
}

// The script objects of one attached element.
export class ScriptHost {
  links = new Map(); // by the wrapper's address; null once the element is detached

  constructor(id, postEvent) {
    Object.assign(this, { id, postEvent });
    hosts.set(id, this);
  }

  close() {
    hosts.delete(this.id);
    this.links = this.postEvent = null;
  }
}

const collected = new FinalizationRegistry((link) => {
  // The wrapper may have been given a new script object since.
  if (link.host.links?.get(link.address) !== link) return;
  link.host.links.delete(link.address);
  wasm.release(link.address);
});

// A link holds its new object strongly until the task that made it has ended. Pages make objects in long
// loops, and a weak reference costs more than the call that made the object, so it waits until then.
const youngLinks = [];

function weakenYoungLinks() {
  for (const link of youngLinks) {
    collected.register(link.object, link);
    link.object = new WeakRef(link.object);
  }
  youngLinks.length = 0;
}

const objectOf = (link) => (link.object instanceof WeakRef ? link.object.deref() : link.object);

class ScriptObject {
  #link;

  constructor(host, address) {
    this.#link = { host, address, object: this };
    host.links.set(address, this.#link);
    if (youngLinks.push(this.#link) === 1) setTimeout(weakenYoungLinks);
  }

  static is(value) {
    return typeof value === 'object' && #link in value;
  }

  static addressOf(object) {
    const link = object.#link;
    if (!link.host.links) throw new Error('This object is no longer valid');
    return link.address;
  }
}

// Takes the module's answer: a result, or the message of a failure.
function takeAnswer(succeeded) {
  const answer = received.pop();
  if (pageValues.length) pageValues.length = 0;
  if (!succeeded) throw new Error(answer);
  return answer;
}

// The outcomes of a call, as web_host.h has them. Nothing and numbers come without a call back into here.
const [FAILED, SENT, UNDEFINED] = [0, 1, 2];
let numberAt;

export function takeOutcome(outcome) {
  if (outcome === FAILED || outcome === SENT) return takeAnswer(outcome === SENT);
  if (pageValues.length) pageValues.length = 0;
  if (outcome === UNDEFINED) return undefined;
  numberAt ??= wasm.answeredNumber() / Float64Array.BYTES_PER_ELEMENT;
  return runtime.HEAPF64[numberAt];
}

function putText(index, text) {
  const bytes = encoder.encode(text);
  const address = wasm.putText(index, bytes.length);
  if (!address) takeAnswer(false);
  runtime.HEAPU8.set(bytes, address);
}

function put(index, value) {
  if (typeof value === 'number') wasm.putNumber(index, value);
  else if (typeof value === 'boolean') wasm.putBool(index, value);
  else if (typeof value === 'string') putText(index, value);
  else if (value === undefined) wasm.putUndefined(index);
  else if (value === null) wasm.putNull(index);
  else if (ScriptObject.is(value)) wasm.putObject(index, ScriptObject.addressOf(value));
  else if (!wasm.putPageValue(index, pageValues.push(value) - 1)) takeAnswer(false);
}

let maxArguments;

function invoke(object, method, values) {
  const address = ScriptObject.addressOf(object);
  maxArguments ??= wasm.maxArguments();
  const count = Math.min(values.length, maxArguments);
  for (let index = 0; index < count; index++) put(index, values[index]);
  return takeOutcome(wasm.invoke(address, method, count));
}

// Everything that `send` makes the module send.
function collect(send, table) {
  const before = received.length;
  send(table);
  return received.splice(before);
}

function forEachMember(send, table, define) {
  const sent = collect(send, table);
  for (let i = 0; i < sent.length; i += 2) define(sent[i], sent[i + 1]);
}

const ignore = () => {};

function defineMembers(Class, table) {
  const define = (name, get, set = ignore) =>
    Object.defineProperty(Class.prototype, name, { get, set, enumerable: true, configurable: true });
  const checked = (object) => {
    if (object instanceof Class) return object;
    throw new TypeError('Illegal invocation');
  };

  // A method is a function of the prototype, as the DOM's are: taken from its object, it is called through
  // `call` or `bind`. Binding it at each reading cost pages that make objects in long loops a tenth of the loop.
  // It reads `arguments`, which the optimiser leaves on the stack, where rest parameters would build an array.
  forEachMember(wasm.sendMethods, table, (name, method) => {
    const { [name]: call } = {
      [name]() {
        return invoke(checked(this), method, arguments);
      },
    };
    Object.defineProperty(Class.prototype, name, {
      value: call,
      writable: true,
      enumerable: true,
      configurable: true,
    });
  });
  forEachMember(wasm.sendProperties, table, (name, property) =>
    define(
      name,
      function () {
        return takeOutcome(wasm.getProperty(ScriptObject.addressOf(checked(this)), property));
      },
      function (value) {
        const address = ScriptObject.addressOf(checked(this));
        put(0, value);
        takeOutcome(wasm.setProperty(address, property));
      },
    ),
  );
}

function reserveNames(prototype) {
  for (const name of collect(wasm.sendReservedNames)) {
    Object.defineProperty(prototype, name, { get: ignore, set: ignore });
  }
}

// Each class table becomes a class when its first object arrives.
function classOf(table) {
  if (!classes.has(table)) {
    const base = wasm.baseOf(table);
    const Class = class extends (base ? classOf(base) : ScriptObject) {};
    delete Class.prototype.constructor;
    Object.defineProperty(Class.prototype, Symbol.toStringTag, {
      value: collect(wasm.sendClassName, table)[0],
    });
    if (!base) reserveNames(Class.prototype);
    defineMembers(Class, table);
    classes.set(table, Class);
  }
  return classes.get(table);
}

export const scriptImports = {
  receiveUndefined: () => received.push(undefined),
  receiveNull: () => received.push(null),
  receiveBool: (value) => received.push(value !== 0),
  receiveNumber: (value) => received.push(value),
  receiveText: (address, length) => received.push(decodeText(address, length)),
  receivePageValue: (index) => received.push(pageValues[index]),

  receiveObject(hostId, address, table) {
    const host = hosts.get(hostId);
    const link = host.links.get(address);
    received.push((link && objectOf(link)) ?? new (classOf(table))(host, address));
  },

  postEvent(hostId, valueCount) {
    const [name, ...values] = received.splice(-valueCount - 1);
    hosts.get(hostId).postEvent(name, values);
  },

  // These two go by descriptors, so that no getter or setter of the page's runs inside the module.
  readAttribute() {
    const [object, name] = received.splice(-2);
    return pageValues.push(Object.getOwnPropertyDescriptor(object, name)?.value) - 1;
  },

  // Answers the size, or -1.
  readBytes(index) {
    bytesRead = bytesOf(pageValues[index]);
    return bytesRead && bytesRead.length <= 0x7fffffff ? bytesRead.length : -1;
  },

  takeBytes(address) {
    runtime.HEAPU8.set(bytesRead, address);
    bytesRead = null;
  },

  writeAttribute() {
    const [object, name, value] = received.splice(-3);
    Reflect.defineProperty(object, name, { value, writable: true, enumerable: true, configurable: true });
  },
};
