/*
 * Asks the user one thing at a time through Qt's ready-made dialogs. Each function builds its
 * dialog on the stack above TopWindow, runs it through Execute and turns the outcome into a plain
 * value, so no Qt type reaches the caller. The two file choosers differ in their set-up and share
 * ChosenFile for the rest.
 */
#include "platform/desktop/small_dialogs.h"

#include <QCalendarWidget>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/modal_dialog.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

QMessageBox::Icon IconOf(MessageBox::Icon icon) {
  switch (icon) {
    case MessageBox::Icon::Information: return QMessageBox::Information;
    case MessageBox::Icon::Question: return QMessageBox::Question;
    case MessageBox::Icon::Exclamation: return QMessageBox::Warning;
    case MessageBox::Icon::Error: return QMessageBox::Critical;
    case MessageBox::Icon::None: break;
  }
  // Reached for None, which breaks out of the switch.
  return QMessageBox::NoIcon;
}

std::optional<std::string> ChosenFile(QFileDialog& chooser) {
  if (Execute(chooser) != QDialog::Accepted) return std::nullopt;
  // value(0) gives an empty string, not an error, should the list be empty.
  return chooser.selectedFiles().value(0).toStdString();
}

}  // namespace

// The answer is an index into box.buttons, which must not be empty because the last button serves
// as the default. With the buttons "Sí" and "No", Escape gives 1.
int RunMessageBox(const MessageBox& box) {
  QMessageBox dialog(TopWindow());
  dialog.setWindowTitle(WindowTitle(box.caption));
  dialog.setIcon(IconOf(box.icon));
  dialog.setTextFormat(Qt::PlainText);
  dialog.setText(FromUtf8(Replace(box.text, "\r\n", "\n")));
  QList<QAbstractButton*> buttons;
  for (const std::string& text : box.buttons)
    buttons << dialog.addButton(FromUtf8(text), QMessageBox::ActionRole);
  // A hasty Enter must neither end the program nor replace a file.
  dialog.setDefaultButton(static_cast<QPushButton*>(buttons.back()));
  // Among several buttons of ActionRole Qt finds no escape button by itself, and would then ignore
  // Escape and the close box.
  dialog.setEscapeButton(buttons.back());
  // A message box sizes itself to its text, so a spacer without height, in a new row across all
  // columns, makes it wide enough for the title. If the layout were no grid, the box would keep
  // its own width.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addItem(new QSpacerItem(WidthForTitle(dialog), 0), grid->rowCount(), 0, 1, grid->columnCount());
  }
  Execute(dialog);
  return static_cast<int>(buttons.indexOf(dialog.clickedButton() ? dialog.clickedButton() : buttons.back()));
}

std::optional<Date> RunCalendar(Date offered) {
  QDialog dialog(TopWindow());
  dialog.setWindowTitle("Calendario");
  auto* calendar = new QCalendarWidget;
  calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // An unset date opens the calendar on today.
  const auto [year, month, day] = (offered.IsSet() ? offered : Today()).calendar();
  calendar->setSelectedDate({year, month, day});
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  auto* column = new QVBoxLayout(&dialog);
  column->addWidget(calendar);
  column->addWidget(buttons);
  calendar->setFocus();
  // A double click or Enter on a day accepts it without the OK button.
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

  if (Execute(dialog) != QDialog::Accepted) return std::nullopt;
  const QDate picked = calendar->selectedDate();
  return Date::From(picked.year(), picked.month(), picked.day());
}

std::optional<int> ChooseColor(int offered) {
  QColorDialog chooser(QColor::fromRgb(offered), TopWindow());
  if (Execute(chooser) != QDialog::Accepted) return std::nullopt;
  // Qt's rgb() carries an opaque alpha in the top byte: pure red is 0xFFFF0000, which would turn
  // negative as an int. The mask leaves 0xFF0000, the same form in which the offered colour comes
  // in.
  return static_cast<int>(chooser.selectedColor().rgb() & RGB_MASK);
}

std::optional<std::string> ChooseFileToRead(const std::string& title, const std::string& offered,
                                            const std::string& filter) {
  QFileDialog chooser(TopWindow(), FromUtf8(title), FromUtf8(offered),
                      FromUtf8(filter + ";;Todos los archivos (*)"));
  // Only the name of a file that exists can be accepted.
  chooser.setFileMode(QFileDialog::ExistingFile);
  return ChosenFile(chooser);
}

std::optional<std::string> ChooseFileToWrite(const std::string& offered, const std::string& filter) {
  QFileDialog chooser(TopWindow(), "Guardar como", FromUtf8(offered), FromUtf8(filter));
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setOption(QFileDialog::DontConfirmOverwrite);
  return ChosenFile(chooser);
}

}  // namespace talverin
