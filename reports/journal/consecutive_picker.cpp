/*
 * Lets the user browse the numbers issued for one voucher type in one numbering period and jump to
 * a given number. The caller supplies the voucher type in cbt and glo.DESDE and the period in glo.
 * Init filters the list first and then places the highlight, since a position only has meaning
 * within the filtered rows.
 */
#include "platform/runtime/text.h"
#include "reports/journal/documents.h"
#include "reports/journal/list_picker.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kPicker{{.name = kConsecutivePickerName,
                      .kind = Procedure::Kind::Dialog,
                      .title = "Consecutivos del Comprobante",
                      .help =
                          "Los números emitidos para el comprobante en el año, o en el mes si se numera por "
                          "mes. Escriba un consecutivo para ir a él."}};

BrowseClass Consecutives() {
  return {cbtn,
          {{"Consecutivo", cbtn.CONSECUTIVO, "n10"},
           {"Usuario", cbtn.USUARIO, "s20"},
           {"Fecha", cbtn.FECHA, "d6."},
           {"Estado", cbtn.ESTADO, "s1"},
           {"Año Contable", cbtn.ANO, "s12"}}};
}

// The parts are joined as text, so year 2024 and month 03 give "202403" for a type numbered by
// month and "2024" for one numbered by year. The result must match the ANO stored in CBTN.
std::string NumberingPeriod() { return cbt.PORMES ? glo.ANO + glo.MES : glo.ANO; }

/// The numbers issued for the voucher type in `cbt`.
class ConsecutivePicker : public ListPicker {
 public:
  ConsecutivePicker() : ListPicker(kPicker.name(), Consecutives(), "&Salir") {
    Control& sought = Entry("?LOC:CONSECUTIVO", sought_, "n10").Tip("Consecutivo de Prefijo");
    sought.OnAccept([this] { MoveTo(ConsecutiveOf(sought_)); }).immediate = true;
    // All rows share one numbering period, so locating by year can only lead to the first row.
    // With the period "202403", typing "20" goes there and "19" leaves the highlight alone.
    rows_.on_locate = [this](const std::string& year) {
      if (NumberingPeriod().starts_with(year)) rows_.Highlight(0);
    };

    AddLine("", {Display("?CBTN:COMPROBANTE", cbtn.COMPROBANTE, "s20"),
                 Display("?CBT:DESCRIPCION", cbt.DESCRIPCION, "s45")});
    AddLine("Periodo :", {Display("?CBTN:ANO", cbtn.ANO, "s12"), Display("?GLO:ANO", glo.ANO, "s4"),
                          Display("?GLO:MES", glo.MES, "s2")});
    AddSection(Section::Frame::Tab, "Por Consecutivo");
    AddLine("Consecutivo :", {sought});
    AddLine(list_.Tip("Browsing Records"));
    Secure({"?Select:2", "?LOC:CONSECUTIVO", "?Close", "?Help"});
  }

 private:
  void Init() override {
    cbtn.COMPANIA = glo.CIAUSR;
    ApplyConsecutiveFilter();
    MoveTo(cbtn.CONSECUTIVO);
  }

  void ApplyConsecutiveFilter() {
    // COMPROBANTE is compared with two sources, so rows appear only while cbt.COMPROBANTE and the
    // clipped glo.DESDE name the same voucher type.
    rows_.SetFilter(Sql("COMPANIA = ? AND COMPROBANTE = ? AND ANO = ? AND COMPROBANTE = ?", glo.CIAUSR,
                        cbt.COMPROBANTE, NumberingPeriod(), Clip(glo.DESDE)));
  }

  // The condition describes the rows that precede the target. With 1, 2 and 5 issued, asking for 4
  // passes over 1 and 2 and lands on 5.
  void MoveTo(int consecutive) { rows_.HighlightAfter(Sql("CONSECUTIVO < ?", consecutive)); }

  std::string sought_;
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_SlcCBTN() { journal::ConsecutivePicker().Run(); }
