/*
 * Supplies the parts that the income statement windows share: a budget entry tied to a comparison
 * box, the copying and lookup of a period, and the level filter handed over through glo.
 */
#include "reports/income/window_fields.h"

#include "platform/data/tables.h"
#include "platform/services/lookups.h"

namespace talverin::income {

BudgetField::BudgetField(ParameterWindow& window, std::string button_name)
    : CodeField(window, {"?glo:presupuesto", std::move(button_name)}, glo.PRESUPUESTO, "s20", Budgets()) {
  // COMPARATIVO starts as false, so the budget controls are hidden until the box is ticked.
  ToggleBudgetControls();
}

void BudgetField::AddLines(ParameterWindow& window) {
  Control& box = window.Check("?LOC:COMPARATIVO", "Comparativo ?", COMPARATIVO);
  window.AddLine(box.OnAccept([this] { ToggleBudgetControls(); }));
  window.AddLine("Presupuesto :", controls());
}

void TakePeriodRecord(std::string& year, std::string& month) {
  year = cpc.ANO;
  month = cpc.MES;
}

void LookUpAlone(ParameterWindow& window, Control& entry, std::string& part, const std::string& year,
                 const std::string& month) {
  // The year and month are captured by reference and read when the lookup runs, so it uses what
  // has been typed by then; both strings must outlive the window's handlers.
  const CodeSource periods{cpc, part, PLIX0::SLCCPCG,
                           [&year, &month] { cpc = {.COMPANIA = glo.CIAUSR, .ANO = year, .MES = month}; }};
  entry.OnAccept([&window, &entry, periods] { window.LookupOnAccept(entry, periods); });
}

void HandOverLevel() {
  glo.ORDEN = Order("NVL:NIVEL");
  glo.FILTRADO = Filter("(NVL:NIVEL = glo:nvl)");
}

}  // namespace talverin::income
