/*
 * Makes the Qt widget for a control and keeps the two in step. User actions go out through the
 * Listener: typing only marks the view, while a tick or a choice sends its value along. StoreTyped
 * later writes the typed text to the control, and Refresh copies the control's state back to the
 * widget. Both consult the same flag, so that Refresh leaves an entry alone while it holds text
 * that was not stored.
 */
#include "platform/desktop/control_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "platform/desktop/widgets.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

using Kind = Control::Kind;

// A picture 8 wide gets room for 8 characters and one of 25 for 20; one of 40, or without a width,
// gets 44.
int EntryWidth(const QWidget& entry, const Picture& picture) {
  constexpr int kLongestCode = 30, kShownOfCode = 20, kShownOfText = 44, kFrame = 18;
  const int width = picture.width();
  const int characters = width > 0 && width <= kLongestCode ? std::min(width, kShownOfCode) : kShownOfText;
  return characters * entry.fontMetrics().horizontalAdvance('0') + kFrame;
}

// It keeps room for its longest text, so that the window does not jump as that changes.
QLabel* NewParagraph() {
  constexpr int kLines = 3;
  QLabel* paragraph = NewLabel();
  paragraph->setWordWrap(true);
  paragraph->setAlignment(Qt::AlignTop);
  paragraph->setMinimumHeight(kLines * paragraph->fontMetrics().lineSpacing());
  return paragraph;
}

}  // namespace

// The control reference is declared before the widget, so NewWidget can already read it. The
// signal handlers keep the addresses of this view and of the listener, so both must stay in place
// while the widget can still send signals.
ControlView::ControlView(Control& shown, const Listener& listener)
    : control(shown), widget(NewWidget(listener)) {
  widget->setObjectName(FromUtf8(control.name));
}

QWidget* ControlView::NewWidget(const Listener& listener) {
  switch (control.kind) {
    case Kind::Entry: return NewEntry(listener);
    case Kind::Spin: return NewSpin(listener);
    case Kind::Check: return NewCheck(listener);
    case Kind::Drop: return NewDrop(listener);
    case Kind::Button: return NewPushButton(listener);
    case Kind::List: return NewList(listener);
    case Kind::Label:
    case Kind::Display: break;
  }
  return control.wraps ? NewParagraph() : NewLabel();
}

QWidget* ControlView::NewEntry(const Listener& listener) {
  auto* entry = new QLineEdit;
  entry->setFixedWidth(EntryWidth(*entry, control.picture));
  if (control.picture.kind() == Picture::Kind::Number) entry->setAlignment(Qt::AlignRight);
  // Unlike valueChanged of a spin box, textEdited does not fire when the program sets the text.
  QObject::connect(entry, &QLineEdit::textEdited, [this, &listener] { NoteTyping(listener); });
  return entry;
}

QWidget* ControlView::NewSpin(const Listener& listener) {
  auto* spin = new QSpinBox;
  // A width of 2 allows up to 99. Nine digits is the cap, as 999999999 still fits an int and ten
  // nines would not.
  spin->setMaximum(static_cast<int>(std::pow(10, std::min(control.picture.width(), 9))) - 1);
  QObject::connect(spin, &QSpinBox::valueChanged, [this, &listener] { NoteTyping(listener); });
  return spin;
}

QWidget* ControlView::NewCheck(const Listener& listener) {
  auto* box = new QCheckBox;
  // The clicked signal does not come from setChecked, so Refresh is not reported as a use.
  QObject::connect(box, &QCheckBox::clicked,
                   [this, &listener](bool ticked) { listener.on_used(*this, ticked ? "1" : "0"); });
  return box;
}

QWidget* ControlView::NewDrop(const Listener& listener) {
  auto* drop = new QComboBox;
  drop->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  QObject::connect(drop, &QComboBox::textActivated,
                   [this, &listener](const QString& choice) { listener.on_used(*this, choice.toStdString()); });
  return drop;
}

