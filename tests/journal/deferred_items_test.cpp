/*
 * Tests the postings of deferred items, selected either by the item's own number or, with
 * GLO:PORDCTO=1, by the document numbers of the vouchers. The fixture adds the items and their
 * instalments to the shared voucher data and links journal lines to them. Reports are run from
 * command words and compared line by line, while the last two tests play the window with its
 * pickers. The rows that must not appear matter as much as those that must.
 */
#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

// P1 and P2 are posted, P3 is not, P4 is cancelled, and P5 is the other company's.
constexpr const char* kItems = R"(
  INSERT INTO DFR (CNSDFR, COMPANIA, N_FACTURA, IDTERCERO, F_INICIAL, MCPCNS, ESTADO) VALUES
    ('D1', '01', 'P2', 'T2', '20240201', 'V10', ''), ('D2', '01', 'P1', 'T1', '20240101', 'V9', ''),
    ('D3', '01', 'P3', 'T1', '20240101', '', ''), ('D4', '01', 'P4', 'T1', '20240101', 'E1', 'A'),
    ('D2', '00', 'P5', 'T2', '20230101', 'V9', '');
  UPDATE MCH SET TABLA = 'DFR', REFERENCIA1 = 'P1', CNSTABLA = 'D2' WHERE MCPCNS = 'V9' AND VALOR <> 100;
  UPDATE MCH SET TABLA = 'DFR', REFERENCIA1 = 'P2', CNSTABLA = 'D1' WHERE MCPCNS = 'V10';
  UPDATE MCH SET TABLA = 'DFR', REFERENCIA1 = 'P4', CNSTABLA = 'D4' WHERE MCPCNS = 'E1';
  INSERT INTO CPD VALUES ('01', 'SEG', 'Seguros');
  INSERT INTO DFRI VALUES
    ('01', 'D1', 1, 'SEG', 10.1234, '20240229', 'DB', 'C1'), ('01', 'D1', 2, 'SEG', 10, '20240331', 'DB', ''),
    ('01', 'D4', 1, 'XX', 5, '20240131', 'CR', 'C2'), ('00', 'D2', 1, 'SEG', 1, '20230131', 'DB', 'C3');
)";

// Printed again under the heading of each item, so it stands inside the expected bodies and cannot
// mark the end of the page header.
constexpr const char* kCaptions = "Período|Comprobante|Documento|Cuenta|Valor";
// P1 to P9 spans P3, P4 and P5 as well, so their absence from a report is not due to the range.
const std::string kAllItems = "Vorb2:WinSlcContDFR --set GLO:NRODOCTO=P1 --set GLO:HASTA=P9 ";

class DeferredItems : public JournalTest {
 protected:
  // The base class has already loaded the vouchers when this runs, which the UPDATE statements on
  // MCH rely on.
  DeferredItems() { books.Execute(kItems); }
};

TEST_F(DeferredItems, ByCommitmentListsThePostedItemsInForce) {
  // P1 shows one line because the fixture links just the 200.00 posting of V9 and leaves out the
  // two of 100. P4 has linked lines too, so it is its ESTADO that keeps it away. P2 was inserted
  // first but prints second.
  EXPECT_THAT(Body(kAllItems, "Factura|Fecha|Tercero"),
              ElementsAre("P1|01.01.2024|T1|Niño & Cía", kCaptions, "2024|02|FV|000009|413505|Ventas|200.00|CR",
                          "P2|01.02.2024|T2|D'Luca", kCaptions, "2024|02|FV|000010|110505|Caja|1,000.50|DB",
                          "2024|02|FV|000010|413505|Ventas|1,000.50|CR"));
  // The quotes must be taken as plain characters. As text the value sorts after P9 and the range
  // is empty; read as SQL the condition would let items through.
  EXPECT_THAT(Refusal(kAllItems + "--set \"GLO:NRODOCTO=Z' OR 'a'='a\""), HasSubstr("nada que imprimir"));
}

TEST_F(DeferredItems, ByDocumentTheNumbersBoundThePostings) {
  // The bounds work as numbers: 000009 lies in 5..9 and 000010 does not, whereas as text "000009"
  // would sort before "5".
  const std::string by_document =
      "Vorb2:WinSlcContDFR --set GLO:PORDCTO=1 --set GLO:NRODOCTO=5 --set GLO:HASTA=";
  const Lines first_item{"P1|01.01.2024|T1|Niño & Cía", kCaptions, "2024|02|FV|000009|413505|Ventas|200.00|CR"};
  EXPECT_EQ(Body(by_document + "9", "Factura|Fecha|Tercero"), first_item);
  // Seven digits test the upper bound: as text "1000000" lies between "000005" and "999999", but
  // as a number it exceeds 999999 and P2 must stay out.
  books.Execute("UPDATE MCH SET DOCUMENTO = '1000000' WHERE DOCUMENTO = '000010'");
  EXPECT_EQ(Body(by_document + "999999", "Factura|Fecha|Tercero"), first_item);
  // A document stored with fewer zeros still counts as 9, and it is printed as stored.
  books.Execute("UPDATE MCH SET DOCUMENTO = '09' WHERE DOCUMENTO = '000009'");
  EXPECT_THAT(Body(by_document + "999999", "Factura|Fecha|Tercero"),
              ElementsAre(first_item[0], kCaptions, "2024|02|FV|09|413505|Ventas|200.00|CR"));
}

