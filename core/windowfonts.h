#pragma once

// The window's fonts: families (metric matches of the design's fonts, best first) and sizes in
// pixels, for every face that draws the calculator's texts.
namespace WindowFonts {

// Regular text takes the narrow cut, bold text the normal one.
inline constexpr const char *RegularFamilies[] = {"Liberation Sans Narrow", "Arial Narrow"};
inline constexpr const char *BoldFamilies[] = {"Liberation Sans", "Arial"};

inline constexpr int TitlePixels = 19;
inline constexpr int BandPixels = 13;
inline constexpr int TextPixels = 11;

} // namespace WindowFonts
