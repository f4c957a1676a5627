#pragma once

#include "Scripts/CrearEditarLecciones/LessonsInfo.h"
#include "platform/animation/Curve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

// The editor screen. Showing a lesson puts its items in the slots (syllable k in
// slot k, word k in 5 + k, sentence k in 7 + k, other sound k in k) in the lesson's
// colour and discards recordings staged and not saved. Every 0.2 s it counts the
// items that have a recording, saved before or staged now, and moves the progress
// bar towards that share; once the bar is full and something new is staged the save
// button opens and the review prompt is shown, so that changing one item of a saved
// lesson needs that item alone. Saving moves the staged recordings into the folders
// the activities read; a save with nothing new to save says so.
class EditLessonManager : public perico::Behaviour {
  public:
    static constexpr int slotsDeSilabas = 5;
    static constexpr int primerSlotDePalabras = 5;
    static constexpr int primerSlotDeOraciones = 7;
    static constexpr int slots = 9;

    perico::Ref<perico::SceneObject> rateAppManager;
    perico::Ref<perico::SceneObject> permissionDeniedDialog;
    std::vector<perico::Ref<perico::Image>> buttonsRecAudio;
    std::vector<perico::Ref<perico::Image>> buttonsPlayAudio;
    perico::Ref<perico::Image> imageProgressCompleteLesson;
    perico::Ref<perico::Button> buttonSaveLesson;
    perico::Ref<perico::SceneObject> contenedorListadoSilabas;
    std::vector<perico::Ref<perico::SceneObject>> silabasContainer;
    std::vector<perico::Ref<perico::SceneObject>> palabrasContainer;
    std::vector<perico::Ref<perico::SceneObject>> oracionesCotainer;
    std::vector<perico::Ref<perico::SceneObject>> otherSoundsCotainer;
    int stepsToCompleteLesson = 0;
    static constexpr perico::Color32 colorGrabadoInicial{244, 67, 54, 255};
    static constexpr perico::Color32 colorNormalInicial{0, 230, 118, 255};
    static constexpr perico::Color32 colorCajaVaciaInicial{0, 178, 72, 255};
    perico::Color32 buttonColorRec = colorGrabadoInicial;
    perico::Color32 buttonColorNormal = colorNormalInicial;
    perico::Color32 colorBachText = colorCajaVaciaInicial;
    // The items' font size, made smaller where a text would spill out of its box.
    int tamanoTextoItem = 26;
    std::vector<LessonsInfo> infoOfLessons;
    float progressEditLesson = 0;
    int recsAmount = 0;
    bool savedLesson = true;
    perico::Curve animCurve;
    float animProgressSpeed = 0;

    // What the parent reads after a save, and in the permission dialog when the
    // system has no settings page to open. Either may be absent.
    perico::Ref<perico::Text> textoGuardado;
    perico::Ref<perico::Text> textoAyudaPermiso;

    static inline const std::string avisoGuardado = "¡Lección guardada!";
    static inline const std::string avisoNoGuardado =
        "No se pudo guardar todo. Tus grabaciones siguen aquí: pulsa Guardar otra vez.";
    static inline const std::string avisoNadaNuevo = "No hay grabaciones nuevas que guardar.";
    static inline const std::string avisoSinLeccion = "Elige primero una lección de la lista.";
    static inline const std::string avisoFaltan = "Falta grabar alguna parte: graba cada una y luego guarda.";
    static inline const std::string ayudaSinAjustes =
        "Conecta un micrófono al equipo y elígelo como entrada en los ajustes de sonido. "
        "Luego vuelve aquí.";

    EditLessonManager();

    void onEnable() override;
    void lateUpdate() override;

    void ShowLessonInfo();
    void SaveLesson();
    void MicrophonePermissionChecker();
    void CheckPermissionFromDevice();
    // Recordings made for the lesson shown and not saved yet.
    bool HayGrabacionesSinGuardar() const;
    // Says why the save button is off: no lesson shown, parts still to record, or nothing new.
    void ExplicaPorQueNoGuarda();

  private:
    void ResetEditor();
    void UpdateRecorders();
    void PermissionChecker();

    void MuestraLista(const std::vector<std::string>& items,
                      const std::vector<perico::Ref<perico::SceneObject>>& cajas, int primerSlot,
                      const std::string& carpeta, perico::Color color);
    void VaciaCaja(perico::SceneObject& caja);
    int CuentaBotonesDeColor(perico::Color color) const;
    bool MueveGrabaciones(const std::string& temporal, const std::string& carpeta);
    void Avisa(const std::string& texto);
    int CuentaConGrabacion() const;

    struct Item {
        std::string carpeta, nombre;
    };
    // The items of the lesson shown, with the folders their recordings go to.
    std::vector<Item> items_;
    // Something is staged for them, as last counted (the count looks at the files).
    bool sinGuardar_ = false;
    bool activado_ = false;
};