QWidget* ControlView::NewPushButton(const Listener& listener) {
  constexpr int kLongestSmallText = 3;
  QPushButton* button = NewButton(control.text, control.icon);
  if (Length(control.text) <= kLongestSmallText) button->setFixedWidth(button->sizeHint().height() * 4 / 3);
  QObject::connect(button, &QPushButton::clicked, [this, &listener] { listener.on_used(*this, ""); });
  return button;
}

QWidget* ControlView::NewList(const Listener& listener) {
  auto* list = new ListView(*control.list, listener.post);
  QObject::connect(list, &ListView::doubleClicked, [this, &listener] { listener.on_used(*this, ""); });
  return list;
}

void ControlView::NoteTyping(const Listener& listener) {
  // Storing the text ends only the second state; the entry stays pending until ClearPending.
  is_pending_ = has_unstored_text_ = true;
  listener.on_typed(*this);
}

void ControlView::Refresh() {
  const QString text = FromUtf8(Trim(control.text));
  switch (control.kind) {
    case Kind::Label:
    case Kind::Display: static_cast<QLabel*>(widget)->setText(FromUtf8(Trim(control.ShownText()))); break;
    case Kind::Entry:
    case Kind::Spin: RefreshEntry(); break;
    // Ticked for any value that is not empty, then on to the next case, which sets the caption as
    // for a button.
    case Kind::Check: static_cast<QCheckBox*>(widget)->setChecked(!control.field->IsEmpty()); [[fallthrough]];
    case Kind::Button: static_cast<QAbstractButton*>(widget)->setText(text); break;
    case Kind::Drop: RefreshDrop(); break;
    case Kind::List: static_cast<ListView*>(widget)->Refresh(); break;
  }
  // As rich text, a long tip is wrapped by Qt, and the conversion keeps characters such as <
  // showing as written.
  widget->setToolTip(control.tip.empty() ? "" : Qt::convertFromPlainText(FromUtf8(control.tip)));
  widget->setEnabled(control.IsEnabled());
  widget->setVisible(control.IsVisible());
}

void ControlView::RefreshEntry() {
  if (has_unstored_text_) return;
  // Setting a spin box's value emits valueChanged, which would be noted as the user's typing.
  const QSignalBlocker not_typed(widget);
  const QString shown = FromUtf8(control.ShownText());
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    if (spin->value() != shown.toInt()) spin->setValue(shown.toInt());
    return;
  }
  // The blank that was just typed in a search box is not stored, and must not vanish.
  auto* entry = static_cast<QLineEdit*>(widget);
  if (FromUtf8(Clip(entry->text().toStdString())) == shown) return;
  entry->setText(shown);
  // What the window filled in as the user arrived is a proposal, to be typed over.
  if (entry->hasFocus()) entry->selectAll();
}

void ControlView::RefreshDrop() {
  auto* drop = static_cast<QComboBox*>(widget);
  QStringList wanted, listed;
  for (const std::string& choice : control.choices) wanted << FromUtf8(choice);
  for (int item = 0; item < drop->count(); ++item) listed << drop->itemText(item);
  if (wanted != listed) {
    drop->clear();
    drop->addItems(wanted);
  }
  // Letter case is ignored. Without a match the index is -1, and no choice is selected.
  drop->setCurrentIndex(drop->findText(FromUtf8(control.ShownText()), Qt::MatchFixedString));
}

// The program moves the focus for the keyboard's sake, so it shows as it does after Tab.
void ControlView::TakeFocus() const {
  widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  widget->setFocus(Qt::OtherFocusReason);
  // Qt selects the text itself on Tab, but not for this focus reason.
  if (auto* entry = qobject_cast<QLineEdit*>(widget)) entry->selectAll();
}

bool ControlView::StoreTyped() {
  if (!has_unstored_text_) return true;
  const auto* spin = qobject_cast<QSpinBox*>(widget);
  // Only entries and spin boxes note typing, so a widget that is no spin box is a line edit here.
  const QString typed = spin ? QString::number(spin->value()) : static_cast<QLineEdit*>(widget)->text();
  // A refused text keeps the mark, so that Refresh does not overwrite it before the user can
  // correct it.
  has_unstored_text_ = !control.Store(typed.toStdString());
  return !has_unstored_text_;
}

}  // namespace talverin
