// The alphabet as content and on the board: every letter of both cases has strokes
// with checkpoints evenly along them, all inside the band drawn for the letter, and
// the band on the board's white face.

#include "Scenes/Abecedario/AbecedarioScene.h"
#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Abecedario/CambiaLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/Abecedario/PointsCheckGenerator.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/render/Picture.h"
#include "platform/render/Surface.h"
#include "platform/world/LineRenderer.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace perico;

namespace {

// Shortest distance from p to a line of joined segments. The line needs at least one point; with
// exactly one, the distance to that point is the answer.
float distanceToLine(const std::vector<Vec2>& line, Vec2 p) {
    float best = Vec2::distance(line.front(), p);
    for (std::size_t i = 1; i < line.size(); ++i) {
        Vec2 a = line[i - 1], ab = line[i] - a, ap = p - a;
        float squared = ab.x * ab.x + ab.y * ab.y;
        // How far along the segment the closest point lies, held between its ends. From (0,0) to
        // (10,0) with p at (13,4), 130 / 100 is cut to 1, so the distance is 5, measured to the
        // end point. Two equal points would divide by zero, hence the 0.
        float t = squared > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / squared, 0.0f, 1.0f) : 0;
        best = std::min(best, Vec2::distance(a + ab * t, p));
    }
    return best;
}

// Takes the points from the line's own space to world space, where the checkpoints and the board's
// centre are measured.
std::vector<Vec2> drawnLine(const LineRenderer& line) {
    std::vector<Vec2> points;
    for (Vec3 p : line.positions())
        points.push_back(line.transform().transformPoint(p.xy()));
    return points;
}

// The board's picture as drawn: which points of the board (world units from its
// centre) fall on its white face.
class BoardFace {
  public:
    // One pixel stands for a hundredth of a world unit, which sets how finely the edge of the face
    // can be told.
    static constexpr float pixelsPerUnit = 100;
    BoardFace()
        : picture_(Surface::load(Picture::asset("formas/pizarra.svg")->path(),
                                 static_cast<int>(BoardGeometry::size.x * pixelsPerUnit),
                                 static_cast<int>(BoardGeometry::size.y * pixelsPerUnit))) {}
    bool white(Vec2 fromCentre) const {
        // Moves the origin from the centre of the board to the picture's top left corner and turns
        // y over, since picture rows count downwards. A point one unit right of the centre and one
        // above it lands 100 pixels right of the middle and 100 above.
        int x = static_cast<int>((fromCentre.x + BoardGeometry::size.x / 2) * pixelsPerUnit);
        int y = static_cast<int>((BoardGeometry::size.y / 2 - fromCentre.y) * pixelsPerUnit);
        // A point outside the picture is off the face, which also keeps the pixel read within
        // bounds.
        if (x < 0 || y < 0 || x >= picture_.width() || y >= picture_.height()) return false;
        Color32 c = picture_.pixel(x, y);
        // Slightly less than full white is accepted. Alpha counts too, so a transparent pixel is
        // not part of the face.
        return c.r > 250 && c.g > 250 && c.b > 250 && c.a > 250;
    }
    // The band's round end around p lies on the face.
    bool covers(Vec2 p, float radius) const {
        // Sixteen steps of 22.5 degrees go once round the circle; the centre is tested last.
        for (int step = 0; step < 16; ++step) {
            float angle = static_cast<float>(step) * 3.14159265f / 8;
            if (!white(p + Vec2{std::cos(angle), std::sin(angle)} * radius)) return false;
        }
        return white(p);
    }

  private:
    Surface picture_;
};

} // namespace

TEST(Alphabet, TheTwentySevenLettersInOrderEachWithStrokesInBothCasesAndNoGapsBetweenPoints) {
    const auto& letras = SceneCatalog::course().letras();
    std::string order;
    for (const Letra& letra : letras)
        order += letra.letra();
    // One comparison covers the number of letters, their order and any repeats.
    EXPECT_EQ(order, "abcdefghijklmnñopqrstuvwxyz");
    for (const Letra& letra : letras)
        for (bool capitals : {true, false}) {
            const auto& strokes = letra.trazos(capitals);
            ASSERT_FALSE(strokes.empty()) << letra.letra();
            for (const Letra::Trazo& stroke : strokes) {
                // Two points are the least that make a segment, and without one the loop below
                // would check nothing.
                ASSERT_GE(stroke.size(), 2u) << letra.letra();
                // Only too wide a gap fails; the small addition absorbs float rounding.
                for (std::size_t i = 1; i < stroke.size(); ++i)
                    EXPECT_LE(Vec2::distance(stroke[i - 1], stroke[i]), Letra::separacionPuntos + 1e-3f)
                        << letra.letra() << (capitals ? " capital" : " small") << " point " << i;
            }
        }
}

