/*
 * Edits one lesson at a time, with new recordings staged in a temporary folder until they are
 * saved. ShowLessonInfo empties the staging folder and the slots, then fills items_, whose files
 * the later counts look up on disk. UpdateRecorders re-arms itself to refresh sinGuardar_ and the
 * bar's target, lateUpdate moves the bar frame by frame and opens the save button, and SaveLesson
 * copies the staged files into the real folders and resets the editor. While savedLesson is true,
 * counting and animation stand still.
 */
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"

#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/ChooseLessonToEdit.h"
#include "Scripts/CrearEditarLecciones/NombreDeGrabacion.h"
#include "Scripts/CrearEditarLecciones/RecPlayAudioButton.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "Scripts/SaveOpenPlayerData/SaveOpenPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Platform.h"
#include "platform/core/RectTransform.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/text/TextFit.h"

#include <filesystem>
#include <span>
#include <stdexcept>

namespace {

using perico::Platform;

constexpr float cadaRecuento = 0.2f;
constexpr float cadaComprobacion = 1.0f;
// Curve time added per lateUpdate, not per second: the curve runs from 0 to 1, so a move of the
// bar takes about 20 frames whatever its distance, and lasts longer at a lower frame rate.
constexpr float pasoDeBarra = 0.05f;

std::string Carpeta(std::string_view nombre) {
    return std::string(nombre);
}

std::string Temporal(std::string_view carpeta) {
    return std::string(ClavesGuardado::carpetaTemporal) + "/" + std::string(carpeta);
}

perico::Text* TextoDe(perico::SceneObject& caja) {
    return caja.getComponentInChildren<perico::Text>(true);
}

// A name that EsValido rejects counts as not recorded, and no path is built from it.
bool Existe(const std::string& carpeta, const std::string& nombre) {
    return NombreDeGrabacion::EsValido(nombre) && perico::FileSystem::isFile(SaveOpenPlayerData::GetFilePath(
                                                      ClavesGuardado::Grabacion(carpeta, nombre)));
}

} // namespace

EditLessonManager::EditLessonManager() {
    // invoke finds these methods by name, so the strings must match the ones passed to it below.
    registerCall("UpdateRecorders", &EditLessonManager::UpdateRecorders);
    registerCall("PermissionChecker", &EditLessonManager::PermissionChecker);
}

void EditLessonManager::onEnable() {
    // Both calls re-arm themselves through invoke, so without this guard enabling the screen again
    // would start a second chain of counts beside the first.
    if (activado_) return;
    activado_ = true;
    UpdateRecorders();
    PermissionChecker();
}

void EditLessonManager::ShowLessonInfo() {
    // Staged recordings that were not saved go with the lesson they were made for.
    perico::FileSystem::deleteTree(SaveOpenPlayerData::GetFilePath(Carpeta(ClavesGuardado::carpetaTemporal)));
    ResetEditor();
    items_.clear();
    // ResetEditor leaves savedLesson true, so this has to come after it; otherwise the new
    // lesson's recordings would be neither counted nor offered for saving.
    savedLesson = false;
    Avisa("");

    int posicion = SaveOpenPlayerData::GetInt(std::string(ClavesGuardado::PosLessonToEdit.nombre));
    // The position indexes both the lessons and their buttons, so it must fit both lists. The
    // negative test comes before the casts, which would turn -1 into a huge index. When this
    // throws, the editor is already emptied, with no items and 0 steps, so no progress is counted.
    if (posicion < 0 || static_cast<std::size_t>(posicion) >= infoOfLessons.size() ||
        !contenedorListadoSilabas ||
        static_cast<std::size_t>(posicion) >= contenedorListadoSilabas->childCount())
        throw std::out_of_range("the editor has no lesson at position " + std::to_string(posicion));
    auto* boton = contenedorListadoSilabas->child(static_cast<std::size_t>(posicion))
                      .getComponent<ChooseLessonToEdit>();
    perico::Color color = boton ? boton->currentLessonColor.toColor() : perico::Color::white();
    const LessonsInfo& leccion = infoOfLessons[static_cast<std::size_t>(posicion)];

    if (leccion.silabas)
        MuestraLista(*leccion.silabas, silabasContainer, 0, Carpeta(ClavesGuardado::carpetaSilabas), color);
    if (leccion.palabras)
        MuestraLista(*leccion.palabras, palabrasContainer, primerSlotDePalabras,
                     Carpeta(ClavesGuardado::carpetaPalabras), color);
    if (leccion.oraciones)
        MuestraLista(*leccion.oraciones, oracionesCotainer, primerSlotDeOraciones,
                     Carpeta(ClavesGuardado::carpetaOraciones), color);
    if (leccion.otherSounds)
        MuestraLista(*leccion.otherSounds, otherSoundsCotainer, 0,
                     Carpeta(ClavesGuardado::carpetaOtrosSonidos), color);
    // Loose syllables use the other sounds' boxes but the syllables' folder. They start at slot 0,
    // as silabas and otherSounds do, so in a lesson with more than one of these three the later
    // list would take over the earlier one's buttons.
    if (leccion.silabasSueltas)
        MuestraLista(*leccion.silabasSueltas, otherSoundsCotainer, 0, Carpeta(ClavesGuardado::carpetaSilabas),
                     color);

    // The used slots start at 0 and the others keep the reset colour, so the
    // buttons of the first one's colour are the lesson's items.
    if (!buttonsRecAudio.empty() && buttonsRecAudio[0])
        stepsToCompleteLesson += CuentaBotonesDeColor(buttonsRecAudio[0]->color());
}

