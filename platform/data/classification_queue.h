#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace talverin {

/// One dimension or catalogue field that a report can be restricted, ordered and broken by.
struct QCL {
  int CNS = 0;            ///< Its priority; 0 when it is not chosen.
  std::string CLASIFICA;  ///< Its label.
  std::string DESDE;
  std::string HASTA;
  std::string CAMPO;  ///< Its column, such as "SAC.AREA" or "CUE:Tipo".
  int ORDEN = 0;
  std::string NOMBRE;
  bool IND_CIA = false;  ///< Its codes are kept per company.
};

/// Whether no code lies in the row's range: its first code comes after its last, as the statements compare
/// them.
bool IsEmptyRange(const QCL& row);

/// The queue's record buffer: the row being edited.
extern QCL qcl;

/// Always in order of priority, the rows not chosen first. Rows of equal priority keep their order.
class ClassificationQueue {
 public:
  /// Fills in the row's ORDEN and NOMBRE.
  void Add(QCL row);

  /// Makes a row the current one, and copies it to `qcl`.
  void Get(int index);

  /// Writes `qcl` back over the current row, if there is one.
  void Put();

  void Free();

  const std::vector<QCL>& rows() const { return rows_; }
  bool empty() const { return rows_.empty(); }

  /// The rows that have a priority, the outermost first.
  std::span<const QCL> Chosen() const;

  /// Whether rows were chosen and none of their ranges holds a code.
  bool EveryChosenRangeIsEmpty() const;

 private:
  void Sort();

  std::vector<QCL> rows_;
  std::optional<std::size_t> current_;
};

}  // namespace talverin
