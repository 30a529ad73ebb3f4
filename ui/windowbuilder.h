#pragma once

#include "core/controlid.h"

#include <array>

class QFont;
class QWidget;

// Builds the window's controls from the layout, with their initial texts and selections.
namespace WindowBuilder {

// font: the window's, which the controls are built with.
std::array<QWidget *, CtlCount> Build(QWidget *window, const QFont &font);

} // namespace WindowBuilder