// Item k goes in box k and slot primerSlot + k. The slot's two buttons record into
// and play from the folder of the list shown in it: the lesson of instructions
// shares the syllables' slots.
void EditLessonManager::MuestraLista(const std::vector<std::string>& items,
                                     const std::vector<perico::Ref<perico::SceneObject>>& cajas,
                                     int primerSlot, const std::string& carpeta, perico::Color color) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        // A list longer than its boxes makes at() throw instead of reaching past the end; the slot
        // lookups below are checked the same way.
        perico::SceneObject& caja = *cajas.at(k);
        if (auto* imagen = caja.getComponent<perico::Image>()) imagen->setColor(color);
        if (auto* texto = TextoDe(caja)) {
            // Only the display uses the text as it is read; the file lookup and items_ keep the
            // item as written, because that is the recording's name.
            const std::string leido = OtrosSonidos::comoSeLee(items[k]);
            texto->setText(leido);
            // The instructions' boxes are shared with the syllables' small ones.
            texto->setFontSize(
                perico::TextFit::wrapped(leido, texto->sceneObject().rect().size(), tamanoTextoItem));
        }
        // Word 1 gives 5 + 1 = 6, just below the first sentence slot, and sentence 1 gives 7 + 1 =
        // 8, the last of the nine.
        std::size_t slot = static_cast<std::size_t>(primerSlot) + k;
        perico::Image& reproducir = *buttonsPlayAudio.at(slot);
        perico::Image& grabar = *buttonsRecAudio.at(slot);
        reproducir.setColor(color);
        grabar.setColor(color);
        for (perico::Image* boton : {&reproducir, &grabar})
            if (auto* accion = boton->sceneObject().getComponent<RecPlayAudioButton>())
                accion->syllableWordSentence = carpeta;
        // Only the play button shows that a saved recording exists. The record button must keep
        // the lesson's colour, since ShowLessonInfo counts the record buttons of that colour to
        // get the number of steps.
        if (Existe(carpeta, items[k])) reproducir.setColor(RecPlayAudioButton::colorConGrabacion.toColor());
        items_.push_back({carpeta, items[k]});
    }
}

// An item with both a staged and a saved file counts once, so recording it again does not raise
// the count; that change shows only in HayGrabacionesSinGuardar.
int EditLessonManager::CuentaConGrabacion() const {
    int cuenta = 0;
    for (const Item& item : items_)
        if (Existe(Temporal(item.carpeta), item.nombre) || Existe(item.carpeta, item.nombre)) ++cuenta;
    return cuenta;
}

bool EditLessonManager::HayGrabacionesSinGuardar() const {
    if (savedLesson) return false;
    for (const Item& item : items_)
        if (Existe(Temporal(item.carpeta), item.nombre)) return true;
    return false;
}

