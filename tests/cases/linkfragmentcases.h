#pragma once

#include <string>
#include <vector>

// The link fragment's cases, in plain C++: its test and the plain runner of the case tables
// both read them.
namespace LinkFragmentCases {

// The start inputs as a link writes them.
#define LINK_START "radio=130&battery=alkaline&operation=auto-off&battery-saver=no"

struct Link {
    const char *name;
    std::string fragment;
    // The inputs taken, as WriteLinkFragment writes them.
    const char *taken;
    // IgnoredLine of what was read.
    const char *ignored;
};

inline std::string Repeated(const std::string &text, std::size_t times)
{
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

inline constexpr std::size_t Megabyte = 1 << 20;

inline const std::vector<Link> Links = {
    {"empty", "", LINK_START, ""},
    {"hash alone", "#", LINK_START, ""},
    {"every key",
     "#radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10&"
     "transmissions-per-use=2&transmission-length=5&message-length=2",
     "radio=270&battery=nicd&operation=intercom&battery-saver=yes&uses-per-day=25&response-time=10&"
     "transmissions-per-use=2&transmission-length=5&message-length=2",
     ""},
    {"without the hash", "radio=270", "radio=270&battery=alkaline&operation=auto-off&battery-saver=no", ""},
    {"custom capacity", "battery=10000", "radio=130&battery=10000&operation=auto-off&battery-saver=no", ""},
    {"custom battery by its word", "battery=custom", "radio=130&battery=custom&operation=auto-off&battery-saver=no",
     ""},
    {"words in any case, the model's prefix", "radio=zmr-270&battery=NiCd&operation=INTERCOM",
     "radio=270&battery=nicd&operation=intercom&battery-saver=no", ""},
    {"unknown radio", "radio=999", LINK_START, "Ignored from the link: radio=999 (not a radio model)"},
    {"radio by caption only", "radio=ZMR", LINK_START, "Ignored from the link: radio=ZMR (not a radio model)"},
    {"unknown battery and operation", "battery=lithium&operation=off", LINK_START,
     "Ignored from the link: battery=lithium (not a battery, nor a capacity from 100 to 100000), "
     "operation=off (not an operation)"},
    {"the limits themselves", "uses-per-day=0&response-time=255&transmissions-per-use=20&battery=100",
     "radio=130&battery=100&operation=auto-off&battery-saver=no&uses-per-day=0&response-time=255&transmissions-per-use="
     "20",
     ""},
    {"the upper capacity", "battery=100000", "radio=130&battery=100000&operation=auto-off&battery-saver=no", ""},
    {"out of limits",
     "uses-per-day=101&response-time=0&transmissions-per-use=21&transmission-length=256&message-length=0&battery=99",
     LINK_START,
     "Ignored from the link: uses-per-day=101 (not a whole number from 0 to 100), "
     "response-time=0 (not a whole number from 1 to 255), "
     "transmissions-per-use=21 (not a whole number from 1 to 20), "
     "transmission-length=256 (not a whole number from 1 to 255), "
     "message-length=0 (not a whole number from 1 to 255), "
     "battery=99 (not a battery, nor a capacity from 100 to 100000)"},
    {"capacity above its limit", "battery=100001", LINK_START,
     "Ignored from the link: battery=100001 (not a battery, nor a capacity from 100 to 100000)"},
    {"leading zeros, as the command line takes them", "uses-per-day=0025&battery=000100",
     "radio=130&battery=100&operation=auto-off&battery-saver=no&uses-per-day=25", ""},
    {"letters", "uses-per-day=2a&response-time=abc&transmissions-per-use=x", LINK_START,
     "Ignored from the link: uses-per-day=2a (not a whole number from 0 to 100), "
     "response-time=abc (not a whole number from 1 to 255), "
     "transmissions-per-use=x (not a whole number from 1 to 20)"},
    {"signs, fractions, exponents", "uses-per-day=+5&response-time=-5&transmission-length=2.5&message-length=1e2",
     LINK_START,
     "Ignored from the link: uses-per-day=+5 (not a whole number from 0 to 100), "
     "response-time=-5 (not a whole number from 1 to 255), "
     "transmission-length=2.5 (not a whole number from 1 to 255), "
     "message-length=1e2 (not a whole number from 1 to 255)"},
    {"empty values and a key alone", "uses-per-day=&radio&battery=", LINK_START,
     "Ignored from the link: uses-per-day= (not a whole number from 0 to 100), "
     "radio (not a radio model), battery= (not a battery, nor a capacity from 100 to 100000)"},
    {"spaces", "uses-per-day=%2025&response-time=25%20&battery=+100", LINK_START,
     "Ignored from the link: uses-per-day=%2025 (not a whole number from 0 to 100), "
     "response-time=25%20 (not a whole number from 1 to 255), "
     "battery=+100 (not a battery, nor a capacity from 100 to 100000)"},
    {"percent-escapes", "radio=%32%37%30&uses-per-day=%32%35&operation=inter%63om&uses%2Dper%2Dday=1",
     "radio=270&battery=alkaline&operation=intercom&battery-saver=no&uses-per-day=25",
     "Ignored from the link: uses-per-day=1 (given twice)"},
    {"escaped separators stay in the value", "uses-per-day=2%265&response-time=1%3D2", LINK_START,
     "Ignored from the link: uses-per-day=2%265 (not a whole number from 0 to 100), "
     "response-time=1=2 (not a whole number from 1 to 255)"},
    {"broken escapes", "uses-per-day=%G5&response-time=25%&message-length=%2", LINK_START,
     "Ignored from the link: uses-per-day=%G5 (not a whole number from 0 to 100), "
     "response-time=25% (not a whole number from 1 to 255), "
     "message-length=%2 (not a whole number from 1 to 255)"},
    {"markup", "radio=<script>alert(1)</script>&<b>bold</b>=1&operation=%3Cimg%20src=x%20onerror=alert(1)%3E",
     LINK_START,
     "Ignored from the link: radio=%3Cscript%3Ealert(1)%3C/script... (not a radio model), "
     "%3Cb%3Ebold%3C/b%3E=1 (no such setting), "
     "operation=%3Cimg%20src=x%20onerror=alert... (not an operation)"},
    {"bytes outside ASCII and controls", "uses-per-day=%C2%B2&radio=%00270&battery=\xE2\x82\xAC", LINK_START,
     "Ignored from the link: uses-per-day=%C2%B2 (not a whole number from 0 to 100), "
     "radio=%00270 (not a radio model), "
     "battery=%E2%82%AC (not a battery, nor a capacity from 100 to 100000)"},
    {"unknown keys, keys in another case", "foo=1&Radio=270&uses_per_day=5&battery-saver-x=yes", LINK_START,
     "Ignored from the link: foo=1 (no such setting), Radio=270 (no such setting), "
     "uses_per_day=5 (no such setting), battery-saver-x=yes (no such setting)"},
    {"a key given twice: the first counts", "uses-per-day=20&uses-per-day=30",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=20",
     "Ignored from the link: uses-per-day=30 (given twice)"},
    {"a refused key given again is ignored again", "radio=abc&radio=270", LINK_START,
     "Ignored from the link: radio=abc (not a radio model), radio=270 (given twice)"},
    {"empty pairs", "&&radio=270&&", "radio=270&battery=alkaline&operation=auto-off&battery-saver=no", ""},
    {"Battery Saver without Intercom", "battery-saver=yes", LINK_START,
     "Ignored from the link: battery-saver=yes (Battery Saver goes with Intercom only)"},
    {"Battery Saver with Auto Turn-Off", "operation=auto-off&battery-saver=yes", LINK_START,
     "Ignored from the link: battery-saver=yes (Battery Saver goes with Intercom only)"},
    {"Battery Saver off without Intercom", "battery-saver=no", LINK_START, ""},
    {"Battery Saver before Intercom", "battery-saver=Yes&operation=intercom",
     "radio=130&battery=alkaline&operation=intercom&battery-saver=yes", ""},
    {"Battery Saver neither yes nor no", "operation=intercom&battery-saver=1",
     "radio=130&battery=alkaline&operation=intercom&battery-saver=no",
     "Ignored from the link: battery-saver=1 (not yes or no)"},
    {"a whole day",
     "uses-per-day=100&response-time=255&transmissions-per-use=6&transmission-length=30&message-length=29",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=100&response-time=255&"
     "transmissions-per-use=6&transmission-length=30&message-length=29",
     ""},
    {"more than a day: the value that passes it keeps its start value",
     "message-length=30&uses-per-day=100&response-time=255&transmissions-per-use=6&transmission-length=30",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=100&response-time=255&"
     "transmissions-per-use=6&transmission-length=30",
     "Ignored from the link: message-length=30 (the operation would need more seconds than a day has)"},
    {"more than a day, then values that fit again",
     "uses-per-day=100&response-time=255&transmissions-per-use=20&transmission-length=255&message-length=1",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=100&response-time=255&"
     "transmissions-per-use=20&message-length=1",
     "Ignored from the link: transmission-length=255 (the operation would need more seconds than a day has)"},
    {"a long value, named short", "radio=" + std::string(1000, 'x'), LINK_START,
     "Ignored from the link: radio=xxxxxxxxxxxxxxxxxxxxxxxx... (not a radio model)"},
    {"twelve ignored, eight named", Repeated("a=1&", 12), LINK_START,
     "Ignored from the link: a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), "
     "a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), "
     "a=1 (no such setting) and 4 more"},
    {"megabyte of pairs", Repeated("a=1&", Megabyte / 4) + "radio=270",
     "radio=270&battery=alkaline&operation=auto-off&battery-saver=no",
     "Ignored from the link: a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), "
     "a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), a=1 (no such setting), "
     "a=1 (no such setting) and 262136 more"},
    {"megabyte value", "battery=" + std::string(Megabyte, '1'), LINK_START,
     "Ignored from the link: battery=111111111111111111111111... (not a battery, nor a capacity from 100 to 100000)"},
    {"megabyte of leading zeros", "uses-per-day=" + std::string(Megabyte, '0') + "7",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=7", ""},
    {"megabyte key", std::string(Megabyte, 'k') + "=1&operation=intercom",
     "radio=130&battery=alkaline&operation=intercom&battery-saver=no",
     "Ignored from the link: kkkkkkkkkkkkkkkkkkkkkkkk...=1 (no such setting)"},
    {"megabyte of escapes", "uses-per-day=" + Repeated("%30", Megabyte / 3) + "%35",
     "radio=130&battery=alkaline&operation=auto-off&battery-saver=no&uses-per-day=5", ""},
    {"field conditions", "v=1&temperature=-10&reserve=20&self-discharge=0.25",
     "v=1&" LINK_START "&temperature=-10&self-discharge=0.25&reserve=20", ""},
    {"field conditions turned on by one", "v=1&reserve=15", "v=1&" LINK_START "&temperature=20&reserve=15", ""},
    {"install date and target, without conditions", "installed=2026-12-13&target-days=155&v=1",
     "v=1&" LINK_START "&installed=2026-12-13&target-days=155", ""},
    {"the field's limits themselves",
     "v=1&temperature=50&self-discharge=50&reserve=90&target-days=36500&installed=0001-01-01",
     "v=1&" LINK_START "&temperature=50&self-discharge=50&reserve=90&installed=0001-01-01&target-days=36500", ""},
    {"self-discharge with its zeros", "v=1&self-discharge=00015.50",
     "v=1&" LINK_START "&temperature=20&self-discharge=15.5&reserve=0", ""},
    {"an old link with the field's keys opens them too", "battery=nicd&temperature=-5",
     "v=1&radio=130&battery=nicd&operation=auto-off&battery-saver=no&temperature=-5&reserve=0", ""},
    {"the field's values out of limits",
     "v=1&temperature=-21&self-discharge=0.255&reserve=91&target-days=0&installed=2025-02-29", LINK_START,
     "Ignored from the link: temperature=-21 (not a number from -20 to 50), self-discharge=0.255 (not a number from 0 "
     "to 50), "
     "reserve=91 (not a number from 0 to 90), target-days=0 (not a number from 1 to 36500), installed=2025-02-29 (not "
     "a day of the calendar as YYYY-MM-DD)"},
    {"the field's values in other forms",
     "temperature=%2B5&self-discharge=0%2C25&reserve=2.5&target-days=1e3&installed=2026-1-1", LINK_START,
     "Ignored from the link: temperature=+5 (not a number from -20 to 50), self-discharge=0,25 (not a number from 0 to "
     "50), "
     "reserve=2.5 (not a number from 0 to 90), target-days=1e3 (not a number from 1 to 36500), installed=2026-1-1 (not "
     "a day of the calendar as YYYY-MM-DD)"},
    {"a version not known, a field key given twice", "v=2&temperature=5&temperature=6&v=1",
     "v=1&" LINK_START "&temperature=5&reserve=0",
     "Ignored from the link: v=2 (not a version this page reads), temperature=6 (given twice), v=1 (given twice)"},
    {"megabyte of a field value", "temperature=" + std::string(Megabyte, '0') + "7",
     "v=1&" LINK_START "&temperature=7&reserve=0", ""},
};

#undef LINK_START

} // namespace LinkFragmentCases
