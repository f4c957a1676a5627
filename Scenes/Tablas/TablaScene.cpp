/*
 * Builds the multiplication quiz of one table and registers one such scene for each table of the
 * course. The quiz component lives on the bubble beside the parrot and is the hub: the builders of
 * the numbers, clock, keypad and finish screen hand it the objects it drives. Presses reach it
 * through the keys, which share one answer text with it. That is why the parrot and the quiz are
 * made before the board's contents. The layout is a set of constants measured from the centre of
 * the screen or of the board.
 */
#include "Scenes/Tablas/TablaScene.h"

#include "Scenes/Ayuda/SceneTutorials.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/OptionsMenu.h"
#include "Scenes/Common/ParrotPrompt.h"
#include "Scenes/Common/PericoFigure.h"
#include "Scenes/Common/PopStars.h"
#include "Scenes/Common/RoundedPanel.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Common/Sounds.h"
#include "Scenes/Common/SpokenInstruction.h"
#include "Scenes/Common/StarField.h"
#include "Scenes/Tablas/TablaColours.h"
#include "Scenes/Tablas/TablasMenuScene.h"
#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/Contenido/VocesDelCurso.h"
#include "Scripts/MateMatica/ActivaAyudaTocandoLapis.h"
#include "Scripts/MateMatica/MuestraEstrellasGanadas.h"
#include "Scripts/MateMatica/PreguntaTable.h"
#include "Scripts/MateMatica/TiempoDeRonda.h"
#include "Scripts/MateMatica/TouchAnswerNumber.h"
#include "Scripts/Otros/InstruccionHablada.h"
#include "Scripts/Otros/loadLevel.h"
#include "platform/animation/AnimationController.h"
#include "platform/core/SceneLoader.h"
#include "platform/sound/AudioPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonKey.h"
#include "platform/ui/Image.h"

using namespace perico;

namespace {

// Interface units from the screen's centre; everything keeps within 288 of the
// middle, so that a 20:9 phone shows it all.
constexpr Vec2 parrotAt{-500, -70};
constexpr float parrotHeight = 320;
constexpr Vec2 bubbleAt{-420, 150};
constexpr Vec2 boardAt{110, -10};
// Centred at y -10, the board reaches from -285 to 265 and so stays inside the 288 limit. Making
// it taller or moving it down breaks that at once.
constexpr Vec2 boardSize{740, 550};
// The board with a little air above and below: what a short screen shrinks to fit.
constexpr Vec2 boardRoom{1280, 600};

// On the board: the numbers along the top, the sum below them, the keypad at the bottom.
constexpr float rowY = 205;
// Ten numbers 58 wide at steps of 62 have centres from -330 to 228. The last ends at 257, which
// leaves room for the pass markers on its right.
constexpr float numberSpacing = 62;
constexpr float numberSize = 58;
constexpr float firstNumberX = -330;
constexpr float sumY = 20;
constexpr Vec2 slotAt{-110, sumY};
constexpr float keySize = 96;
// Keys of 96 at steps of 108 leave gaps of 12. Five columns run from -320 to 112 and end at 160,
// clear of the side keys, which begin at 197.
constexpr float keySpacing = 108;
constexpr float firstKeyX = -320;
// The rows are 108 apart like the columns. The lower one ends at -266, just above the board's edge
// at -275.
constexpr float keyRows[2] = {-110, -218};
constexpr float sideKeysX = 245;

constexpr Color32 restingNumber{226, 236, 250, 255};
constexpr Color highlight = kit::colors::sun;
constexpr Color markerOff{0.80f, 0.82f, 0.86f, 1};

std::shared_ptr<const AudioClip> voiceOf(const std::string& name) {
    return Sounds::voice(VozIncorporada(VocesDelCurso::carpetaOtrosSonidos, name));
}

// The number drops into the sum and grows to fill its slot while its flag is on,
// and floats back to its place in the row when the flag goes off.
void addDrop(AnimationController& animator, const std::string& image, std::size_t number, Vec2 rest) {
    // The tween works in the row's own coordinates, and the row sits at rowY on the board. The
    // slot's height of 20 therefore becomes 20 - 205 = -185; x needs no change because the row is
    // centred at 0.
    const Vec2 dropped{slotAt.x, slotAt.y - rowY};
    AnimationClip down;
    // Grown 1.8 times, a circle of 58 measures about 104 and fits inside the slot of 110.
    down.tween(image, AnimationTrack::Property::Position, rest, dropped, 0, 0.45f)
        .tween(image, AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.8f, 1.8f}, 0, 0.45f);
    AnimationClip back;
    // Both ends of these tweens are the resting pose, so the clip by itself shows no movement. The
    // floating back comes from the 0.4 second blend into its state; without the blend the number
    // would jump home.
    back.tween(image, AnimationTrack::Property::Position, rest, rest, 0, 0.01f)
        .tween(image, AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1, 1}, 0, 0.01f);
    // A layer for each number keeps their movements apart, so one can float back while the next
    // drops.
    AnimationLayer& layer = animator.addLayer();
    layer.addState("Baja", std::move(down)).when("Num" + std::to_string(number));
    layer.addState("Sube", std::move(back)).blendIn(0.4f);
}