void EditLessonManager::ResetEditor() {
    stepsToCompleteLesson = 0;
    sinGuardar_ = false;
    recsAmount = 0;
    savedLesson = true;
    if (imageProgressCompleteLesson) imageProgressCompleteLesson->setFillAmount(0);
    if (buttonSaveLesson) buttonSaveLesson->setInteractable(false);
    progressEditLesson = 0;
    for (const auto& caja : silabasContainer)
        if (caja) VaciaCaja(*caja);
    for (std::size_t i = 0; i < palabrasContainer.size(); ++i) {
        if (palabrasContainer[i]) VaciaCaja(*palabrasContainer[i]);
        if (i < oracionesCotainer.size() && oracionesCotainer[i]) VaciaCaja(*oracionesCotainer[i]);
    }
    for (const auto* botones : {&buttonsPlayAudio, &buttonsRecAudio})
        for (const auto& boton : *botones)
            if (boton) boton->setColor(buttonColorNormal.toColor());
}

void EditLessonManager::VaciaCaja(perico::SceneObject& caja) {
    if (auto* imagen = caja.getComponent<perico::Image>()) imagen->setColor(colorBachText.toColor());
    if (auto* texto = TextoDe(caja)) texto->setText("");
}

// With the default colours an unused slot cannot be mistaken for one of the lesson's: the reset
// colour has red 0 and green 230, both outside the 60 to 149 that a list button draws.
int EditLessonManager::CuentaBotonesDeColor(perico::Color color) const {
    int cuenta = 0;
    for (const auto& boton : buttonsRecAudio)
        if (boton && boton->color().approximately(color)) ++cuenta;
    return cuenta;
}

void EditLessonManager::UpdateRecorders() {
    // Kept in a field so that lateUpdate can test it on each frame without looking at the files.
    sinGuardar_ = HayGrabacionesSinGuardar();
    if (!savedLesson && stepsToCompleteLesson > 0) {
        int cuenta = CuentaConGrabacion();
        // The target only rises while a lesson is shown; a count that falls leaves the bar where
        // it is.
        if (cuenta > recsAmount) {
            recsAmount = cuenta;
            auto pasos = static_cast<float>(stepsToCompleteLesson);
            // With 5 steps and 3 recorded this is 1 - (5 - 3) / 5 = 0.6. With all 5 it is 1 - 0 /
            // 5, exactly 1, which lateUpdate's test for a full bar relies on.
            progressEditLesson = 1 - (pasos - static_cast<float>(cuenta)) / pasos;
            animProgressSpeed = 0;
            float desde = imageProgressCompleteLesson ? imageProgressCompleteLesson->fillAmount() : 0;
            // The new curve starts from the present fill, so a recording that arrives while the
            // bar is still moving does not make it jump back.
            animCurve = perico::Curve::easeInOut(0, desde, 1, progressEditLesson);
        }
    }
    // Outside the conditions, so the counting goes on after a save and picks up the next lesson
    // shown.
    invoke("UpdateRecorders", cadaRecuento);
}

// The bar stays where it got: it shows what is recorded, also once full.
void EditLessonManager::lateUpdate() {
    if (!imageProgressCompleteLesson || !buttonSaveLesson || savedLesson) return;
    perico::Image& barra = *imageProgressCompleteLesson;
    if (barra.fillAmount() < progressEditLesson) {
        animProgressSpeed += pasoDeBarra;
        barra.setFillAmount(animCurve.evaluate(animProgressSpeed));
    }
    // A button that is already open returns here, so the prompt is activated once per opening and
    // not on each frame. A lesson recorded in full earlier fills the bar by itself, and then waits
    // for something staged.
    if (buttonSaveLesson->interactable() || barra.fillAmount() != 1 || !sinGuardar_) return;
    buttonSaveLesson->setInteractable(true);
    if (rateAppManager) rateAppManager->setActive(true);
}

