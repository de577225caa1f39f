// Reaching a database server: the login cannot change the connection, an unknown driver loads nothing, and
// the password is in no message and no name.

#include "engine/data/store.h"
#include "platform/odbc/odbc_login.h"
#include "tests/support/postgres_server.h"

namespace KyC {
namespace {

TEST(ServerLogin, EachValueStaysOneValue) {
  // The port is split off at the colon. A value holding ; or } is put in braces with its closing
  // brace doubled, so p;}{=w becomes {p;}}{=w}, and the Driver=x inside the database name stays
  // text.
  const Platform::DatabaseLogin login{"PostgreSQL Unicode", "db.example:5432", "a;Driver=x", "me", "p;}{=w"};
  EXPECT_EQ(
      Platform::MakeConnectionString(login),
      "Driver=PostgreSQL Unicode;Server=db.example;Port=5432;Database={a;Driver=x};Uid=me;Pwd={p;}}{=w};");
  Platform::DatabaseLogin withNul = login;
  // The length 12 keeps the bytes after the NUL. Built from the literal alone, the string would
  // end at "me" and the refusal would go untested.
  withNul.user = std::string("me\0;Driver=x", 12);
  EXPECT_EQ(Platform::MakeConnectionString(withNul), std::nullopt);
  // The password is found in its braced form, together with the braces, and as it was typed.
  EXPECT_EQ(Platform::ScrubSecret("bad Pwd={p;}}{=w}; and p;}{=w", "p;}{=w"), "bad Pwd=***; and ***");
}

TEST(ServerLogin, WhatIsRefusedSaysWhyAndNeverThePassword) {
  PostgresServer* server = PostgresServer::Get();
  ASSERT_TRUE(server);
  KyServerLogin wrong = server->GetLogin();
  // This holds the real password plus one letter, so the search for the real one at the end
  // catches a leak of either.
  wrong.password = server->GetPassword() + "x";
  KyServerLogin library = server->GetLogin();
  library.driver = "/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so";
  testing::internal::CaptureStderr();
  EXPECT_EQ(OpenServerStore(wrong, false), nullptr);
  EXPECT_EQ(OpenServerStore(library, false), nullptr);
  auto store = OpenServerStore(server->GetLogin(), true);
  ASSERT_TRUE(store);
  EXPECT_FALSE(store->Drop("absent"));
  const std::string reports = testing::internal::GetCapturedStderr();
  for (const char* reason :
       {"password authentication failed", "no driver called /usr/lib", "no dataset absent"})
    EXPECT_NE(reports.find(reason), std::string::npos) << reports;
  EXPECT_EQ(reports.find(server->GetPassword()), std::string::npos) << reports;
}

}  // namespace
}  // namespace KyC
