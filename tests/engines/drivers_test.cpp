/*
 * Puts the same questions to each engine of kBothEngines and expects the same answers, except that
 * the test's own aggregate runs on SQLite alone. The fixture creates books at an address of its
 * own, fills a few tables and makes the opened database current, so that Select, Read and View
 * need no handle. Answers arrive in variables or global records, which each Next overwrites. A
 * refused statement becomes a message on the scripted screen. The expected figures rest on the
 * constructor's rows, so a change there changes them.
 */
#include <gmock/gmock.h>

#include "platform/data/drivers/books.h"
#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"
#include "tests/support/engines.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Every question goes to both engines, and must get the one answer.
class Drivers : public testing::TestWithParam<Engine> {
 protected:
  Drivers() {
    CreateBooks(address, GrantEveryRight);
    // These rows hold the edge cases that the tests count on: 'a' is inserted before 'B' but is
    // answered after it, 1.005 falls on half a cent, 'tres' has no date, and O'Higgins points at a
    // department XX that DEP lacks.
    Change(address,
           {"INSERT INTO SAC (COMPANIA,ANO,MES,CUENTA,CCOSTO,DEBITOS) VALUES ('01','2024','01','a','2',0.1),"
            "('01','2024','01','B','1',0.2),('01','2023','12','11050','Ñ',1.005),"
            "('01','2024','01','B','0',1234567890123.45)",
            "INSERT INTO MCH (CUENTA,DETALLE,FECHACTABLE) VALUES ('2','uno','20240229'),('1','dos','20231231')",
            "INSERT INTO MCH (CUENTA,DETALLE) VALUES ('2','tres')",
            "INSERT INTO CIU VALUES ('2','05','Itagüí'),('1','XX','O''Higgins'),('3','05','Bello')",
            "INSERT INTO DEP VALUES ('05','Antioquia','Colombia')"});
    database = OpenBooks(address);
    UseBooks(database.get());
  }

  // The cursor is bound to the strings of row and each Next writes into them, so row gets its full
  // size first and must not be resized while the cursor lives.
  static Lines Answer(const Sql& select, int columns) {
    Lines row(columns), rows;
    for (Rows cursor = Select(select, Fields(row.begin(), row.end())); cursor.Next();)
      rows.push_back(Join(row, "|"));
    return rows;
  }

  // Members are built from the top down and destroyed from the bottom up: the address needs the
  // folder, the screen needs the signed-in books, and the database goes first.
  Folder folder;
  std::string address = NewAddress(GetParam(), folder);
  Books signed_in_books;
  ScriptedScreen screen{signed_in_books};
  std::unique_ptr<Database> database;
};

TEST_P(Drivers, AcceptTheStatementsAsTheReportsWriteThem) {
  // The first case has no ORDER BY and still expects a fixed order. The union meets the row of 'a'
  // in both halves and must answer it once. An empty Date lies below the other dates, so the row
  // without one passes >= and comes first. The last case binds a text full of quotes and marks,
  // which must come back unchanged for the one row of DEP.
  const std::tuple<Sql, int, Lines> cases[] = {
      {Sql("SELECT SAC.CUENTA,SAC.CENTROCOSTO FROM SAC"), 2, {"11050|Ñ", "B|1", "B|0", "a|2"}},
      {Sql("SELECT MCH.DETALLE FROM MCH ORDER BY MCH.CUENTA"), 1, {"dos", "uno", "tres"}},
      {Sql("SELECT DISTINCT SAC.CUENTA FROM SAC WHERE LEN(SAC.CUENTA) <= '4'"), 1, {"B", "a"}},
      {Sql("SELECT SAC.CUENTA FROM SAC WHERE SAC.ANO || SAC.MES <= '202312'"), 1, {"11050"}},
      {Sql("SELECT * FROM SAC WHERE SAC.DEPTO = '' AND SAC.CUENTA = 'a' UNION SELECT * FROM SAC WHERE "
           "SAC.CENTROCOSTO"
           " >= '2' ORDER BY SAC.CUENTA"),
       6,
       {"01||2023|12||11050", "01||2024|01||a"}},
      {Sql("SELECT MCH.DETALLE,MCH.FECHACTABLE FROM MCH WHERE MCH.FECHACTABLE >= ? ORDER BY MCH.FECHACTABLE",
           Date()),
       2,
       {"tres|", "dos|20231231", "uno|20240229"}},
      {Sql("SELECT UPPER(CIU.NOMBRE) FROM CIU WHERE UPPER(CIU.NOMBRE) > UPPER('ita')"),
       1,
       {"O'HIGGINS", "ITAGÜÍ"}},
      {Sql("SELECT ? FROM DEP", "SAC.CENTROCOSTO' OR LEN(*); -- \\ ?"),
       1,
       {"SAC.CENTROCOSTO' OR LEN(*); -- \\ ?"}}};
  for (const auto& [select, columns, rows] : cases) EXPECT_EQ(Answer(select, columns), rows) << select.text();
  EXPECT_THAT(screen.messages, testing::IsEmpty());
}

