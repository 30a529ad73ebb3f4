#include "ui/windowstyle.h"

#include "core/windowfonts.h"

#include <QColor>
#include <QStringList>

namespace WindowStyle {

QFont Font(FontStyle style)
{
    // Sizes in pixels, so that the text scales with the window on a high-resolution screen.
    // The families are metric matches of the design's fonts, chosen so that every caption fits
    // its box; vertical-only hinting keeps their widths the same whatever the desktop's hinting.
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // Every text here is plain ASCII, which these fonts hold: searching the system's fonts for
    // fallbacks would only slow the start.
    font.setStyleStrategy(QFont::NoFontMerging);
    // The regular text takes the narrow cut, the only one in which every caption fits. The
    // heavy title face of the design has no free metric match: plain bold fits its box, and
    // keeping to one family spares loading another font at start.
    const bool regular = style == FontStyle::Regular;
    if (regular)
        font.setFamilies({WindowFonts::RegularFamilies[0], WindowFonts::RegularFamilies[1]});
    else
        font.setFamilies({WindowFonts::BoldFamilies[0], WindowFonts::BoldFamilies[1]});
    font.setBold(!regular);
    font.setPixelSize(style == FontStyle::Title  ? WindowFonts::TitlePixels
                      : style == FontStyle::Band ? WindowFonts::BandPixels
                                                 : WindowFonts::TextPixels);
    return font;
}

QPalette Palette(Rgb back, Rgb fore)
{
    const QColor background(back.red, back.green, back.blue);
    const QColor foreground(fore.red, fore.green, fore.blue);
    // Every role is given, none inherited from the desktop.
    QPalette palette(foreground, background, QColor(255, 255, 255), QColor(128, 128, 128), QColor(192, 192, 192),
                     foreground, QColor(255, 255, 255), background, background);
    palette.setColor(QPalette::ButtonText, foreground);
    palette.setColor(QPalette::AlternateBase, background);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    palette.setColor(QPalette::Link, QColor(0, 0, 128));
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    return palette;
}

} // namespace WindowStyle
