/*
 * Builds the games' pause menu with its two exits, then hands its button to the results screens
 * already on the canvas. A results screen added afterwards would not get the button.
 */
#include "Scenes/Juegos/Common/GameOptionsMenu.h"

#include "Scripts/Juegos/OcultaOpcionesEnResultados.h"
#include "Scripts/Otros/ApareceDesapareceAjustesPlanetas.h"
#include "Scripts/Otros/NombresDeEscenas.h"

OptionsMenu::Parts GameOptionsMenu::build(perico::Scene& scene, perico::SceneObject& canvas) {
    OptionsMenu::Layout layout{
        "Pausa",
        {{"ButtonMenuJuegos", "botones/juegos.svg", std::string(NombresDeEscenas::MenuJuegos), "Juegos"},
         {"ButtonInicio", "botones/inicio.svg", std::string(NombresDeEscenas::WELCOME), "Inicio"}},
        true};
    OptionsMenu::Parts parts = OptionsMenu::build(scene, canvas, layout);
    // The results screens built before it hide its button while they are shown.
    for (OcultaOpcionesEnResultados* results :
         canvas.getComponentsInChildren<OcultaOpcionesEnResultados>(true))
        results->botonOpciones = parts.button;
    // Dereferenced without a check: it relies on OptionsMenu::build having put this component on
    // the button's own object.
    parts.button.getComponent<ApareceDesapareceAjustesPlanetas>()->abreAlPerderFoco = true;
    return parts;
}
