#pragma once

#include <QImage>
#include <QRect>

#include "platform/runtime/page.h"

/// How the marks that are not text look, on every output that draws them.
namespace talverin {

constexpr int kRuleThickness = 6;
constexpr QRgb kRuleColor = 0x404040;
constexpr QRgb kBoxGround = 0xECECEC;

/// The sheet's logo on a white ground, of at most so many pixels. Null when there is none that can be read; the
/// user is told of one that cannot.
QImage LoadLogo(const Sheet& sheet, QSize finest);

QRect LogoArea(const QImage& logo, const Mark& mark);

}  // namespace talverin
