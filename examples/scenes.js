// Each scene is the script scenes/ID.js.
export const SCENES = [
  {
    id: 'earth',
    title: 'The earth',
    about:
      'Drag to spin, turn the wheel to zoom, and drag with the right button to tilt. The arrow keys pan.',
  },
  {
    id: 'markers',
    title: 'Markers and labels',
    about: 'Icons and names make way for each other. Zoom out and in to see them go and come.',
  },
  {
    id: 'lines',
    title: 'Lines and polygons',
    about: 'Line types, a great circle with arrows, a polygon with a hole, and a buffer of 250 km.',
  },
  {
    id: 'tiles',
    title: 'Tiles',
    about:
      'A layer of map tiles from a folder. Type the address of any tile server, with {z}, {x} and {y} in it, to lay its tiles over them.',
  },
  {
    id: 'countries',
    title: 'Countries',
    about: 'One GeoJSON file as a layer. It carries its own colours and names.',
  },
  {
    id: 'buildings',
    title: 'Buildings',
    about: 'A town of extruded polygons. A ring inside another is a hole, and here a courtyard.',
  },
  {
    id: 'pipes',
    title: 'Pipes',
    about: 'A line with a pipe style is a tube with rounded corners. Arrows show which way it flows.',
  },
  {
    id: 'pipe_network',
    title: 'Pipe network',
    about:
      "A street's water network, made from its pipes, with valves placed on it. Click a pipe to see the valves to shut and what runs dry.",
  },
  {
    id: 'dug_street',
    title: 'Dug street',
    about:
      'Water pipes and a sewer lie under a street, and a pit is dug over a joint. See through the ground to follow them.',
  },
  {
    id: 'models',
    title: 'Models and water',
    about: 'Over seven hundred glTF models from six files, around moving water. The boat follows a route.',
  },
  {
    id: 'flights',
    title: 'Flights',
    about: 'A flight carries an id, and tells the page whether it arrived. Click the globe to stop one.',
  },
  {
    id: 'circling',
    title: 'Circling',
    about: 'The camera circles a place, or turns where it stands.',
  },
  {
    id: 'editor',
    title: 'Editor',
    about:
      'Select, move, draw, delete, undo and redo. Control-click adds to the selection; the Delete key removes it.',
  },
  {
    id: 'measuring',
    title: 'Measuring',
    about: 'Distances, areas and heights, measured with the mouse on the WGS 84 ellipsoid.',
  },
  {
    id: 'mountains',
    title: 'Mountains',
    about:
      'A grid of heights, shaded by the light. Green is the ground that can be seen from the eye on the peak, red the ground hidden from it. Double-click to move the eye.',
  },
  {
    id: 'weather',
    title: 'Weather at sea',
    about:
      "A ferry's wake and a helicopter's wash on the ocean, in rain under drifting clouds. The bar at the bottom tells where the pointer is.",
  },
  {
    id: 'camera_tour',
    title: 'Camera tour',
    about:
      'An animation page plays by the clock: a van drives the street, a tower grows from its foot, and the camera flies between views, rising on the way.',
  },
  {
    id: 'pins',
    title: 'Page elements',
    about: "The page's own elements follow places on the globe. Double-click to add one.",
  },
  {
    id: 'fire_and_water',
    title: 'Fire and water',
    about: 'A camp fire with sparks and smoke, and a fountain beside it, all of particles.',
  },
];
