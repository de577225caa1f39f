// What pipe networks cost to make and to walk, as they grow.

const pause = () => new Promise((resolve) => setTimeout(resolve, 20));
const DEGREES_A_METRE = 1 / 111_320;

// A grid of streets `side` pipes wide, 20 m apart, each pipe running east or north, so that a corner feeds
// them all.
function streetGrid(plugin, file, side) {
  const pipes = plugin.Globe.DataManager.AddFileDataset(file);
  const place = (east, north) => [8 + east * 20 * DEGREES_A_METRE, 47 + north * 20 * DEGREES_A_METRE, 0];
  const lay = (from, to) => {
    const points = plugin.CreatePoint3ds();
    points.Add(...from);
    points.Add(...to);
    const line = plugin.CreateGeoPolyline3D();
    line.AddPart(points);
    pipes.CreateFeature().Geometry = line;
  };
  for (let east = 0; east <= side; east++) {
    for (let north = 0; north <= side; north++) {
      if (east < side) lay(place(east, north), place(east + 1, north));
      if (north < side) lay(place(east, north), place(east, north + 1));
    }
  }
  return { side, pipes, count: pipes.GetAllFeatures().Count.toLocaleString('en'), costs: [] };
}

// The milliseconds of making the grid's network and of walking it from its corner.
async function generateAndTrace(plugin, source, grid) {
  await pause();
  const began = performance.now();
  const network = plugin.Globe.DataManager.GeneratePipelineNetwork1(
    source,
    grid.pipes,
    'grid',
    0.5,
    0.5,
    '',
    '',
    true,
    false,
  );
  network.TraceUpDownAnalysis(1, false, true, false);
  network.ConnexityAnalysis(1, 2 * grid.side * grid.side, false, false);
  network.CloseValveAnalysis(1, false, true);
  grid.costs.push(performance.now() - began);
  source.DeleteByName('grid');
}

// The best of five rounds for each size: the least is the cost with the least of the machine's other work
// in it. The sizes take turns, so that both meet the same load.
export async function pipeNetworks(plugin) {
  const manager = plugin.Globe.DataManager;
  manager.DeleteAllDataSources();
  const few = streetGrid(plugin, 'few_pipes.geojson', 71);
  const many = streetGrid(plugin, 'many_pipes.geojson', 224);
  const source = manager.CreateDataSource('/tmp/bench.gpkg', '', '', '', '', '', 1);
  for (let round = 0; round < 5; round++) {
    await generateAndTrace(plugin, source, few);
    await generateAndTrace(plugin, source, many);
  }
  const best = (grid) => Math.min(...grid.costs);
  return [
    { what: `make and walk a network of ${few.count} pipes, ms`, value: best(few) },
    { what: `make and walk a network of ${many.count} pipes, ms`, value: best(many), limit: 15 * best(few) },
  ];
}
