#pragma once

#include <QProxyStyle>

namespace talverin {

/// The application's style, but a button that holds the focus has a ring inside its edge, as the narrowest ones
/// ("...") otherwise show no sign of it.
class FocusRingStyle : public QProxyStyle {
 public:
  /// How far inside the button's edge the ring lies, in pixels.
  static constexpr int kInset = 3;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace talverin
