// Passes a canvas's mouse and keyboard on to the module, in the form that Windows gives them.

import { wasm } from './module.js';

const BUTTONS = [0, 2, 1]; // browsers count left, middle, right; the framework left, right, middle
const OTHER_BUTTON = 3;
const ARROW_KEYS = [37, 38, 39, 40];

const position = (event) => [event.offsetX, event.offsetY];
const modifiers = (event) => (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0);
const buttonValues = (event) => [BUTTONS[event.button] ?? OTHER_BUTTON, ...position(event), modifiers(event)];

// 120 for a notch away from the person.
const wheelDelta = (event) => event.wheelDeltaY ?? -event.deltaY * (event.deltaMode ? 40 : 1.2);

function forwardMouse(id, canvas, on) {
  // A drag goes on outside the canvas.
  on('pointerdown', (event) => event.isTrusted && canvas.setPointerCapture(event.pointerId));
  on('mousedown', (event) => {
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    const isSecondPress = event.detail > 0 && event.detail % 2 === 0;
    (isSecondPress ? wasm.mouseDoubleClick : wasm.mouseDown)(id, ...buttonValues(event));
  });
  on('mouseup', (event) => wasm.mouseUp(id, ...buttonValues(event)));
  on('mousemove', (event) => wasm.mouseMove(id, ...position(event)));
  on('mouseleave', () => wasm.mouseLeave(id));
  on('contextmenu', (event) => event.preventDefault());
  on('wheel', (event) => {
    event.preventDefault();
    wasm.mouseWheel(id, ...position(event), wheelDelta(event));
  });
}

function forwardKeys(id, on) {
  const keysDown = new Set();
  const release = (key) => {
    keysDown.delete(key);
    wasm.keyUp(id, key);
  };
  on('keydown', (event) => {
    if (ARROW_KEYS.includes(event.keyCode)) event.preventDefault();
    keysDown.add(event.keyCode);
    wasm.keyDown(id, event.keyCode);
  });
  on('keyup', (event) => release(event.keyCode));
  // No key-up comes for a key that is held while the focus moves away.
  on('blur', () => keysDown.forEach(release));
  return keysDown;
}

// `on(type, listener)` listens on the canvas. Answers the live set of the keys that are down.
export function forwardInput(id, canvas, on) {
  forwardMouse(id, canvas, on);
  return forwardKeys(id, on);
}
