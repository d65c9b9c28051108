/*
 * Prints a period's movement lines grouped by voucher type, or by type and then document. Each
 * exported procedure copies the document range it is given into a report and runs it; the other
 * filters come from `glo`, which must be filled before. One set of conditions serves both the
 * count and the lines, and a shared loop prints each line as it is read. The two forms supply the
 * columns, the breaks and the order of the text file.
 */
#include "platform/runtime/text.h"
#include "reports/journal/documents.h"
#include "reports/journal/procedures.h"
#include "reports/journal/voucher_listing.h"

namespace talverin::journal {
namespace {

// The report is a template argument because the lambda captures nothing: each listing gets a
// lambda of its own with the call built in.
template <void (*report)(const DTO&)>
Procedure Listing(std::string name, std::string title, std::string help) {
  return {.name = std::move(name),
          .kind = Procedure::Kind::Report,
          .title = std::move(title),
          .help = std::move(help),
          .arguments = {{.prompt = "Selecciona Documento ?", .choices = {"0", "1"}},
                        {"Documento Desde :"},
                        {"Documento Hasta :"}},
          .call = [](const Procedure::Arguments& fields) {
            // The fields arrive as text: "1", "100", "200" limits the report to documents 100 to
            // 200, while with "0" the query ignores both bounds.
            report({ToNumber(fields[0]) != 0, fields[1], fields[2]});
            return std::string();
          }};
}

const Listed kByType{
    Listing<Vorb2_RptMCHCBT>(kMovementsByVoucherTypeName, "Movimientos Diarios por Comprobante",
                             "Imprime los movimientos del período, con el total de cada comprobante.")};
const Listed kByDocument{
    Listing<Vorb2_RptMCHCBTn>(kMovementsByDocumentName, "Movimientos de Diario por Comprobante Documento",
                              "Imprime los movimientos del período, con el total de cada documento.")};

// "FROM ... WHERE ...", for the lines and for their count.
Sql BuildVoucherMovementQuery(const DTO& dto) {
  // The join drops a line whose voucher type has no row in CBT, from the count as well as from the
  // print. Year and month must match exactly, while types and dates are inclusive ranges, so the
  // dates can narrow the period but not widen it: for March, a range from 15 February to 10 March
  // still gives only lines of month March.
  Sql rows(
      "FROM MCH,CBT WHERE MCH.COMPANIA = CBT.COMPANIA AND MCH.COMPROBANTE = CBT.COMPROBANTE"
      " AND MCH.COMPANIA = ? AND MCH.ANO = ? AND MCH.MES = ? AND MCH.COMPROBANTE >= ? AND MCH.COMPROBANTE <= ?"
      " AND MCH.FECHACTABLE >= ? AND MCH.FECHACTABLE <= ?",
      glo.CIAUSR, glo.ANO, glo.MES, glo.DESDE, glo.HASTA, glo.FECHA_I, glo.FECHA_F);
  // The fragment lands right after the last condition, so it must bring its own leading AND.
  if (dto.PORDOCTO) rows.Append("?", DocumentRange(dto.DOCTO_D, dto.DOCTO_H).OfLines());
  return rows;
}

/// Reads all the lines with one statement. Its two forms differ only in their layout.
class VoucherMovements : public VoucherListing {
 protected:
  VoucherMovements(std::string procedure, std::string frame_line, DTO dto)
      : VoucherListing(std::move(procedure), std::move(frame_line)), dto_(std::move(dto)) {}

 private:
  View Driver() override { return LogoDriver(); }
  // The window asks for a classification, but these lines are not bound by it.
  bool ClassificationLeavesNothing() const override { return false; }
  // One record of the driver prints the whole listing, so the driver has to give just one; a
  // second would print every line again.
  void TakeRecord() override { PrintVoucherMovements(); }

  void PrintVoucherMovements() {
    // The select below must sort by voucher type and then document, because a group closes when
    // its key changes. Lines out of that order would split one voucher type into several groups,
    // each with a partial total.
    const Sql rows = BuildVoucherMovementQuery(dto_);
    // A refused statement is shown to the user, so both keep their exact wording.
    const Sql select(
        "SELECT MCH.COMPANIA,MCH.ANO,MCH.MES,MCH.COMPROBANTE,CBT.DESCRIPCION,MCH.CUENTA,MCH.DETALLE,"
        "MCH.FECHACTABLE,MCH.DOCUMENTO,MCH.REFERENCIA1,MCH.VALOR,MCH.TIPO, MCH.REFERENCIA2 ?"
        " ORDER BY MCH.COMPANIA,MCH.ANO,MCH.MES,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.CUENTA,MCH.FECHACTABLE",
        rows);
    // Counting over the same conditions makes the expected number agree with the lines that the
    // loop steps through.
    ExpectRows(Count(Sql("SELECT COUNT(*) ?", rows), kMessageWithStatement));
    for (Rows lines = SelectColumns(select, kMessageWithStatement); lines.Next();) {
      ShowProgress(mch.DETALLE);
      PrintLine();
    }
  }

