#pragma once

#include "core/fieldconditions.h"
#include "core/fieldreport.h"

#include <string>
#include <string_view>

// The words a face shows around the field report: its panels' titles, the entries' questions and
// the results' names, and the read-out of where the charge goes.
namespace FieldTexts {

inline constexpr std::string_view OpenCommand = "Field Conditions and Target Life...";
inline constexpr std::string_view Title = "Field Conditions and Target Life";

inline constexpr std::string_view UsesTitle = "Where the charge goes";
inline constexpr std::string_view UsesBar = "Daily use by part";
inline constexpr std::string_view MahADay = "mAH a day";
inline constexpr std::string_view Share = "share";

inline constexpr std::string_view ConditionsTitle = "Field conditions";
inline constexpr std::string_view ConditionsOn = "Count the field conditions";
inline constexpr std::string_view ConditionsOff = "Off: the replace-by date counts Battery Life.";
inline constexpr std::string_view NoFigures = "No temperature figures for a custom battery: counted at 100 %.";
inline constexpr std::string_view FieldLife = "Field life";
inline constexpr std::string_view FieldTransmissions = "Transmissions over the field life";
inline constexpr std::string_view Installed = "Installed on";
inline constexpr std::string_view ReplaceBy = "Replace by";

inline constexpr std::string_view TargetTitle = "Must last";
inline constexpr std::string_view MostUses = "Most uses a day";
inline constexpr std::string_view SmallestCapacity = "Smallest capacity";

// The question an entry asks, with its unit: "Coldest temperature at the callbox (°C)".
std::string_view Question(FieldEntry entry);

// Where the charge goes in one line, as a screen reader reads the bar: each use with its mAH a day
// and its share.
std::string UsesLine(const FieldReport &report);

} // namespace FieldTexts
