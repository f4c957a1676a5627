#pragma once

#include "platform/core/Scene.h"

// The first-use tutorials, each laid over the scene it explains: the scene's
// builder calls its one at the end, when the objects its steps watch exist.
class SceneTutorials {
  public:
    // The stored counters of the tutorials whose keys the scenes choose.
    static constexpr const char* firstLessonScene = "LeccionMaMeMiMoMu";
    static constexpr const char* claveSistemaSolar = "AyudaSistemaSolar";
    static constexpr const char* claveEscuchar = "AyudaMaMeMiMoMuEscuchar";
    static constexpr const char* claveOrdenar = "AyudaMaMeMiMoMuOrdenar";
    static constexpr const char* claveEscribir = "AyudaMaMeMiMoMuEscribir";
    static constexpr const char* claveMenuTablas = "AyudaMenuTablas";
    static constexpr const char* claveTablaDelDos = "AyudaTablaDelDos";

    static void welcome(perico::Scene& scene);
    static void solarSystem(perico::Scene& scene);
    static void neptuneMenu(perico::Scene& scene);
    // One tutorial per test group; only the chosen group's stays.
    static void firstLesson(perico::Scene& scene);
    static void tablesMenu(perico::Scene& scene);
    static void tableOfTwo(perico::Scene& scene);
};
