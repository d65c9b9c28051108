/*
 * Lets the base style draw each control, then adds a ring on top of a push button that has the
 * focus.
 */
#include "platform/desktop/focus_ring_style.h"

#include <QPainter>
#include <QStyleOption>

namespace talverin {

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element != CE_PushButton || !(option->state & State_HasFocus)) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(option->palette.color(QPalette::Highlight));
  painter->setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past its rectangle, hence the extra 1. On a button 30
  // wide it covers pixels 3 to 26, leaving 3 free on either side.
  painter->drawRect(option->rect.adjusted(kInset, kInset, -kInset - 1, -kInset - 1));
  painter->restore();
}

}  // namespace talverin
