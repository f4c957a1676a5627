/*
 * Puts one multiplication quiz together in a bare scene and plays it the way a child would, by
 * pressing buttons and running frames. The constructor clears shared state, lets the caller
 * prepare stored data, then starts a scene whose builder wires the listeners and fills the quiz's
 * public fields. The driving methods rest on press, which refuses a button a touch could not use,
 * and on waits with a frame limit, so a stuck quiz yields false instead of a hang. On destruction,
 * logged errors fail the test.
 */
#include "tests/tables/TableQuiz.h"

#include "Scenes/SceneCatalog.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/audio/WavFile.h"
#include "platform/sound/AudioPlayer.h"
#include "tests/support/ClassWideState.h"
#include "tests/support/InterfaceBuilder.h"
#include "tests/support/LoggedErrors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace perico::test {

namespace {

constexpr int toneRate = 8000;

} // namespace

std::shared_ptr<const AudioClip> tone(const std::string& name, float seconds) {
    // Rounded, not cut off, so a float product just under a whole number does not lose a sample;
    // 0.25 s gives 2000 samples.
    const auto count = static_cast<std::size_t>(std::lround(seconds * toneRate));
    std::vector<float> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.25f * std::sin(static_cast<float>(i) * 0.3f);
    return std::make_shared<const AudioClip>(name, 1, toneRate, std::move(samples));
}

void writeRecording(std::string_view folder, std::string_view name, float seconds) {
    // Mono samples at 44100 under a header that declares two channels at 22050, as the recorder writes.
    const auto frames = static_cast<std::size_t>(std::lround(seconds * 22050));
    // One second gives 22050 frames and so 44100 values, as many as a second of mono at 44100,
    // which keeps the length the same under either reading.
    AudioClip clip(std::string(name), 2, 22050, std::vector<float>(2 * frames, 0.1f));
    WavFile::savePcm16(SaveOpenPlayerData::GetFilePath(ClavesGuardado::Grabacion(folder, name)), clip);
}

TableQuiz::TableQuiz(int table, const std::function<void()>& prepare) {
    // The order matters: the reset would wipe class-wide values set by `prepare`, and the scene's
    // components must find them when they start.
    resetClassWideState();
    if (prepare) prepare();
    test.start("TablaDel " + std::to_string(table), [this, table](Scene& scene) { build(scene, table); });
}

TableQuiz::~TableQuiz() {
    // The members still exist while this body runs, so the log can be read. It must be EXPECT, as
    // a fatal assertion cannot be used in a destructor.
    EXPECT_EQ(loggedErrors(test.platform().log()), 0);
}

SceneObject& TableQuiz::addButton(Scene& scene, SceneObject& parent, const std::string& name, Vec2 at) {
    SceneObject& object = makeImage(scene, parent, name, at, {60, 60}).sceneObject();
    object.addComponent<Button>();
    return object;
}

