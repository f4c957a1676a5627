#pragma once

#include <cstddef>
#include <string>
#include <vector>

class BibliotecaDeContenido;
class Letra;

// The names of the "OtherSounds" recordings, taken from the content in one place so
// that the activities that look them up and the editor that records them can never
// name one differently: the parrot's instructions and the tables quiz's words
// ("Por", "Bien", "No"), the numbers "1" to "10", and the letters as the guide row
// of the tracing scene shows them, and the words of the tutorials' help panels.
class OtrosSonidos {
  public:
    // A lesson of the editor made of other sounds.
    struct Grupo {
        std::string titulo;
        std::vector<std::string> nombres;
    };

    static inline const std::string repiteDespuesDeMi = "Repite después de mi";
    static inline const std::string dondeDice = "Dónde dice";
    static inline const std::string escribe = "Escribe";

    // The instructions the screens say in the parrot's voice, as their texts read.
    static inline const std::string escuchaYRepite = "Escucha y repite";
    static inline const std::string llevaCadaSilaba = "Lleva cada sílaba a su casilla";
    static inline const std::string tocaLaSilaba = "Toca la sílaba que dice Perico";
    static inline const std::string formaLasPalabras = "Forma las palabras";
    static inline const std::string escribeLoQueDice = "Escribe lo que dice Perico";
    static inline const std::string muyBien = "¡Muy bien!";
    static inline const std::string aJugar = "¡A jugar!";
    static inline const std::string juntaMonedas = "Junta diez monedas para jugar";
    // The parents' gate's hint as spoken (a file name holds no colon).
    static inline const std::string paraMamaOPapa = "Para mamá o papá, mantén pulsado";
    // The letters' board: how to trace, the cheer for a letter traced whole, and
    // the word for "¡Listo!" before anything is traced.
    static inline const std::string sigueLaFlecha = "Sigue la flecha con el dedo";
    static inline const std::string letraEntera = "¡Perfecto! La has trazado entera";
    static inline const std::string primeroTraza = "Primero traza la letra con el dedo";

    // The games' one-line instructions, and the cheer of a new record.
    static inline const std::string tocaParaVolar = "Toca para volar";
    static inline const std::string tocaParaSaltar = "Toca para saltar";
    static inline const std::string tocaAUnLado = "Toca a un lado para girar";
    static inline const std::string tocaUnaCasilla = "Toca una casilla";
    static inline const std::string nuevoRecord = "¡Nuevo récord!";

    // Asked when a stage waits for the parrot's touch and none comes.
    static inline const std::string tocame = "¡Tócame para empezar!";
    // The goodbye when the day's time of play is used up.
    static inline const std::string porHoyYaEsta = "¡Por hoy ya está! ¡Hasta mañana!";

    // How a recording's name reads to a parent: the names keep the spelling of
    // the files already recorded under them, where one lacks its accent.
    static std::string comoSeLee(const std::string& nombre);
    // The other way: the recording's name of a text as a parent reads it.
    static std::string nombreDe(const std::string& leido);

    // The parrot's three instructions, in the order the tests speak them.
    static std::vector<std::string> instrucciones();
    // The screens' spoken instructions, in the order a child meets them.
    static std::vector<std::string> indicaciones();
    // What the games say, in the games menu's order, then the record's cheer.
    static std::vector<std::string> deLosJuegos();
    // "Por", "Bien", "No" of the tables quiz.
    static std::vector<std::string> palabrasDeTablas(const BibliotecaDeContenido& biblioteca);
    static const std::vector<std::string>& numeros(const BibliotecaDeContenido& biblioteca);
    // A letter's guide text: the letter itself, a single lower-case letter.
    static const std::string& guiaDeLetra(const Letra& letra);
    static std::vector<std::string> guiasDeLetras(const BibliotecaDeContenido& biblioteca);

    // Every name once: instructions, the tables' words, the screens' instructions,
    // the games', numbers, letters, help.
    static std::vector<std::string> todos(const BibliotecaDeContenido& biblioteca);
    // The same names in lessons of at most `maximo` names each: "Instrucciones",
    // "Indicaciones", "Juegos", then the numbers and the letters, each split into
    // parts of equal size, then one lesson per tutorial.
    static std::vector<Grupo> enGrupos(const BibliotecaDeContenido& biblioteca, std::size_t maximo);
    // `nombres` in as few lessons of at most `maximo` as there can be, of sizes that
    // differ by one at most, each titled `titulo` and, when there are several, its
    // first and last name.
    static std::vector<Grupo> enPartes(const std::string& titulo, const std::vector<std::string>& nombres,
                                       std::size_t maximo);
};
