#pragma once

#include "Scripts/AprenderALeer/Escuchar_Ordenar_Escribir_Scripts/ProgresoGuardado.h"

#include <string>
#include <vector>

class BibliotecaDeContenido;

// What a parent wants to know of a child's progress, read from the store of the
// current platform: each planet's bar and each lesson's tests as the menus show
// them, the coins, tickets, stars and the games' records.
class ProgressReport {
  public:
    struct Lesson {
        std::string title;
        bool hasWrite = true;
        ProgresoGuardado::Leccion percentages;
    };
    struct Planet {
        std::string name;
        int percentage = 0;
        std::vector<Lesson> lessons;
    };
    struct Figure {
        std::string label;
        int value = 0;
    };

    static ProgressReport read(const BibliotecaDeContenido& course);
    // The figures' names, in the order `figures()` gives them.
    static std::vector<std::string> figureLabels();

    // Whose report it is, for a family of several children (empty: the heading names no one).
    void setChild(std::string name) { child_ = std::move(name); }

    // Plain text for a terminal.
    std::string text() const;
    // One self-contained page: inline SVG charts, no scripts, nothing fetched.
    std::string html() const;
    // The same page with several children's reports, one after the other.
    static std::string html(const std::vector<ProgressReport>& reports);

    const std::vector<Planet>& planets() const { return planets_; }
    const std::vector<Figure>& figures() const { return figures_; }
    // The day the report was made and the day a test was last finished ("dd/mm/yyyy"; empty: none yet).
    const std::string& made() const { return made_; }
    const std::string& lastPlay() const { return lastPlay_; }

  private:
    std::string dates() const;
    std::string heading() const;
    std::string htmlBody() const;

    std::vector<Planet> planets_;
    std::vector<Figure> figures_;
    std::string made_;
    std::string lastPlay_;
    std::string child_;
};
