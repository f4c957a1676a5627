/*
 * Checks how stored test scores become the numbers, colours and animated fills of the progress
 * bars. The tests write scores to the player data and then build a scene through the Bars fixture;
 * the percentages are ready as soon as the scene has started, and the fills follow as frames run.
 * Four indicators stand for one lesson, a single one for the mean of a planet's lessons. The last
 * test runs the real scene catalogue instead of the fixture.
 */
#include "Scenes/SceneCatalog.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/MuestraAprendizajeYhabilitaNuevosNiveles.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/ui/Image.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace perico;
using SO = SaveOpenPlayerData;

namespace {

const Color sceneColour{0.2f, 0.4f, 0.6f, 1};
const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1}, green{0, 1, 0, 1};
constexpr float sceneFill = 0.25f;

struct Progress {
    int listen = 0, order = 0, write = 0;
};

// Must run before the scene starts, because the component's percentages are already computed when
// show returns. Lesson "Urano1" gives the keys ProgressUrano1Listen, ProgressUrano1Order and
// ProgressUrano1Write.
void store(const std::string& lesson, Progress p) {
    SO::SetInt("Progress" + lesson + "Listen", p.listen);
    SO::SetInt("Progress" + lesson + "Order", p.order);
    SO::SetInt("Progress" + lesson + "Write", p.write);
}

// A menu entry with its progress indicators as the designer sets them: bars of a
// colour of their own, partly filled. Four bars show one lesson, one a planet.
class Bars {
  public:
    using Setup = std::function<void(MuestraAprendizajeYhabilitaNuevosNiveles&)>;

    // Lets setup fill in the component while the scene is still being built. images is appended to
    // and not cleared, so a Bars object serves one show; after a second, fill(0) would still look
    // at the first scene's bar.
    void show(int count, const Setup& setup) {
        test.start("Nivel Neptuno", [this, count, setup](Scene& scene) {
            SceneObject& canvas = test::makeCanvas(scene);
            SceneObject& entry = scene.createInterfaceObject("EntradaLeccion", &canvas);
            auto& shown = entry.addComponent<MuestraAprendizajeYhabilitaNuevosNiveles>();
            for (int i = 0; i < count; ++i) {
                Image& bar = test::makeImage(scene, entry, "Indicador (" + std::to_string(i) + ")",
                                             {0, 40.0f * i}, {200, 30}, sceneColour);
                bar.setFillMethod(Image::FillMethod::Horizontal);
                bar.setFillAmount(sceneFill);
                images.push_back(&bar);
                // The position in this list decides what a bar shows: in a lesson 0 is listen, 1
                // order, 2 write and 3 the total.
                shown.indicadorAprendizajeDeColor.push_back(bar.sceneObject());
            }
            setup(shown);
            behaviour = &shown;
        });
    }
    void showLesson(bool vowels = false) {
        show(4, [vowels](MuestraAprendizajeYhabilitaNuevosNiveles& shown) {
            shown.claveObtieneProgresoLeccion = "MaMeMiMoMu";
            shown.sonVocales = vowels;
        });
    }

    // Runs the frames in which the animation clock covers `curveTime` units (3 a second).
    void runTo(float curveTime) { test.frames(static_cast<int>(curveTime * 20 + 0.5f)); }
    float fill(int i) const { return images[i]->fillAmount(); }
    const Color& colour(int i) const { return images[i]->color(); }

    test::TestEngine test;
    MuestraAprendizajeYhabilitaNuevosNiveles* behaviour = nullptr;
    std::vector<Image*> images;
};

} // namespace

// The division drops the fraction: 100 and 95 give 195 / 2 = 97 for vowels, and 195 / 3 = 65 when
// the write score of 0 counts too. With vowels a stored write score of 100 changes nothing, and 0
// and 1 give 1 / 2 = 0.
TEST(LessonBars, TheTotalIsTheIntegerMeanOfTheTestsTheLessonHas) {
    struct Case {
        Progress stored;
        bool vowels;
        int total;
    };
    for (const Case& c :
         {Case{{100, 95, 0}, true, 97}, Case{{100, 95, 0}, false, 65}, Case{{100, 95, 100}, true, 97},
          Case{{100, 100, 99}, false, 99}, Case{{0, 1, 0}, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.stored.listen) + "/" + std::to_string(c.stored.order) + "/" +
                     std::to_string(c.stored.write) + (c.vowels ? " vowels" : ""));
        Bars bars;
        store("MaMeMiMoMu", c.stored);
        bars.showLesson(c.vowels);
        EXPECT_EQ(bars.behaviour->porcentajeTotal, c.total);
        EXPECT_EQ(bars.behaviour->porcentajeEscuhar, c.stored.listen);
        EXPECT_EQ(bars.behaviour->porcentajeOrdenar, c.stored.order);
        bars.runTo(5);
        EXPECT_FLOAT_EQ(bars.fill(3), c.total / 100.0f);
    }
}

