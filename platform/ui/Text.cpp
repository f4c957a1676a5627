/*
 * Holds the settings of a piece of text and hands them to the renderer in draw(), converting style
 * and alignment into the forms it takes. The font size is passed beside the face, not as part of
 * it.
 */
#include "platform/ui/Text.h"

#include "platform/core/RectTransform.h"
#include "platform/render/Renderer.h"

namespace perico {

// Out of line: GCC 12 warns falsely (-Wrestrict) on this assignment inlined with a literal.
void Text::setText(std::string text) {
    DrawnState::set(text_, std::move(text));
}

namespace {

Vec2 alignmentFractions(Text::Alignment alignment) {
    // Relies on the enumerators running row by row from the top, three to a row: LowerRight is 8,
    // so x = 2 / 2 = 1 and y = 1 - 2 / 2 = 0. Reordering them would misplace text.
    int index = static_cast<int>(alignment);
    float x = static_cast<float>(index % 3) / 2.0f;
    float y = 1.0f - static_cast<float>(index / 3) / 2.0f;
    return {x, y};
}

FontCache::Style fontStyle(Text::Style style) {
    switch (style) {
    case Text::Style::Bold:
        return FontCache::Style::Bold;
    case Text::Style::Italic:
        return FontCache::Style::Italic;
    case Text::Style::BoldItalic:
        return FontCache::Style::BoldItalic;
    case Text::Style::Normal:
        break;
    }
    return FontCache::Style::Normal;
}

} // namespace

FontCache::Face Text::face() const {
    return {fontStyle(style_), readerTypeface_ ? FontCache::Typeface::Reader : FontCache::Typeface::App,
            letterSpacing_};
}

void Text::draw(Renderer& renderer, const RectTransform& rect) {
    renderer.drawText(text_, face(), static_cast<float>(fontSize_), alignmentFractions(alignment_),
                      rect.rect(), rect.worldMatrix(), drawColor());
}

} // namespace perico
