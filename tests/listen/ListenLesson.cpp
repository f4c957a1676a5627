/*
 * Sets up a listening lesson with generated tones as its voices, steps it frame by frame and
 * records when things first happen. The constructor resets the class-wide state and builds the
 * scene, with the lesson's group left inactive. After activate(), run() advances the engine and
 * has note() look at the scene after each frame and fill in a timeline. shownAt() works out from
 * the clip lengths when a card is due, for comparison with that timeline.
 */
#include "tests/listen/ListenLesson.h"

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escuchar/RepiteDespuesDeMi.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ControlDeAprendizaje.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/listen/ListenTiming.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/InterfaceBuilder.h"

#include <cmath>
#include <vector>

namespace perico::test {

namespace {

// A negative slot means "not seen yet", so the first frame is kept and later ones are ignored. The
// slots have to start out negative for this to work.
void firstTime(int& slot, bool happened, int frame) {
    if (happened && slot < 0) slot = frame;
}

} // namespace

ListenLesson::ListenLesson() : ListenLesson(Voices{}) {}

// The tone reads the member voices_, as the parameter has been moved from by then. Members are
// initialised in the order of their declaration, so voices_ must stay declared before repite_.
ListenLesson::ListenLesson(Voices voices)
    : voices_(std::move(voices)), repite_(tone("Repite", voices_.repite)) {
    // Class-wide state outlives a scene; each lesson starts from the app's start.
    resetClassWideState();
    test.start("LeccionMaMeMiMoMu", [this](Scene& scene) { build(scene); });
}

// Only the length matters to the lesson's timing; the sound itself is a plain sine wave at a
// quarter of full volume.
std::shared_ptr<const AudioClip> ListenLesson::tone(const std::string& name, float seconds) {
    const auto count = static_cast<std::size_t>(std::lround(seconds * frequency));
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<const AudioClip>(name, 1, frequency, std::move(samples));
}

void ListenLesson::build(Scene& scene) {
    SceneObject& canvas = makeCanvas(scene);
    SceneObject& group = scene.createInterfaceObject("ObjetosConoce", &canvas);
    group_ = group;

    SceneObject& parrot = scene.createInterfaceObject("Perico", &group);
    parrot.addComponent<AnimationController>();
    parrot_ = parrot;
    // The cards come before the listener, whose Silabas are filled from cards_ further down.
    for (int i = 0; i < cards; ++i)
        buildCard(scene, group, i);

    SceneObject& settings = makeImage(scene, canvas, "BotonAjustes", {600, 320}, {60, 60}).sceneObject();
    settings_ = settings;

    SceneObject& finish = scene.createInterfaceObject("ScreenFinishEscuchar", &canvas);
    auto& reward = finish.addComponent<ControlDeAprendizaje>();
    reward.claveGuardaProgresoLeccion = lessonKey;
    reward.progresoEscuchar = true;
    // Hidden from the start, so that the first frame in which it is active marks the end of the
    // lesson.
    finish.setActive(false);
    finish_ = finish;

    SceneObject& listen = scene.createInterfaceObject("RepiteDespuesDeMi", &group);
    listen.addComponent<AudioPlayer>();
    listen.addComponent<AnimationController>();
    auto& listenTest = listen.addComponent<RepiteDespuesDeMi>();
    listenTest.Repite = repite_;
    listenTest.animadorPerico = parrot;
    listenTest.pantallaTerminaPrueba = finish;
    listenTest.BotonAjustes = settings;
    for (std::size_t i = 0; i < cards; ++i)
        listenTest.Silabas[i] = cards_[i];
    listen_ = listen;

    // Switched off last, once everything is wired, so that activate() decides when the lesson
    // begins.
    group.setActive(false);
}

void ListenLesson::buildCard(Scene& scene, SceneObject& parent, int index) {
    const auto slot = static_cast<std::size_t>(index);
    // Cards are 100 wide and 110 apart, which leaves a gap of 10: card 0 sits at -500, card 5 at
    // 50.
    Vec2 position{-500.0f + 110.0f * static_cast<float>(index), 0};
    SceneObject& card =
        makeImage(scene, parent, "ImageSilaba (" + std::to_string(index) + ")", position, {100, 100})
            .sceneObject();
    card.addComponent<AudioPlayer>().setClip(tone(voices_.texts[slot], voices_.syllables[slot]));
    SceneObject& label = scene.createInterfaceObject("Text", &card);
    auto& text = label.addComponent<Text>();
    text.setText(voices_.texts[slot]);
    text.setColor(Color::black());
    cards_[slot] = card;
}

RepiteDespuesDeMi& ListenLesson::behaviour() const {
    return *listen_->getComponent<RepiteDespuesDeMi>();
}

void ListenLesson::activate() {
    group_->setActive(true);
}

// The first card waits 2 s, then the length of the opening voice plus 1 s. Each earlier card adds
// its growth and a pause of 1.5 s, so card 0 adds nothing. Every wait is converted to frames
// separately, not as one sum of seconds.
int ListenLesson::shownAt(int card) const {
    int frame = framesIn(2) + framesIn(voices_.repite + 1.0);
    for (std::size_t k = 0; k < static_cast<std::size_t>(card); ++k)
        frame += growthFrames(voices_.syllables[k]) + framesIn(1.5);
    return frame;
}

ListenTimeline ListenLesson::run(int frames) {
    ListenTimeline timeline;
    // One entry more than there are frames, so that the frame number is the index; entry 0 stays
    // false.
    timeline.speaking.assign(static_cast<std::size_t>(frames) + 1, false);
    // Frame numbers and this flag start afresh with each run, so a voice that is already playing
    // is listed again at frame 1.
    bool repiteWasPlaying = false;
    for (int frame = 1; frame <= frames; ++frame) {
        this->frame();
        note(timeline, frame, repiteWasPlaying);
    }
    return timeline;
}

void ListenLesson::note(ListenTimeline& timeline, int frame, bool& repiteWasPlaying) const {
    const bool repitePlaying = ownVoice().isPlaying();
    // Only the change from silence to sound is listed: playing in frames 5 to 7 and again in 12
    // gives 5 and 12. A replay with no silent frame before it would not show up.
    if (repitePlaying && !repiteWasPlaying) timeline.repitePlays.push_back(frame);
    repiteWasPlaying = repitePlaying;
    for (int i = 0; i < cards; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        firstTime(timeline.shown[slot], card(i).activeInHierarchy(), frame);
        firstTime(timeline.sounded[slot], cardVoice(i).isPlaying(), frame);
        // The growing scale is a float, so just below 1 counts as full size without asking for an
        // exact value.
        firstTime(timeline.full[slot], card(i).transform().localScale().x > 0.99f, frame);
    }
    firstTime(timeline.finishShown, finish_->activeSelf(), frame);
    firstTime(timeline.settingsHidden, !settings_->activeSelf(), frame);
    firstTime(timeline.ownControllerOff, !ownController().enabled(), frame);
    timeline.speaking[static_cast<std::size_t>(frame)] = parrot().getBool("AnimSpeak");
}

} // namespace perico::test
