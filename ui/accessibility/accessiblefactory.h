#pragma once

// Gives the window, its logo, its option frames, entries and result boxes the accessible roles and
// interfaces that assistive technology expects: a plain widget would read as a "filler", a label
// as static text, and a screen reader reads a box's text only through a text interface.
namespace AccessibleFactory {

void Install();

} // namespace AccessibleFactory
