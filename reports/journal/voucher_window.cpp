/*
 * Asks for a period, voucher types, dates and perhaps a range of documents, and then runs one of
 * two reports. Most answers go straight into `glo`, which the reports read, while the document
 * range stays in the window's own DTO and is passed as an argument. Accepting checks the fields,
 * builds the statement for the voucher headers and asks for a classification, and a refusal at
 * either question stops the report. The document box decides both which report runs and which
 * fields can be used.
 */
#include <algorithm>

#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "reports/journal/documents.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kWindow{{.name = kVoucherWindowName,
                      .kind = Procedure::Kind::Window,
                      .title = "Movimientos Diario por Comprobante",
                      .help =
                          "Los movimientos de un período entre dos comprobantes y dos fechas. Con Selecciona "
                          "Documento se limita a un rango de documentos y totaliza cada uno.",
                      .family = family::kJournal,
                      .opens = {kMovementsByVoucherTypeName, kMovementsByDocumentName, kMovementPickerName,
                                kConsecutivePickerName}}};

void BuildVoucherHeaderQuery(const DTO& dto) {
  glo.ORDENSQL = Sql("MCP.COMPANIA,MCP.ANO,MCP.MES,MCP.COMPROBANTE,MCP.DOCUMENTO,MCP.FECHACTABLE");
  glo.SQL =
      Sql("SELECT * FROM MCP WHERE MCP.COMPANIA = ? AND MCP.ANO >= ? AND MCP.MES >= ? AND MCP.COMPROBANTE >= ?"
          " AND MCP.COMPROBANTE <= ? AND MCP.FECHACTABLE >= ? AND MCP.FECHACTABLE <= ?",
          glo.CIAUSR, glo.ANO, glo.MES, glo.DESDE, glo.HASTA, glo.FECHA_I, glo.FECHA_F);
  // The range has to go in before the ORDER BY, since SQL takes no conditions after it.
  if (dto.PORDOCTO) glo.SQL.Append("?", DocumentRange(dto.DOCTO_D, dto.DOCTO_H).OfHeaders());
  glo.SQL.Append(" ORDER BY ?", glo.ORDENSQL);
}

// Typing a period fills only the dates still unset, so dates already entered survive; choosing one
// with the button goes through TakeChosenPeriod, which can replace them.
void FillEmptyDatesFromPeriod() {
  if (!glo.FECHA_I.IsSet()) glo.FECHA_I = cpc.FECHAINI;
  if (!glo.FECHA_F.IsSet()) glo.FECHA_F = cpc.FECHAFIN;
}

// A date stays only when both its year and its month are later than the period's.
void MoveToPeriod(Date& date, Date of_period) {
  // Against a period of March 2020, 10 May 2021 stays, while 10 May 2020 gives way because its
  // year is not later.
  const CalendarDay own = date.calendar(), period = of_period.calendar();
  if (own.year <= period.year || own.month <= period.month) date = of_period;
}

void TakeChosenPeriod() {
  MoveToPeriod(glo.FECHA_I, cpc.FECHAINI);
  MoveToPeriod(glo.FECHA_F, cpc.FECHAFIN);
  glo.ANOCNT = glo.ANO;
}

class VoucherWindow : public ParameterWindow {
 public:
  VoucherWindow() : ParameterWindow(kWindow.name()) {
    period_.on_typed = FillEmptyDatesFromPeriod;
    period_.on_button = TakeChosenPeriod;
    // Raises the upper type when the new lower one passes it: taking "05" turns an upper "03" into
    // "05" and leaves "09" alone.
    types_.first.on_taken = [] { glo.HASTA = std::max(glo.HASTA, glo.DESDE); };
    types_.first.entry.Tip("Desde");
    types_.last.entry.Tip("Hasta");

    AddLine(ClassifiedBox());
    AddPageBreakBox();
    AddLine(Check("?LOC:PORDOCTO", "Selecciona Documento ?", dto_.PORDOCTO).OnAccept([this] {
      ToggleDocumentRange();
    }));
    AddLine("Período :", period_.controls());
    AddLine("", {Label("Desde")}, {Label("Hasta ")});
    AddLine("Comprobante :", types_.first.controls(), types_.last.controls());
    AddLine("Documento :", first_document_, last_document_);
    AddLine("Fecha :", DateControls({"?glo:fecha_i", "?Button6"}, glo.FECHA_I, "Fecha Inicial"),
            DateControls({"?glo:fecha_f", "?Button7"}, glo.FECHA_F, "Fecha Final"));
    AddReportButton("?Ok", "Reporte", [this] {
      if (PrepareReport()) dto_.PORDOCTO ? Vorb2_RptMCHCBTn(dto_) : Vorb2_RptMCHCBT(dto_);
    });
    AddExitButton("Salir");
    Secure({"?GLO:ANO", "?GLO:MES", "?CallLookup", "?glo:desde", "?CallLookup:2", "?glo:hasta", "?CallLookup:3",
            "?loc:documentod", "?loc:documentoh", "?Button10", "?Button9", "?glo:fecha_i", "?Button6",
            "?glo:fecha_f", "?Button7", "?Ok", "?Close"});
  }

