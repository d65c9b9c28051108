#pragma once

#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"

/// What the three windows of the income statements have in common.
namespace talverin::income {

inline constexpr const char* kLevelRequired = "DEBE INDICAR EL NIVEL DE CUENTA REQUERIDO ";

/// "Comparativo ?", and GLO:PRESUPUESTO while it is ticked.
class BudgetField : public CodeField {
 public:
  BudgetField(ParameterWindow& window, std::string button_name);

  void AddLines(ParameterWindow& window);

  bool IsWanted() const { return COMPARATIVO; }
  bool IsMissing() const { return COMPARATIVO && entry.field->IsEmpty(); }

 private:
  void ToggleBudgetControls() { SetVisible(controls(), COMPARATIVO); }

  bool COMPARATIVO = false;
};

/// The year and the month of the period that was last found or chosen; they undo the emptying of a year.
void TakePeriodRecord(std::string& year, std::string& month);

/// Makes one entry of a period open the lookup when the period does not exist, and take only its own part of
/// the answer. The part is `cpc.ANO` or `cpc.MES`.
void LookUpAlone(ParameterWindow& window, Control& entry, std::string& part, const std::string& year,
                 const std::string& month);

/// The filter and the order of the statements that the level GLO:NVL drives.
void HandOverLevel();

}  // namespace talverin::income
