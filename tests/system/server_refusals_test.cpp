#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/program.h"

// What the server refuses, as the office's IT person meets it: books that the role "contabilidad" made from the
// account "daemon", and a clerk's role "auxiliar" that the account "nobody" uses, each with its own ~/.pgpass
// and none of the server's variables of the tests. The tests run as root, which can be either, and is the
// server's administrator through those variables.
namespace talverin::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

const std::string kPort = std::getenv("PGPORT") ? std::getenv("PGPORT") : "5432";
const std::string kServer = "localhost:" + kPort;
const std::string kBooks = "postgresql://auxiliar@" + kServer + "/negados";

std::string AsAccount(const std::string& account, const std::string& home) {
  return "setpriv --reuid=" + account + " --regid=" + (account == "nobody" ? "nogroup" : account) +
         " --clear-groups env -u PGHOST -u PGPORT -u PGUSER -u PGPASSWORD -u PGDATABASE HOME=$PWD/" + home +
         " ";
}

const std::string kOwner = AsAccount("daemon", "dueño"), kClerk = AsAccount("nobody", "auxiliar");

std::string PasswordFile(const std::string& home, const std::string& line) {
  return "echo '" + line + "' > " + home + "/.pgpass && chmod 600 " + home + "/.pgpass\n";
}

const std::string kTrialBalance =
    "talverin run Vorb2:WinRptSACP --company 01 --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=4 "
    "--output auxiliar/balance.txt --db ";

class ServerRefusals : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const Outcome made = Shell(
        "chmod 755 . && mkdir dueño auxiliar && chown daemon dueño && chown nobody auxiliar\n"
        "psql -q -c \"CREATE ROLE contabilidad LOGIN CREATEDB PASSWORD 'clave del dueño'\" "
        "-c \"CREATE ROLE auxiliar LOGIN PASSWORD 'clave de auxiliar'\"\n"
        "psql -q -c 'CREATE DATABASE vacia'\n" +
            kOwner + "sh -c \"" + PasswordFile("dueño", kServer + ":*:contabilidad:clave del dueño") + "\"\n" +
            kOwner + "talverin demo --movements 300 --db postgresql://contabilidad@" + kServer + "/negados\n" +
            "psql -q -d negados -c \"INSERT INTO USU (USUARIO, GRUPO) VALUES ('auxiliar', 'ADM')\"",
        *folder_);
    ASSERT_EQ(made.status, 0) << made.errors;
  }

  static void TearDownTestSuite() { delete folder_; }

  static Outcome Run(const std::string& command) { return Shell(command, *folder_); }

  // The clerk's rights on the tables, given afresh by the administrator, and the clerk's ~/.pgpass.
  static void Grant(const std::string& grants, const std::string& password = "clave de auxiliar") {
    const Outcome granted =
        Run("psql -q -d negados -c 'REVOKE ALL ON ALL TABLES IN SCHEMA public FROM auxiliar' " + grants + "\n" +
            kClerk + "sh -c \"" + PasswordFile("auxiliar", kServer + ":*:auxiliar:" + password) + "\"");
    ASSERT_EQ(granted.status, 0) << granted.errors;
  }

  static inline Folder* folder_ = new Folder;
};

// Our words first, on one line, and the server's only as a detail after them, with none of its codes.
MATCHER(IsOneRefusalInOurWords, "") {
  const std::string& errors = arg.errors;
  const std::size_t detail = errors.find(" (detalle: ");
  return arg.status == 1 && std::ranges::count(errors, '\n') == 1 && detail != errors.npos &&
         errors.find("permission denied") > detail && errors.find("FATAL") == errors.npos &&
         !testing::Value(errors, testing::ContainsRegex("42501|28P01|28000|3D000|42P01|08006|08001|57P01"));
}

