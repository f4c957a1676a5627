/*
 * Checks how stored preferences reach what is drawn: colours through ApplyColorManager, letter
 * case and font style through cambiaMayusculasMinusculas. A test writes preferences through SO,
 * starts a scene that carries the component, then reads the camera, image, sprite or text back.
 * The colour tests put all four targets on one object, so a single row shows both what was painted
 * and what was left alone. Tests that loop over cases start a fresh TestEngine for each, so that
 * one case's scene does not reach the next.
 */
#include "Scripts/Ajustes/ApplyColorManager.h"
#include "Scripts/Ajustes/cambiaMayusculasMinusculas.h"
#include "platform/core/Platform.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "tests/shell/ShellTest.h"

using namespace perico;
using namespace perico::test;

namespace {

// One object with a camera, an image, a sprite and a text, and the colour manager on it.
struct ColouredObject {
    // Null until build has run the scene builder, so a test calls build before it reads them.
    Camera* camera = nullptr;
    Image* image = nullptr;
    SpriteRenderer* sprite = nullptr;
    Text* text = nullptr;
    ApplyColorManager* manager = nullptr;

    // setUp runs inside the scene builder, straight after the manager is added, so the flags are
    // in place before a test can step its first frame.
    void build(TestEngine& engine, const std::function<void(ApplyColorManager&)>& setUp) {
        engine.start("Menu", [&](Scene& scene) {
            SceneObject& canvas = makeCanvas(scene);
            image = &makeImage(scene, canvas, "Fondo", {}, {100, 100});
            SceneObject& object = image->sceneObject();
            camera = &object.addComponent<Camera>();
            sprite = &object.addComponent<SpriteRenderer>();
            text = &object.addComponent<Text>();
            manager = &object.addComponent<ApplyColorManager>();
            setUp(*manager);
        });
    }
};

void storeColour(const Clave<Color32>& clave, Color32 colour) {
    SO::SetColor32(key(clave.nombre), colour);
}

// Replaces the alpha alone: 128 becomes 128 / 255.0f, about 0.502. The float divisor matters, as
// whole-number division would give 0 for every alpha below 255.
Color withAlpha(Color32 colour, std::uint8_t alpha) {
    Color c = colour.toColor();
    c.a = alpha / 255.0f;
    return c;
}

class ColourManager : public ShellTest {};

// Rows raise several flags at once to fix the precedence: user and light colours win over dark,
// dark over accent; the camera wins over the image, the image over the text.
TEST_F(ColourManager, TheFirstColourFlagChoosesAndTheFirstPartFlagIsColoured) {
    enum Part { CameraPart, ImagePart, SpritePart, TextPart };
    struct Case {
        const char* name;
        std::function<void(ApplyColorManager&)> flags;
        Color32 chosen;
        Part part;
        // Kept apart from chosen because valorAlphaColor changes the painted part and not the
        // manager's color. Rows that leave valorAlphaColor alone expect the colour's own alpha,
        // such as 40.
        std::uint8_t alpha;
    };
    const Case cases[] = {
        {"user colour on the camera",
         [](auto& m) {
             m.colorPorUsuario = m.appDefaultColorDark = true;
             m.cambiarColorFondoCamara = m.cambiarcolorImagenUI = true;
         },
         {10, 20, 30, 40},
         CameraPart,
         40},
        {"light on the image",
         [](auto& m) {
             m.appDefaultColorLight = m.appDefaultColorDark = true;
             m.cambiarcolorImagenUI = m.cambiarColorTextUI = true;
         },
         {0, 230, 118, 255},
         ImagePart,
         255},
        {"dark on the sprite",
         [](auto& m) {
             m.appDefaultColorDark = m.appDefaultColorAccent = true;
             m.cambiarColorSprite = true;
             m.valorAlphaColor = 128;
         },
         {0, 178, 72, 255},
         SpritePart,
         128},
        {"accent on the text",
         [](auto& m) {
             m.appDefaultColorAccent = true;
             m.cambiarColorTextUI = true;
             m.valorAlphaColor = 51;
         },
         {102, 255, 166, 255},
         TextPart,
         51},
        {"no colour flag keeps its own colour",
         [](auto& m) { m.cambiarcolorImagenUI = true; },
         {0, 230, 118, 255},
         ImagePart,
         255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine fresh;
        // Stored before build, since no frame is stepped afterwards: the expectations rest on what
        // starting the scene has done.
        storeColour(CG::ColorFondoElegido, {10, 20, 30, 40});
        storeColour(CG::AppDeafaultColorLight, {0, 230, 118, 255});
        storeColour(CG::AppDeafaultColorDark, {0, 178, 72, 255});
        storeColour(CG::AppDeafaultColorAccent, {102, 255, 166, 255});
        ColouredObject o;
        o.build(fresh, c.flags);
        Color expected = withAlpha(c.chosen, c.alpha);
        EXPECT_EQ(o.manager->color, c.chosen);
        // The three parts that were not chosen must still hold their untouched values, so painting
        // more than one part fails the row.
        EXPECT_TRUE(o.camera->backgroundColor() ==
                    (c.part == CameraPart ? expected : Color(0.2f, 0.2f, 0.2f, 1)));
        EXPECT_TRUE(o.image->color() == (c.part == ImagePart ? expected : Color::white()));
        EXPECT_TRUE(o.sprite->color() == (c.part == SpritePart ? expected : Color::white()));
        EXPECT_TRUE(o.text->color() == (c.part == TextPart ? expected : Color::white()));
    }
}

TEST_F(ColourManager, WithNothingStoredOrAfterStartUpsMarkTheUserColourIsTheDefaultGrey) {
    for (bool startUpMark : {false, true}) {
        // Mensajes::colorElegidoUser is static. Without the reset, the second pass could be
        // satisfied by the grey that the first one left there.
        resetClassWideState();
        TestEngine fresh;
        if (startUpMark) SO::SetInt(key(CG::ColorFondoElegido.nombre), 1010);
        ColouredObject o;
        o.build(fresh, [](ApplyColorManager& m) {
            m.colorPorUsuario = true;
            m.cambiarcolorImagenUI = true;
        });
        EXPECT_EQ(o.manager->color, Color32(33, 33, 33, 255)) << startUpMark;
        EXPECT_EQ(Mensajes::colorElegidoUser, Color32(33, 33, 33, 255));
        EXPECT_TRUE(o.image->color() == Color32(33, 33, 33, 255).toColor());
    }
}

// The maximum is exclusive: 100 and 103 allow 100, 101 and 102. Fifty rounds of three components
// give 150 draws, enough for each of the three values to turn up.
TEST_F(ColourManager, ARandomColourStaysInItsRangeAndKeepsItsAlpha) {
    ColouredObject o;
    o.build(test, [](ApplyColorManager& m) {
        m.ColorAleatorio = true;
        m.valorMinimoColorAleatorio = 100;
        m.valorMaximoColorAleatorio = 103;
        // 77 lies outside the range, so an alpha drawn like the other components would be noticed.
        m.color.a = 77;
        m.cambiarcolorImagenUI = true;
    });
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        o.manager->CambiaColorObjeto();
        for (std::uint8_t component : {o.manager->color.r, o.manager->color.g, o.manager->color.b}) {
            ASSERT_GE(component, 100);
            ASSERT_LT(component, 103);
            seen.insert(component);
        }
        ASSERT_EQ(o.manager->color.a, 77);
    }
    EXPECT_EQ(seen, (std::set<int>{100, 101, 102}));
}

// Nothing calls the manager here. With no stored colour the camera shows CG::colorAusente, and one
// frame after the write it shows the new colour, which also reaches Mensajes::colorElegidoUser.
TEST_F(ColourManager, TheBackgroundCameraFollowsTheStoredColourEveryFrame) {
    ColouredObject o;
    o.build(test, [](ApplyColorManager& m) { m.esSeleccionColorFondo = true; });
    test.frames(1);
    EXPECT_TRUE(o.camera->backgroundColor() == CG::colorAusente.toColor());
    storeColour(CG::ColorFondoElegido, {200, 100, 50, 255});
    test.frames(1);
    EXPECT_TRUE(o.camera->backgroundColor() == Color32(200, 100, 50, 255).toColor());
    EXPECT_EQ(Mensajes::colorElegidoUser, Color32(200, 100, 50, 255));
}

class LetterCase : public ShellTest {};

// The sample has accented letters because a conversion limited to ASCII would leave them in their
// old case. A stored case other than the two known ones, or none, leaves the text as written.
TEST_F(LetterCase, ATextTakesTheStoredCaseAndStyleWhenFirstEnabled) {
    struct Case {
        const char* letterCase; // nullptr: nothing stored
        const char* style;
        const char* shown;
        Text::Style expected;
    };
    const Case cases[] = {
        {"Mayuscula", nullptr, "MAMÁ Y ÑANDÚ", Text::Style::Normal},
        {"Minuscula", "Bold", "mamá y ñandú", Text::Style::Bold},
        {"Otro", "Italic", "Mamá y Ñandú", Text::Style::Italic},
        {nullptr, "BoldAndItalic", "Mamá y Ñandú", Text::Style::BoldItalic},
        {"Minuscula", "Fancy", "mamá y ñandú", Text::Style::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        TestEngine fresh;
        // A nullptr skips the write, so the key stays absent instead of holding an empty string.
        if (c.letterCase) SO::SetString(key(CG::MayusculaOminuscula.nombre), c.letterCase);
        if (c.style) SO::SetString(key(CG::FontStyle.nombre), c.style);
        Text* text = nullptr;
        SceneObject* object = nullptr;
        fresh.start("Leccion", [&](Scene& scene) {
            object = &scene.createInterfaceObject("Texto", &makeCanvas(scene));
            text = &object->addComponent<Text>();
            text->setText("Mamá y Ñandú");
            // Starting from Bold makes the Normal rows meaningful: a missing style and the unknown
            // "Fancy" both have to replace it.
            text->setStyle(Text::Style::Bold);
            object->addComponent<cambiaMayusculasMinusculas>();
        });
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_EQ(text->style(), c.expected);
        // The new text is in mixed case, so a second conversion would show, for example as "OTRA
        // VEZ" in the first row.
        text->setText("Otra Vez");
        object->setActive(false);
        object->setActive(true);
        EXPECT_EQ(text->text(), "Otra Vez") << "only the first enable changes the text";
    }
}

} // namespace
