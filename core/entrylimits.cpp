#include "core/entrylimits.h"

#include "core/numbertext.h"

std::string LimitMessage(float low, float high, std::string_view separator)
{
    return "Value must be between " + SignedText(low, separator) + " and " + SignedText(high, separator);
}