TEST_F(ServerRefusals, SayWhatWasRefusedWhereAndWhatToDo) {
  const std::string on_the_books = " de la base negados del servidor " + kServer;
  const struct {
    const char* what;
    std::string grants, password, books;
    std::vector<std::string> said;
  } cases[] = {
      {"no rights",
       "",
       "clave de auxiliar",
       kBooks,
       {"El rol auxiliar no tiene permiso para leer la tabla USU" + on_the_books,
        "GRANT SELECT ON USU TO auxiliar", "GRANT SELECT ON ALL TABLES IN SCHEMA public TO auxiliar",
        "(detalle: permission denied for table usu)"}},
      {"the rights table alone",
       "-c 'GRANT SELECT ON USU TO auxiliar'",
       "clave de auxiliar",
       kBooks,
       {"El rol auxiliar no tiene permiso para leer la tabla EPR" + on_the_books,
        "GRANT SELECT ON EPR TO auxiliar"}},
      {"every table but the balances",
       "-c 'GRANT SELECT ON ALL TABLES IN SCHEMA public TO auxiliar' -c 'REVOKE SELECT ON SAC FROM auxiliar'",
       "clave de auxiliar",
       kBooks,
       {"Vorb2:RptSACP: El rol auxiliar no tiene permiso para leer la tabla SAC" + on_the_books,
        "GRANT SELECT ON SAC TO auxiliar"}},
      {"a wrong password",
       "",
       "otra",
       kBooks,
       {"El servidor " + kServer + " no aceptó la contraseña del rol auxiliar", "~/.pgpass", "PGPASSWORD",
        "(detalle: password authentication failed"}},
      {"no password at hand",
       "",
       "",
       kBooks,
       {"Falta la contraseña del rol auxiliar en el servidor " + kServer,
        "~/.pgpass, en la línea " + kServer + ":negados:auxiliar:CONTRASEÑA", "PGPASSWORD"}},
      {"a missing database",
       "",
       "clave de auxiliar",
       "postgresql://auxiliar@" + kServer + "/noexiste",
       {"La base noexiste no existe en el servidor " + kServer, "talverin init",
        "(detalle: database \"noexiste\" does not exist)"}},
      {"a database without the books",
       "",
       "clave de auxiliar",
       "postgresql://auxiliar@" + kServer + "/vacia",
       {"La base vacia del servidor " + kServer + " no tiene la tabla USU de los libros", "talverin init"}},
      {"no server at the port",
       "",
       "clave de auxiliar",
       "postgresql://auxiliar@localhost:1/negados",
       {"Sin conexión con el servidor localhost:1: no está en marcha o no se alcanza"}},
  };
  for (const auto& refused : cases) {
    Grant(refused.grants, refused.password);
    const Outcome outcome = Run(kClerk + kTrialBalance + refused.books);
    EXPECT_THAT(outcome, IsOneRefusalInOurWords()) << refused.what << ": " << outcome.errors;
    EXPECT_THAT(outcome.errors, testing::StartsWith(refused.said.front())) << refused.what;
    for (const std::string& words : refused.said) EXPECT_THAT(outcome.errors, HasSubstr(words)) << refused.what;
    if (refused.books.find(":1/") == std::string::npos) {
      EXPECT_THAT(outcome.errors, Not(HasSubstr("Sin conexión"))) << refused.what;
    }
    EXPECT_EQ(FileContents(folder_->path() + "/auxiliar/balance.txt"), "") << refused.what;
  }
}

TEST_F(ServerRefusals, EndOnceTheClerkMayReadWhateverTheFormOfTheAddress) {
  Grant("-c 'GRANT SELECT ON ALL TABLES IN SCHEMA public TO auxiliar'");
  for (const std::string& books : {kBooks, "Postgres://auxiliar@" + kServer + "/negados",
                                   "'host=localhost port=" + kPort + " user=auxiliar dbname=negados'"}) {
    const Outcome outcome = Run(kClerk + kTrialBalance + books);
    EXPECT_EQ(outcome.status, 0) << books << ": " << outcome.errors;
    EXPECT_THAT(FileContents(folder_->path() + "/auxiliar/balance.txt"), HasSubstr("Balance de Prueba"))
        << books;
    Run("rm -f auxiliar/balance.txt");
  }
}

