/*
 * Holds the help panels' texts in one fixed table, grouped by tutorial, and finds a text by its
 * step's name. Scenes ask for a single step through texto, while OtrosSonidos walks the whole
 * table to list the texts as recordings. Both go through tutoriales, so what a panel shows and
 * what a voice is named after come from the same string.
 */
#include "Scripts/Contenido/TextosDeAyuda.h"

#include <stdexcept>

// Short sentences a small child can follow while a hand shows the way; each
// says what to do, never more than one thing.
const std::vector<TextosDeAyuda::Tutorial>& TextosDeAyuda::tutoriales() {
    // Built on the first call and kept until the program ends, which is what lets both methods
    // hand out references. A text doubles as the name of its recording, so rewording one, even by
    // a sign, makes the voice recorded under the old words no longer match. The order here is also
    // the order of the tutorials' lessons in the editor.
    static const std::vector<Tutorial> todos = {
        {"Ayuda: bienvenida",
         {{"AyudaWelcome-1", "¡Hola! Toca «Aprender a leer»."},
          {"AyudaWelcome-2", "Ahora prueba las tablas. ¡Tócalas!"}}},
        {"Ayuda: sistema solar",
         {{"AyudaSistemaSolar-1", "Toca el libro y mira las lecciones."},
          {"AyudaSistemaSolar-2", "Toca otra vez el libro para cerrar."},
          {"AyudaSistemaSolar-3", "Toca Neptuno para empezar."}}},
        {"Ayuda: Neptuno",
         {{"AyudaNivelNeptuno-1", "Desliza el dedo para ver otra lección."},
          {"AyudaNivelNeptuno-2", "Toca «Escuchar» en la lección de la m."}}},
        {"Ayuda: escuchar",
         {{"AyudaMaMeMiMoMuEscuchar-1", "Escucha a Perico y repite cada sílaba."},
          {"AyudaMaMeMiMoMuEscuchar-2", "¡Muy bien! Toca «Continuar» para seguir."}}},
        {"Ayuda: ordenar",
         {{"AyudaMaMeMiMoMuOrdenar-1", "Arrastra la sílaba hasta su casilla."},
          {"AyudaMaMeMiMoMuOrdenar-2", "Ahora arrastra esta otra sílaba."},
          {"AyudaMaMeMiMoMuOrdenar-3", "Coloca todas las sílabas en su sitio."},
          {"AyudaMaMeMiMoMuOrdenar-4", "Escucha a Perico y toca la sílaba que dice."},
          {"AyudaMaMeMiMoMuOrdenar-5", "Sigue tocando las sílabas que dice Perico."},
          {"AyudaMaMeMiMoMuOrdenar-6", "¡Lo lograste! Toca «Continuar»."}}},
        {"Ayuda: escribir",
         {{"AyudaMaMeMiMoMuEscribir-1", "Arrastra la sílaba a su casilla."},
          {"AyudaMaMeMiMoMuEscribir-2", "Ahora la siguiente sílaba."},
          {"AyudaMaMeMiMoMuEscribir-3", "Forma la otra palabra."},
          {"AyudaMaMeMiMoMuEscribir-4", "Pon la última sílaba."},
          {"AyudaMaMeMiMoMuEscribir-5", "Toca la palabra y escucha cómo suena."},
          {"AyudaMaMeMiMoMuEscribir-6", "Toca la flecha para escribir una oración."},
          {"AyudaMaMeMiMoMuEscribir-7", "Toca a Perico y escucha la oración."},
          {"AyudaMaMeMiMoMuEscribir-8", "Arrastra las sílabas en orden hasta la caja."},
          {"AyudaMaMeMiMoMuEscribir-9", "Sigue arrastrando las sílabas en orden."}}},
        {"Ayuda: menú de tablas",
         {{"AyudaMenuTablas-1", "Desliza el dedo hasta la tabla del 2."},
          {"AyudaMenuTablas-2", "Toca «¡A jugar!» en la tabla del 2."}}},
        {"Ayuda: tabla del 2",
         {{"AyudaTablaDelDos-1", "Toca a Perico y escucha la pregunta."},
          {"AyudaTablaDelDos-2", "Toca el 2 para escribir la respuesta."},
          {"AyudaTablaDelDos-3", "Ahora bórralo con la goma."},
          {"AyudaTablaDelDos-4", "Escribe otra vez el 2."},
          {"AyudaTablaDelDos-5", "Toca el igual para comprobar."},
          {"AyudaTablaDelDos-6", "Toca el lápiz para pedir una pista."},
          {"AyudaTablaDelDos-7", "Escucha a Perico y mira qué tecla baila."},
          {"AyudaTablaDelDos-8", "Toca la tecla que baila."},
          {"AyudaTablaDelDos-9", "¡Muy bien! Toca el igual otra vez."}}},
    };
    return todos;
}

// Compares the whole name, tutorial by tutorial, and returns the first match: "AyudaTablaDelDos-5"
// gives "Toca el igual para comprobar." The number at the end is just part of the name and is not
// checked against the step's position, so names must be unique across all tutorials.
const std::string& TextosDeAyuda::texto(std::string_view paso) {
    for (const auto& tutorial : tutoriales())
        for (const auto& p : tutorial.pasos)
            if (p.nombre == paso) return p.texto;
    // There is no empty text to fall back on, so a misspelled step name shows up at once with the
    // name in the message.
    throw std::invalid_argument("no help text for the step " + std::string(paso));
}
