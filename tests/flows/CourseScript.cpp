#include "tests/flows/CourseScript.h"
#include "tests/support/FlowRun.h"

#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"

#include <sstream>

namespace perico::test::course {

namespace {
std::string indexed(const char* name, std::size_t index) {
    return "\"" + std::string(name) + " (" + std::to_string(index) + ")\"";
}
} // namespace

const Leccion& mLesson() {
    return *SceneCatalog::course().leccionDeEscena(lessonScene);
}

// The Neptune menu opens at its first lesson; one swipe brings the m lesson to the middle.
std::string toTheMLesson(const char* test) {
    const std::string button = std::string("\"Button") + test + mLesson().clave() + "\"";
    return "+0 wait " + button +
           " interactable 15\n"
           "+0.3 drag 900 400 500 400 0.4\n"
           "+1.5 tap " +
           button + "\n";
}

std::string welcomeToNeptune(bool firstRun) {
    std::string script;
    if (firstRun) script += acceptNotice;
    return script + "+0 wait \"ButtonAprenderAleer\" tappable 15\n"
                    "+0.3 tap \"ButtonAprenderAleer\"\n"
                    "+0 wait \"ButtonNeptuno\" tappable 15\n"
                    "+0.3 tap \"ButtonNeptuno\"\n";
}

// The Listen test runs by itself; its finish screen's button goes back to the menu.
std::string listenAndBack() {
    return toTheMLesson("Escuchar") +
           "+0 wait \"ScreenFinishEscuchar\" active 60\n"
           "+1.5 tap \"ButtonContinuar\"\n"
           "+0 wait \"ButtonEscuchar" +
           mLesson().clave() + "\" interactable 15\n";
}

// Each card straight from the middle onto the first free slot of its syllable: the
// ring leaves every such path clear of the other slots.
std::vector<std::size_t> slotOfEachCard() {
    const auto& cards = mLesson().tarjetasOrdenar();
    const auto& slots = mLesson().casillasOrdenar();
    std::set<std::size_t> filled;
    std::vector<std::size_t> chosen;
    for (const auto& card : cards) {
        std::size_t j = 0;
        while (filled.count(j) || slots[j] != card)
            ++j;
        filled.insert(j);
        chosen.push_back(j);
    }
    return chosen;
}

std::string dragEveryCard() {
    const std::vector<std::size_t> slots = slotOfEachCard();
    std::ostringstream script;
    for (std::size_t k = 0; k < slots.size(); ++k) {
        // The first card waits for the scene-load cover to lift, the others grow in.
        script << "+0 wait " << indexed("SilabaOrdenar", k) << " active 15\n"
               << (k == 0 ? "+1.5" : "+0.6") << " drag " << indexed("SilabaOrdenar", k) << " "
               << indexed("Casilla", slots[k]) << " 0.6\n";
    }
    return script.str();
}

// Question k asks the syllable of button k; before the questions in `missed` a
// button of another syllable is touched first.
std::string touchEveryAnswer(const std::set<std::size_t>& missed) {
    const auto buttons = mLesson().botonesTocar();
    std::ostringstream script;
    script << "+0 wait \"Carita\" active 20\n";
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        script << "+0.5 wait " << indexed("SilabaTocar", k) << " interactable 20\n";
        if (missed.count(k)) {
            std::size_t wrong = k + 1;
            while (buttons[wrong] == buttons[k])
                ++wrong;
            script << "+0.2 tap " << indexed("SilabaTocar", wrong) << "\n+1.5";
        } else {
            script << "+0.2";
        }
        script << " tap " << indexed("SilabaTocar", k) << "\n";
    }
    return script.str() + "+0 wait \"ScreenFinishOrdenar\" active 20\n+1 screenshot ";
}

} // namespace perico::test::course