TEST_F(ServerRefusals, ATableMadeLaterIsReadUnderTheOwnersDefaultPrivileges) {
  Grant("");
  const std::string owner_psql = kOwner + "psql -q postgresql://contabilidad@" + kServer + "/negados ";
  const Outcome outcome =
      Run(owner_psql +
          "-c 'GRANT SELECT ON ALL TABLES IN SCHEMA public TO auxiliar' -c 'ALTER DEFAULT PRIVILEGES IN "
          "SCHEMA public GRANT SELECT ON TABLES TO auxiliar' -c 'CREATE TABLE NOTAS (TEXTO TEXT)'\n" +
          kClerk + "psql -At " + kBooks + " -c 'SELECT COUNT(*) FROM NOTAS'\n" + kClerk + "psql -At " + kBooks +
          " -c \"INSERT INTO NOTAS VALUES ('no')\"");
  EXPECT_EQ(outcome.out, "0\n");
  EXPECT_THAT(outcome.errors, HasSubstr("permission denied for table notas"));
}

TEST_F(ServerRefusals, InitSaysWhatItMadeOrWhatToDo) {
  Run("psql -q -c \"CREATE DATABASE ajena OWNER contabilidad\"");
  const std::string role_cannot = "El rol auxiliar no puede crear ";
  const struct {
    std::string account, books;
    std::vector<std::string> said;
  } cases[] = {
      {kClerk,
       "postgresql://auxiliar@" + kServer + "/propios",
       {role_cannot + "la base propios en el servidor " + kServer, "ALTER ROLE auxiliar CREATEDB",
        "CREATE DATABASE propios OWNER auxiliar"}},
      {kClerk,
       "postgresql://auxiliar@" + kServer + "/ajena",
       {role_cannot + "tablas en la base ajena del servidor " + kServer,
        "ALTER DATABASE ajena OWNER TO auxiliar", "GRANT CREATE ON SCHEMA public TO auxiliar"}},
      {AsAccount("daemon", "sin_clave"),
       "postgresql://contabilidad@" + kServer + "/propios",
       {"Falta la contraseña del rol contabilidad en el servidor " + kServer, "~/.pgpass", "PGPASSWORD"}},
  };
  Grant("");
  const auto expect_refused = [](const Outcome& outcome, const std::vector<std::string>& said) {
    EXPECT_THAT(outcome, IsOneRefusalInOurWords()) << outcome.errors;
    EXPECT_THAT(outcome.errors, testing::StartsWith(said.front()));
    for (const std::string& words : said) EXPECT_THAT(outcome.errors, HasSubstr(words));
  };
  for (const auto& refused : cases)
    expect_refused(Run(refused.account + "talverin init --db " + refused.books), refused.said);
  // Where the server cannot be asked whether the database exists, that is why init cannot make it.
  expect_refused(
      Run("psql -q -c 'REVOKE CONNECT ON DATABASE postgres FROM PUBLIC'\n" + kClerk +
          "talverin init --db postgresql://auxiliar@" + kServer +
          "/propios; status=$?\npsql -q -c 'GRANT CONNECT ON DATABASE postgres TO PUBLIC'\nexit $status"),
      {"La base propios no existe, y para crearla talverin entra antes en la base postgres del servidor. "
       "El rol auxiliar no tiene permiso para entrar en la base postgres del servidor " +
           kServer,
       "GRANT CONNECT ON DATABASE postgres TO auxiliar", "quien lo administre puede crearla vacía"});
  EXPECT_EQ(Run("psql -At -c \"SELECT COUNT(*) FROM pg_database WHERE datname = 'propios'\"").out, "0\n");

  const Outcome made = Run(kOwner + "talverin init --db postgresql://contabilidad@" + kServer + "/propios");
  EXPECT_EQ(made.status, 0) << made.errors;
  EXPECT_EQ(made.out,
            "Se crearon los libros propios en " + kServer +
                ": 35 tablas vacías, salvo la fila RPT:Logo, y todos los derechos para contabilidad\n");
  EXPECT_EQ(made.errors, "");
  EXPECT_EQ(Run("psql -At -d propios -c 'SELECT USUARIO, GRUPO FROM USU' -c 'SELECT COUNT(*) FROM "
                "information_schema.tables WHERE table_schema = CURRENT_SCHEMA'")
                .out,
            "contabilidad|ADM\n35\n");
}

}  // namespace
}  // namespace talverin::test
