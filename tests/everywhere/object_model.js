// The object model as a page of old JavaScript uses it. Each kind of browser runs this file unchanged: the
// one that runs it gives `plugin`, the element or the control, and `report(line)`, with `report.done()`
// for the end. Error texts differ between browsers, so only whether a call threw is reported.

function outcome(action) {
  try {
    action();
    return 'returned';
  } catch (error) {
    return 'threw';
  }
}

var points = plugin.CreatePoint3ds();
points.Add(1, 2, 3);
points.Add('4', 5, 6);
report('count ' + points.Count);
report('height of the second ' + points.Item(1).Z);
report('echo ' + plugin.echo('x'));
var failures = [
  [
    'argument of a wrong kind',
    function () {
      points.Add({}, 1, 2);
    }
  ],
  [
    'too many arguments',
    function () {
      plugin.echo(1, 2);
    }
  ],
  [
    'more arguments than any method takes',
    function () {
      plugin.echo(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    }
  ],
  [
    'unknown method',
    function () {
      points.Nothing();
    }
  ]
];
for (var i = 0; i < failures.length; i++) report(failures[i][0] + ' ' + outcome(failures[i][1]));
// A method that takes nothing ignores whatever it is given.
report(
  'twenty arguments to a method of none ' +
    outcome(function () {
      points.RemoveAll(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20);
    }) +
    ', count ' +
    points.Count
);

var point = plugin.CreatePoint2d();
point.SetValue(3, 4);
point.X = 7.5;
report('point ' + point.X + ',' + point.Y + ' ' + point);
point.note = 'hello';
report('attribute ' + point.note + ' ' + typeof point.nothing);

point.itself = point;
report('kept object ' + point.itself.X + ' ' + (plugin.CreatePoint2d() === point));

plugin.attachEvent('ontest', function () {
  report('heard');
  report.done();
});
plugin.testEvent();
report('fired');
