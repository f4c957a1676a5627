// Letter tracing from the welcome screen, in the whole app driven by an input script:
// the first letter traced along its own checkpoints scores what it covers, a second
// one traced halfway about half, and a stroke that leaves the letter is wiped.

#include "Scenes/Abecedario/BoardGeometry.h"
#include "Scenes/SceneCatalog.h"
#include "Scripts/Abecedario/DibujarLetrasABC.h"
#include "Scripts/Abecedario/DrawPathChecker.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "platform/host/InputScriptPlayer.h"
#include "platform/ui/Text.h"
#include "platform/world/LineRenderer.h"
#include "tests/support/FlowRun.h"
#include "tests/support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace perico;

namespace {

// The camera shows ten world units over the 720 pixels of the screen, centred.
constexpr float pixelsPerUnit = 72;

std::string pixel(Vec2 local) {
    Vec2 world = BoardGeometry::centre + local;
    std::ostringstream out;
    out << std::lround(640 + world.x * pixelsPerUnit) << " " << std::lround(360 - world.y * pixelsPerUnit);
    return out.str();
}

// A script's relative times count from the previous action's start: each trace
// waits for the one before to end.
constexpr double traceGap = 0.4;
constexpr double secondsPerPoint = 0.03;

// One trace along each stroke's points, at most `points` points in all, the first
// starting `start` seconds after the previous action; ends with the wait after the last.
std::string traceLetter(const Letra& letra, std::size_t points, double& after, double start = 0.6) {
    std::ostringstream script;
    double wait = start;
    for (const Letra::Trazo& stroke : BoardGeometry::strokes(letra, false)) {
        if (points < 2) break;
        std::size_t take = std::min(points, stroke.size());
        points -= take;
        double duration = secondsPerPoint * static_cast<double>(take);
        script << "+" << wait << " trace " << duration;
        for (std::size_t i = 0; i < take; ++i)
            script << " " << pixel(stroke[i]);
        script << "\n";
        wait = duration + traceGap;
    }
    after = wait;
    return script.str();
}

std::size_t pointsOf(const Letra& letra) {
    std::size_t count = 0;
    for (const auto& stroke : letra.trazos(false))
        count += stroke.size();
    return count;
}

class LettersRun {
  public:
    explicit LettersRun(const std::string& script) {
        player_ = &app_.engine().addSystem<InputScriptPlayer>(InputScript::parse(script));
        SceneCatalog::addAll(app_.engine().sceneLoader());
        app_.engine().startWith(SceneCatalog::firstScene());
    }
    // Frames until the script is done (or fails, or runs out of time).
    void play(int limit) {
        for (int i = 0; i < limit && !player_->finished() && !player_->failure(); ++i)
            app_.host().frame();
        ASSERT_FALSE(player_->failure()) << *player_->failure();
        ASSERT_TRUE(player_->finished());
        for (int i = 0; i < 20; ++i)
            app_.host().frame();
    }
    DrawPathChecker& checker() {
        return *app_.engine().find("VerificadorTrazo")->getComponent<DrawPathChecker>();
    }
    std::string shown() { return app_.engine().find("TextoPorcentaje/Texto")->getComponent<Text>()->text(); }
    bool completionShown() { return app_.engine().find("PantallaCompletado") != nullptr; }
    DibujarLetrasABC& drawer() {
        return *app_.engine().find("ControladorPizarra")->getComponent<DibujarLetrasABC>();
    }
    Engine& engine() { return app_.engine(); }

  private:
    test::HeadlessApp app_;
    InputScriptPlayer* player_ = nullptr;
};

std::string percentOf(const DrawPathChecker& checker) {
    return std::to_string(std::lround(static_cast<float>(checker.points.size()) /
                                      static_cast<float>(checker.totalCheckPoints) * 100)) +
           "%";
}

const std::string toTheLetters = test::acceptNotice + "+0 wait \"ButtonAbecedario\" tappable 15\n"
                                                      "+0.3 tap \"ButtonAbecedario\"\n"
                                                      "+0 wait \"ButtonResultado\" interactable 15\n"
                                                      "+1.5 wait \"ButtonResultado\" interactable 5\n";

} // namespace

TEST(LettersFlow, TheFirstLetterTracedAlongItsCheckpointsShowsAHundredPercent) {
    const Letra& a = SceneCatalog::course().letras().front();
    double after = 0;
    std::string traced = traceLetter(a, pointsOf(a), after);
    LettersRun run(toTheLetters + traced + "+" + std::to_string(after) + " tap \"ButtonResultado\"\n");
    run.play(3000);
    EXPECT_EQ(run.engine().activeSceneName(), "Abecedario");
    ASSERT_TRUE(run.completionShown());
    EXPECT_EQ(run.checker().totalCheckPoints, static_cast<int>(pointsOf(a)));
    EXPECT_EQ(run.shown(), percentOf(run.checker()));
    EXPECT_EQ(run.shown(), "100%");
}

TEST(LettersFlow, ASecondLetterTracedHalfwayShowsAboutHalfAndAStrokeOutsideIsWiped) {
    const Letra& b = SceneCatalog::course().letras()[1];
    const std::size_t half = pointsOf(b) / 2;
    const Letra::Trazo stick = BoardGeometry::strokes(b, false).front();
    const Vec2 outside = stick.back() + Vec2{-1.5f, 0};
    double after = 0;
    std::string traced = traceLetter(b, half, after);
    std::string script = toTheLetters + "+0.5 tap \"ButtonDerecha\"\n" + traced + "+" +
                         std::to_string(after) + " trace 0.6 " + pixel(stick.back()) + " " + pixel(outside) +
                         "\n" + "+1.0 tap \"ButtonResultado\"\n";
    LettersRun run(script);
    run.play(3000);
    ASSERT_TRUE(run.completionShown());
    const float share = static_cast<float>(run.checker().points.size()) / static_cast<float>(pointsOf(b));
    EXPECT_NEAR(share, 0.5f, 0.1f);
    EXPECT_EQ(run.shown(), percentOf(run.checker()));
    ASSERT_FALSE(run.drawer().draws.empty());
    EXPECT_EQ(run.drawer().draws.back()->getComponent<LineRenderer>()->positionCount(), 0)
        << "the stroke that left the letter is wiped";
    EXPECT_GT(run.drawer().draws.front()->getComponent<LineRenderer>()->positionCount(), 5);
}
