#pragma once

#include "core/controlview.h"
#include "layout/layout.h"

#include <QFont>
#include <QPalette>

// The window's fonts and colours. The window sets them all itself, so that a desktop theme,
// dark or light, changes nothing of its look.
namespace WindowStyle {

QFont Font(FontStyle style);
QPalette Palette(Rgb back, Rgb fore);

} // namespace WindowStyle