// The row of numbers is also the animator of "Num1" ... "Num10".
void addNumbers(Scene& scene, SceneObject& board, PreguntaTable& quiz) {
    SceneObject& row = kit::box(scene, board, "NumerosMultiplicados", {0, rowY}, {boardSize.x, numberSize});
    auto& animator = row.addComponent<AnimationController>();
    for (std::size_t k = 0; k < PreguntaTable::numeros; ++k) {
        // This name is also the path by which addDrop's tweens find the circle, so the object and
        // its animation must keep the same string.
        const std::string name = "Numero (" + std::to_string(k + 1) + ")";
        const Vec2 rest{firstNumberX + numberSpacing * static_cast<float>(k), 0};
        SceneObject& number = kit::box(scene, row, name, rest, {numberSize, numberSize});
        kit::picture(number, "formas/circulo.svg").setRaycastTarget(false);
        kit::label(scene, number, std::to_string(k + 1), 32, kit::colors::ink);
        addDrop(animator, name, k + 1, rest);
        // The array counts from 0 and the numbers from 1: the circle that shows 7 is at index 6,
        // while its flag is "Num7".
        quiz.imagenNumerosMultiplicados[k] = number;
    }
    quiz.AnimadorNumerosMultiplicados = row;
    // One marker for each entry of the quiz's array. The first stands at 290 and the next at 338,
    // on the board itself and not in the row, so they are not part of the row's animation.
    for (std::size_t pass = 0; pass < quiz.SeñalDePrueba.size(); ++pass) {
        SceneObject& marker = kit::box(scene, board, "SenalDePrueba (" + std::to_string(pass) + ")",
                                       {290 + 48 * static_cast<float>(pass), rowY}, {36, 36});
        kit::picture(marker, "formas/circulo.svg", markerOff).setRaycastTarget(false);
        quiz.SeñalDePrueba[pass] = marker;
    }
}

void sign(Scene& scene, SceneObject& board, const std::string& name, float x, const std::string& text) {
    SceneObject& object = kit::box(scene, board, name, {x, sumY}, {80, 110});
    kit::label(scene, object, text, 80, kit::colors::ink);
}

// "7 × [ ] = [answer]": the asked number drops into the empty slot.
Text& addSum(Scene& scene, SceneObject& board, int table) {
    // From here the sum runs left to right: table number at -300, times sign at -205, slot at
    // -110, equals sign at -15 and answer at 125. Moving the slot means changing slotAt, which the
    // drop animation uses too.
    SceneObject& tableNumber = kit::box(scene, board, "NumeroDeTabla", {-300, sumY}, {120, 120});
    kit::picture(tableNumber, "formas/circulo.svg", TablaColours::of(table)).setRaycastTarget(false);
    kit::label(scene, tableNumber, std::to_string(table), 70, kit::colors::paper);
    sign(scene, board, "Por", -205, "×");
    SceneObject& slot = kit::box(scene, board, "Hueco", slotAt, {110, 110});
    kit::picture(slot, "formas/casilla.svg").setRaycastTarget(false);
    sign(scene, board, "Igual", -15, "=");
    SceneObject& box = kit::box(scene, board, "CajaRespuesta", {125, sumY}, {220, 110});
    kit::stretched(kit::picture(box, "formas/casilla.svg"));
    // Starts empty. The caller gives this same text to the keys and to the quiz, so what is typed
    // and what is judged cannot drift apart.
    return kit::label(scene, box, "", 72, kit::colors::ink);
}

