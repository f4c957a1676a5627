#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace perico {

// A line or paragraph of UTF-8 text, wrapped to the rectangle's width.
class Text : public Graphic {
public:
    enum class Style { Normal, Bold, Italic, BoldItalic };
    enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { DrawnState::set(fontSize_, size); }
    Style style() const { return style_; }
    void setStyle(Style style) { DrawnState::set(style_, style); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { DrawnState::set(alignment_, alignment); }

    void draw(Renderer& renderer, const RectTransform& rect) override;

private:
    std::string text_;
    int fontSize_ = 32;
    Style style_ = Style::Normal;
    Alignment alignment_ = Alignment::MiddleCenter;
};

} // namespace perico
