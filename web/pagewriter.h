#pragma once

#include "layout/layout.h"

#include <array>
#include <string>
#include <vector>

// Writes the page from its templates (index.html, page.css) and the window's layout table: the
// window's markup, in the order a one-column screen reads it, its fonts, and every control at
// the table's place in the designed window.
class PageWriter {
public:
    // The templates in the source tree's web/, or in another folder.
    PageWriter();
    explicit PageWriter(std::string folder);

    struct Fonts {
        // The WOFF2 data of the regular and the bold face.
        std::string regular;
        std::string bold;
    };

    // The PNG icons the build makes from the SVG one: a phone's home screen (180, iOS's
    // apple-touch-icon) and an installed app's icon and splash (192, 512).
    static constexpr std::array<int, 3> IconSizes{180, 192, 512};
    static constexpr const char *ShortName = "ZMR Battery";

    std::string Html() const;
    std::string Css(const Fonts &fonts) const;
    // The web app manifest: name, icon and colours.
    std::string Manifest() const;
    // Every character the page's own fonts draw.
    std::string Characters() const;

private:
    std::string ReadTemplate(const char *name) const;
    std::string folder_;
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