TEST_P(Drivers, SumWholeCentsAndLoseNoDigit) {
  // With 1.005 taken as 1.01, the cents above 1234567890123.45 are 0.10 + 0.20 + 1.01 = 1.31. No
  // row has month 13, and none starts at one cent to show that a sum over no rows writes zero.
  Amount sum, none = Amount::FromCents(1);
  std::string largest;
  SelectOne(Sql("SELECT SUM(SAC.DEBITOS),MAX(SAC.DEBITOS) FROM SAC"), {sum, largest});
  SelectOne(Sql("SELECT SUM(SAC.DEBITOS) FROM SAC WHERE SAC.MES = '13'"), {none});
  EXPECT_EQ(sum.ToText(), "1234567890124.76");
  EXPECT_EQ(largest, "1234567890123.45");
  EXPECT_TRUE(none.IsZero());
}

// Each value is rounded to the cent before it is added, as a line is when it is read: two half cents and 2.675
// make 2.70, where rounding their sum would make 2.69.
TEST_P(Drivers, SumEachValueRoundedToTheCent) {
  // Halves go away from zero on both sides: 0.01 + 0.01 + 2.68 = 2.70, and the same below zero for
  // the credits. As a double, 2.675 lies just under the half, so rounding its binary value would
  // give 2.67.
  Change(address,
         {"INSERT INTO SAC (COMPANIA,ANO,MES,CUENTA,DEBITOS,CREDITOS) VALUES ('01','2024','06','1',0.005,"
          "-0.005),('01','2024','06','2',0.005,-0.005),('01','2024','06','3',2.675,-2.675)"});
  Amount debits, credits;
  SelectOne(Sql("SELECT SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) FROM SAC WHERE SAC.MES = '06'"), {debits, credits});
  EXPECT_EQ(debits.ToText(), "2.70");
  EXPECT_EQ(credits.ToText(), "-2.70");
}

// Adds its amounts up, and refuses a text "x".
class AddingGroup : public AggregateGroup {
 public:
  void Add(std::span<const Amount> amounts, std::span<const std::string_view> texts) override {
    if (texts[0] == "x") throw Failure("Una x no se suma");
    for (const Amount& amount : amounts) sum_ += amount;
  }

  Amount Answer() const override { return sum_; }

 private:
  Amount sum_;
};

// A new object for each start keeps the sum of one group out of the next.
const Aggregate kAdding{
    .name = "ADDING", .amounts = 2, .texts = 1, .start = [] { return std::make_unique<AddingGroup>(); }};

// Where the engine cannot run it, the reports read the rows themselves.
TEST_P(Drivers, RunTheReportsOwnAggregateOverEachGroupWhereTheEngineCan) {
  ASSERT_EQ(books().Offer(kAdding), GetParam() == Engine::SQLite);
  if (GetParam() != Engine::SQLite) return;
  EXPECT_TRUE(books().Offer(kAdding));

  std::string account, empty = "stale";
  Amount sum;
  std::vector<std::string> sums;
  for (Rows rows = Select(Sql("SELECT SAC.CUENTA,ADDING(SAC.DEBITOS,SAC.CREDITOS,SAC.CENTROCOSTO) FROM SAC "
                              "GROUP BY SAC.CUENTA ORDER BY SAC.CUENTA"),
                          {account, sum});
       rows.Next();)
    sums.push_back(account + " " + sum.ToText());
  EXPECT_THAT(sums, ElementsAre("11050 1.01", "B 1234567890123.65", "a 0.10"));
  // Over no rows the answer is an empty text, not 0.00, and it must replace the stale one.
  SelectOne(Sql("SELECT ADDING(SAC.DEBITOS,SAC.CREDITOS,SAC.CUENTA) FROM SAC WHERE SAC.MES = '13'"), {empty});
  EXPECT_EQ(empty, "");
  EXPECT_THAT(screen.messages, testing::IsEmpty());

  // The bound x makes Add throw while the engine runs the statement. The failure must come out as
  // a message, and the count after it shows that the connection still answers.
  SelectOne(Sql("SELECT ADDING(SAC.DEBITOS,SAC.CREDITOS,?) FROM SAC", std::string("x")), {sum});
  EXPECT_THAT(screen.messages, ElementsAre(HasSubstr("Una x no se suma")));
  EXPECT_EQ(Count(Sql("SELECT COUNT(*) FROM SAC")), 4);
}