TEST_F(DeferredItems, TextFileHasALineForEachItem) {
  // P2 has two postings yet gives one line, so ElementsAre fixes the count at two. Unlike the
  // page, the text puts the account name before the amount and the account number last.
  EXPECT_THAT(
      books.TextFile(kAllItems),
      ElementsAre("P1,01.01.2024,T1  Niño & Cía,Período,Comprobante,Documento,Cuenta,Valor,2024,02,FV,000009,"
                  "Ventas,000000000200.00,CR,413505,",
                  HasSubstr("P2,01.02.2024,")));
}

TEST_F(DeferredItems, PageIndexOpensWithTheFrameLine) {
  books.RunRaw(kAllItems + "--destination MetaFile --output hojas");
  // The file name comes from --output. Matching up to the line break pins the whole first line and
  // leaves the rest of the index open.
  EXPECT_THAT(
      FileContents(books.output() / "hojas.wsy"),
      testing::StartsWith("#REPORT,AT(344,1438,7875,9125),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,229)\n"));
}

TEST_F(DeferredItems, ARefusedStatementIsTold) {
  books.Execute("DROP TABLE MCH");
  EXPECT_THAT(Refusal(kAllItems), HasSubstr("no such table"));
}

TEST_F(DeferredItems, PickerShowsTheCompanysPostedItemsAndTheInstalmentsOfTheHighlightedOne) {
  // The picker lists the cancelled P4, which the report omits, but not the unposted P3 or the
  // other company's P5. Under P2 the instalment with an empty last column is hidden. P4 has a
  // concept without a CPD row: a message comes, and its instalment is shown with no name. P1
  // shares the key D2 with an item of company 00, whose instalment must not appear. Closing the
  // second picker leaves the upper bound empty.
  Play(Vorb2_WinSlcContDFR,
       {ExpectVisible("?GLO:ANO", false), Press("?Button4"),
        ExpectRows("?Browse:1",
                   {"P2|T2||2024.02.01|||0.00|0.00|0.00|V10", "P1|T1||2024.01.01|||0.00|0.00|0.00|V9",
                    "P4|T1||2024.01.01|||0.00|0.00|0.00|E1"}),
        ExpectRows("?LIST", {"1|SEG|Seguros|10.1234|2024.02.29|DB|C1"}), Highlight("?Browse:1", "P4"),
        ExpectMessage("Vorb2:SlcDFRcont: No existe el concepto XX  02000"),
        ExpectRows("?LIST", {"1|XX||5.0000|2024.01.31|CR|C2"}), Highlight("?Browse:1", "P1"),
        ExpectRows("?LIST", {}), Press("?Select:2"), ExpectShown("?glo:nrodocto", "P1"), Press("?Button6"),
        Press("?Close"), ExpectShown("?glo:hasta", ""), Type("?LOC:TIPO", "Cuotas"), Press("?Button6"),
        ExpectTitle("Contabilizacion de Diferidos")});
}

TEST_F(DeferredItems, ByDocumentTheControlsWaitForAChosenPeriod) {
  // The VCF row is added by a Do step after the message about the missing voucher type, so both
  // states are met in one play. Going back to PORDCTO 0 has to clear the number and hide the
  // voucher field.
  Play(Vorb2_WinSlcContDFR,
       {Type("?GLO:PORDCTO", "1"), ExpectMessage("Revise: Indique Comprobante en Parametros"),
        Type("?GLO:ANO", "2024"), Type("?GLO:MES", "02"), ExpectVisible("?OkButton", false),
        Do([&] { books.Execute("INSERT INTO VCF VALUES ('P', 'FV')"); }), Press("?CallLookup:2"),
        Press("?Select"), ExpectShown("?CBT:DESCRIPCION", "Factura"), Press("?Button4"), Choose("2024|10"),
        Press("?Button6"), Press("?Select"), ExpectShown("?glo:hasta", "10"), Press("?OkButton"),
        ExpectReport("Vorb2:RptDfrMCP"), Type("?GLO:PORDCTO", "0"), ExpectShown("?glo:nrodocto", ""),
        ExpectVisible("?glo:comprobante", false)});
  // Joining the three texts lets one comparison demand that all of them are empty.
  EXPECT_EQ(glo.ANO + glo.ANOCNT + glo.F_I.ToText(), "");
}

}  // namespace
}  // namespace talverin::test
