// Writes the page's markup, its style or the characters its fonts need, from the layout table.
//   pagegen html > index.html
//   pagegen css REGULAR.woff2 BOLD.woff2 > zmr.css
//   pagegen manifest > manifest.webmanifest
//   pagegen chars
//   pagegen icons          (the PNG icons' sizes, one a line)
#include "web/fieldpanelwriter.h"
#include "web/pagewriter.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string ReadFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(std::string("cannot read ") + path);
    std::ostringstream data;
    data << in.rdbuf();
    return data.str();
}

} // namespace

int main(int argc, char **argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    const PageWriter writer;
    try {
        if (what == "html" && argc == 2)
            std::cout << writer.Html();
        else if (what == "css" && argc == 4)
            std::cout << writer.Css({ReadFile(argv[2]), ReadFile(argv[3])});
        else if (what == "manifest" && argc == 2)
            std::cout << writer.Manifest();
        else if (what == "chars" && argc == 2)
            std::cout << writer.Characters() << FieldPanelWriter().Characters();
        else if (what == "icons" && argc == 2)
            for (const int size : PageWriter::IconSizes)
                std::cout << size << '\n';
        else {
            std::cerr << "usage: pagegen html | css REGULAR.woff2 BOLD.woff2 | manifest | chars | icons\n";
            return 2;
        }
    } catch (const std::exception &e) {
        std::cerr << "pagegen: " << e.what() << '\n';
        return 1;
    }
    return std::cout ? 0 : 1;
}