TEST(LessonBars, AbsentProgressReadsNothingDone) {
    Bars bars;
    bars.showLesson();
    bars.runTo(5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars.fill(i), 0) << i;
        EXPECT_EQ(bars.colour(i), red) << i;
    }
}

// Three equal scores have that same number as their mean, so the total bar must take the same
// colour. The colours are set once the scene has started, so no frames are run.
TEST(LessonBars, ColoursChangeAfterThirtyAndAtSeventy) {
    struct Case {
        int percentage;
        Color colour;
    };
    for (const Case& c : {Case{0, red}, Case{30, red}, Case{31, yellow}, Case{69, yellow}, Case{70, green},
                          Case{100, green}}) {
        SCOPED_TRACE(c.percentage);
        Bars bars;
        store("MaMeMiMoMu", {c.percentage, c.percentage, c.percentage});
        bars.showLesson();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bars.colour(i), c.colour) << "indicator " << i;
    }
}

TEST(LessonBars, EachBarTakesTheColourOfItsOwnTest) {
    Bars bars;
    store("MaMeMiMoMu", {100, 50, 0}); // total 50
    bars.showLesson();
    EXPECT_EQ(bars.colour(0), green);
    EXPECT_EQ(bars.colour(1), yellow);
    EXPECT_EQ(bars.colour(2), red);
    EXPECT_EQ(bars.colour(3), yellow);
}

// The stored write score of 100 must not leak in: the component keeps 0 for it, and the total is
// (100 + 95) / 2 = 97, hence green.
TEST(LessonBars, TheVowelsLeaveTheWriteBarAsTheSceneMadeIt) {
    Bars bars;
    store("MaMeMiMoMu", {100, 95, 100});
    bars.showLesson(/*vowels=*/true);
    bars.runTo(5);
    EXPECT_EQ(bars.colour(2), sceneColour);
    EXPECT_EQ(bars.fill(2), sceneFill);
    EXPECT_EQ(bars.behaviour->porcentajeEscribir, 0);
    EXPECT_EQ(bars.colour(3), green);
}

// Each bar's curve lasts 2 clock units: listen starts at 0, order at 0.5, write at 1 and the total
// at 2. The total therefore ends at 4 units, which at 3 a second is four thirds of a second. At
// 1.5, listen is three quarters through (0.84375), order half-way and write a quarter.
TEST(LessonBars, TheFourBarsFillOneAfterAnotherWithinFourThirdsOfASecond) {
    Bars bars;
    store("MaMeMiMoMu", {100, 80, 60}); // total 80
    bars.showLesson();
    EXPECT_TRUE(bars.behaviour->animar);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bars.fill(i), sceneFill) << "untouched before the first frame";

    struct Step {
        float curveTime;
        float listen, order, write, total; // fractions of each bar's own value
    };
    // Ease-in-out at its middle gives one half, a quarter of the way 0.15625.
    for (const Step& step : {Step{0.5f, 0.15625f, 0, 0, 0}, Step{1, 0.5f, 0.15625f, 0, 0},
                             Step{1.5f, 0.84375f, 0.5f, 0.15625f, 0}, Step{3, 1, 1, 1, 0.5f},
                             Step{4.05f, 1, 1, 1, 1}, Step{6, 1, 1, 1, 1}}) {
        SCOPED_TRACE(step.curveTime);
        // runTo advances by the given amount rather than to it, so the time already elapsed is
        // taken off; from 0.5 to 1 it runs 0.5 x 20, that is 10 frames.
        bars.runTo(step.curveTime - bars.behaviour->time);
        EXPECT_NEAR(bars.fill(0), step.listen * 1.0f, 1e-4);
        EXPECT_NEAR(bars.fill(1), step.order * 0.8f, 1e-4);
        EXPECT_NEAR(bars.fill(2), step.write * 0.6f, 1e-4);
        EXPECT_NEAR(bars.fill(3), step.total * 0.8f, 1e-4);
    }
    // The flag stays set after the last bar is full, so it does not tell that the animation has
    // ended.
    EXPECT_TRUE(bars.behaviour->animar);
}