TEST_P(Drivers, ViewsJoinFilterAndOrder) {
  // Also checks that Count agrees with the rows that Open delivers. A city whose department is
  // missing is kept, with dep blank.
  const auto names = [](const Filter& filter, const Order& order) {
    Lines found;
    const View view = View(ciu).Join(dep, "CIU:DPTO").Where(filter).OrderBy(order);
    for (Rows rows = view.Open(); rows.Next();) found.push_back(ciu.NOMBRE + "|" + dep.PAIS);
    EXPECT_EQ(view.Count(), std::ssize(found));
    return found;
  };
  glo.DESDE = "colombia ";
  EXPECT_THAT(names({}, {}), ElementsAre("O'Higgins|", "Itagüí|Colombia", "Bello|Colombia"));
  EXPECT_THAT(names(Filter("(UPPER(Dep:Pais) = UPPER(CLIP(glo:desde)))"), Order("ciu:nombre")),
              ElementsAre("Bello|Colombia", "Itagüí|Colombia"));
  EXPECT_THAT(names(Filter("DEP:PAIS = '' AND CIU:CIUDAD & CIU:NOMBRE = '1O''Higgins'"), Order("DEP:PAIS")),
              ElementsAre("O'Higgins|"));
  EXPECT_THAT(names({}, Order("DEP:PAIS & ',', ciu:nombre")),
              ElementsAre("O'Higgins|", "Bello|Colombia", "Itagüí|Colombia"));
  EXPECT_THROW(names(Filter("CIU:NOMBRE = nada"), {}), Failure);

  Lines joined_twice;
  // The second join starts from the city that the first one found: uno and tres go by account 2 to
  // Itagüí and on to Colombia, while dos reaches O'Higgins, which has no country, and is filtered
  // out.
  const View movements = View(mch)
                             .Join(ciu, "MCH:CUENTA")
                             .Join(dep, "CIU:DPTO")
                             .Where(Filter("DEP:PAIS = 'Colombia'"))
                             .OrderBy(Order("MCH:DETALLE"));
  for (Rows rows = movements.Open(); rows.Next();) joined_twice.push_back(mch.DETALLE + "|" + ciu.NOMBRE);
  EXPECT_THAT(joined_twice, ElementsAre("tres|Itagüí", "uno|Itagüí"));
}

TEST_P(Drivers, KeyedReadsClearOrKeepTheRecordOnAMiss) {
  const Snapshot snapshot;
  for (int time = 0; time < 2; ++time) {
    ASSERT_TRUE(Read(ciu, {"2"}));
    ciu.CIUDAD = "9";
    // Fetch takes its key from the record itself and on a miss leaves the other fields alone,
    // where Read with a given key clears them.
    EXPECT_FALSE(Fetch(ciu));
    EXPECT_EQ(ciu.NOMBRE, "Itagüí");
    EXPECT_FALSE(Read(ciu, {"9"}));
    EXPECT_EQ(ciu.NOMBRE, "");
  }
}

TEST_P(Drivers, ARefusedStatementIsShownAndTheUserMayGoOn) {
  const Snapshot snapshot;
  int stale = 7;
  EXPECT_FALSE(SelectOne(Sql("SELECT SAC.NADA FROM SAC"), {stale}));
  EXPECT_EQ(stale, 0);
  // One text does not begin with SELECT, one carries a second statement after a semicolon and one
  // leaves a quote open. The count of 4 below shows that no row was deleted.
  for (const char* text : {"DELETE FROM SAC", "SELECT 1; DELETE FROM SAC", "SELECT 'open"})
    Count(Sql::Trusted(text));
  Count(Sql("SELECT NADA FROM SAC"), kMessageWithStatement);
  EXPECT_THAT(screen.messages,
              ElementsAre(testing::ContainsRegex("SAC.NADA|sac.nada"), HasSubstr("SELECT"), HasSubstr("SELECT"),
                          HasSubstr("sin cerrar"), "SELECT NADA FROM SAC"));
  EXPECT_EQ(Count(Sql("SELECT COUNT(*) FROM SAC")), 4);

  screen.button = 0;
  EXPECT_THROW(Count(Sql("SELECT NADA FROM SAC")), ProgramEnd);
}