  const DTO dto_;
};

class MovementsByType : public VoucherMovements {
 public:
  explicit MovementsByType(const DTO& dto)
      : VoucherMovements(
            kByType.name(),
            "#REPORT,AT(365,1583,7833,8219),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,8344,167)", dto) {}

 private:
  Layout BuildLayout() override {
    // This call also builds the printed line, so it is needed even apart from the captions that it
    // answers.
    const Row captions = DefineColumns({{"Cuenta", mch.CUENTA, "s14", 720},
                                        {"Detalle", mch.DETALLE, "s30", kRemainingWidth},
                                        {"Fecha", mch.FECHACTABLE, "d6.", kDateWidth},
                                        {"Documento", mch.DOCUMENTO, "s8", kCodeWidth},
                                        {"Ref1", mch.REFERENCIA1, "s10", kCodeWidth},
                                        {"Ref2", mch.REFERENCIA2, "s10", kCodeWidth}});
    Layout layout = LayoutWith(VoucherHeader(glo.EMPRESA, captions));
    // The company is the same for all the lines, so this outer group closes only after the last
    // one and its footer serves as the general total.
    layout.breaks = {{.key = glo.CIAUSR, .footer = {GeneralTotal("Total General ...")}},
                     VoucherTypeGroup(mch.COMPROBANTE, "Total ")};
    return layout;
  }

  TextLine TextColumns() override {
    // The text file has its own order of columns, so a change in the printed columns has to be
    // repeated here by hand.
    return {mch.CUENTA,      mch.DETALLE,     amounts_.debit, amounts_.credit,
            mch.FECHACTABLE, mch.REFERENCIA2, mch.DOCUMENTO,  mch.REFERENCIA1};
  }
};

class MovementsByDocument : public VoucherMovements {
 public:
  explicit MovementsByDocument(const DTO& dto)
      : VoucherMovements(kByDocument.name(),
                         "#REPORT,AT(115,1521,8125,8281),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,,8344,208)",
                         dto) {}

 private:
  Layout BuildLayout() override {
    const Source document = Formatted(mch.DOCUMENTO, "s20");
    Layout layout = LayoutWith(Header());
    // The outer group passes false, so the page-break choice acts on documents alone.
    layout.breaks = {Group(mch.COMPROBANTE, Phrase({"Comprobante  ", Formatted(cbt.DESCRIPCION, "s45")}),
                           Phrase({"Total Comprobante ", Formatted(mch.COMPROBANTE, "s20")}), false),
                     Group(mch.DOCUMENTO, Phrase({"Documento  ", document}),
                           Phrase({"Total Documento ", document}), glo.SALTO)};
    // As a page footer, the total shows the sum so far on each page: pages adding 500 and 300
    // would show 500 and then 800.
    layout.page_footer = {GeneralTotal("Total General ... ")};
    return layout;
  }

  PageHeader Header() {
    const Row captions = DefineColumns({{"Cuenta", mch.CUENTA, "s16", 820},
                                        {"Detalle", mch.DETALLE, "s35", kRemainingWidth},
                                        {"Fecha", mch.FECHACTABLE, "d6.", kDateWidth},
                                        {"Ref1", mch.REFERENCIA1, "s10", kCodeWidth},
                                        {"Ref2", mch.REFERENCIA2, "s10", kCodeWidth}});
    PageHeader header = VoucherHeader(glo.EMPRESA, captions, "Comprobante :");
    header.title = "Movimientos de Diario por Comprobante Documento";
    header.reference = "Ref - Vorb2:RptMCHCBTN";
    // Replaces both caption rows of the shared header, which drops its "Comprobante" row and
    // leaves the column captions alone.
    header.captions = {captions};
    return header;
  }

  TextLine TextColumns() override {
    return {mch.CUENTA,      mch.DETALLE,     mch.FECHACTABLE, amounts_.debit,
            amounts_.credit, mch.REFERENCIA1, mch.REFERENCIA2};
  }
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptMCHCBT(const DTO& dto) { journal::MovementsByType(dto).Run(); }

void talverin::Vorb2_RptMCHCBTn(const DTO& dto) { journal::MovementsByDocument(dto).Run(); }
