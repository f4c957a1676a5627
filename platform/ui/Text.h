#pragma once

#include "platform/render/FontCache.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace perico {

// A line or paragraph of UTF-8 text, wrapped to the rectangle's width.
class Text : public Graphic {
  public:
    enum class Style { Normal, Bold, Italic, BoldItalic };
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    // Text takes no touches by default, so a label does not block the widget beneath it from a
    // press.
    Text() { setRaycastTarget(false); }

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { DrawnState::set(fontSize_, size); }
    Style style() const { return style_; }
    void setStyle(Style style) { DrawnState::set(style_, style); }
    // The beginner reader's typeface in place of the app's.
    bool readerTypeface() const { return readerTypeface_; }
    void setReaderTypeface(bool reader) { DrawnState::set(readerTypeface_, reader); }
    // Room after each letter, in font sizes.
    float letterSpacing() const { return letterSpacing_; }
    void setLetterSpacing(float spacing) { DrawnState::set(letterSpacing_, spacing); }
    // How the renderer draws it.
    FontCache::Face face() const;
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { DrawnState::set(alignment_, alignment); }

    void draw(Renderer& renderer, const RectTransform& rect) override;

  private:
    std::string text_;
    int fontSize_ = 32;
    Style style_ = Style::Normal;
    bool readerTypeface_ = false;
    float letterSpacing_ = 0;
    Alignment alignment_ = Alignment::MiddleCenter;
};

} // namespace perico
