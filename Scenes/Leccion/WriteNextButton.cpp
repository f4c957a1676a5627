/*
 * Makes the button that leads from one Write stage to the next and wires its touch to the
 * component that changes the stages. The component is returned without its targets, and the caller
 * must set them before the button is shown. It starts hidden, so an unfinished stage cannot be
 * left through it.
 */
#include "Scenes/Leccion/WriteNextButton.h"

#include "Scenes/Common/InterfaceKit.h"
#include "Scenes/Common/NavigationButton.h"
#include "Scenes/Leccion/WriteLayout.h"
#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/AprenderALeer_Escribir/MoveCamFromFormarPalabraAFormarOracion.h"
#include "platform/ui/Button.h"

using namespace perico;
using Siguiente = MoveCamFromFormarPalabraAFormarOracion;

Siguiente& WriteNextButton::build(Scene& scene, SceneObject& stage, const std::string& name) {
    kit::ButtonParts parts =
        kit::button(scene, stage, name, writeLayout::nextButton,
                    {writeLayout::nextButtonSize, writeLayout::nextButtonSize}, "botones/siguiente.svg");
    NavigationButton::pressable(parts);
    auto& next = parts.object.addComponent<Siguiente>();
    parts.button.addListener(Ref<Siguiente>(next), &Siguiente::MuestraObjetosSiguientesAlterminarPrueba);
    parts.object.setActive(false);
    return next;
}