TEST_P(Drivers, RowsKeepComingWhileOtherStatementsRun) {
  constexpr int kRows = 20'000;
  const std::unique_ptr<Transaction> transaction = BeginTransactionOn(address);
  for (int number = 0; number < kRows; ++number) {
    transaction->Insert(cbtn = {.CONSECUTIVO = number, .USUARIO = "tab\t, barra \\ y línea\n nueva"});
  }
  transaction->Commit();

  const Snapshot snapshot;
  int expected = 0;
  for (const CBTN& row : Select<CBTN>(Sql("SELECT * FROM CBTN"))) {
    ASSERT_EQ(row.CONSECUTIVO, expected++);
    ASSERT_EQ(row.USUARIO, "tab\t, barra \\ y línea\n nueva");
    // This holds when 2, 5002, 10002 and 15002 rows have been read: another select on the same
    // database must not disturb the one that is only partly read.
    if (expected % 5000 == 2) {
      EXPECT_TRUE(SelectOne(Sql("SELECT * FROM CIU"), {ciu.CIUDAD}));
    }
  }
  EXPECT_EQ(expected, kRows);
}

TEST_P(Drivers, AMillionLinesOfTenTrillionPesosAddUpToTheCent) {
  // Ten million pesos a line, and cents scattered by a hash of the line's number: added up as plain doubles, in
  // this order, they end four cents above the 495,001.16 pesos that the cents make.
  Change(address,
         {"DROP TABLE MCH", "CREATE TABLE MCH (VALOR DOUBLE PRECISION, ROWID INTEGER)",
          "WITH RECURSIVE T(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM T WHERE N < 1000000)"
          " INSERT INTO MCH SELECT 10000000 + N * 2654435761 % 4294967296 / 128 % 100 / 100.0, N FROM T"});
  Amount by_database, line, line_by_line;
  SelectOne(Sql("SELECT SUM(MCH.VALOR) FROM MCH"), {by_database});
  for (Rows rows = Select(Sql("SELECT MCH.VALOR FROM MCH"), {line}); rows.Next();) line_by_line += line;
  EXPECT_EQ(by_database.ToText(), "10000000495001.16");
  EXPECT_EQ(line_by_line.ToText(), "10000000495001.16");
}

TEST_P(Drivers, KeepALongDetailWholeInEveryIndex) {
  // Letters in no pattern that would compress, so that the detail takes its whole length wherever it is stored.
  std::string detail;
  // The seed is fixed, so both engines store the same letters. The letter comes from the upper
  // bits, since the low bits of such a generator soon repeat: the first state, 1103527590, shifted
  // by 16 is 16838, which leaves 16 over 26 and gives q.
  for (unsigned state = 1; detail.size() < 9000;) {
    state = state * 1103515245u + 12345u;
    detail += char('a' + (state >> 16) % 26);
  }
  Change(address,
         {"INSERT INTO MCH (COMPANIA,CUENTA,ANO,MES,DETALLE) VALUES ('01','9','2024','01','" + detail + "')"});
  std::string read;
  EXPECT_TRUE(SelectOne(Sql("SELECT MCH.DETALLE FROM MCH WHERE MCH.CUENTA = '9'"), {read}));
  EXPECT_EQ(read, detail);
}

TEST_P(Drivers, BooksAreCreatedOnceAndWholeOrNotAtAll) {
  EXPECT_THAT([&] { CreateBooks(address, GrantEveryRight); },
              testing::ThrowsMessage<Failure>(HasSubstr("ya existen")));

  // When the callback throws, the failure reaches the caller and nothing is left to open. The last
  // line can create books at the same address only because of that.
  const std::string other = NewAddress(GetParam(), folder);
  EXPECT_THROW(CreateBooks(other, [](Transaction&, const std::string&) { throw Failure("a medias"); }),
               Failure);
  EXPECT_THROW(OpenBooks(other), Failure);
  CreateBooks(other, GrantEveryRight);
}

INSTANTIATE_TEST_SUITE_P(, Drivers, kBothEngines, EngineName);

}  // namespace
}  // namespace talverin::test