// Along the answer box's foot, the time left for a question of the shuffled pass
// when the parents set a limit.
void addClock(Scene& scene, SceneObject& board, PreguntaTable& quiz) {
    SceneObject& bar = kit::box(scene, board, "TiempoRestante", {125, sumY - 40}, {170, 12});
    // The answer box reaches down to -35 and the bar lies around -20, so it is inside the box,
    // under the digits.
    Image& fill = kit::picture(bar, "botones/boton.svg", kit::colors::sun);
    fill.setRaycastTarget(false);
    // The horizontal fill lets the bar show a part of its picture while its box keeps its size.
    fill.setFillMethod(Image::FillMethod::Horizontal);
    bar.setActive(false);
    // The timer sits on the quiz's object and not on the bar, which has just been hidden, so
    // showing or hiding the bar does not switch its timer off.
    quiz.sceneObject().addComponent<TiempoDeRonda>().barra = fill;
}

// While the hint is on, the keys of the answer's digits dance.
void addDance(SceneObject& key) {
    // Both the scaling and the rocking last 0.6 seconds and end in the pose they start from, so
    // the loop repeats without a jump. A change to one track's times must be matched in the other.
    AnimationClip dance(AnimationClip::Wrap::Loop);
    dance.tween("", AnimationTrack::Property::Scale, Vec2{1, 1}, Vec2{1.22f, 1.22f}, 0, 0.3f)
        .tween("", AnimationTrack::Property::Scale, Vec2{1.22f, 1.22f}, Vec2{1, 1}, 0.3f, 0.3f);
    dance.tween("", AnimationTrack::Property::Rotation, 0.0f, 10.0f, 0, 0.15f)
        .tween("", AnimationTrack::Property::Rotation, 10.0f, -10.0f, 0.15f, 0.3f)
        .tween("", AnimationTrack::Property::Rotation, -10.0f, 0.0f, 0.45f, 0.15f);
    auto& controller = key.addComponent<AnimationController>();
    controller.addLayer().addState("Baila", std::move(dance));
    // Switched off from the start, so the key rests until its animator is enabled.
    controller.setEnabled(false);
}

// The digits, the eraser and the equals key are all made here; the method passed as action decides
// what a press does. The key's touch component gets both the shared answer text and the quiz's
// object, so those two must exist before the keypad is built.
kit::ButtonParts addKey(Scene& scene, SceneObject& board, const std::string& name, Vec2 at,
                        const std::string& face, const std::string& caption, Color tint, Key key,
                        void (TouchAnswerNumber::*action)(), Text& answer, SceneObject& quiz) {
    kit::ButtonParts parts = kit::button(scene, board, name, at, {keySize, keySize}, face, caption, tint);
    // A face that is just a picture may hold no text, hence the check before styling it.
    if (Text* label = parts.face.getComponentInChildren<Text>(true)) {
        label->setFontSize(60);
        label->setColor(kit::colors::paper);
    }
    NavigationButton::pressable(parts);
    auto& touch = parts.object.addComponent<TouchAnswerNumber>();
    touch.palabraAformar_Tables = answer;
    touch.scriptPreguntaTable = quiz;
    parts.button.addListener(Ref<TouchAnswerNumber>(touch), action);
    // Ties a keyboard key to the same button, so typing and touching lead to one action.
    parts.object.addComponent<ButtonKey>(key);
    return parts;
}

void addKeypad(Scene& scene, SceneObject& board, Text& answer, PreguntaTable& quiz, int table) {
    SceneObject& quizObject = quiz.sceneObject();
    for (int digit = 0; digit <= 9; ++digit) {
        // 1 to 5 above, 6 to 9 and 0 below, as on a phone's row of digits.
        const int place = digit == 0 ? 9 : digit - 1;
        // The remainder gives the column and the quotient the row. Digit 7 has place 6, so column
        // 1 of the lower row: x -212, y -218. Digit 0 has place 9, the last column of that row: x
        // 112.
        const Vec2 at{firstKeyX + keySpacing * static_cast<float>(place % 5), keyRows[place / 5]};
        kit::ButtonParts key =
            addKey(scene, board, "ButtonTeclaNumero (" + std::to_string(digit) + ")", at,
                   "formas/tarjeta.svg", std::to_string(digit), TablaColours::of(table), digitKey(digit),
                   &TouchAnswerNumber::FuncionTecladoNumerico, answer, quizObject);
        // The eraser and the equals key get no dance, as the hint points at digits.
        addDance(key.object);
        // Indexed by the digit itself and not by its place on the board, so the key for 0 is at
        // index 0 although it is drawn last.
        quiz.botonesTecladoNumerico[static_cast<std::size_t>(digit)] = key.object;
    }
    quiz.borradorTablas = addKey(scene, board, "ButtonBorrador", {sideKeysX, keyRows[0]},
                                 "botones/borrador.svg", "", kit::colors::paper, Key::Backspace,
                                 &TouchAnswerNumber::FuncionBotonBorrador, answer, quizObject)
                              .object;
    quiz.BotonIgual =
        addKey(scene, board, "ButtonIgual", {sideKeysX, keyRows[1]}, "formas/circulo.svg", "=",
               kit::colors::sun, Key::Enter, &TouchAnswerNumber::FuncionBotonIgual, answer, quizObject)
            .object;
}