 private:
  // The button keeps a reference to the date, which must therefore outlive the window; both
  // callers pass fields of `glo`.
  Controls DateControls(const CodeNames& names, Date& date, std::string tip) {
    return {Entry(names.entry, date, "d6.").Tip(std::move(tip)),
            Button(names.button, "...", [&date] { date = O_CALENDAR(date); }).Tip("Calendario")};
  }

  Controls DocumentControls(const CodeNames& names, std::string& document, std::string tip) {
    return {Entry(names.entry, document, "n-14").Tip(std::move(tip)),
            Button(names.button, "...", [this, &document] { ChooseDocument(document); })};
  }

  void Init() override { ToggleDocumentRange(); }

  // Runs at the start and at each change of the box, so that the fields agree with it. Both bounds
  // are emptied each time, and a range typed before does not come back when the box is ticked
  // again.
  void ToggleDocumentRange() {
    SetEnabled(types_.last.controls(), !dto_.PORDOCTO);
    SetVisible(first_document_, dto_.PORDOCTO);
    SetVisible(last_document_, dto_.PORDOCTO);
    Clear({dto_.DOCTO_D, dto_.DOCTO_H});
  }

  void ChooseDocument(std::string& document) {
    // The list of consecutives takes no arguments, so the year, the voucher type and the starting
    // document must be in the shared records before it opens.
    glo.ANOCNT = glo.ANO;
    Read(cbt, {glo.CIAUSR, Clip(glo.DESDE)});
    PrimeConsecutive(glo.DESDE, document);
    if (RunWindowLookup(Vorb2_SlcCBTN, true)) document = std::to_string(cbtn.CONSECUTIVO);
    // Only the lower document pulls the upper one along, and they compare as numbers: choosing 100
    // with 99 above gives 100, where comparing text would keep 99. The address tells which of the
    // two fields is being filled.
    if (&document == &dto_.DOCTO_D && ToNumber(dto_.DOCTO_H) < ToNumber(document)) dto_.DOCTO_H = document;
  }

  bool PrepareReport() {
    // The document bounds are required only with the box ticked; otherwise they are hidden, and
    // asking for them would block the report.
    if (!period_.IsFilled() || AnyEmpty({glo.FECHA_I, glo.FECHA_F, glo.DESDE, glo.HASTA}) ||
        (dto_.PORDOCTO && AnyEmpty({dto_.DOCTO_D, dto_.DOCTO_H}))) {
      return Refuse("Debe Indicar Campos de Pantalla ", period_.year_entry);
    }
    BuildVoucherHeaderQuery(dto_);
    return AskClassification(Vorb2_winclaMCH, types_.first.button);
  }

  // Members are built in the order declared, so the strings in here exist before the document
  // controls below bind to them.
  DTO dto_;
  PeriodField period_{*this, "?CallLookup", PeriodField::Checked::Year};
  CodeRange types_{*this,
                   {"?glo:desde", "?CallLookup:2"},
                   glo.DESDE,
                   {"?glo:hasta", "?CallLookup:3"},
                   glo.HASTA,
                   "s30",
                   VoucherTypesOfRange()};
  Controls first_document_ =
      DocumentControls({"?loc:documentod", "?Button10"}, dto_.DOCTO_D, "Documento Desde");
  Controls last_document_ = DocumentControls({"?loc:documentoh", "?Button9"}, dto_.DOCTO_H, "Hasta");
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_WinRptMCHCBT() { journal::VoucherWindow().Run(); }
