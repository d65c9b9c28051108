#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SampleBooks, AreTheSameEveryTime) {
  const Folder folder;
  ASSERT_EQ(Shell("talverin demo --db otra.db", folder).status, 0);
  EXPECT_TRUE(FileContents(folder / "otra.db") == FileContents(SampleBooksFile()));
}

TEST(SampleBooks, AreSoundAccounting) {
  const Books books = Books::Sample();
  const std::pair<const char*, const char*> faults[] = {
      {"a voucher that does not balance",
       "SELECT MCPCNS FROM MCH GROUP BY COMPANIA, MCPCNS HAVING SUM(ROUND(IIF(TIPO = 'DB', 100, -100) * "
       "VALOR)) <> 0"},
      {"balances that are not those of the movements",
       "SELECT CUENTA FROM (SELECT COMPANIA, ANO, MES, CUENTA, DEBITOS AS D, CREDITOS AS C FROM SAC UNION ALL"
       " SELECT COMPANIA, ANO, MES, SUBSTR(CUENTA, 1, LONGITUD), -VALOR * (TIPO = 'DB'), -VALOR * (TIPO <> "
       "'DB')"
       " FROM MCH, NVL) GROUP BY COMPANIA, ANO, MES, CUENTA HAVING SUM(ROUND(D * 100)) <> 0 OR SUM(ROUND(C * "
       "100)) <> 0"},
      {"a balance not carried forward",
       "SELECT CUENTA FROM (SELECT CUENTA, SUM(ROUND(SALDOINICIAL * 100)) - LAG(SUM(ROUND((SALDOINICIAL + "
       "DEBITOS -"
       " CREDITOS) * 100)), 1, 0) OVER (PARTITION BY COMPANIA, CUENTA, IDTERCERO ORDER BY ANO, MES) AS GAP "
       "FROM SAC"
       " GROUP BY COMPANIA, CUENTA, IDTERCERO, ANO, MES) WHERE GAP <> 0"}};
  for (const auto& [fault, query] : faults) EXPECT_THAT(books.Query(query), IsEmpty()) << fault;

  EXPECT_THAT(books.Query("SELECT COMPANIA, SUM(CREDITOS - DEBITOS) > 0 FROM SAC WHERE LENGTH(CUENTA) = 1"
                          " AND CUENTA >= '4' GROUP BY COMPANIA"),
              ElementsAre("01|1", "02|0"));
}

}  // namespace
}  // namespace talverin::test