// The pencil switches the typing hint; a glow behind it shows that the hint is on.
void addPencil(Scene& scene, SceneObject& board) {
    // Made before the pencil so that it is drawn behind it. At 136 against 104 it shows as a rim
    // 16 wide all round.
    SceneObject& glow = kit::box(scene, board, "SimboloAyuda", {295, sumY}, {136, 136});
    kit::picture(glow, "formas/circulo.svg", {1.0f, 0.86f, 0.30f, 0.85f}).setRaycastTarget(false);
    glow.setActive(false);
    kit::ButtonParts pencil =
        kit::button(scene, board, "ButtonLapiz", {295, sumY}, {104, 104}, "botones/lapiz.svg");
    NavigationButton::pressable(pencil);
    auto& hint = pencil.object.addComponent<ActivaAyudaTocandoLapis>();
    hint.SimboloAyuda = glow;
    pencil.button.addListener(Ref<ActivaAyudaTocandoLapis>(hint),
                              &ActivaAyudaTocandoLapis::ActivaAyudaTablasdeMultiplicar);
}

// The bubble by the parrot's head: touching it asks the question; its colour marks the number asked.
PreguntaTable& addQuiz(Scene& scene, SceneObject& canvas, const BibliotecaDeContenido& course,
                       const TablaDeMultiplicar& table, SceneObject& parrot) {
    // The bubble holds the sound player, the button and the quiz together, so quiz.sceneObject()
    // elsewhere means this object.
    SceneObject& bubble = kit::box(scene, canvas, "ButtonPerico", bubbleAt, {130, 130});
    Image& image = kit::picture(bubble, "formas/circulo.svg", highlight);
    SceneObject& icon = kit::area(scene, bubble, "Icono", {0.18f, 0.18f, 0.64f, 0.64f});
    // The icon lets touches through to the circle below, which is the button's graphic.
    kit::picture(icon, "botones/escuchar.svg").setRaycastTarget(false);
    bubble.addComponent<AudioPlayer>();
    Button& button = bubble.addComponent<Button>();
    button.targetGraphic() = image;
    auto& quiz = bubble.addComponent<PreguntaTable>();
    button.addListener(Ref<PreguntaTable>(quiz), &PreguntaTable::TocaPericoPreguntaTablasMultiplicar);
    ParrotPrompt::add(scene, bubble, bubble);

    const TablasDeMultiplicar& words = course.tablas();
    // The quiz is given the address of the course's words, not a copy made here, so the course
    // must outlive the scene.
    quiz.nombresGrabaciones = &words;
    quiz.NumeroDeTabla = table.numero();
    quiz.Answer = table.respuestas();
    quiz.colorIncialNumArriba = restingNumber;
    quiz.animsPerico = parrot;
    // Stops at the shorter of the two lists; with fewer recorded names than entries, the rest keep
    // their default value.
    for (std::size_t k = 0; k < quiz.SonidoNumeroMultiplicado_Tables.size() && k < words.numeros().size();
         ++k)
        quiz.SonidoNumeroMultiplicado_Tables[k] = voiceOf(words.numeros()[k]);
    // Table 7 takes the name at index 6. Unlike the loop above, at() throws if the course has no
    // name for this table.
    quiz.SonidoNumeroMultiplicador_Tables =
        voiceOf(words.numeros().at(static_cast<std::size_t>(table.numero() - 1)));
    quiz.SonidoPor_Tables = voiceOf(words.por());
    quiz.SonidoBien = voiceOf(words.bien());
    quiz.SonidoNo = voiceOf(words.no());
    return quiz;
}

