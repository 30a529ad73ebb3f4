#include "core/fieldtexts.h"

namespace FieldTexts {

std::string_view Question(FieldEntry entry)
{
    switch (entry) {
    case FieldEntry::Temperature:
        return "Coldest temperature at the callbox (°C)";
    case FieldEntry::SelfDischarge:
        return "Self-discharge (% a month)";
    case FieldEntry::Reserve:
        return "Reserve (%)";
    case FieldEntry::TargetDays:
        return "Target life (days)";
    }
    return {};
}

std::string UsesLine(const FieldReport &report)
{
    std::string line;
    for (const FieldReport::Use &use : report.breakdown) {
        if (!line.empty())
            line += "; ";
        line +=
            std::string(use.part->name) + ' ' + use.mahText + ' ' + std::string(MahADay) + ", " + use.shareText + " %";
    }
    return line;
}

} // namespace FieldTexts
