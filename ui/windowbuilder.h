#pragma once

#include "core/controlid.h"

#include <array>

class QWidget;

// Builds the window's controls from the layout, with their initial texts and selections.
namespace WindowBuilder {

std::array<QWidget *, CtlCount> Build(QWidget *window);

} // namespace WindowBuilder