// Builds the whole screen in advance and returns it hidden; the caller hands it to the quiz as the
// screen that ends the test.
SceneObject& addFinishScreen(Scene& scene, SceneObject& canvas) {
    SceneObject& screen = kit::area(scene, canvas, "ScreenFinishTabla", {0, 0, 1, 1});
    kit::panel(screen, kit::colors::shade); // the veil keeps the board below from being touched
    AudioPlayer& cheer = kit::sound(screen, "acierto");
    cheer.setPlayOnStart(true);
    // The same room and positions as in the quiz, so this parrot and card appear where the playing
    // parrot and the board stand.
    SceneObject& content = kit::fitted(scene, screen, "ContenidoFinal", boardRoom);
    SceneObject& parrot = PericoFigure::build(scene, content, "PericoFelicita", parrotAt, parrotHeight);
    PericoFigure::controller(parrot).setBool("AnimSi", true);

    SceneObject& card = kit::box(scene, content, "TarjetaFinal", boardAt, {720, 540});
    kit::card(card);
    SceneObject& title = kit::box(scene, card, "Titulo", {0, 185}, {660, 100});
    kit::label(scene, title, OtrosSonidos::muyBien, 84, kit::colors::ink);
    // Said once the cheer has sounded, as a lesson's finish screen does; again when touched.
    InstruccionHablada& said = SpokenInstruction::add(scene, title, OtrosSonidos::muyBien, parrot);
    said.alAparecer = true;
    // The wait is the cheer's own length, so another sound needs no change here. The clip must
    // already be there when the scene is built, because it is read at once.
    said.retraso = cheer.clip()->length();
    SpokenInstruction::onTouch(title, said);
    PopStars::build(scene, card, {0, 35});
    // The stars earned on all the tables so far.
    SceneObject& total = kit::box(scene, card, "TotalEstrellas", {0, -80}, {240, 70});
    SceneObject& star = kit::box(scene, total, "Estrella", {-45, 0}, {60, 60});
    kit::picture(star, "premios/estrella.svg").setRaycastTarget(false);
    SceneObject& count = kit::box(scene, total, "CuentaEstrellas", {35, 0}, {100, 70});
    kit::label(scene, count, "", 50, kit::colors::ink);
    count.addComponent<MuestraEstrellasGanadas>();

    NavigationButton::Options back;
    back.level = TablasMenuScene::name;
    back.goBack = true;
    back.tint = kit::colors::sun;
    NavigationButton::add(scene, card, "ButtonContinuar", {0, -180}, {340, 100}, "botones/boton.svg",
                          "Continuar", back);
    // Comes last, once the cheer and the spoken praise are set up, so the scene opens with the
    // quiz uncovered.
    screen.setActive(false);
    return screen;
}

} // namespace

// The loader keeps these functions and runs them later. They hold references to the course and to
// the table inside it, so both must stay alive and unmoved as long as the loader may open a scene.
void TablaScene::addTo(SceneLoader& loader, const BibliotecaDeContenido& course) {
    for (const TablaDeMultiplicar& table : course.tablas().tablas())
        loader.add(table.escena(), [&course, &table](Scene& scene) { build(scene, course, table); });
}

// Drawn in the order built: the parrot, the board, the ways out, the finish screen on top.
void TablaScene::build(Scene& scene, const BibliotecaDeContenido& course, const TablaDeMultiplicar& table) {
    SceneObject& canvas = SceneFrame::build(scene, course, "CanvasTabla").canvas;
    StarField::build(scene, scene.createObject("Cielo"), {-12, -5.5f, 24, 11}, 70);
    // The parrot and the board fill the height a 20:9 screen keeps, and shrink together on shorter ones.
    SceneObject& content = kit::fitted(scene, canvas, "ContenidoTabla", boardRoom);
    SceneObject& parrot = PericoFigure::build(scene, content, "Perico", parrotAt, parrotHeight);
    // Must follow the parrot, which the quiz keeps for its animations, and precede the builders
    // below, which fill in its fields.
    PreguntaTable& quiz = addQuiz(scene, content, course, table, parrot);

    SceneObject& board =
        RoundedPanel::build(scene, content, "PizarraTabla", boardAt, boardSize, 44, {0.97f, 0.98f, 1, 1});
    // The sum first: the numbers drop over its empty slot.
    Text& answer = addSum(scene, board, table.numero());
    addNumbers(scene, board, quiz);
    // The keys receive this same text further down, in addKeypad.
    quiz.ContenedorDeRespuesta = answer;
    addClock(scene, board, quiz);
    addPencil(scene, board);
    addKeypad(scene, board, answer, quiz, table.numero());

    // As in a lesson, the back key opens the options menu, not both at once.
    NavigationButton::back(scene, canvas, false).level = TablasMenuScene::name;
    OptionsMenu::build(scene, canvas, TablasMenuScene::name, "botones/jugar.svg", "Tablas");
    // Placed on the canvas and not in the fitted content, so that its veil covers the whole screen
    // and not just the board's room.
    quiz.pantallaTerminaPrueba = addFinishScreen(scene, canvas);
    if (table.numero() == 2) SceneTutorials::tableOfTwo(scene);
}
