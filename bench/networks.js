// What pipe networks cost to make and to walk, as they grow.

const pause = () => new Promise((resolve) => setTimeout(resolve, 20));
const DEGREES_A_METRE = 1 / 111_320;

// A grid of streets `side` pipes wide, 20 m apart, each pipe running east or north, so that a corner feeds
// them all. Answers the dataset of pipes and their count.
function streetGrid(plugin, side) {
  const pipes = plugin.Globe.DataManager.AddFileDataset('pipes.geojson');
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
  return pipes;
}

// The milliseconds of making the network and of walking it from its corner, the best of five: the least is the
// cost with the least of the machine's other work in it.
async function generateAndTrace(plugin, side) {
  const manager = plugin.Globe.DataManager;
  manager.DeleteAllDataSources();
  const pipes = streetGrid(plugin, side);
  const source = manager.CreateDataSource(`/tmp/bench${side}.gpkg`, '', '', '', '', '', 1);
  const costs = [];
  for (let round = 0; round < 5; round++) {
    await pause();
    const began = performance.now();
    const network = manager.GeneratePipelineNetwork1(source, pipes, 'grid', 0.5, 0.5, '', '', true, false);
    network.TraceUpDownAnalysis(1, false, true, false);
    network.ConnexityAnalysis(1, 2 * side * side, false, false);
    network.CloseValveAnalysis(1, false, true);
    costs.push(performance.now() - began);
    source.DeleteByName('grid');
  }
  return { count: pipes.GetAllFeatures().Count.toLocaleString('en'), milliseconds: Math.min(...costs) };
}

export async function pipeNetworks(plugin) {
  const few = await generateAndTrace(plugin, 71);
  const many = await generateAndTrace(plugin, 224);
  return [
    { what: `make and walk a network of ${few.count} pipes, ms`, value: few.milliseconds },
    {
      what: `make and walk a network of ${many.count} pipes, ms`,
      value: many.milliseconds,
      limit: 15 * few.milliseconds,
    },
  ];
}