void EditLessonManager::SaveLesson() {
    // Looked up again on disk, because sinGuardar_ may be as old as the last count.
    if (!HayGrabacionesSinGuardar()) {
        Avisa(avisoNadaNuevo);
        return;
    }
    // Each folder's staged twin, "Temp/Syllables" into "Syllables" and so on.
    const std::string_view carpetas[] = {ClavesGuardado::carpetaSilabas, ClavesGuardado::carpetaPalabras,
                                         ClavesGuardado::carpetaOraciones,
                                         ClavesGuardado::carpetaOtrosSonidos};
    bool todo = true;
    // The call stands before the && so that each folder is tried even after one has failed; the
    // other way round, the first failure would skip the rest. Folders that succeeded have lost
    // their staging folder, so a second try deals with those left.
    for (std::string_view carpeta : carpetas)
        todo = MueveGrabaciones(Temporal(carpeta), Carpeta(carpeta)) && todo;
    // A save that failed keeps the lesson as it is, with its save button, so that
    // the parent can try again; the staged recordings are all still there.
    if (!todo) {
        Avisa(avisoNoGuardado);
        return;
    }
    // items_ still holds the saved lesson after this, but savedLesson is now true, which keeps it
    // out of the counts until a lesson is shown again.
    ResetEditor();
    Avisa(avisoGuardado);
}

// Copies each staged file over the real one (whole, so a failure never leaves a
// torn recording) and then deletes the staging folder; a failure keeps that folder.
bool EditLessonManager::MueveGrabaciones(const std::string& temporal, const std::string& carpeta) {
    std::filesystem::path desde = SaveOpenPlayerData::GetFilePath(temporal);
    std::filesystem::path hacia = SaveOpenPlayerData::GetFilePath(carpeta);
    try {
        for (const auto& archivo : perico::FileSystem::list(desde)) {
            if (!perico::FileSystem::isFile(archivo)) continue;
            auto bytes = perico::FileSystem::readBytes(archivo);
            if (!bytes) continue;
            perico::AtomicFile::write(hacia / archivo.filename(), std::as_bytes(std::span(*bytes)));
        }
        // Reached only when no copy has thrown. After a failure the next try writes the files
        // already copied once more, with the same contents.
        perico::FileSystem::deleteTree(desde);
        return true;
    } catch (const std::exception& error) {
        // Caught here and turned into false, so that SaveLesson can go on with the other folders
        // and tell the parent.
        engine().platform().log().error("the recordings of " + temporal + " could not be saved into " +
                                        carpeta + " and stay staged: " + error.what());
        return false;
    }
}

void EditLessonManager::ExplicaPorQueNoGuarda() {
    // The order matters: after a save items_ is still filled, so savedLesson has to be tested
    // first. With 5 items and 4 recorded the second case applies. When everything is recorded and
    // something is staged, no case applies and the notice stays as it was.
    if (savedLesson || items_.empty())
        Avisa(avisoSinLeccion);
    else if (CuentaConGrabacion() < static_cast<int>(items_.size()))
        Avisa(avisoFaltan);
    else if (!HayGrabacionesSinGuardar())
        Avisa(avisoNadaNuevo);
}

void EditLessonManager::Avisa(const std::string& texto) {
    if (textoGuardado) textoGuardado->setText(texto);
}

// Looks again every second until the permission is granted and then stops re-arming, so a
// permission withdrawn later is not noticed here.
void EditLessonManager::PermissionChecker() {
    if (engine().platform().microphonePermission().granted()) {
        if (permissionDeniedDialog) permissionDeniedDialog->setActive(false);
        return;
    }
    if (permissionDeniedDialog) permissionDeniedDialog->setActive(true);
    invoke("PermissionChecker", cadaComprobacion);
}

void EditLessonManager::MicrophonePermissionChecker() {
    perico::MicrophonePermission& permiso = engine().platform().microphonePermission();
    if (!permiso.granted()) permiso.request();
    // Hidden without waiting for the answer to the request. If PermissionChecker is still polling
    // and the permission is not granted, its next pass shows the dialog again.
    if (permissionDeniedDialog) permissionDeniedDialog->setActive(false);
}

void EditLessonManager::CheckPermissionFromDevice() {
    if (engine().platform().microphonePermission().openSettings()) return;
    if (textoAyudaPermiso) textoAyudaPermiso->setText(ayudaSinAjustes);
}
