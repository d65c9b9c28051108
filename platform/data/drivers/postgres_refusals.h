#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"

struct pg_conn;

/// What the server refused, or libpq on its way there, said in our words: what was refused, where, and what to
/// do about it, with their own words after ours as a detail. The server's code tells one refusal from another,
/// and libpq's state where the server said nothing. These errors are explained; any other keeps the server's
/// text.
namespace talverin::postgres {

/// The server's code for a database that is not there.
inline constexpr std::string_view kNoSuchDatabase = "3D000";

/// What the connect call must ask of libpq before it starts, so that a refusal of the server keeps its code.
void KeepCodeOfRefusal(pg_conn* connection);

/// The connection was never made: refused, unanswered, or with no password at hand.
DatabaseError RefusedConnection(pg_conn* connection);
DatabaseError UnansweredConnection(pg_conn* connection, int seconds);

/// The connection was made and is lost, with what libpq or the server last said.
DatabaseError LostConnection(pg_conn* connection, std::string_view detail);

/// What the books are known to lack, which a refusal of a statement that names them then tells.
struct TableStates {
  std::vector<std::string> missing, unreadable;
};

/// A statement refused on a connection that holds, with the server's code and text: explained where the role
/// lacks a right or the books a table.
DatabaseError RefusedStatement(pg_conn* connection, std::string_view code, std::string_view text,
                               std::string_view statement, const TableStates& tables);

/// The statement that tells which tables of the books the role cannot read, and which the database lacks: a row
/// for each, its name and whether it is missing.
std::string TableStatesQuery();

}  // namespace talverin::postgres