void TableQuiz::build(Scene& scene, int table) {
    SceneObject& canvas = makeCanvas(scene);
    SceneObject& parrot = scene.createInterfaceObject("Perico", &canvas);
    parrot.addComponent<AnimationController>();
    parrot_ = parrot;
    answer_ = scene.createInterfaceObject("Respuesta", &canvas).addComponent<Text>();

    SceneObject& quizObject = addButton(scene, canvas, "ButtonPerico", {-500, 200});
    // Tests compare an asked number with this colour, which the quiz takes over from its own
    // button.
    quizObject.getComponent<Image>()->setColor(highlight);
    quizObject.addComponent<AudioPlayer>();
    auto& quiz = quizObject.addComponent<PreguntaTable>();
    quizObject.getComponent<Button>()->addListener(Ref<PreguntaTable>(quiz),
                                                   &PreguntaTable::TocaPericoPreguntaTablasMultiplicar);
    quiz_ = quizObject;

    // Digits, equals and eraser each get their own TouchAnswerNumber; they differ in the method
    // called and meet through the shared answer text and quiz object.
    auto addKey = [&](const std::string& name, Vec2 at, void (TouchAnswerNumber::*action)()) -> SceneObject& {
        SceneObject& key = addButton(scene, canvas, name, at);
        auto& touch = key.addComponent<TouchAnswerNumber>();
        touch.palabraAformar_Tables = answer_;
        touch.scriptPreguntaTable = quizObject;
        key.getComponent<Button>()->addListener(Ref<TouchAnswerNumber>(touch), action);
        return key;
    };
    for (int digit = 0; digit < 10; ++digit) {
        SceneObject& key = addKey("ButtonTeclaNumero (" + std::to_string(digit) + ")",
                                  {-300.0f + 70.0f * static_cast<float>(digit), -200},
                                  &TouchAnswerNumber::FuncionTecladoNumerico);
        scene.createInterfaceObject("Text", &key).addComponent<Text>().setText(std::to_string(digit));
        AnimationClip dance(AnimationClip::Wrap::Loop);
        dance.tween("", AnimationTrack::Property::Rotation, 0.0f, 10.0f, 0, 0.3f);
        key.addComponent<AnimationController>().addLayer().addState("Baila", std::move(dance));
        keys_[static_cast<std::size_t>(digit)] = key;
        quiz.botonesTecladoNumerico[static_cast<std::size_t>(digit)] = key;
    }
    equals_ = addKey("ButtonIgual", {450, -200}, &TouchAnswerNumber::FuncionBotonIgual);
    eraser_ = addKey("ButtonBorrador", {520, -200}, &TouchAnswerNumber::FuncionBotonBorrador);

    SceneObject& animator = scene.createInterfaceObject("NumerosMultiplicados", &canvas);
    animator.addComponent<AnimationController>();
    animator_ = animator;
    for (std::size_t k = 0; k < 10; ++k) {
        // Names count from 1 and the arrays from 0, so "Numero (1)" is numbers_[0].
        numbers_[k] = makeImage(scene, animator, "Numero (" + std::to_string(k + 1) + ")",
                                {-300.0f + 60.0f * static_cast<float>(k), 200}, {50, 50})
                          .sceneObject();
        quiz.imagenNumerosMultiplicados[k] = numbers_[k];
    }
    for (std::size_t pass = 0; pass < 2; ++pass) {
        // Both start white, so a green marker shows that the running quiz has coloured it.
        markers_[pass] = makeImage(scene, canvas, "Senal (" + std::to_string(pass) + ")",
                                   {400.0f + 50.0f * static_cast<float>(pass), 200}, {30, 30}, Color::white())
                             .sceneObject();
        quiz.SeñalDePrueba[pass] = markers_[pass];
    }

    SceneObject& pencil = addButton(scene, canvas, "ButtonLapiz", {520, 0});
    auto& hint = pencil.addComponent<ActivaAyudaTocandoLapis>();
    pencil.getComponent<Button>()->addListener(Ref<ActivaAyudaTocandoLapis>(hint),
                                               &ActivaAyudaTocandoLapis::ActivaAyudaTablasdeMultiplicar);
    SceneObject& symbol = scene.createInterfaceObject("SimboloAyuda", &canvas);
    symbol.setActive(false);
    hint.SimboloAyuda = symbol;
    symbol_ = symbol;
    pencil_ = pencil;

    SceneObject& finish = scene.createInterfaceObject("ScreenFinishTabla", &canvas);
    // waitNext takes an active finish screen as the end of the table, so it has to start inactive.
    finish.setActive(false);
    finish_ = finish;

    const TablasDeMultiplicar& words = SceneCatalog::course().tablas();
    // The quiz holds a pointer, so this content must outlive the scene.
    quiz.nombresGrabaciones = &words;
    quiz.NumeroDeTabla = table;
    // Answer k sits at index k - 1: for table 7, Answer[0] is "7" and Answer[9] is "70".
    for (int k = 1; k <= 10; ++k)
        quiz.Answer[static_cast<std::size_t>(k - 1)] = std::to_string(table * k);
    for (std::size_t k = 0; k < 10; ++k)
        quiz.SonidoNumeroMultiplicado_Tables[k] =
            tone(words.numeros()[k], 0.25f + 0.01f * static_cast<float>(k));
    // The table number reuses the clip of the same number, so `table` must be from 1 to 10. In
    // table 7 the name "7" can therefore mean the table or the number asked.
    quiz.SonidoNumeroMultiplicador_Tables =
        quiz.SonidoNumeroMultiplicado_Tables[static_cast<std::size_t>(table - 1)];
    quiz.SonidoPor_Tables = tone(words.por(), 0.2f);
    quiz.SonidoBien = tone(words.bien(), 0.35f);
    quiz.SonidoNo = tone(words.no(), 0.4f);
    quiz.colorIncialNumArriba = resting;
    quiz.animsPerico = parrot;
    quiz.ContenedorDeRespuesta = answer_;
    quiz.BotonIgual = equals_;
    quiz.borradorTablas = eraser_;
    quiz.AnimadorNumerosMultiplicados = animator;
    quiz.pantallaTerminaPrueba = finish;
}

PreguntaTable& TableQuiz::quiz() const {
    return *quiz_->getComponent<PreguntaTable>();
}

ActivaAyudaTocandoLapis& TableQuiz::pencil() const {
    return *pencil_->getComponent<ActivaAyudaTocandoLapis>();
}

std::string TableQuiz::sounding() const {
    // Looks at the clip that is set, not at whether it still plays; without a clip the result is
    // empty.
    const auto& clip = quiz_->getComponent<AudioPlayer>()->clip();
    return clip ? clip->name() : "";
}

bool TableQuiz::press(Button& button) {
    if (!button.isActiveAndEnabled() || !button.interactable()) return false;
    button.click();
    test.frames(1);
    return true;
}

bool TableQuiz::waitKeys() {
    for (int frame = 0; frame < 300; ++frame) {
        // Key 1 stands for all ten. The look comes before the frame, so keys already on return at
        // once.
        if (keyButton(1).interactable() && parrotButton().interactable()) return true;
        test.frames(1);
    }
    return false;
}

bool TableQuiz::ask() {
    return press(parrotButton()) && waitKeys();
}

bool TableQuiz::type(std::string_view digits) {
    // Stops at the first refused key and leaves the earlier digits written. Characters must be '0'
    // to '9', as the key lookup throws for others; an empty string presses nothing and counts as
    // success.
    for (char digit : digits)
        if (!pressKey(digit - '0')) return false;
    return true;
}

bool TableQuiz::waitNext() {
    // A frame runs before the first look, because keys still on from the question just answered
    // would pass for the next one.
    test.frames(1);
    for (int frame = 0; frame < 300; ++frame) {
        if (finish_->activeSelf()) return true;
        if (keyButton(1).interactable() && parrotButton().interactable()) return true;
        test.frames(1);
    }
    return false;
}

} // namespace perico::test
