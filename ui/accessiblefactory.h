#pragma once

// Gives the window and its logo the accessible roles that assistive technology expects: a plain
// widget would read as a "filler".
namespace AccessibleFactory {

void Install();

} // namespace AccessibleFactory
