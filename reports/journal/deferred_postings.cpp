/*
 * Prints posted deferred items, each with the journal lines that posted it. The driver walks dfr
 * under the filter and order in glo.FILTRADO and glo.ORDEN, which must be set before the run. For
 * each item PrintDeferredPostings queries the journal, refreshes the related records and prints
 * two bands whose cells are tied to those records, so reading must come before printing.
 */
#include "frame/accounts.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/journal/documents.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kReport{
    {.name = kDeferredPostingsName,
     .kind = Procedure::Kind::Report,
     .title = "Informe Contabilizacion de Diferidos",
     .help = "Imprime cada diferido contabilizado, con los movimientos de su contabilización."}};

constexpr Span kInvoice{0, 1100};
constexpr Span kDate = kInvoice.Next(700);
constexpr Span kThirdParty = kDate.Next(0).Through({kPortraitWidth, 0});

constexpr Span kYear{300, 240};
constexpr Span kMonth = kYear.Next(260);
constexpr Span kVoucher = kMonth.Next(700);
constexpr Span kDocument = kVoucher.Next(620);
constexpr Span kAccount = kDocument.Next(820);
// The side is fixed at the right edge and the value placed to its left. The account name takes
// what remains after the account, so widening an earlier column narrows the name and leaves the
// amounts where they are.
constexpr Span kSide{kPortraitWidth - 200, 200};
constexpr Span kValue = kSide.Previous(1100);
constexpr Span kAccountName = kAccount.Next(0).UpTo(kValue);

// The lines that posted the item in `dfr`.
Sql PostingsOfItem() {
  // A journal line belongs to the item when its reference is the invoice number and its posting
  // key equals that of the item; TABLA = 'DFR' leaves out lines with another origin that happen to
  // share both.
  Sql lines(
      "SELECT MCH.ANO,MCH.MES,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.CUENTA,MCH.VALOR,MCH.TIPO,MCH.CNSTABLA FROM MCH"
      " WHERE MCH.COMPANIA = ? AND MCH.REFERENCIA1 = ? AND MCH.TABLA = 'DFR' AND MCH.MCPCNS = ?",
      glo.CIAUSR, dfr.N_FACTURA, dfr.MCPCNS);
  // The document range narrows the lines, not the items: an item whose lines all fall outside it
  // is still visited by the driver but prints nothing.
  if (glo.PORDCTO) lines.Append("?", DocumentRange(glo.NRODOCTO, glo.HASTA).OfLines());
  return lines;
}

class DeferredPostings : public ReportProcedure {
 public:
  DeferredPostings()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(344,1438,7875,9125),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,229)") {
    progress_window_.title = "Generando Reporte ...";
    progress_window_.cancel.text = "Cancel";
  }

 private:
  void Init() override {
    // Assigning empty records clears values left by earlier work while keeping the same objects,
    // to which the cells of the bands are already tied.
    mch = {};
    cue = {};
  }

  Layout BuildLayout() override {
    return LayoutWith({
        .company = Left(SetCompanyHeader(), 70),
        .title = "Informe Contabilizacion de Diferidos",
        .reference = "Vorb2:RptDFRMCP",
        .captions = {{Caption("Factura", kInvoice), Caption("Fecha", kDate), Caption("Tercero", kThirdParty)}},
    });
  }

  TextLine TextColumns() override {
    // The text form has no separate heading row: item, captions and posting are joined into one
    // line, so the item's details accompany the posting.
    const TextLine item{dfr.N_FACTURA, dfr.F_INICIAL, Formatted(third_party_, "s100")};
    const TextLine captions{"Período", "Comprobante", "Documento", "Cuenta", "Valor"};
    const TextLine posting{mch.ANO,       mch.MES,   mch.COMPROBANTE, mch.DOCUMENTO,
                           cue.NOMCUENTA, mch.VALOR, mch.TIPO,        mch.CUENTA};
    return item + captions + posting;
  }

  View Driver() override { return View(dfr).Where(glo.FILTRADO).OrderBy(glo.ORDEN); }
  void TakeRecord() override { PrintDeferredPostings(); }

  void PrintDeferredPostings() {
    // The query takes its values from dfr here, before the loop reads into dfr again, so those
    // reads don't alter which lines are fetched.
    Rows postings = SelectColumns(PostingsOfItem(), {"{code} {driver}"});
    for (bool first = true; postings.Next(); first = false) {
      // The order matters: dfr supplies the IDTERCERO that finds pro, and pro supplies the text
      // that the heading shows.
      Read(dfr, {mch.CNSTABLA, glo.CIAUSR});
      Read(pro, {dfr.IDTERCERO});
      third_party_ = pro.IDTERCERO + "  " + pro.RAZONSOCIAL;
      // The heading waits for the first posting, so an item without any leaves no orphan heading.
      if (first) Print(item_heading_);
      // Brings the account's record into cue, from which the posting line takes NOMCUENTA.
      ReadAccount(mch.CUENTA);
      Print(posting_line_);
    }
  }

  // Declared ahead of item_heading_, whose initialiser uses it; members are initialised in order
  // of declaration.
  std::string third_party_;

  // The bands are built once with the report, before any record is read, and reused for each
  // print, so their cells must follow the current contents of the records.
  Band item_heading_ =
      Band{Row{Show(dfr.N_FACTURA, "s16", kInvoice), Show(dfr.F_INICIAL, "d6.", kDate),
               Show(third_party_, "s100", kThirdParty)}
               .Bold()
               .SpaceAbove(90),
           Row{Caption("Período", kYear.Through(kMonth)), Caption("Comprobante", kVoucher),
               Caption("Documento", kDocument), Caption("Cuenta", kAccount), Caption("Valor", kValue).Right()}
               .Italic()
               .RuleBelow()}
          .Heading();
  Band posting_line_{{Show(mch.ANO, "s4", kYear), Show(mch.MES, "s2", kMonth),
                      Show(mch.COMPROBANTE, "s10", kVoucher), Show(mch.DOCUMENTO, "s10", kDocument),
                      Show(mch.CUENTA, "s16", kAccount), Show(cue.NOMCUENTA, "s60", kAccountName),
                      Show(mch.VALOR, "n21.2", kValue), Show(mch.TIPO, "s2", kSide)}};
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptDfrMCP() { journal::DeferredPostings().Run(); }
