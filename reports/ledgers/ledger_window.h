#pragma once

#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"

namespace talverin::ledgers {

/// What the three ledger windows share: a period, a range of accounts, two boxes and the report button. A
/// subclass places the fields on its lines.
class LedgerWindow : public ParameterWindow {
 protected:
  explicit LedgerWindow(const std::string& procedure);

  /// False once the user has been told what is missing.
  virtual bool CheckPeriods();
  virtual void RunReport() = 0;

  /// Besides the fields here, what the window empties as it opens and as it closes.
  virtual Fields OwnParameters() = 0;

  void Init() override;
  void Kill() override;
  void ClearParameters();

  /// The classification box, the period and the box that shows the account range.
  void AddPeriodAndAccountBox();
  void AddAccountRange();
  void AddPeriodAndAccounts() {
    AddPeriodAndAccountBox();
    AddAccountRange();
  }

  PeriodField period_{*this, "?CallLookup:3"};
  AccountRange accounts_{*this, "Seleccionar Cuentas", "?CallLookup", "?CallLookup:2", Accounts()};
  Control& classified_box_ = ClassifiedBox();
  Control& zeros_box_ = Check("?GLO:IMPRIMECEROS", "Imprimir Saldos en Cero ?", glo.IMPRIMECEROS);

 private:
  bool PrepareReport();
};

}  // namespace talverin::ledgers
