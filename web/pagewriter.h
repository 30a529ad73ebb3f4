#pragma once

#include "ui/layout.h"

#include <string>
#include <vector>

// Writes the page from the window's layout table: its markup, in the order a one-column phone
// screen reads it, and its style, with every control at the table's place on a wide screen.
class PageWriter {
public:
    struct Fonts {
        // The WOFF2 data of the regular and the bold face.
        std::string regular;
        std::string bold;
    };

    std::string Html() const;
    std::string Css(const Fonts &fonts) const;
    // The web app manifest: name, icon and colours.
    std::string Manifest() const;
    // Every character the page's own fonts draw.
    std::string Characters() const;

private:
    // One line of the phone's column: the control the user works with and the labels beside it.
    struct Row {
        std::vector<Ctl> before;
        std::vector<Ctl> notes;
        std::optional<Ctl> anchor;
        std::vector<Ctl> after;
    };
    std::vector<Row> Rows(std::optional<Ctl> container) const;
    void Control(std::string &out, Ctl id) const;
    void RowMarkup(std::string &out, const Row &row) const;
};
