/*
 * Turns the errors of libpq and the server into messages that tell the user what to do. A refused
 * handshake arrives only as text, so its code is picked out of the verbose message. A refused
 * statement arrives with its code, and the statement's text together with the known table states
 * decides which tables are named. Errors with advice go through Explained, which marks them so
 * that callers show them as they are; a statement's error without advice keeps the server's text.
 */
#include "platform/data/drivers/postgres_refusals.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>

#include "platform/data/table.h"
#include "platform/runtime/text.h"

namespace talverin::postgres {
namespace {

// The codes and classes of the server's errors that a user can act on.
constexpr std::string_view kInvalidPassword = "28P01", kNotAllowedIn = "28000", kNoRight = "42501",
                           kNoSuchTable = "42P01";
// The first two characters of a code are its class, so these are compared with starts_with and the
// codes above as a whole.
constexpr std::string_view kConnectionClass = "08", kOverloadClass = "53", kStoppingClass = "57";
constexpr std::string_view kCreateDatabase = "CREATE DATABASE ";
constexpr std::string_view kCanceled = "57014";  // By a statement_timeout, not by a server that stops.

// The code is empty when the server gave none, which RefusedConnection takes for a server that was
// not reached.
struct Refusal {
  std::string code, detail;
};

// The first line says what failed; those after it, where in the server's code.
std::string FirstLine(std::string_view text) {
  constexpr int kLongestDetail = 200;
  std::string line = Left(text.substr(0, text.find('\n')), kLongestDetail);
  BlankControls(line);
  return line;
}

DatabaseError Explained(std::string ours, std::string_view detail, std::string code = "") {
  // An empty detail leaves out the parenthesis altogether.
  if (!detail.empty()) ours += " (detalle: " + FirstLine(detail) + ")";
  DatabaseError error(ours, std::move(code));
  error.explained = true;
  return error;
}

bool IsCode(std::string_view text) {
  return text.size() == 5 &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) || std::isupper(c); });
}

// Under PQERRORS_VERBOSE libpq writes a refusal of the server as "SEVERITY:  CODE: text", after the attempt it
// belongs to; of several attempts, the last that the server answered tells the most.
Refusal RefusalIn(std::string_view message) {
  // Stands if no code is found: the whole message is then the detail.
  Refusal refusal{.detail = std::string(message)};
  // In "FATAL:  28P01: text" the mark is at 5, the code at 8, the second ": " at 13 and the text
  // at 15. The search goes on after a match, so a later one replaces it.
  for (std::size_t at = message.find(":  "); at != message.npos; at = message.find(":  ", at + 1)) {
    const std::string_view code = message.substr(at + 3, 5);
    // IsCode goes first: it is false unless five characters follow, which keeps the start of the
    // next substr within the message.
    if (IsCode(code) && message.substr(at + 8, 2) == ": ")
      refusal = {std::string(code), std::string(message.substr(at + 10))};
  }
  return refusal;
}

// libpq takes a host that begins with "/" for the directory of a Unix socket, and one with "@" for
// an abstract socket.
bool IsLocal(std::string_view host) { return host.starts_with('/') || host.starts_with('@'); }

std::string Host(pg_conn* connection) {
  const char* host = PQhost(connection);
  return host ? host : "";
}

std::string Port(pg_conn* connection) {
  const char* port = PQport(connection);
  return port && *port ? port : "5432";
}

// "servidor 127.0.0.1:5432", to follow "el" or "del".
std::string Server(pg_conn* connection) {
  const std::string host = Host(connection);
  if (IsLocal(host)) return "servidor de esta máquina (" + host + ", puerto " + Port(connection) + ")";
  return "servidor " + Quotable(host) + ":" + Port(connection);
}

std::string Role(pg_conn* connection) { return Quotable(PQuser(connection)); }
std::string Database(pg_conn* connection) { return Quotable(PQdb(connection)); }

std::string Books(pg_conn* connection) {
  return "la base " + Database(connection) + " del " + Server(connection);
}

DatabaseError NoPasswordAtHand(pg_conn* connection) {
  // The line offered for ~/.pgpass has the form host:port:database:role:password. For a socket in
  // its default directory libpq looks there for "localhost", not for the path.
  const std::string host = IsLocal(Host(connection)) ? "localhost" : Host(connection);
  return Explained("Falta la contraseña del rol " + Role(connection) + " en el " + Server(connection) +
                       ": póngala en ~/.pgpass, en la línea " + host + ":" + Port(connection) + ":" +
                       Database(connection) + ":" + Role(connection) +
                       ":CONTRASEÑA, con el archivo legible solo por su cuenta (chmod 600 ~/.pgpass), o en la "
                       "variable PGPASSWORD",
                   PQerrorMessage(connection));
}

