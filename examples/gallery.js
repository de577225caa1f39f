// Runs the scene that the address names, and shows its script beside the globe.

import { SCENES } from './scenes.js';

const element = (id) => document.getElementById(id);
const create = (tag, properties) => Object.assign(document.createElement(tag), properties);

// What a scene may add to the page.
const page = {
  button: (label, onclick) => element('buttons').append(create('button', { textContent: label, onclick })),
  say: (text) => (element('status').textContent = text),
  // A box to type in; `onchange` gets the text once the person is done.
  field: (placeholder, onchange) =>
    element('buttons').append(
      create('input', { placeholder, onchange: (event) => onchange(event.target.value.trim()) }),
    ),
  pin: (text) => element('overlay').appendChild(create('div', { className: 'pin', textContent: text })),
};

const TOKENS = {
  comment: /\/\/.*/,
  text: /'[^'\n]*'|`[^`]*`/,
  keyword: /\b(?:async|await|const|default|else|export|for|function|if|import|let|of|return)\b/,
  number: /\b\d[\d_.e]*\b/,
  name: /(?<=\.)[A-Z]\w*/,
};

function highlight(source) {
  const kinds = Object.keys(TOKENS);
  const anyToken = new RegExp(kinds.map((kind) => `(${TOKENS[kind].source})`).join('|'));
  // Splitting gives plain text, then one entry for each kind, and so on.
  return source.split(anyToken).flatMap((piece, i) => {
    const kind = kinds[(i % (kinds.length + 1)) - 1];
    return !piece ? [] : kind ? create('span', { className: kind, textContent: piece }) : piece;
  });
}

let current;

async function show() {
  const scene = (current = SCENES.find(({ id }) => `#${id}` === location.hash) ?? SCENES[0]);
  for (const link of element('scenes').children) link.ariaCurrent = link.hash === `#${scene.id}`;
  element('about').textContent = scene.about;

  const path = `./scenes/${scene.id}.js`;
  const [script, source] = await Promise.all([import(path), fetch(path).then((response) => response.text())]);
  if (scene !== current) return;
  element('source').replaceChildren(...highlight(source));

  // Every scene starts with a new plug-in.
  Orvane.detach(element('globe'));
  for (const id of ['buttons', 'status', 'overlay']) element(id).replaceChildren();
  await script.default(await Orvane.attach(element('globe')), page);
  document.body.dataset.running = scene.id;
}

function showOrExplain() {
  show().catch((error) => {
    page.say(error.message);
    console.error(error);
  });
}

element('scenes').append(
  ...SCENES.map(({ id, title }) => create('a', { href: `#${id}`, textContent: title })),
);
addEventListener('hashchange', showOrExplain);
showOrExplain();
