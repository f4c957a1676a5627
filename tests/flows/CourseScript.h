#pragma once

#include "Scripts/Contenido/Leccion.h"
#include "tests/support/FlowRun.h"
#include "tests/support/TemporaryFolder.h"

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Input-script pieces for whole-app runs through the course: from the welcome screen
// to the m lesson of Neptune, and through its Listen and Order tests.
namespace perico::test::course {

inline constexpr const char* lessonScene = "LeccionMaMeMiMoMu";

const Leccion& mLesson();
// Accepts the privacy notice first on a first run.
std::string welcomeToNeptune(bool firstRun);
// From the Neptune menu into the m lesson's test ("Escuchar", "Ordenar", ...).
std::string toTheMLesson(const char* test);
// The Listen test to its finish screen and back to the menu.
std::string listenAndBack();
// For each Order card in turn, the first slot of its syllable still free.
std::vector<std::size_t> slotOfEachCard();
// Each Order card onto the first free slot of its syllable.
std::string dragEveryCard();
// Every question of the touch stage, with a wrong touch first before those in
// `missed`; ends with a screenshot action whose path the caller appends.
std::string touchEveryAnswer(const std::set<std::size_t>& missed);

using test::writeScript;

} // namespace perico::test::course