std::string RefusedConnectionText(pg_conn* connection, std::string_view code) {
  const std::string role = Role(connection), database = Database(connection), server = Server(connection);
  if (code == kInvalidPassword)
    return "El " + server + " no aceptó la contraseña del rol " + role +
           ", o no tiene ese rol: corrija la de ~/.pgpass o la de PGPASSWORD; si nadie la recuerda, quien "
           "administre el servidor puede darle otra con \\password " +
           role + " en psql";
  if (code == kNotAllowedIn)
    return "El " + server + " no deja entrar al rol " + role + " en la base " + database +
           ": quien lo administre debe darle el derecho de entrar (ALTER ROLE " + role +
           " LOGIN) y una línea para él en pg_hba.conf";
  if (code == kNoSuchDatabase)
    return "La base " + database + " no existe en el " + server +
           ": corrija su nombre en la dirección de los libros, o créela con talverin init";
  if (code == kNoRight)
    return "El rol " + role + " no tiene permiso para entrar en la base " + database + " del " + server +
           ": quien administre el servidor debe darle GRANT CONNECT ON DATABASE " + database + " TO " + role;
  // Here the class is enough: 53300, too many connections, and 57P03, a server that is starting,
  // both pass with time.
  if (code.starts_with(kOverloadClass) || code.starts_with(kStoppingClass))
    return "El " + server +
           " no admite conexiones ahora, porque arranca, se detiene o tiene todas ocupadas: inténtelo de nuevo "
           "en un rato";
  return "El " + server + " no dejó entrar al rol " + role + " en la base " + database;
}

// Our own table names, in the order in which the statement first names them.
std::vector<std::string> TablesNamedIn(std::string_view statement) {
  std::vector<std::string> named;
  // Compared in capitals, as the tables' names are, so that a statement in small letters is
  // understood as well.
  const std::string words = Upper(statement);
  for (std::size_t at = 0; at < words.size();) {
    // Takes the longest run of such characters, so a table's name is found only as a whole word,
    // not inside a longer one.
    const std::size_t end =
        std::min(words.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", at), words.size());
    const std::string word = words.substr(at, end - at);
    if (FindTable(word) && std::ranges::count(named, word) == 0) named.push_back(word);
    // A character outside the set gives an empty word and moves on by one; without that step the
    // loop would stay where it is. In "FROM USU" the words start at 0 and 5, and the space at 4 is
    // stepped over.
    at = end == at ? at + 1 : end;
  }
  return named;
}

// Of those the statement names, the ones the books are known to lack; all it names, where none is known.
std::vector<std::string> Among(const std::vector<std::string>& named, const std::vector<std::string>& known) {
  std::vector<std::string> found;
  std::ranges::copy_if(named, std::back_inserter(found),
                       [&](const std::string& table) { return std::ranges::count(known, table) > 0; });
  // The states are a picture taken earlier, so a table refused since then may not be in them. With
  // A and B named and only B known the answer is B; with neither known it is both.
  return found.empty() ? named : found;
}

std::string TableWords(const std::vector<std::string>& tables) {
  return (tables.size() == 1 ? "la tabla " : "las tablas ") + Join(tables, ", ");
}

std::string NoRightText(pg_conn* connection, std::string_view statement, const TableStates& states) {
  const std::string role = Role(connection), books = Books(connection);
  const std::string first_word = Upper(statement.substr(0, statement.find(' ')));
  const std::vector<std::string> named = TablesNamedIn(statement);
  // The order of the cases matters: this text also begins with "CREATE", and a CREATE TABLE would
  // otherwise pass below for a change of the table it names.
  if (statement.starts_with(kCreateDatabase)) {
    const std::string_view quoted = statement.substr(
        kCreateDatabase.size(), statement.find(' ', kCreateDatabase.size()) - kCreateDatabase.size());
    // Undoes what QuotedName did: the outer quotes go and doubled ones become single, so
    // "li""bros" reads li"bros.
    const std::string database = Replace(quoted.substr(1, quoted.size() - 2), "\"\"", "\"");
    return "El rol " + role + " no puede crear la base " + database + " en el " + Server(connection) +
           ": quien administre el servidor debe darle CREATEDB (ALTER ROLE " + role +
           " CREATEDB), o crear la base vacía a su nombre (CREATE DATABASE " + database + " OWNER " + role +
           ")";
  }
  if (statement.starts_with("CREATE"))
    return "El rol " + role + " no puede crear tablas en " + books +
           ": hágalo dueño de la base (ALTER DATABASE " + Database(connection) + " OWNER TO " + role +
           ") o dele GRANT CREATE ON SCHEMA public TO " + role;
  // A statement that names tables and does not begin with SELECT is taken for one that writes. One
  // that names none falls through to the advice on reading.
  if (first_word != "SELECT" && !named.empty())
    return "El rol " + role + " no tiene permiso para cambiar " + TableWords(named) + " de " + books +
           ": quien administre el servidor debe darle GRANT SELECT, INSERT, UPDATE, DELETE ON " +
           Join(named, ", ") + " TO " + role;
  const std::string every_table = "GRANT SELECT ON ALL TABLES IN SCHEMA public TO " + role;
  const std::vector<std::string> refused = Among(named, states.unreadable);
  // Among falls back to all the names, so this is empty only if the statement names none of our
  // tables.
  if (refused.empty())
    return "El rol " + role + " no tiene permiso para leer " + books +
           ": quien administre el servidor debe darle " + every_table;
  return "El rol " + role + " no tiene permiso para leer " + TableWords(refused) + " de " + books +
         ": quien administre el servidor debe darle GRANT SELECT ON " + Join(refused, ", ") + " TO " + role +
         ", o todas a la vez con " + every_table;
}

}  // namespace

