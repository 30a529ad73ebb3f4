#pragma once

#include <string>

// Writes the markup of the panels under the page's window (where the charge goes, the field
// conditions, must last) from the core's tables of daily uses and field entries; the page's script
// fills in their texts.
class FieldPanelWriter {
public:
    std::string Html() const;
    // Every character the panels' fixed texts and the texts the core writes into them draw.
    std::string Characters() const;
};
