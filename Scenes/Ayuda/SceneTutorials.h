#pragma once

#include "Scripts/Otros/NombresDeEscenas.h"
#include "Scripts/SaveOpenPlayerData/ClavesGuardado.h"
#include "platform/core/Scene.h"

#include <string>

// The first-use tutorials, each laid over the scene it explains: the scene's
// builder calls its one at the end, when the objects its steps watch exist.
class SceneTutorials {
  public:
    // The stored counters of the tutorials whose keys the scenes choose.
    static constexpr const char* firstLessonScene = NombresDeEscenas::LeccionMaMeMiMoMu.data();
    static inline const std::string claveSistemaSolar{ClavesGuardado::AyudaSistemaSolar.nombre};
    static inline const std::string claveEscuchar{ClavesGuardado::AyudaMaMeMiMoMuEscuchar.nombre};
    static inline const std::string claveOrdenar{ClavesGuardado::AyudaMaMeMiMoMuOrdenar.nombre};
    static inline const std::string claveEscribir{ClavesGuardado::AyudaMaMeMiMoMuEscribir.nombre};
    static inline const std::string claveMenuTablas{ClavesGuardado::AyudaMenuTablas.nombre};
    static inline const std::string claveTablaDelDos{ClavesGuardado::AyudaTablaDelDos.nombre};

    static void welcome(perico::Scene& scene);
    static void solarSystem(perico::Scene& scene);
    static void neptuneMenu(perico::Scene& scene);
    // One tutorial per test group; only the chosen group's stays.
    static void firstLesson(perico::Scene& scene);
    static void tablesMenu(perico::Scene& scene);
    static void tableOfTwo(perico::Scene& scene);
};
