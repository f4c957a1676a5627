/*
 * Builds the screen where a parent records the lessons: a scrolling lesson list at the left, the
 * recording slots beside it, a header with progress and "Guardar", and two dialogs. The parts meet
 * in one EditLessonManager: the builders store their buttons, boxes and texts in it, and most
 * buttons call back into it. Later builders read what earlier ones stored, so the order of calls
 * in addEditor matters. Choosing another lesson and going back from the main canvas both go
 * through SalirSinGuardar, which takes the action as a callback.
 */
#include "Scenes/Editor/EditorScene.h"

#include "Scenes/Common/FittedBoard.h"
#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Common/SceneFrame.h"
#include "Scenes/Editor/EditorLessons.h"
#include "Scenes/Editor/EditorSlot.h"
#include "Scripts/CrearEditarLecciones/ChooseLessonToEdit.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"
#include "Scripts/CrearEditarLecciones/GuardarApagado.h"
#include "Scripts/CrearEditarLecciones/RecPlayAudioButton.h"
#include "Scripts/CrearEditarLecciones/SalirSinGuardar.h"
#include "Scripts/MainScene/RateAppManager.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"

using namespace perico;

namespace {

constexpr Vec2 buttonSize{290, 96};
constexpr float buttonGap = 10;
// The list stands at the left edge, below the back button; the slots to its right.
constexpr float listTopMargin = 150;
constexpr float listBottomMargin = 20;
constexpr float workX = 160;
// The rows of items (a box, its two buttons and the recording's bar, 144 units high)
// under the lesson's progress bar.
constexpr float barY = 220;
// The rows stand 150 apart, which leaves 6 units between items 144 high. A taller item needs these
// three heights moved too.
constexpr float syllablesY = 165;
constexpr float wordsY = 15;
constexpr float sentencesY = -135;
// What FittedBoard treats as one piece: x from -290 to 620 and y from -251 to 235, the upper edge
// of the 30 high progress bar centred on 220. The widest row, the sentences, covers -290 to 150
// and 170 to 610, so check this rectangle whenever a row moves or a box grows.
constexpr Rect workArea{workX - 450, sentencesY - 116, 910, barY + 15 - (sentencesY - 116)};
constexpr float workTop = 100; // below the instruction and "Guardar"

SceneObject& lessonButton(Scene& scene, SceneObject& content, const EditorLessons::Entry& entry,
                          std::size_t k, EditLessonManager& manager, SalirSinGuardar& leave) {
    // The middle of button k, measured down from the content's top edge: -48 for the first, -154
    // for the second, 106 further for each one after.
    float y = -(buttonSize.y / 2 + static_cast<float>(k) * (buttonSize.y + buttonGap));
    SceneObject& object =
        kit::box(scene, content, "ButtonLeccion (" + std::to_string(k) + ")", {0, y}, buttonSize);
    // The anchors move to the content's top edge, so the position is set again to count from
    // there. Otherwise the buttons would depend on the content's height, which grows with the
    // number of lessons.
    object.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    object.rect().setAnchoredPosition({0, y});
    kit::card(object);
    SceneObject& title = kit::box(scene, object, "Titulo", {0, 18}, {buttonSize.x - 8, 38});
    kit::label(scene, title, entry.title, 28, kit::colors::paper).setRaycastTarget(false);
    SceneObject& detail = kit::box(scene, object, "Detalle", {0, -22}, {buttonSize.x - 20, 36});
    kit::label(scene, detail, entry.detail, 29, kit::colors::paper, Text::Style::Normal)
        .setRaycastTarget(false);
    auto& choose = object.addComponent<ChooseLessonToEdit>();
    auto& button = object.addComponent<Button>();
    // The lesson's place is stored first; the editor then reads it. Recordings not
    // saved go with the lesson shown, so the parent is asked first.
    button.addListener([leave = Ref<SalirSinGuardar>(leave), choose = Ref<ChooseLessonToEdit>(choose),
                        editor = Ref<EditLessonManager>(manager)] {
        if (!leave) return;
        // The change of lesson is handed over as a callback and may run only after the parent has
        // answered. Both Refs are therefore checked again inside it, at the moment they are used.
        leave->Pide([choose, editor] {
            if (!choose || !editor) return;
            choose->SelectLesson();
            editor->ShowLessonInfo();
        });
    });
    return object;
}

void addLessonList(Scene& scene, SceneObject& canvas, const std::vector<EditorLessons::Entry>& lessons,
                   EditLessonManager& manager, SalirSinGuardar& leave) {
    // From below the back button to the bottom edge, whatever the screen's height.
    SceneObject& edge = kit::area(scene, canvas, "BordeIzquierdo", {0, 0, 0, 1});
    SceneObject& view =
        kit::box(scene, edge, "ListaLecciones", {30 + buttonSize.x / 2 + 10, 0}, {buttonSize.x + 20, 0});
    view.rect().setAnchors({0, 0}, {0, 1});
    // Stretched between the parent's bottom and top, the height is the parent's less 170. Moving
    // the middle down by 65 then splits that into 150 free units above and 20 below; a parent 720
    // high leaves a list of 550.
    view.rect().setSizeDelta({buttonSize.x + 20, -(listTopMargin + listBottomMargin)});
    view.rect().setAnchoredPosition({30 + buttonSize.x / 2 + 10, (listBottomMargin - listTopMargin) / 2});
    kit::panel(view, kit::colors::shade);
    view.addComponent<RectMask>();
    SceneObject& content = kit::box(scene, view, "ContenidoLecciones", {0, 0}, {buttonSize.x, 0});
    content.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    content.rect().setPivot({0.5f, 1});
    content.rect().setAnchoredPosition({0, -buttonGap});
    // For 40 lessons this is 4250 units, while the last button ends at 4230. The 20 to spare make
    // up for the content starting one gap down and leave another gap under the last button.
    content.rect().setSizeDelta(
        {buttonSize.x, static_cast<float>(lessons.size()) * (buttonSize.y + buttonGap) + buttonGap});
    for (std::size_t k = 0; k < lessons.size(); ++k) {
        lessonButton(scene, content, lessons[k], k, manager, leave);
        // Pushed in the same pass as the buttons, so that infoOfLessons[k] describes button k.
        // Sorting or skipping entries in only one of the two would open the wrong lesson.
        manager.infoOfLessons.push_back(lessons[k].info);
    }
    auto& scroll = view.addComponent<ScrollView>();
    scroll.setContent(content);
    scroll.setHorizontal(false);
    scroll.setMovement(ScrollView::Movement::Elastic);
    // A wheel notch or a touchpad swipe's step moves one lesson: the list is long.
    scroll.setScrollSensitivity(buttonSize.y + buttonGap);
    manager.contenedorListadoSilabas = content;
}

// Slot k of the editor: syllables in one row of five, words and sentences in two
// rows of two wider boxes.
struct SlotPlace {
    Vec2 position;
    float width;
    std::string_view folder;
};

// Slots are numbered straight through the three kinds: syllables, then words, then sentences.
// Syllable slot 0 stands at x -200 and each next one 180 further right, so the fifth is at 520 and
// its box ends at 600, inside workArea.
SlotPlace placeOf(int slot) {
    if (slot < EditLessonManager::primerSlotDePalabras)
        return {{workX - 360 + 180.0f * static_cast<float>(slot), syllablesY},
                160,
                ClavesGuardado::carpetaSilabas};
    bool word = slot < EditLessonManager::primerSlotDeOraciones;
    // The column counts from the first slot of the slot's own kind. Column 0 lies at x -70 and
    // column 1 at 390; a column 2 would fall at 850, outside workArea, so a third word or sentence
    // needs a new layout.
    int column =
        (slot - (word ? EditLessonManager::primerSlotDePalabras : EditLessonManager::primerSlotDeOraciones));
    return {{workX - 230 + 460.0f * static_cast<float>(column), word ? wordsY : sentencesY},
            word ? 300.0f : 440.0f,
            word ? ClavesGuardado::carpetaPalabras : ClavesGuardado::carpetaOraciones};
}

void addSlots(Scene& scene, SceneObject& canvas, EditLessonManager& manager) {
    std::vector<RecPlayAudioButton*> buttons;
    for (int slot = 0; slot < EditLessonManager::slots; ++slot) {
        SlotPlace place = placeOf(slot);
        EditorSlot::Parts parts =
            EditorSlot::build(scene, canvas, slot, place.position, place.width, std::string(place.folder));
        // Filled in slot order, so that the index in these two lists is the slot's number.
        manager.buttonsRecAudio.push_back(parts.record);
        manager.buttonsPlayAudio.push_back(parts.play);
        // A reference, so that the box goes into the manager's own list and not into a copy. In
        // these lists a box's index counts within its kind, while otherSoundsCotainer below counts
        // through all slots.
        auto& boxes = slot < EditLessonManager::primerSlotDePalabras    ? manager.silabasContainer
                      : slot < EditLessonManager::primerSlotDeOraciones ? manager.palabrasContainer
                                                                        : manager.oracionesCotainer;
        boxes.push_back(parts.box);
        // The lessons of other sounds fill the same boxes from the first slot.
        manager.otherSoundsCotainer.push_back(parts.box);
        buttons.push_back(&parts.recorder);
        buttons.push_back(&parts.player);
        parts.recorder.aviso = manager.textoGuardado;
    }
    // Gathered after the loop because each button needs the complete set, with the slots that come
    // after it. The set also holds the button itself, and each one gets its own copy.
    std::vector<Ref<Button>> all;
    for (RecPlayAudioButton* button : buttons)
        all.emplace_back(button->sceneObject().getComponent<Button>());
    // The lesson list is locked too: another lesson shown mid-recording would take
    // the recording for an item of its own.
    SceneObject& list = *manager.contenedorListadoSilabas;
    // The content's children are just the objects from lessonButton, each with a Button. Anything
    // else put into the content would add an entry without one.
    for (std::size_t k = 0; k < list.childCount(); ++k)
        all.emplace_back(list.child(k).getComponent<Button>());
    for (RecPlayAudioButton* button : buttons)
        button->allPlayRecButtons = all;
}

// The instruction, "Guardar" and the notice hang on the canvas and keep to its edges. The progress
// bar hangs on the work area, so that it shrinks and moves with the items below it.
void addHeader(Scene& scene, SceneObject& canvas, SceneObject& work, EditLessonManager& manager) {
    SceneObject& hint = kit::pinned(scene, canvas, "Indicaciones", {0.5f, 1}, {workX - 110, -50}, {700, 80});
    kit::label(scene, hint, "Elige una lección, graba cada parte con tu voz y guárdala.", kit::leastLetters,
               kit::colors::paper, Text::Style::Normal);
    SceneObject& track = kit::box(scene, work, "BarraProgreso", {workX - 110, barY}, {620, 30});
    kit::panel(track, {1, 1, 1, 0.3f}).setRaycastTarget(false);
    SceneObject& fill = kit::area(scene, track, "Relleno", {0, 0, 1, 1});
    Image& bar = kit::panel(fill, kit::colors::sun);
    bar.setRaycastTarget(false);
    // The fill covers the whole track and is cut by its fill amount, so progress changes that
    // amount and never the object's size. At 0 nothing of it shows.
    bar.setFillMethod(Image::FillMethod::Horizontal);
    bar.setFillAmount(0);
    manager.imageProgressCompleteLesson = bar;

    kit::ButtonParts save = kit::button(scene, canvas, "ButtonGuardar", {workX + 330, 0}, {220, 80},
                                        "botones/boton.svg", "Guardar", kit::colors::sun);
    // Pinned to the top edge, where the short screens keep it.
    save.object.rect().setAnchors({0.5f, 1}, {0.5f, 1});
    // Replaces the height of 0 given above. With 80 units of height the button reaches from 12 to
    // 92 below the top edge, just clear of workTop at 100.
    save.object.rect().setAnchoredPosition({workX + 330, -52});
    NavigationButton::pressable(save);
    kit::fingerSized(save.object);
    save.button.addListener(Ref<EditLessonManager>(manager), &EditLessonManager::SaveLesson);
    save.button.setInteractable(false);
    save.object.addComponent<GuardarApagado>().editor = manager;
    manager.buttonSaveLesson = save.button;

    SceneObject& notice = kit::pinned(scene, canvas, "AvisoGuardado", {0.5f, 0}, {workX, 24}, {900, 34});
    manager.textoGuardado = kit::label(scene, notice, "", 24, kit::colors::sun);
}

// Built shown: its behaviour hides it when the scene comes up.
SalirSinGuardar& addLeaveDialog(Scene& scene, EditLessonManager& manager) {
    SceneObject& dialog = kit::canvas(scene, "DialogoSalirSinGuardar", 110);
    kit::panel(kit::area(scene, dialog, "Velo", {0, 0, 1, 1}), kit::colors::shade);
    SceneObject& card = kit::box(scene, dialog, "Tarjeta", {0, 0}, {760, 380});
    kit::card(card);
    FittedBoard::card(card);
    SceneObject& title = kit::box(scene, card, "Pregunta", {0, 110}, {700, 80});
    kit::label(scene, title, SalirSinGuardar::pregunta, 46, kit::colors::ink);
    SceneObject& text = kit::box(scene, card, "Texto", {0, 20}, {700, 90});
    kit::label(scene, text, "Las grabaciones nuevas de esta lección se perderán.", 28, kit::colors::ink,
               Text::Style::Normal);
    auto& leave = dialog.addComponent<SalirSinGuardar>();
    leave.editor = manager;
    // A row for each button, with the method it calls as a member pointer, so that one loop builds
    // and wires them. Buttons 320 wide at -180 and 180 leave 40 units between them.
    struct Choice {
        const char* name;
        const char* caption;
        Vec2 position;
        void (SalirSinGuardar::*action)();
    };
    const Choice choices[] = {
        {"ButtonSeguirGrabando", "Seguir grabando", {-180, -110}, &SalirSinGuardar::Quedarse},
        {"ButtonSalirSinGuardar", "Salir sin guardar", {180, -110}, &SalirSinGuardar::Salir},
    };
    for (const Choice& choice : choices) {
        kit::ButtonParts parts = kit::button(scene, card, choice.name, choice.position, {320, 90},
                                             "botones/boton.svg", choice.caption, kit::colors::sun);
        NavigationButton::pressable(parts);
        parts.button.addListener(Ref<SalirSinGuardar>(leave), choice.action);
    }
    return leave;
}

void addPermissionDialog(Scene& scene, EditLessonManager& manager) {
    SceneObject& dialog = kit::canvas(scene, "DialogoPermisoMicrofono", 120);
    kit::panel(kit::area(scene, dialog, "Velo", {0, 0, 1, 1}), kit::colors::shade);
    SceneObject& card = kit::box(scene, dialog, "Tarjeta", {0, 0}, {860, 470});
    kit::card(card);
    FittedBoard::card(card);
    SceneObject& text = kit::box(scene, card, "Texto", {0, 120}, {780, 170});
    kit::label(scene, text,
               "No hay ningún micrófono disponible. Conecta uno o permite que Perico lo use, "
               "y después pulsa «Ya está».",
               30, kit::colors::ink, Text::Style::Normal);
    SceneObject& help = kit::box(scene, card, "Ayuda", {0, 10}, {780, 80});
    // Empty at first; the manager gets the label so that it can put help here.
    manager.textoAyudaPermiso = kit::label(scene, help, "", 24, kit::colors::ink, Text::Style::Italic);
    struct Choice {
        const char* name;
        const char* caption;
        Vec2 position;
        void (EditLessonManager::*action)();
    };
    const Choice choices[] = {
        {"ButtonPermitirMicrofono", "Ya está", {190, -140}, &EditLessonManager::MicrophonePermissionChecker},
        {"ButtonAjustesSonido",
         "Ajustes de sonido",
         {-190, -140},
         &EditLessonManager::CheckPermissionFromDevice},
    };
    for (const Choice& choice : choices) {
        kit::ButtonParts parts = kit::button(scene, card, choice.name, choice.position, {340, 90},
                                             "botones/boton.svg", choice.caption, kit::colors::sun);
        NavigationButton::pressable(parts);
        parts.button.addListener(Ref<EditLessonManager>(manager), choice.action);
    }
    NavigationButton::back(scene, dialog);
    manager.permissionDeniedDialog = dialog;
}

} // namespace