// A lesson's total is truncated before the planet's mean is: 100, 90 and 0 give 190 / 3 = 63, then
// (100 + 63) / 2 = 81. The divisor is a field of its own, not the number of keys, and a divisor of
// 0 gives 0 instead of a division by zero.
TEST(PlanetBar, ShowsTheIntegerMeanOfItsLessonsTotals) {
    struct Case {
        std::vector<Progress> lessons;
        int divisor;
        bool vowels;
        int planet;
        std::vector<std::string> withoutWrite = {};
    };
    const Case cases[] = {
        {{{100, 100, 100}, {50, 50, 50}, {0, 0, 0}}, 3, false, 50},
        {{{100, 100, 100}, {50, 50, 50}, {0, 0, 0}}, 0, false, 0},
        {{{100, 100, 100}, {100, 90, 0}}, 2, false, 81}, // (100 + 63) / 2
        // One flag for the whole planet: a stored Write score is then ignored everywhere.
        {{{100, 100, 0}, {100, 90, 100}}, 2, true, 97}, // (100 + 95) / 2
        {{}, 4, false, 0},
        // Lessons without a Write test named one by one: each is totalled by its own rule,
        // so a planet whose every test is done shows 100.
        {{{100, 100, 0}, {100, 100, 100}, {100, 100, 100}}, 3, false, 100, {"Neptuno0"}},
        {{{100, 90, 0}, {100, 90, 100}}, 2, false, 95, {"Neptuno0"}}, // (95 + 96) / 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("divisor " + std::to_string(c.divisor) + (c.vowels ? " vowels" : ""));
        Bars bars;
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < c.lessons.size(); ++i) {
            keys.push_back("Neptuno" + std::to_string(i));
            store(keys.back(), c.lessons[i]);
        }
        bars.show(1, [&](MuestraAprendizajeYhabilitaNuevosNiveles& shown) {
            shown.clavesLeccionesDelPlaneta = keys;
            shown.numeroDePruebasEnElPlaneta = c.divisor;
            shown.sonVocales = c.vowels;
            shown.clavesLeccionesSinEscribir = c.withoutWrite;
        });
        EXPECT_EQ(bars.behaviour->porcentajePlaneta, c.planet);
        bars.runTo(8);
        EXPECT_FLOAT_EQ(bars.fill(0), c.planet / 100.0f);
        EXPECT_EQ(bars.colour(0), sceneColour);
        EXPECT_EQ(test::loggedErrors(bars.test.platform().log()), 0);
    }
}

// The single bar's curve lasts 3 clock units, one second, so it is half full at 1.5.
TEST(PlanetBar, FillsWithinASecond) {
    Bars bars;
    store("Urano1", {100, 100, 100});
    bars.show(1, [](MuestraAprendizajeYhabilitaNuevosNiveles& shown) {
        shown.clavesLeccionesDelPlaneta = {"Urano1"};
        shown.numeroDePruebasEnElPlaneta = 1;
    });
    bars.runTo(1.5f);
    EXPECT_NEAR(bars.fill(0), 0.5f, 1e-4);
    bars.runTo(3.05f);
    EXPECT_FLOAT_EQ(bars.fill(0), 1);
}

// The lesson key and the planet's keys are both set, so the cases differ only in the number of
// indicators. Bars that exist must still fill, without an error logged for the others.
TEST(ProgressBars, MissingIndicatorsAreSkipped) {
    struct Case {
        int count;
        const char* what;
    };
    for (const Case& c : {Case{0, "no indicator: planet mode with nothing to fill"},
                          Case{2, "two of the four lesson bars"}}) {
        SCOPED_TRACE(c.what);
        Bars bars;
        store("MaMeMiMoMu", {100, 100, 100});
        bars.show(c.count, [](MuestraAprendizajeYhabilitaNuevosNiveles& shown) {
            shown.claveObtieneProgresoLeccion = "MaMeMiMoMu";
            shown.clavesLeccionesDelPlaneta = {"MaMeMiMoMu"};
            shown.numeroDePruebasEnElPlaneta = 1;
        });
        bars.runTo(5);
        for (int i = 0; i < c.count; ++i)
            EXPECT_FLOAT_EQ(bars.fill(i), 1);
        EXPECT_EQ(test::loggedErrors(bars.test.platform().log()), 0);
    }
}

TEST(PlanetBar, EveryPlanetOfTheSolarSystemShowsAHundredWhenAllItsTestsAreDone) {
    test::TestEngine test;
    SceneCatalog::addAll(test.engine().sceneLoader());
    for (const Planeta& planet : SceneCatalog::course().planetas())
        for (const Leccion& lesson : planet.lecciones()) {
            SO::SetInt("Progress" + lesson.clave() + "Listen", 100);
            SO::SetInt("Progress" + lesson.clave() + "Order", 100);
            // Nothing is stored for a write test the lesson lacks. If the planet's bar counted it
            // all the same, that lesson would total 200 / 3 = 66 and the planet would stay below
            // 100.
            if (lesson.tieneEscribir()) SO::SetInt("Progress" + lesson.clave() + "Write", 100);
        }
    test.engine().startWith(std::string(NombresDeEscenas::SistemaSolar));
    test.frames(1);
    int bars = 0;
    test.engine().forEachRoot([&](SceneObject& root) {
        for (auto* bar : root.getComponentsInChildren<MuestraAprendizajeYhabilitaNuevosNiveles>(true)) {
            if (bar->clavesLeccionesDelPlaneta.empty()) continue; // a lesson's bar in a planet's list
            ++bars;
            EXPECT_EQ(bar->porcentajePlaneta, 100) << bar->clavesLeccionesDelPlaneta.front();
        }
    });
    // Without this count the test would also pass if no planet bar were found.
    EXPECT_EQ(bars, static_cast<int>(SceneCatalog::course().planetas().size()));
}