// Must be set before the handshake can fail. Without the verbose form RefusalIn finds no code, and
// every refusal would read as a server that cannot be reached.
void KeepCodeOfRefusal(pg_conn* connection) { PQsetErrorVerbosity(connection, PQERRORS_VERBOSE); }

DatabaseError RefusedConnection(pg_conn* connection) {
  // Asked first because libpq gives up by itself when it has no password to send, so there is no
  // code from the server and the next case would blame the network.
  if (PQconnectionNeedsPassword(connection)) return NoPasswordAtHand(connection);
  const Refusal refusal = RefusalIn(PQerrorMessage(connection));
  // No code means that no server answered with a refusal; class 08 says the same in the server's
  // terms.
  if (refusal.code.empty() || refusal.code.starts_with(kConnectionClass))
    return Explained(
        "Sin conexión con el " + Server(connection) +
            ": no está en marcha o no se alcanza desde esta máquina; compruebe que lo esté y que la "
            "dirección de los libros diga bien su máquina y su puerto",
        refusal.detail, refusal.code);
  return Explained(RefusedConnectionText(connection, refusal.code), refusal.detail, refusal.code);
}

DatabaseError UnansweredConnection(pg_conn* connection, int seconds) {
  return Explained("Sin conexión con el " + Server(connection) + ": no respondió en " +
                       std::to_string(seconds) +
                       " segundos; compruebe que esté en marcha y que la red lo alcance",
                   "");
}

// The error carries no code, whatever the server sent: callers see that the connection is gone,
// not why.
DatabaseError LostConnection(pg_conn* connection, std::string_view detail) {
  return Explained(
      "Se perdió la conexión con el " + Server(connection) +
          " a mitad del trabajo: se detuvo o dejó de alcanzarse; inténtelo de nuevo cuando vuelva a "
          "estar en marcha",
      detail);
}

DatabaseError RefusedStatement(pg_conn* connection, std::string_view code, std::string_view text,
                               std::string_view statement, const TableStates& tables) {
  // 57014 belongs to the stopping class but leaves the connection open, so it passes on to the end
  // and keeps the server's own words.
  if (code.starts_with(kConnectionClass) || (code.starts_with(kStoppingClass) && code != kCanceled))
    return LostConnection(connection, text);
  if (code == kNoRight) return Explained(NoRightText(connection, statement, tables), text, std::string(code));
  if (code == kNoSuchTable) {
    // Empty only if the statement names none of our tables; advice to create the books would then
    // mislead, and the server's text is used instead.
    if (const std::vector<std::string> missing = Among(TablesNamedIn(statement), tables.missing);
        !missing.empty()) {
      return Explained("La base " + Database(connection) + " del " + Server(connection) + " no tiene " +
                           TableWords(missing) + " de los libros: créelos en una base vacía con talverin init",
                       text, std::string(code));
    }
  }
  // Built without Explained, so OpenBooks, for one, still puts the name of the books in front.
  return {std::string(text), std::string(code)};
}

std::string TableStatesQuery() {
  std::vector<std::string> names;
  for (const Table* table : Tables()) names.push_back("('" + table->name + "')");
  // to_regclass answers null for a table that does not exist, where a cast would fail, so one
  // query can test them all. For such a table has_table_privilege gives null as well, and the
  // first condition already holds. Books with nothing wrong give no rows. UPPER makes the names
  // match those of TablesNamedIn.
  return "SELECT UPPER(name), to_regclass(name) IS NULL FROM (VALUES " + Join(names, ",") +
         ") AS books (name) WHERE to_regclass(name) IS NULL OR NOT has_table_privilege(to_regclass(name), "
         "'SELECT')";
}

}  // namespace talverin::postgres
