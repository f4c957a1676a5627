#include "Scenes/Editor/EditorLessons.h"

#include "Scripts/Contenido/BibliotecaDeContenido.h"
#include "Scripts/Contenido/OtrosSonidos.h"
#include "Scripts/CrearEditarLecciones/EditLessonManager.h"

namespace {

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : separator) + item;
    return text;
}

} // namespace

std::vector<EditorLessons::Entry> EditorLessons::from(const BibliotecaDeContenido& course) {
    std::vector<Entry> entries;
    for (const auto& planet : course.planetas())
        for (const auto& lesson : planet.lecciones())
            entries.push_back({lesson.titulo(), joined(lesson.silabas(), " "), LessonsInfo::DeLeccion(lesson)});
    for (auto& group : OtrosSonidos::enGrupos(course, EditLessonManager::slots))
        entries.push_back({group.titulo, joined(group.nombres, ", "), LessonsInfo::DeOtrosSonidos(group.nombres)});
    return entries;
}