TEST(Alphabet, ResamplingSpreadsPointsEvenlyAndKeepsCorners) {
    // The first side is 100 long, and 100 / 8 is 12.5, so steps of exactly 8 would pass over the
    // corner. Twelve steps of 8.33 or thirteen of 7.69 land on it, and both stay within the 0.5
    // allowed below.
    Letra::Trazo corner = Letra::Remuestrear({{0, 0}, {100, 0}, {100, 40}}, 8);
    EXPECT_NE(std::find(corner.begin(), corner.end(), Vec2{100, 0}), corner.end()) << "the corner stays";
    EXPECT_EQ(corner.front(), (Vec2{0, 0}));
    EXPECT_EQ(corner.back(), (Vec2{100, 40}));
    for (std::size_t i = 1; i < corner.size(); ++i) {
        float gap = Vec2::distance(corner[i - 1], corner[i]);
        EXPECT_NEAR(gap, 8, 0.5f) << i;
    }
    Letra::Trazo curve;
    for (int degrees = 0; degrees <= 180; degrees += 30)
        curve.push_back(
            {50 * std::cos(degrees * 3.14159265f / 180), 50 * std::sin(degrees * 3.14159265f / 180)});
    // The half circle's sides are about 25.9 long. Three steps to a side would be 8.63, outside
    // the 0.6 allowed, so these gentle bends cannot be kept as points the way the right angle is:
    // the spacing has to run on through them.
    Letra::Trazo even = Letra::Remuestrear(curve, 8);
    for (std::size_t i = 1; i < even.size(); ++i)
        EXPECT_NEAR(Vec2::distance(even[i - 1], even[i]), 8, 0.6f) << i;
    // Two equal points have no length between them and shrink to one.
    EXPECT_EQ(Letra::Remuestrear({{3, 3}, {3, 3}}).size(), 1u) << "a point is no stroke";
}

TEST(Alphabet, EveryLetterOnTheBoardHasItsCheckpointsOnItsBandAndItsBandOnTheBoard) {
    for (bool capitals : {true, false}) {
        test::TestEngine test;
        // Stored before the scene starts, because the carousel opens in the case it finds stored.
        SaveOpenPlayerData::SetString(std::string(ClavesGuardado::MayusculaOminuscula.nombre),
                                      capitals ? "Mayuscula" : "Minuscula");
        test.start(AbecedarioScene::name,
                   [](Scene& scene) { AbecedarioScene::build(scene, SceneCatalog::course()); });
        test.frames(2);
        CambiaLetrasABC& carousel = *test.engine().find("ControladorLetras")->getComponent<CambiaLetrasABC>();
        const auto& letters = capitals ? carousel.letrasABC : carousel.letras_abc;
        ASSERT_EQ(letters.size(), SceneCatalog::course().letras().size());
        const BoardFace face;
        // Each letter lays its checkpoints the first time it is shown.
        for (std::size_t i = 1; i < letters.size(); ++i) {
            // The first letter is already up, so 27 letters take 26 moves. The frame after each
            // move gives the new letter its time on show before the next one replaces it.
            carousel.MoverAbcDerecha();
            test.frames(1);
        }

        for (const Ref<SceneObject>& letter : letters) {
            const std::string name = letter->name();
            auto lines = letter->getComponents<LineRenderer>();
            auto shapes = letter->getComponents<EdgeCollider2D>();
            ASSERT_FALSE(lines.empty()) << name;
            ASSERT_EQ(lines.size(), shapes.size()) << name << ": what is drawn is what is scored";
            std::size_t pathPoints = 0;
            for (const LineRenderer* line : lines) {
                EXPECT_TRUE(line->rounded()) << name;
                EXPECT_FLOAT_EQ(line->startWidth(), BoardGeometry::bandWidth) << name;
                // Summed over the strokes of the letter, to be compared with its checkpoints
                // further down.
                pathPoints += static_cast<std::size_t>(line->positionCount());
                for (Vec2 p : drawnLine(*line))
                    EXPECT_TRUE(face.covers(p - BoardGeometry::centre, BoardGeometry::bandWidth / 2))
                        << name << " at " << p.x << ", " << p.y << ": the band leaves the white board";
            }
            std::size_t checkpoints = 0;
            for (std::size_t c = 0; c < letter->childCount(); ++c) {
                SceneObject& child = letter->child(c);
                // A letter can have other children, so only those with the checkpoint tag are
                // counted.
                if (!child.compareTag(DrawPathChecker::tagCheckpoint)) continue;
                ++checkpoints;
                Vec2 at = child.transform().position().xy();
                float nearest = 1e9f;
                for (const LineRenderer* line : lines)
                    nearest = std::min(nearest, distanceToLine(drawnLine(*line), at));
                // The distance to the nearest stroke plus the checkpoint's own radius must stay
                // under half the band, so the whole circle lies inside the band and not just its
                // centre.
                EXPECT_LT(nearest + BoardGeometry::checkpointRadius, BoardGeometry::bandWidth / 2) << name;
            }
            // Each point of the drawn lines has one checkpoint, and the generator's own count must
            // agree, so the score is taken over exactly what is drawn.
            EXPECT_EQ(checkpoints, pathPoints) << name;
            EXPECT_EQ(letter->getComponent<PointsCheckGenerator>()->pointsCount, static_cast<int>(pathPoints))
                << name;
        }
        EXPECT_EQ(test::loggedErrors(test.platform().log()), 0);
    }
}