EditorScene::Parts EditorScene::addEditor(Scene& scene, SceneObject& canvas,
                                          const std::vector<EditorLessons::Entry>& lessons) {
    SceneObject& editor = scene.createObject("EditLessonManager");
    auto& manager = editor.addComponent<EditLessonManager>();
    manager.tamanoTextoItem = kit::leastLetters;
    SalirSinGuardar& leave = addLeaveDialog(scene, manager);
    addLessonList(scene, canvas, lessons, manager, leave);
    // The bar and the items under the instruction and "Guardar": on short screens they
    // shrink together and move down below them.
    SceneObject& work = FittedBoard::layer(scene, canvas, "AreaGrabacion", workArea, workTop);
    // The header comes before the slots, because addSlots copies textoGuardado into each recorder.
    // The other way round the recorders would get a Ref that is not yet set. The slots also need
    // the lesson list, whose buttons they lock.
    addHeader(scene, canvas, work, manager);
    addSlots(scene, work, manager);
    SceneObject& review = scene.createObject("RateAppManager");
    review.addComponent<RateAppManager>();
    // Switched off as soon as it is built; the manager keeps the reference to it.
    review.setActive(false);
    manager.rateAppManager = review;
    addPermissionDialog(scene, manager);
    return {manager, leave};
}

void EditorScene::build(Scene& scene, const BibliotecaDeContenido& course) {
    SceneFrame::Parts frame = SceneFrame::build(scene, course, "Canvas");
    Parts editor = addEditor(scene, frame.canvas, EditorLessons::from(course));
    // The back button passes its way out as a callback, and Pide decides when that runs, so
    // recordings not saved are not lost without a question. If the dialog is gone, the touch does
    // nothing.
    NavigationButton::back(scene, frame.canvas, true,
                           [leave = Ref<SalirSinGuardar>(editor.leave)](std::function<void()> out) {
                               if (leave) leave->Pide(std::move(out));
                           });
}
