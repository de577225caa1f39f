// The scene server: a workspace at /scene.json, fetched with a login, and the network events.

#include "engine/globe/workspace/scene_server.h"

#include <cstdlib>

#include "tests/native/camera_fixture.h"
#include "tests/support/tile_server.h"

namespace {

// Has the globe connect to a local TileServer that holds a workspace, a layer and a terrain, and
// checks what gets loaded, which events fire and which connections are refused. The fixture puts
// all three behind a login. Tests of a stall or a bad path serve /scene.json anew without one, so
// that a missing login cannot be the reason for the refusal.
constexpr char kCity[] = R"({"type":"FeatureCollection","features":[
  {"type":"Feature","properties":{"name":"Bern"},"geometry":{"type":"Point","coordinates":[7.45,46.95]}}]})";
constexpr char kGrid[] = "ncols 2\nnrows 2\nxllcorner 7\nyllcorner 46\ncellsize 1\n100 200\n300 400\n";
// The dot segment must be resolved away, since the layer is served, and named in its event, as
// /data/city.geojson.
constexpr char kScene[] = R"({"orvane":"workspace","version":1,
  "layers":[{"kind":"file","path":"data/./city.geojson"}],"terrains":[{"path":"hill.asc"}]})";

class SceneServer : public CameraFixture {
 protected:
  SceneServer() {
    // The layer and the terrain ask for the login as well, so it has to go with their requests
    // too.
    for (const auto& [path, body] :
         {std::pair{"/scene.json", kScene}, {"/data/city.geojson", kCity}, {"/hill.asc", kGrid}})
      server.Serve(path, {.body = body, .login = "ada:s3cret;}"});
  }
  // timeoutSeconds is static and outlives the test, so the value noted when the fixture was made
  // is put back.
  void TearDown() override { KyC::KySceneServer::timeoutSeconds = timeout_; }

  std::string Port() const { return server.Url().substr(server.Url().rfind(':') + 1); }
  Script Connect(const std::string& host, const std::string& user, const std::string& password,
                 int port = 0) {
    return globe.Call("ConnectServer", host, port ? port : std::stoi(Port()), user, password);
  }

  TileServer server;
  double timeout_ = KyC::KySceneServer::timeoutSeconds;
};

TEST_F(SceneServer, TheRightLoginBringsTheSceneAndFiresTheNetworkEvents) {
  ASSERT_EQ(Connect("127.0.0.1", "ada", "s3cret;}"), true);
  EXPECT_EQ(globe["Layers"]["Count"].Number(), 1);
  EXPECT_EQ(globe["Layers"].Call("Item", 0).Call("GetFeatureByIndex", 0)["Name"].Text(), "Bern");
  EXPECT_EQ(globe["Terrains"]["Count"].Number(), 1);

  const Events layers = TakeEvents("onFireAfterNetLayerAdd");
  ASSERT_EQ(layers.size(), 1u);
  EXPECT_EQ(layers[0][0]["Name"].Text(), server.Url() + "/data/city.geojson");
  EXPECT_EQ(TakeEvents("onFireAfterNetTerrainAdd").size(), 1u);
  EXPECT_EQ(TakeEvents("onFireAfterNetSceneAdd").size(), 1u);
  // The port is taken to its low 16 bits.
  EXPECT_EQ(Connect("http://localhost", "ada", "s3cret;}", std::stoi(Port()) + 65536), true);
}

TEST_F(SceneServer, AWrongLoginOrAStallAnswersFalseAndChangesNothing) {
  // This shape must still be there after the three failed connections.
  Show(Shape("GeoPolyline3D", {{{7, 46, 0}, {8, 47, 0}}}));
  EXPECT_EQ(Connect("127.0.0.1", "ada", "wrong"), false);
  EXPECT_EQ(Connect("127.0.0.1", "", ""), false);
  // Half a second against a delay of 60 means that the timeout has to end the request.
  KyC::KySceneServer::timeoutSeconds = 0.5;
  server.Serve("/scene.json", {.body = kScene, .delaySeconds = 60});
  EXPECT_EQ(Connect("127.0.0.1", "", ""), false);
  EXPECT_NE(globe["MemoryLayer"].Call("GetFeatureByIndex", 0), kNull);
  EXPECT_TRUE(TakeEvents("onFireAfterNetSceneAdd").empty());
}

TEST_F(SceneServer, PathsThatLeaveTheServerAreRefused) {
  for (const char* path : {"../secret.geojson", "/etc/passwd", "file:///etc/passwd",
                           "http://elsewhere/x.geojson", "data/%2e%2e/%2E%2E/x.geojson", "C:\\\\x.geojson",
                           "data/..%2F..%2Fx.geojson", "data/..%5c..%5Cx.geojson"}) {
    server.Serve(
        "/scene.json",
        {.body = std::string(R"({"orvane":"workspace","version":1,"layers":[{"kind":"file","path":")") +
                 path + "\"}]}"});
    EXPECT_EQ(Connect("127.0.0.1", "", ""), false) << path;
  }
  EXPECT_EQ(globe["Layers"]["Count"].Number(), 0);
  // Not even asked for, since a server may take an escaped separator for one.
  EXPECT_EQ(server.CountOf("/data/..%2F..%2Fx.geojson"), 0);
  EXPECT_EQ(server.CountOf("/data/..%5c..%5Cx.geojson"), 0);
}

// Through a proxy that is the test's server, a host that is not this machine can be reached over plain http.
TEST_F(SceneServer, ALoginOverPlainHttpToAnotherHostIsRefusedBeforeAnythingIsSent) {
  const std::string remote = "http://scenes.example.org/scene.json";
  // Served under its whole address, because a request through a proxy names the host as well as
  // the path.
  server.Serve(remote, {.body = R"({"orvane":"workspace","version":1})"});
  setenv("http_proxy", server.Url().c_str(), 1);
  // 80 + 65536 has 80 in its low 16 bits. With no login the plain request is let through, and it
  // is the one counted at the end.
  EXPECT_EQ(Connect("scenes.example.org", "", "", 80 + 65536), true);
  EXPECT_EQ(Connect("scenes.example.org", "ada", "s3cret;}", 80), false);
  // A failed EXPECT does not leave the test, so this line is still reached and later tests do not
  // go through the proxy.
  unsetenv("http_proxy");
  EXPECT_EQ(server.CountOf(remote), 1);
}

}  // namespace
