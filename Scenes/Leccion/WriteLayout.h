#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

// Where the parts of the Write test's stages stand, in interface units from the
// screen's centre, beside the parrot and within 288 units of the middle. The
// stages slide by 1000 units, more than a stage's height on any screen, so a stage
// is either wholly in view or wholly out of it.
namespace writeLayout {

// Words: the two words' slots on two rows, the tiles coming up between them. From
// the tiles' home every slot lies on a straight path that passes no other slot's
// trigger, so only a wrong aim costs a mistake.
inline constexpr float wordsCentreX = 100;
inline constexpr float wordRowY = 140; // word 1 above the home, word 2 as far below
inline constexpr float wordSlotSpacing = 120;
inline constexpr float wordCard = 100;
inline constexpr perico::Vec2 tileHome{wordsCentreX, 0};
// Each formed word shows beside the home, on the side of its row's start.
inline constexpr float formedWordOffset = 270;
inline constexpr perico::Vec2 formedWordSize{270, 90};
// Tiles and slots meet when their centres come this close on both axes.
inline constexpr float wordTrigger = 40;
// The rows and the words, kept below the instruction's line (52 + 84 / 2 units from
// the top) with a little to spare; the stage's "next" button in the lower right corner.
inline constexpr perico::Rect wordsBoard{wordsCentreX - formedWordOffset - formedWordSize.x / 2,
                                         -wordRowY - wordCard / 2, 2 * formedWordOffset + formedWordSize.x,
                                         2 * wordRowY + wordCard};
inline constexpr float wordsBoardTop = 102;
inline constexpr perico::Vec2 wordsNextFromCorner{-75, 110};

// Sentences: the box at the top, the written sentence under it, the tiles on two rows.
inline constexpr perico::Vec2 sentenceBox{80, 135};
inline constexpr perico::Vec2 sentenceBoxSize{780, 100};
inline constexpr float writtenSentenceY = 60;
inline constexpr float sentenceCard = 110;
inline constexpr float sentenceTileSpacing = 150;
inline constexpr float sentenceRowA = -40;
inline constexpr float sentenceRowB = -180;
inline constexpr float sentenceTilesCentreX = 120;
inline constexpr perico::Vec2 eraser{560, 40};
inline constexpr float eraserSize = 100;
// The box, the tiles and the eraser: what shrinks together on a short screen.
inline constexpr perico::Rect sentenceBoard{
    sentenceBox.x - sentenceBoxSize.x / 2, sentenceRowB - sentenceCard / 2,
    eraser.x + eraserSize / 2 - (sentenceBox.x - sentenceBoxSize.x / 2),
    sentenceBox.y + sentenceBoxSize.y / 2 - (sentenceRowB - sentenceCard / 2)};
// The speaker that shows the parrot can be touched, beside its head.
inline constexpr perico::Vec2 speakerFromParrot{100, 135};
inline constexpr float speakerSize = 110;

// The "next" button of each stage, bottom right.
inline constexpr perico::Vec2 nextButton{560, -190};
inline constexpr float nextButtonSize = 130;

// How long before the end of a generated syllable's voice the next one starts:
// about its trailing silence and the next one's leading breath, so the words and
// the dictation flow without cutting a syllable.
inline constexpr float syllableOverlap = 0.2f;

} // namespace writeLayout
