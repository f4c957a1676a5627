/*
 * Builds the touch stage of the Order test in code: two rows of syllable buttons, the parrot face
 * that asks the questions, the finish screen and the generated voices. The constructor makes the
 * voices, resets class-wide state and then starts the engine with build() as its scene; nothing is
 * asked until activate() switches the parrot face on. From then on tests advance time through
 * waitTouchable(), tap() and signal(), and the destructor turns a logged error into a failure.
 */
#include "tests/order/TouchStage.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/DesactivaSilabaCorrectaAprende.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Ordenar/PreguntaElNombreDeLasSilabasQueDebeTocar.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/PressButtonEffect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/order/OrderSupport.h"
#include "tests/support/InterfaceBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace perico::test {

TouchStage::TouchStage() : TouchStage(Voices{}) {}

// dondeDice_ reads the member voices_, as the parameter has been moved from by then; voices_ must
// therefore be declared ahead of it in the class.
TouchStage::TouchStage(Voices voices)
    : voices_(std::move(voices)), dondeDice_(voice("Donde dice", voices_.dondeDice)) {
    for (std::size_t k = 0; k < syllables_.size(); ++k)
        syllables_[k] = voice(voices_.texts[k], voices_.syllables[k]);
    // Static members outlive a stage, so values left by an earlier test are reset before the scene
    // comes up.
    resetClassWideState();
    test.start("LeccionMaMeMiMoMu", [this](Scene& scene) { build(scene); });
}

TouchStage::~TouchStage() {
    // A behaviour's error is caught and logged by the engine; none may pass unseen.
    EXPECT_EQ(loggedErrors(), std::vector<std::string>{});
    resetClassWideState();
}

void TouchStage::build(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene);
    SceneObject& group = scene.createInterfaceObject("ObjetosAprende", &canvas);
    SceneObject& parrot = scene.createInterfaceObject("Perico", &group);
    parrot.addComponent<AnimationController>();
    parrot_ = parrot;
    for (int i = 0; i < buttons; ++i)
        buildButton(scene, group, i);

    settings_ = makeImage(scene, canvas, "BotonAjustes", {600, 320}, {60, 60}).sceneObject();
    SceneObject& finish = scene.createInterfaceObject("ScreenFinishOrdenar", &canvas);
    auto& reward = finish.addComponent<ControlDeAprendizaje>();
    reward.claveGuardaProgresoLeccion = lessonKey;
    reward.progresoOrdenar = true;
    finish.setActive(false);
    finish_ = finish;

    SceneObject& carita = makeImage(scene, group, "Carita", {520, -250}, {100, 100}).sceneObject();
    carita.addComponent<AudioPlayer>();
    auto& press = carita.addComponent<Button>();
    auto& asks = carita.addComponent<PreguntaElNombreDeLasSilabasQueDebeTocar>();
    press.addListener(Ref<PreguntaElNombreDeLasSilabasQueDebeTocar>(asks),
                      &PreguntaElNombreDeLasSilabasQueDebeTocar::TocaPericoPreguntaSilabaOrdenar);
    asks.AudioDondeDice = dondeDice_;
    for (std::size_t k = 0; k < syllables_.size(); ++k)
        asks.AudioSilaba[k] = syllables_[k];
    // Relies on buttons_ having been filled by buildButton() above.
    for (std::size_t i = 0; i < buttons; ++i)
        asks.SilabasPreguntadasQueDebeTocar[i] = buttons_[i];
    asks.PantallaTerminoTestAprende = finish;
    asks.BotonAjustePalnetAprende = settings_;
    asks.animsPerico = parrot;
    // Switched off here, fully wired, so that activate() starts it with its references in place.
    carita.setActive(false);
    carita_ = carita;
}

void TouchStage::buildButton(Scene& scene, SceneObject& parent, int index) {
    // Five to a row: index 7 is column 2 of the lower row, at (0, -100).
    const int column = index % 5;
    const Vec2 at{-400.0f + 200.0f * static_cast<float>(column), index < 5 ? 100.0f : -100.0f};
    SceneObject& object =
        makeImage(scene, parent, "SilabaOrdenar (" + std::to_string(index) + ")", at, {120, 80})
            .sceneObject();
    auto& press = object.addComponent<Button>();
    press.setEnabled(false);
    object.addComponent<PressButtonEffect>().setEnabled(false);
    auto& text = scene.createInterfaceObject("Text", &object).addComponent<Text>();
    text.setText(voices_.texts[static_cast<std::size_t>(syllableOf(index))]);
    auto& reports = object.addComponent<DesactivaSilabaCorrectaAprende>();
    press.addListener(Ref<DesactivaSilabaCorrectaAprende>(reports),
                      &DesactivaSilabaCorrectaAprende::DetectaToqueSobreSilaba);
    buttons_[static_cast<std::size_t>(index)] = object;
}

PreguntaElNombreDeLasSilabasQueDebeTocar& TouchStage::stage() const {
    return *carita_->getComponent<PreguntaElNombreDeLasSilabasQueDebeTocar>();
}

void TouchStage::activate() {
    carita_->setActive(true);
}

int TouchStage::questionFrames(int question) const {
    const float syllable = voices_.syllables[static_cast<std::size_t>(syllableOf(question))];
    // The two delays follow one another and each ends on a whole frame, so they are rounded up
    // separately: twice 0.32 s makes 20 + 20 frames, where 0.64 s rounded once would make 39.
    return framesUntil(voices_.dondeDice) + framesUntil(syllable) + 1;
}

bool TouchStage::waitTouchable() {
    // Gives up after 180 frames, 3 s. A frame runs before the first look, so even a touchable
    // stage moves on by one; only the parrot face's button is looked at.
    for (int frame = 0; frame < 180; ++frame) {
        test.frames(1);
        if (caritaButton().interactable()) return true;
    }
    return false;
}

void TouchStage::tap(const SceneObject& object) {
    // Qualified because the member of the same name hides the free function.
    perico::test::tap(test, object);
}

void TouchStage::signal(const std::string& pauseState) {
    ApareceDesapareceAjustesPlanetas::ActivoInactivoMenuAtrasAjustesInicio = pauseState;
    test.frames(1);
}

bool TouchStage::parrotFlags(bool speak, bool yes, bool no) const {
    const AnimationController& flags = parrot();
    // The three flags must match together, so a wrong one left on beside the right one is noticed
    // too.
    return flags.getBool("AnimSpeak") == speak && flags.getBool("AnimSi") == yes &&
           flags.getBool("AnimNo") == no;
}

} // namespace perico::test
