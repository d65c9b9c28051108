#pragma once

#include <functional>
#include <initializer_list>

#include "frame/dimensions.h"
#include "frame/skeletons/parameter_window.h"

namespace talverin {

/// The list of GLO:QCL with its three buttons. As it stands it loads an empty queue, and closes as completed.
class ClassificationPicker : public ParameterWindow {
 public:
  using ParameterWindow::ParameterWindow;

  /// A picker that stays open after "Continuar con Informe" still answers completed, unless "Cancelar" closes
  /// it.
  void Run();

 protected:
  /// A subclass calls this once, after any lines of its own.
  void AddClassificationList(void (*row_editor)(), Picture label_picture = "s20");

  void Init() override;
  virtual void LoadClassifications() = 0;

  /// What "Continuar con Informe" does once it has emptied GLO:FILTRADO and GLO:ORDEN.
  virtual void Continue() { Close(Response::Completed); }

 private:
  class QueueRows : public ListModel {
   public:
    std::vector<Column> Columns() const override;
    int Count() override;
    std::string Text(int row, int column) override;

    Picture label_picture;
  };

  void EditRow(void (*row_editor)());
  void TakeContinue();

  QueueRows rows_;
  bool continued_ = false;
};

/// Adds a row for each of the named dimensions that the books use; "Tercero" is always in use.
void LoadDimensions(std::initializer_list<const char*> names,
                    const std::function<std::string(const Dimension&)>& column_of);

/// The same, with columns such as "SAC." or "MCH:" followed by the name that the pickers use.
void LoadDimensions(std::initializer_list<const char*> names, const std::string& column_prefix);

/// The listing of one of the plain picker's exported names, which opens the row editor named.
Procedure PickerListing(std::string name, std::string row_editor);

/// The name of the balances' picker, by which a report that runs without its window names it in `.picker`.
inline constexpr const char* kBalancePickerName = "Vorb2:wincla";
extern "C" void Vorb2_wincla();

}  // namespace talverin
