#pragma once

// Gives the window, its logo and its result boxes the accessible roles that assistive technology
// expects: a plain widget would read as a "filler", a label as static text.
namespace AccessibleFactory {

void Install();

} // namespace AccessibleFactory
