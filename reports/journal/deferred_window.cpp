/*
 * Asks for a range of commitments or of accounting documents and runs the report of the postings
 * behind each deferred item. The choices live in the shared `glo` record, to which the controls
 * are bound, and RunReport turns them into a filter and an order before it starts the report. By
 * document, the user moves in steps: picking a period fills the year, which brings a default
 * voucher type and uncovers the number fields. SetDeferredControls decides what is visible, so a
 * change to those globals shows only after it has run again.
 */
#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "platform/services/lookups.h"
#include "reports/journal/documents.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kWindow{{.name = "Vorb2:WinSlcContDFR",
                      .kind = Procedure::Kind::Window,
                      .title = "Contabilizacion de Diferidos",
                      .help =
                          "Los movimientos con que se contabilizó cada diferido, para un rango de compromisos "
                          "o de documentos. Por documento, elija primero el período con su botón.",
                      .family = family::kJournal,
                      .opens = {kDeferredPostingsName, kDeferredPickerName}}};

bool ReadVoucherType(const std::string& type) { return Read(cbt, {glo.CIAUSR, type}); }

// By document the numbers bound the postings, which is the report's business.
Filter PostedItemsFilter() {
  // Both branches keep rows with MCPCNS filled and ESTADO blank. Without the document option the
  // two numbers bound N_FACTURA here, both ends included.
  if (glo.PORDCTO) return Filter(" DFR:COMPANIA = ? AND DFR:MCPCNS > '' AND  DFR:ESTADO = ''", glo.CIAUSR);
  return Filter(
      "DFR:COMPANIA = ? AND DFR:N_FACTURA <= ? AND DFR:N_FACTURA >= ? AND DFR:MCPCNS <> '' AND DFR:ESTADO = ''",
      glo.CIAUSR, Clip(glo.HASTA), Clip(glo.NRODOCTO));
}

void RunReport() {
  glo.FILTRADO = PostedItemsFilter();
  glo.ORDEN = Order("DFR:N_FACTURA,DFR:F_INICIAL");
  Vorb2_RptDfrMCP();
}

class DeferredWindow : public ParameterWindow {
 public:
  DeferredWindow() : ParameterWindow(kWindow.name()) {
    period_.on_button = [this] { TakeChosenPeriod(); };
    // description_ shows whatever row `cbt` holds, so a newly taken code has to be read at once.
    voucher_.on_taken = [] { ReadVoucherType(glo.COMPROBANTE); };

    AddLine("Compromiso por :",
            {Entry("?glo:clase", glo.CLASE, "s1"), Display("?LOC:CLASE", loc.CLASE, "s10")});
    AddLine("De :", {Drop("?LOC:TIPO", loc.TIPO, "Compromisos|Cuotas")});
    AddLine(Check("?GLO:PORDCTO", "Por Documento Contable ?", glo.PORDCTO).OnAccept([this] {
      DefaultDeferredVoucher();
    }));
    AddLine("Periodo Contable :", period_.controls());
    AddLine("Comprobante :", {voucher_.entry, voucher_.button, description_});
    first_line_ = &AddLine("Compromiso :", {first_, first_button_});
    AddLine("Hasta :", {last_, last_button_});
    AddReportButton("?OkButton", "Aceptar", RunReport);
    AddExitButton("Salir");
    Secure({"?glo:clase", "?glo:comprobante", "?CallLookup:3", "?glo:nrodocto", "?Button4", "?glo:hasta",
            "?Button6", "?GLO:ANO", "?GLO:MES", "?CallLookup:2", "?OkButton", "?Close"});
  }

 private:
  // The voucher type is read after SetDeferredControls, which may have just cleared the code.
  void Init() override {
    glo.CLASE = "P";
    SetDeferredControls();
    ReadVoucherType(glo.COMPROBANTE);
  }

  bool OfCommitments() const { return SameText(loc.TIPO, "Compromisos"); }

  // Without the document option the numbers and the default button are visible at once, and what
  // belongs to a period is cleared. With it they wait for ANOCNT: while that is blank only the
  // period controls show, and the list button of the upper number also waits for a voucher type.
  void SetDeferredControls() {
    if (!glo.PORDCTO) {
      first_line_->prompt = OfCommitments() ? "Compromiso :" : "     Nota :";
      Clear({glo.NRODOCTO, glo.HASTA, glo.COMPROBANTE, glo.ANO, glo.MES, glo.ANOCNT, glo.F_I});
    }
    const bool has_period = !IsBlank(glo.ANOCNT);
    SetVisible(period_.controls(), glo.PORDCTO);
    SetVisible({voucher_.entry, voucher_.button, description_}, has_period);
    SetVisible({first_, first_button_, last_, *default_button()}, !glo.PORDCTO || has_period);
    SetVisible({last_button_}, !glo.PORDCTO || (has_period && !IsBlank(glo.COMPROBANTE)));
  }

  // Only commitments take their voucher type from the `vcf` row of the class; for the other choice
  // default_voucher_ keeps what it last held, which is empty at first.
  void DefaultDeferredVoucher() {
    Read(vcf, {glo.CLASE});
    if (OfCommitments()) default_voucher_ = vcf.COMPROBANTE;
    ReadVoucherType(default_voucher_);
    glo.COMPROBANTE = cbt.COMPROBANTE;
    if (IsBlank(glo.COMPROBANTE))
      Notify("Indique Comprobante en Parametros", "Revise", MessageBox::Icon::Question);
    SetDeferredControls();
  }

  // The year has to be stored before the call, because SetDeferredControls at its end tests ANOCNT
  // to uncover the voucher and number fields.
  void TakeChosenPeriod() {
    glo.F_I = cpc.FECHAFIN;
    glo.ANOCNT = cpc.ANO;
    DefaultDeferredVoucher();
  }

  void ChooseFirstNumber() {
    glo.FILTRADO.clear();
    ChooseNumber(glo.NRODOCTO);
  }

  // By document the list opens at the first number, whichever bound is being chosen, and
  // consecutive 21 comes back as "21", without leading zeros. Leaving the list without a choice
  // keeps `number` as it was.
  void ChooseNumber(std::string& number) {
    if (glo.PORDCTO) {
      PrimeConsecutive(glo.COMPROBANTE, glo.NRODOCTO);
      if (RunWindowLookup(PLIXC::SLCCBTN, true)) number = std::to_string(cbtn.CONSECUTIVO);
    } else if (OfCommitments() && RunWindowLookup(Vorb2_SlcDFRcont, true)) {
      number = dfr.N_FACTURA;
    }
  }

  struct {
    std::string CLASE = "Pagar";
    std::string TIPO = "Compromisos";
  } loc;

  std::string default_voucher_;
  PeriodField period_{*this, "?CallLookup:2"};
  CodeField voucher_{*this, {"?glo:comprobante", "?CallLookup:3"}, glo.COMPROBANTE, "s20", VoucherTypes()};
  Control& description_ = Display("?CBT:DESCRIPCION", cbt.DESCRIPCION, "s45");
  Control& first_ = Entry("?glo:nrodocto", glo.NRODOCTO, "s20").Tip("Nro. Documento");
  Control& first_button_ = Button("?Button4", "...", [this] { ChooseFirstNumber(); });
  Control& last_ = Entry("?glo:hasta", glo.HASTA, "s20");
  Control& last_button_ = Button("?Button6", "...", [this] { ChooseNumber(glo.HASTA); });
  Line* first_line_;
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_WinSlcContDFR() { journal::DeferredWindow().Run(); }
